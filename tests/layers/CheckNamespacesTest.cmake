# The namespace check on scratch source trees: each case writes one file into an otherwise empty tree and
# expects the check to pass, or to fail with a message naming the file and the namespace. The program's own
# tree must pass.
#
#   cmake -DCHECK=<CheckNamespaces.cmake> -DSCRATCH=<empty folder> -DSOURCE_DIR=<src>
#         -P CheckNamespacesTest.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectCheck.cmake)

# case name | file below src | the file's text | expected: PASS or a text the failure message holds
# In the text, @ stands for a semicolon (a CMake list would split there).
set(cases
    "own_namespace|calc/Good.cpp|namespace calc {\nint f() {\n    return 1@\n}\n} // namespace calc\n|PASS"
    "family_namespace|content/studies/Good.h|namespace content::studies {\nstruct A {}@\n} // namespace content::studies\n|PASS"
    "nested_in_own|data/Good.cpp|namespace data {\nnamespace detail {\nint f()@\n} // namespace detail\nint g()@\n} // namespace data\n|PASS"
    "nested_written_whole|content/slipfield/Good.cpp|namespace content::slipfield::detail {\nint f()@\n} // namespace content::slipfield::detail\n|PASS"
    "anonymous_helpers|layout/Good.cpp|namespace {\nint g() {\n    return 1@\n}\n} // namespace\nnamespace layout {\nint f()@\n} // namespace layout\n|PASS"
    "declares_other_classes|pages/Good.h|namespace layout {\nclass PageForm@\nstruct PageDefinition@ // read only\nenum class Kind : int@\n} // namespace layout\nnamespace data { class clsDATEN@ }\nnamespace pages {\nvoid f(layout::PageForm&)@\n} // namespace pages\n|PASS"
    "program_entry|app/main.cpp|int main(int argc, char** argv) {\n    return argc > 0 && argv != nullptr ? 0 : 1@\n}\n|PASS"
    "other_layer_namespace|inputcore/Bad.h|namespace input {\nclass clsFLX {}@\n} // namespace input\n|src/inputcore/Bad.h defines in namespace input"
    "parent_namespace_in_family|content/studies/Bad.cpp|namespace content {\nint f()@\n} // namespace content\n|src/content/studies/Bad.cpp defines in namespace content"
    "folder_name_as_prefix|calc/Bad.cpp|namespace calculus {\nint f()@\n} // namespace calculus\n|src/calc/Bad.cpp is not in namespace calc"
    "no_namespace|run/Bad.cpp|int f() {\n    return 1@\n}\n|src/run/Bad.cpp is not in namespace run"
    "own_after_other_definitions|shell/Bad.cpp|namespace runctx {\nint f()@\n} // namespace runctx\nnamespace shell {\nint g()@\n} // namespace shell\n|src/shell/Bad.cpp defines in namespace runctx"
    "other_definitions_after_own|shell/Bad.cpp|namespace shell {\nint g()@\n} // namespace shell\nnamespace runctx {\nint f()@\n}\n|src/shell/Bad.cpp defines in namespace runctx"
    "detail_outside_own|data/Bad.cpp|namespace detail {\nint f()@\n}\nnamespace data {\nint g()@\n} // namespace data\n|src/data/Bad.cpp defines in namespace detail"
    "definition_after_own|calc/Bad.cpp|namespace calc {\nint g()@\n} // namespace calc\nint f() {\n    return 1@\n}\n|src/calc/Bad.cpp defines at file scope (int f() {)"
    "variable_before_own|data/Bad.cpp|static int counter = 0@\nnamespace data {\nint g()@\n} // namespace data\n|src/data/Bad.cpp defines at file scope"
    "alias_at_file_scope|platform/Bad.cpp|namespace fs = std::filesystem@\nnamespace platform {\nint g()@\n} // namespace platform\n|src/platform/Bad.cpp defines at file scope"
    "global_class_declared|qtplatform/Good.h|#include <memory>\nclass QWidget@ // a Qt class\nnamespace qtplatform {\nvoid f(QWidget*)@ /* the window */\nconst char* g() { return \"{\"@ }\n} // namespace qtplatform\n|PASS"
    "one_line_definition|pages/Bad.h|namespace layout { int f()@ }\nnamespace pages {\nint g()@\n} // namespace pages\n|src/pages/Bad.h defines in namespace layout")

set(failed "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 text)
    list(GET fields 3 expected)
    string(REPLACE "@" ";" text "${text}")
    set(root ${SCRATCH}/${name})
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/src/${file} "${text}")
    expect_check(${name} ${root}/src "${expected}")
endforeach()

expect_check("the program's own tree" ${SOURCE_DIR} PASS)

if(failed)
    message(FATAL_ERROR "${failed}")
endif()
