# Helpers shared by every target of the program.

# Our own code builds with these warnings, as errors where VELK_WARNINGS_AS_ERRORS says so; third-party headers
# come in as system headers.
function(velk_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wfloat-conversion
        $<$<BOOL:${VELK_WARNINGS_AS_ERRORS}>:-Werror>
        # GCC 12 reports false -Wrestrict warnings on chained std::string concatenation at -O2 and above.
        $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# velk_library(<name> QT_FREE|QT DIRS <dir>... [DEPS <target>...])
# A static library made of every .cpp in the given folders (below src/) and their subfolders (the page
# families of content). Headers are included from src/: "layer/File.h", or "layer/family/File.h" in a
# subfolder. A library without sources yet is an interface library, so later work can fill a layer without
# touching the build.
function(velk_library name kind)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        velk_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
    if(kind STREQUAL "QT" AND sources)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
    endif()
    # Every layer's includes follow the layer rules (cmake/CheckLayers.cmake) and every file's namespace is its
    # folder's (cmake/CheckNamespaces.cmake): the checks run before the first library compiles and fail the
    # build on a broken rule.
    if(NOT TARGET velk_layer_check)
        add_custom_target(velk_layer_check ALL
            COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
                    -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
            COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
                    -P ${PROJECT_SOURCE_DIR}/cmake/CheckNamespaces.cmake
            COMMENT "Checking the layer rules and namespaces of src/" VERBATIM)
    endif()
    if(sources)
        add_dependencies(${name} velk_layer_check)
    endif()
endfunction()

# velk_test(<name> DIRS <tests/dir>... DEPS <target>... [LABEL <label>])
# One GoogleTest binary per layer group; every .cpp in its folders belongs to it. The test folders mirror
# src/, so a layer's tests sit in the folder of the same name.
function(velk_test name)
    cmake_parse_arguments(ARG "" "LABEL" "DIRS;DEPS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        VELK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VELK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    velk_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${ARG_LABEL}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
