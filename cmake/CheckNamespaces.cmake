# Checks that the namespaces of src/ match its folders: every .h and .cpp file of a folder holds its code in
# the folder's namespace, a subfolder's nested in its parent's (src/calc -> calc, src/content/studies ->
# content::studies). Inside it a file may open namespaces of its own (anonymous ones, detail). Outside it a
# file may open anonymous namespaces, and another named namespace only to declare classes it uses
# (namespace data { class clsDATEN; }). At file scope, outside every namespace, a file holds nothing but
# preprocessor lines, comments and declarations of classes. The program's entry (a file defining main) stands
# outside every namespace.
#
#   cmake -DSOURCE_DIR=<src folder> -P CheckNamespaces.cmake
#
# The check reads the namespace lines as clang-format writes them: one opening a line (namespace a::b {), and
# the folder's namespace closed with its comment (} // namespace a::b). Fails with a message naming the file,
# the namespace it opens and the one its folder asks for.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckNamespaces.cmake: SOURCE_DIR is not set")
endif()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)

# The text is split into lines as a CMake list, so its semicolons are read as the unit separator.
string(ASCII 31 semicolon)
set(name "[A-Za-z_][A-Za-z0-9_]*")
set(opening "^[ \t]*namespace[ \t]+(${name}(::${name})*)[ \t]*{(.*)$")
# What a block of another namespace may hold: classes and opaque enums declared, comments.
set(declared "(class|struct|union|enum|enum[ \t]+class|enum[ \t]+struct)[ \t]+${name}[^${semicolon}{}()]*")
set(declarations "^([ \t]*${declared}${semicolon})*[ \t]*(//.*)?$")

file(GLOB_RECURSE files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(broken "")
foreach(file IN LISTS files)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    get_filename_component(folder ${shown} DIRECTORY)
    if(folder STREQUAL "")
        continue()
    endif()
    string(REPLACE "/" "::" expected "${folder}")
    file(READ ${file} text)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REGEX REPLACE "[][\\\\]" "_" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(inside FALSE)
    set(opened FALSE)
    # The other namespace whose block the line stands in.
    set(other "")
    # Braces open before the line: 0 at file scope. String and character literals and comments are left out
    # of the count.
    set(depth 0)
    set(entry FALSE)
    if(text MATCHES "(^|\n)int main\\(")
        set(entry TRUE)
    endif()
    foreach(line IN LISTS lines)
        # Only a line with a brace can change the depth; at file scope every line of code is looked at.
        if(line MATCHES "[{}]" OR (depth EQUAL 0 AND NOT line MATCHES "^[ \t]*(#|//|$)"))
            set(code "${line}")
            string(REGEX REPLACE "\"[^\"]*\"" "" code "${code}")
            string(REGEX REPLACE "'[^']*'" "" code "${code}")
            string(REGEX REPLACE "/\\*.*\\*/" "" code "${code}")
            string(REGEX REPLACE "//.*$" "" code "${code}")
            string(STRIP "${code}" code)
            if(NOT entry AND depth EQUAL 0 AND NOT code STREQUAL "" AND NOT code MATCHES "^#"
               AND NOT code MATCHES "^namespace([ \t]+${name}(::${name})*)?[ \t]*{"
               AND NOT code MATCHES "^}" AND NOT code MATCHES "${declarations}")
                string(STRIP "${line}" shownLine)
                string(REPLACE "${semicolon}" ";" shownLine "${shownLine}")
                string(APPEND broken "src/${shown} defines at file scope (${shownLine}): a file of src/${folder} "
                                     "belongs to namespace ${expected}\n")
            endif()
            string(REGEX MATCHALL "{" opened_braces "${code}")
            string(REGEX MATCHALL "}" closed_braces "${code}")
            list(LENGTH opened_braces opens_count)
            list(LENGTH closed_braces closes_count)
            math(EXPR depth "${depth} + ${opens_count} - ${closes_count}")
        endif()
        set(body "${line}")
        if(NOT other AND line MATCHES "${opening}")
            set(opens ${CMAKE_MATCH_1})
            set(body "${CMAKE_MATCH_3}")
            if(opens STREQUAL expected)
                set(inside TRUE)
                set(opened TRUE)
            elseif(opens MATCHES "^${expected}::")
                set(opened TRUE)
            elseif(NOT inside)
                set(other ${opens})
            endif()
        elseif(line MATCHES "^[ \t]*} // namespace ${expected}[ \t]*$")
            set(inside FALSE)
        endif()
        if(other)
            set(closed FALSE)
            if(body MATCHES "^([^}]*)}")
                set(body "${CMAKE_MATCH_1}")
                set(closed TRUE)
            endif()
            if(NOT body MATCHES "${declarations}")
                string(STRIP "${line}" line)
                string(REPLACE "${semicolon}" ";" line "${line}")
                string(APPEND broken "src/${shown} defines in namespace ${other} (${line}): a file of "
                                     "src/${folder} belongs to namespace ${expected} and opens another only "
                                     "to declare classes\n")
                set(closed TRUE)
            endif()
            if(closed)
                set(other "")
            endif()
        endif()
    endforeach()
    if(NOT opened AND NOT entry)
        string(APPEND broken "src/${shown} is not in namespace ${expected}: the namespace of a file is its "
                             "folder's\n")
    endif()
endforeach()
if(broken)
    # Printed unformatted, one broken rule a line, before the error stops the build.
    message(NOTICE "Namespaces that do not match their folders:\n${broken}")
    message(FATAL_ERROR "The namespace check failed")
endif()
