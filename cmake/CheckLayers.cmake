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
# The check reads each include as the compiler finds it: a quoted header first beside the including file, then
# below src/ (the one include folder of the layers); it judges the file found, so "../calc/X.h" or
# "layout/../calc/X.h" counts as calc. A header found nowhere below src/ is a system or third-party one, and a
# Qt-free layer may name no Qt header in any spelling (<QString>, <QtCore/qstring.h>, <qstring.h>,
# <qt6/...>). Every file of a layer's folder is read, whatever its extension (an included ".inc" file is as
# much the layer's as a header), continued lines are joined, and an include the check cannot read (a macro
# for a header) fails.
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

# A header a Qt-free layer may not name: Qt's class headers and module folders, its lowercase headers, and
# Qt's include folders reached from a system folder.
set(qt_header "^(Q|qt|q[a-z0-9_-]*\\.h$)|/(qt[56]?|Qt[A-Z][A-Za-z]*)/")
string(ASCII 11 12 vertical_space)
set(space "[ \t${vertical_space}]*")
# An include directive: # or its digraph %:, include, include_next or the deprecated import.
set(directive "^${space}(#|%:)${space}(include_next|include|import)([^A-Za-z0-9_].*)?$")

file(REAL_PATH ${SOURCE_DIR} source_real)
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
    file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*)
    foreach(file IN LISTS files)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        get_filename_component(file_dir ${file} DIRECTORY)
        set(family "")
        if(folder IN_LIST family_layers)
            if(shown MATCHES "^${folder}/([^/]+)/")
                set(family ${CMAKE_MATCH_1})
            else()
                string(APPEND broken "src/${shown} is in no page family: ${folder} holds one folder per "
                                     "family\n")
            endif()
        endif()
        # One list element a line: continued lines joined as the preprocessor joins them, and the characters a
        # CMake list gives a meaning (; [ ] \) replaced, since no header name the layers use holds them.
        file(READ ${file} text)
        string(REGEX REPLACE "\\\\\r?\n" "" text "${text}")
        string(REGEX REPLACE "[][;\\\\]" "_" text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        list(FILTER lines INCLUDE REGEX "^${space}(#|%:)")
        foreach(line IN LISTS lines)
            # A comment inside a directive reads as a space.
            string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " line "${line}")
            if(NOT line MATCHES "${directive}")
                continue()
            endif()
            string(REGEX REPLACE "${directive}" "\\3" rest "${line}")
            if(rest MATCHES "^${space}\"([^\"]*)\"")
                set(header ${CMAKE_MATCH_1})
                set(candidates ${file_dir}/${header} ${SOURCE_DIR}/${header})
            elseif(rest MATCHES "^${space}<([^>]*)>")
                set(header ${CMAKE_MATCH_1})
                set(candidates ${SOURCE_DIR}/${header})
            else()
                string(STRIP "${line}" line)
                string(APPEND broken "src/${shown} has an include the layer check cannot read (${line}): "
                                     "name the header in quotes or angle brackets\n")
                continue()
            endif()
            if(IS_ABSOLUTE "${header}")
                set(candidates ${header})
            endif()
            # The file the compiler would take, if it is one of ours.
            set(found "")
            foreach(candidate IN LISTS candidates)
                if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
                    file(REAL_PATH "${candidate}" found)
                    break()
                endif()
            endforeach()
            if(found)
                file(RELATIVE_PATH target_path ${source_real} "${found}")
                if(target_path MATCHES "^\\.\\./")
                    string(APPEND broken "src/${shown} includes ${header}: it lies outside src/, and the "
                                         "layers include only what src/ holds\n")
                    continue()
                endif()
                if(NOT target_path MATCHES "/")
                    string(APPEND broken "src/${shown} includes ${header}: src/${target_path} is in no layer\n")
                    continue()
                endif()
            elseif(folder IN_LIST qt_free AND header MATCHES "${qt_header}")
                string(APPEND broken "src/${shown} includes <${header}>: layer ${folder} is Qt-free\n")
                continue()
            else()
                # A header of ours not found here (one the build generates) counts by its folder.
                set(target_path ${header})
            endif()
            if(NOT target_path MATCHES "^([A-Za-z_]+)/")
                continue()
            endif()
            set(target ${CMAKE_MATCH_1})
            set(named "${header}")
            if(found AND NOT target_path STREQUAL header)
                set(named "${header} (src/${target_path})")
            endif()
            if((found OR target IN_LIST layers) AND NOT target IN_LIST allowed)
                string(APPEND broken "src/${shown} includes ${named}: layer ${folder} may include only "
                                     "${allowed_text}\n")
            elseif(family AND target STREQUAL folder AND NOT target_path MATCHES "^${folder}/${family}/")
                string(APPEND broken "src/${shown} includes ${named}: page family ${family} includes no other "
                                     "family (what two share belongs in layout)\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(broken)
    # Printed unformatted, one broken rule a line, before the error stops the build.
    message(NOTICE "Layer rules broken (dependencies point downwards only):\n${broken}")
    message(FATAL_ERROR "The layer check failed")
endif()
