# quotix_add_test(NAME source... LIBS lib...)
# One test executable: GoogleTest with our main (one QApplication on the offscreen platform).
function(quotix_add_test name)
    cmake_parse_arguments(QT "" "" "LIBS" ${ARGN})
    add_executable(${name} ${QT_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE quotix_test_support ${QT_LIBS} GTest::gtest GTest::gmock)
    # Window tests save their pictures here, to be looked at.
    target_compile_definitions(${name} PRIVATE QUOTIX_CARTELLA_SCHERMATE="${CMAKE_BINARY_DIR}/schermate")
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST)
endfunction()
