# durmex_add_test(<name> SOURCES <files...> LIBS <libs...> [GUI | GUIAPP] [ENGLISCH])
# Builds one GoogleTest binary and registers its cases with CTest. GUI tests (a QApplication)
# and GUIAPP tests (a QGuiApplication: documents and pictures without widgets) run offscreen.
# Tests link the German edition's string table, ENGLISCH ones the English edition's.
function(durmex_add_test name)
    if(NOT DURMEX_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "GUI;GUIAPP;ENGLISCH" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        set(testmain durmex_testmain_gui)
    elseif(ARG_GUIAPP)
        set(testmain durmex_testmain_guiapp)
    else()
        set(testmain durmex_testmain)
    endif()
    set(strings durmex_strings_de)
    if(ARG_ENGLISCH)
        set(strings durmex_strings_en)
    endif()
    # The string table is an object library: linked straight into the executable, so it is
    # always there whatever order the static libraries resolve in.
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${testmain} ${strings} GTest::gtest GTest::gmock)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
