# quotix_add_test(NAME source... [COST n] LIBS lib...)
# One test executable: GoogleTest with our main (one QApplication on the offscreen platform). COST marks a
# long test, started before the others so that it does not run alone at the end of a parallel run.
function(quotix_add_test name)
    cmake_parse_arguments(QT "" "COST" "LIBS" ${ARGN})
    if(NOT QT_COST)
        set(QT_COST 0)
    endif()
    add_executable(${name} ${QT_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE quotix_test_support ${QT_LIBS} GTest::gtest GTest::gmock)
    # Window tests save their pictures here, to be looked at.
    target_compile_definitions(${name} PRIVATE QUOTIX_CARTELLA_SCHERMATE="${CMAKE_BINARY_DIR}/schermate")
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COST ${QT_COST}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST)
endfunction()
