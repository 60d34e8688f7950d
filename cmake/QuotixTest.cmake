# quotix_add_test(NAME source... [SENZA_FINESTRE] [DA_SOLO] [COST n] LIBS lib...)
# One test executable: GoogleTest with our main (one QApplication on the offscreen platform). COST marks a
# long test, started before the others so that it does not run alone at the end of a parallel run.
# SENZA_FINESTRE: a test of libraries that show nothing, with the main of one QCoreApplication; it links no
# widget library, and the configure stops when one of its LIBS reaches one. DA_SOLO: the test runs alone.
function(quotix_add_test name)
    cmake_parse_arguments(QT "SENZA_FINESTRE;DA_SOLO" "COST" "LIBS" ${ARGN})
    if(NOT QT_COST)
        set(QT_COST 0)
    endif()
    # DA_SOLO: the test stops the shared database server, so nothing else runs beside it
    set(QT_SOLO "")
    if(QT_DA_SOLO)
        set(QT_SOLO RUN_SERIAL TRUE)
    endif()
    add_executable(${name} ${QT_UNPARSED_ARGUMENTS})
    if(QT_SENZA_FINESTRE)
        target_link_libraries(${name} PRIVATE quotix_test_senza_finestre ${QT_LIBS} GTest::gtest GTest::gmock)
        quotix_senza_finestre(${name})
    else()
        target_link_libraries(${name} PRIVATE quotix_test_support ${QT_LIBS} GTest::gtest GTest::gmock)
    endif()
    # Window tests save their pictures here, to be looked at.
    target_compile_definitions(${name} PRIVATE QUOTIX_CARTELLA_SCHERMATE="${CMAKE_BINARY_DIR}/schermate")
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COST ${QT_COST} ${QT_SOLO}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST)
endfunction()
