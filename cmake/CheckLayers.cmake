# Checks the layer rules of src/: every folder may include only its own headers and those of the folders below
# it, and the Qt-free folders no Qt header. Dependencies point downwards only:
#
#   vb, platform  <-  data  <-  calc, drawing  <-  layout, run, inputcore  <-  qtplatform  <-  runctx  <-  shell,
#   input, pages  <-  app
#
# and the page contents sit beside that order: layout <- content <- pages, app (no other folder includes
# them). Folders on one rank do not include each other, except that platform may use vb. A folder without a
# rule here fails too, so a new folder gets its place in the order before its first build.
#
# content holds one subfolder per page family (content/<family>/...), and a family includes no other: what
# two families share belongs in layout. A file of content outside a family folder fails as well.
#
#   cmake -DSOURCE_DIR=<src folder> -P CheckLayers.cmake
#
# Fails with a message naming the file, the include and the rule it breaks.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckLayers.cmake: SOURCE_DIR is not set")
endif()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)

set(layers vb platform data calc drawing layout content run inputcore qtplatform runctx shell input pages app)
set(below_vb "")
set(below_platform vb)
set(below_data vb platform)
set(below_calc vb platform data)
set(below_drawing vb platform data)
set(below_layout vb platform data drawing)
set(below_content vb platform data drawing layout)
set(below_run vb platform data calc)
set(below_inputcore vb platform data calc drawing)
set(below_qtplatform vb platform data calc drawing layout run inputcore)
set(below_runctx vb platform data calc drawing layout run inputcore qtplatform)
set(below_shell vb platform data calc drawing layout run inputcore qtplatform runctx)
set(below_input ${below_shell})
set(below_pages ${below_shell} content)
set(below_app vb platform data calc drawing layout content run inputcore qtplatform runctx shell input pages)
set(qt_free vb platform data calc drawing layout content run inputcore)
# The folders whose first subfolders are families that do not include each other.
set(family_layers content)

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(broken "")
foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
        continue()
    endif()
    if(NOT folder IN_LIST layers)
        string(APPEND broken "src/${folder} has no place in the layer order (cmake/CheckLayers.cmake)\n")
        continue()
    endif()
    set(allowed ${folder} ${below_${folder}})
    string(JOIN ", " allowed_text ${below_${folder}})
    if(allowed_text STREQUAL "")
        set(allowed_text "nothing but itself")
    endif()
    file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        set(family "")
        if(folder IN_LIST family_layers)
            if(shown MATCHES "^${folder}/([^/]+)/")
                set(family ${CMAKE_MATCH_1})
            else()
                string(APPEND broken "src/${shown} is in no page family: ${folder} holds one folder per "
                                     "family\n")
            endif()
        endif()
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
            if(folder IN_LIST qt_free AND header MATCHES "^Q")
                string(APPEND broken "src/${shown} includes <${header}>: layer ${folder} is Qt-free\n")
            endif()
            if(header MATCHES "^([A-Za-z_]+)/")
                set(target ${CMAKE_MATCH_1})
                if(target IN_LIST layers AND NOT target IN_LIST allowed)
                    string(APPEND broken "src/${shown} includes ${header}: layer ${folder} may include only "
                                         "${allowed_text}\n")
                elseif(family AND target STREQUAL folder AND NOT header MATCHES "^${folder}/${family}/")
                    string(APPEND broken "src/${shown} includes ${header}: page family ${family} includes no "
                                         "other family (what two share belongs in layout)\n")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()
if(broken)
    # Printed unformatted, one broken rule a line, before the error stops the build.
    message(NOTICE "Layer rules broken (dependencies point downwards only):\n${broken}")
    message(FATAL_ERROR "The layer check failed")
endif()
