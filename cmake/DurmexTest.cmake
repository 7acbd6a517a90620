# durmex_add_test(<name> SOURCES <files...> LIBS <libs...> [GUI | GUIAPP] [DBSERVER] [ENGLISCH])
# Builds one GoogleTest binary and registers its cases with CTest. GUI tests (a QApplication)
# and GUIAPP tests (a QGuiApplication: documents and pictures without widgets) run offscreen.
# DBSERVER cases run on the private database servers that the CTest fixture "dbserver" starts
# once per run (database/CMakeLists.txt); they find them through the file DURMEX_DBSERVER names.
# Tests link the German edition's string table, ENGLISCH ones the English edition's.
function(durmex_add_test name)
    if(NOT DURMEX_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "GUI;GUIAPP;DBSERVER;ENGLISCH" "" "SOURCES;LIBS" ${ARGN})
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
    if(ARG_DBSERVER)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES
                # One value per property: the discovered cases' properties are a flat list, so a
                # second "A=B" item of ENVIRONMENT would be taken for a property name.
                ENVIRONMENT "LC_ALL=C.UTF-8"
                ENVIRONMENT_MODIFICATION "DURMEX_DBSERVER=set:${DURMEX_DBSERVER_DATEI}"
                FIXTURES_REQUIRED dbserver LABELS dbserver TIMEOUT 300)
    else()
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    endif()
endfunction()

# Test programs are compiled lightly optimised and without debug information: they are half of
# the build, and the code they exercise lives in the libraries, which keep the build type's
# optimisation. The sanitizer build compiles them unoptimised (DURMEX_TEST_OPTIMIERUNG=-O0),
# where the instrumented test bodies otherwise take most of its time. Walks every folder below
# <dir> and treats each executable named *_tests.
set(DURMEX_TEST_OPTIMIERUNG "-O1" CACHE STRING "Optimisation of the test programs")
function(durmex_testprogramme_leicht dir)
    get_property(ziele DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(ziel IN LISTS ziele)
        get_target_property(art ${ziel} TYPE)
        if(art STREQUAL "EXECUTABLE" AND ziel MATCHES "_tests$")
            target_compile_options(${ziel} PRIVATE ${DURMEX_TEST_OPTIMIERUNG} -g0)
        endif()
    endforeach()
    get_property(unterordner DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(ordner IN LISTS unterordner)
        durmex_testprogramme_leicht(${ordner})
    endforeach()
endfunction()
