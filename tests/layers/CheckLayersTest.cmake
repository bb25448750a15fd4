# The layer check on scratch source trees: each case writes one file into an otherwise empty tree and expects
# the check to pass, or to fail with a message naming the broken rule. The program's own tree must pass.
#
#   cmake -DCHECK=<CheckLayers.cmake> -DSCRATCH=<empty folder> -DSOURCE_DIR=<src> -P CheckLayersTest.cmake

cmake_minimum_required(VERSION 3.25)

# case name | file below src | included header | expected: PASS or a text the failure message holds
set(cases
    "calc_includes_runctx|calc/Bad.cpp|runctx/frmMAIN.h|layer calc may include only vb, platform, data"
    "data_includes_calc|data/Bad.h|calc/NetSolver.h|layer data may include only vb, platform"
    "vb_includes_platform|vb/Bad.cpp|platform/Dialogs.h|layer vb may include only nothing but itself"
    "calc_includes_drawing|calc/Bad.cpp|drawing/Canvas.h|layer calc may include only"
    "layout_includes_run|layout/Bad.cpp|run/ProgramRun.h|layer layout may include only"
    "runctx_includes_shell|runctx/Bad.cpp|shell/mdiAUTOSTART.h|layer runctx may include only"
    "shell_includes_pages|shell/Bad.cpp|pages/Page.h|layer shell may include only"
    "run_includes_qt|run/Bad.cpp|QString|layer run is Qt-free"
    "inputcore_includes_qt|inputcore/Bad.cpp|QWidget|layer inputcore is Qt-free"
    "inputcore_includes_run|inputcore/Bad.cpp|run/ProgramRun.h|layer inputcore may include only"
    "inputcore_includes_layout|inputcore/Bad.h|layout/clsTABELLE.h|layer inputcore may include only"
    "run_includes_inputcore|run/Bad.cpp|inputcore/clsFLX.h|layer run may include only"
    "nested_layout_file|layout/sub/Bad.cpp|qtplatform/QtCanvas.h|src/layout/sub/Bad.cpp includes"
    "unknown_folder|extra/File.cpp|vb/VbMath.h|src/extra has no place in the layer order"
    "calc_includes_data|calc/Good.cpp|data/Database.h|PASS"
    "qtplatform_includes_qt|qtplatform/Good.cpp|QWidget|PASS"
    "inputcore_includes_drawing|inputcore/Good.cpp|drawing/Canvas.h|PASS"
    "input_includes_inputcore|input/Good.cpp|inputcore/clsFLX.h|PASS"
    "app_includes_shell|app/Good.cpp|shell/mdiAUTOSTART.h|PASS"
    "system_header|vb/Good.cpp|cstdint|PASS"
    # The page contents: below pages and app only, Qt-free, one family never including another.
    "layout_includes_content|layout/Bad.cpp|content/studies/CoefficientStudy.h|layer layout may include only"
    "qtplatform_includes_content|qtplatform/Bad.cpp|content/studies/CoefficientStudy.h|layer qtplatform may"
    "runctx_includes_content|runctx/Bad.cpp|content/slipfield/frmKONTEXT11.h|layer runctx may include only"
    "shell_includes_content|shell/Bad.cpp|content/pointtables/TablePages.h|layer shell may include only"
    "input_includes_content|input/Bad.cpp|content/inputdrawing/InputGeometry.h|layer input may include only"
    "content_includes_run|content/studies/Bad.cpp|run/ProgramRun.h|layer content may include only"
    "content_includes_calc|content/studies/Bad.cpp|calc/NetSolver.h|layer content may include only"
    "content_includes_qt|content/slipfield/Bad.cpp|QString|layer content is Qt-free"
    "family_includes_family|content/pointtables/Bad.cpp|content/studies/PhiPairing.h|page family pointtables"
    "file_outside_family|content/Loose.cpp|layout/PageForm.h|src/content/Loose.cpp is in no page family"
    "family_includes_itself|content/studies/Good.cpp|content/studies/CoefficientStudy.h|PASS"
    "family_includes_layout|content/forcepolygon/Good.cpp|layout/PageForm.h|PASS"
    "pages_includes_content|pages/Good.cpp|content/slipfield/frmKONTEXT11.h|PASS"
    "app_includes_content|app/Good.cpp|content/pointtables/TablePages.h|PASS")

set(failed "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 header)
    list(GET fields 3 expected)
    set(tree ${SCRATCH}/${name})
    file(REMOVE_RECURSE ${tree})
    if(header MATCHES "/")
        file(WRITE ${tree}/${file} "#include \"${header}\"\n")
    else()
        file(WRITE ${tree}/${file} "#include <${header}>\n")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(expected STREQUAL "PASS")
        if(NOT result EQUAL 0)
            string(APPEND failed "${name}: expected to pass, failed with\n${out}\n")
        endif()
    elseif(result EQUAL 0)
        string(APPEND failed "${name}: expected to fail, passed\n")
    else()
        string(FIND "${out}" "${expected}" at)
        if(at EQUAL -1)
            string(APPEND failed "${name}: the message does not name the rule \"${expected}\":\n${out}\n")
        endif()
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    string(APPEND failed "the program's own tree breaks the rules:\n${out}\n")
endif()

if(failed)
    message(FATAL_ERROR "${failed}")
endif()
