# The layer check on scratch source trees: each case writes one file into an otherwise empty tree (and the
# files it names beside it) and expects the check to pass, or to fail with a message naming the broken rule.
# The program's own tree must pass.
#
#   cmake -DCHECK=<CheckLayers.cmake> -DSCRATCH=<empty folder> -DSOURCE_DIR=<src> -P CheckLayersTest.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectCheck.cmake)

# case name | file below src | included header | expected: PASS or a text the failure message holds
#   [| files beside it, comma-separated, below src: "path" an empty file, "path->folder" a link to a folder]
# A header with a slash is included in quotes, one without in angle brackets, one starting with < as written;
# a text starting with # or %: is the file's whole text. @TREE@ stands for the scratch tree's own src folder.
set(cases
    "calc_includes_runctx|calc/Bad.cpp|runctx/frmMAIN.h|layer calc may include only vb, platform\n"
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
    # The numerics know no database; their reading and writing over it (calcstore) only the Qt layers reach.
    "calc_includes_data|calc/Bad.cpp|data/Database.h|layer calc may include only vb, platform\n"
    "calc_includes_data_relative|calc/Bad.cpp|../data/Database.h|layer calc may include only|data/Database.h"
    "calc_includes_calcstore|calc/Bad.h|calcstore/WriteResults.h|layer calc may include only"
    "data_includes_calcstore|data/Bad.cpp|calcstore/WriteResults.h|layer data may include only"
    "calcstore_includes_drawing|calcstore/Bad.cpp|drawing/Canvas.h|layer calcstore may include only"
    "run_includes_calcstore|run/Bad.cpp|calcstore/WriteResults.h|layer run may include only"
    "inputcore_includes_calcstore|inputcore/Bad.cpp|calcstore/WriteResults.h|layer inputcore may include"
    "calcstore_includes_qt|calcstore/Bad.cpp|QString|layer calcstore is Qt-free"
    "calcstore_includes_calc|calcstore/Good.cpp|calc/ResultSet.h|PASS"
    "calcstore_includes_data|calcstore/Good.cpp|data/Database.h|PASS"
    "shell_includes_calcstore|shell/Good.cpp|calcstore/CalculateDataSet.h|PASS"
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
    "app_includes_content|app/Good.cpp|content/pointtables/TablePages.h|PASS"
    # Includes by a path relative to the including file count by the file they reach.
    "family_includes_family_relative|content/pointtables/Bad.cpp|../studies/PhiPairing.h|page family pointtables|content/studies/PhiPairing.h"
    "layout_includes_calc_relative|layout/Bad.cpp|../calc/NetSolver.h|layer layout may include only|calc/NetSolver.h"
    "content_includes_calc_relative|content/studies/Bad.cpp|../../calc/NetSolver.h|layer content may include only|calc/NetSolver.h"
    "layout_includes_calc_through_itself|layout/Bad.cpp|layout/../calc/NetSolver.h|layer layout may include only|calc/NetSolver.h"
    "layout_includes_calc_absolute|layout/Bad.cpp|@TREE@/calc/NetSolver.h|layer layout may include only|calc/NetSolver.h"
    "layout_includes_calc_through_link|layout/Bad.cpp|layout/linked/NetSolver.h|layer layout may include only|calc/NetSolver.h,layout/linked->calc"
    "layout_includes_file_outside_src|layout/Bad.cpp|../../tests/Helper.h|it lies outside src/|../tests/Helper.h"
    "layout_includes_file_of_no_layer|layout/Bad.cpp|\"Loose.h\"|src/Loose.h is in no layer|Loose.h"
    "family_includes_itself_relative|content/studies/Good.cpp|\"Sibling.h\"|PASS|content/studies/Sibling.h"
    "family_includes_layout_relative|content/studies/Good.cpp|../../layout/PageForm.h|PASS|layout/PageForm.h"
    # Every file of a layer counts, and every spelling of an include.
    "included_file_of_any_name|layout/Part.inc|../calc/NetSolver.h|layer layout may include only|calc/NetSolver.h"
    "continued_include|layout/Bad.cpp|#include \\\n\"../calc/NetSolver.h\"\n|layer layout may include only|calc/NetSolver.h"
    "include_with_comments|layout/Bad.cpp|# /* net */ include /* of calc */ \"../calc/NetSolver.h\"\n|layer layout may include only|calc/NetSolver.h"
    "include_digraph|layout/Bad.cpp|%:include \"../calc/NetSolver.h\"\n|layer layout may include only|calc/NetSolver.h"
    "include_next|layout/Bad.cpp|#include_next \"../calc/NetSolver.h\"\n|layer layout may include only|calc/NetSolver.h"
    "import|layout/Bad.cpp|#import \"../calc/NetSolver.h\"\n|layer layout may include only|calc/NetSolver.h"
    "include_by_macro|layout/Bad.cpp|#define NET \"../calc/NetSolver.h\"\n#include NET\n|cannot read|calc/NetSolver.h"
    # Qt headers in every spelling.
    "lowercase_qt_header|calc/Bad.cpp|<qstring.h>|layer calc is Qt-free"
    "lowercase_qt_global|data/Bad.h|\"qglobal.h\"|layer data is Qt-free"
    "qt_module_lowercase_header|drawing/Bad.cpp|QtCore/qstring.h|layer drawing is Qt-free"
    "qt_include_folder|vb/Bad.cpp|qt6/QtCore/QString|layer vb is Qt-free"
    "qt_through_system_folder|layout/Bad.cpp|x86_64-linux-gnu/qt6/QtCore/qstring.h|layer layout is Qt-free"
    "qt_config_header|content/studies/Bad.cpp|qtcore-config.h|layer content is Qt-free"
    "standard_header_starting_with_q|vb/Good.cpp|queue|PASS")

set(failed "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 header)
    list(GET fields 3 expected)
    set(beside "")
    list(LENGTH fields count)
    if(count GREATER 4)
        list(GET fields 4 beside)
        string(REPLACE "," ";" beside "${beside}")
    endif()
    set(root ${SCRATCH}/${name})
    set(tree ${root}/src)
    file(REMOVE_RECURSE ${root})
    string(REPLACE "@TREE@" "${tree}" header "${header}")
    if(header MATCHES "^(#|%:)")
        file(WRITE ${tree}/${file} "${header}")
    elseif(header MATCHES "^[<\"]")
        file(WRITE ${tree}/${file} "#include ${header}\n")
    elseif(header MATCHES "/")
        file(WRITE ${tree}/${file} "#include \"${header}\"\n")
    else()
        file(WRITE ${tree}/${file} "#include <${header}>\n")
    endif()
    foreach(other IN LISTS beside)
        if(other MATCHES "^(.*)->(.*)$")
            get_filename_component(link ${tree}/${CMAKE_MATCH_1} DIRECTORY)
            file(MAKE_DIRECTORY ${link} ${tree}/${CMAKE_MATCH_2})
            file(CREATE_LINK ${tree}/${CMAKE_MATCH_2} ${tree}/${CMAKE_MATCH_1} SYMBOLIC)
        else()
            file(WRITE ${tree}/${other} "")
        endif()
    endforeach()
    expect_check(${name} ${tree} "${expected}")
endforeach()

expect_check("the program's own tree" ${SOURCE_DIR} PASS)

if(failed)
    message(FATAL_ERROR "${failed}")
endif()
