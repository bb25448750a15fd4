# Installs the desktop entry with the frame program's path under the prefix given at install time (which may
# differ from the configured one: cmake --install --prefix). Expects VELK_DESKTOP_TEMPLATE and
# VELK_DESKTOP_OUTPUT_FOLDER, a folder of the build for the written entry.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(frame "${prefix}/TELMARO")
if(frame MATCHES "[\n\r\t]")
    message(FATAL_ERROR "The desktop entry cannot name a program whose path holds a line break or a tab: ${frame}")
endif()

# The desktop entry's escapes: Exec quotes its argument, inside the quotes ", `, $ and \ take a backslash and a
# field code's % is written %%; then every backslash of a string value is written twice.
set(quoted "${frame}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
string(REPLACE "\\" "\\\\" VELK_DESKTOP_EXEC "\"${quoted}\"")
string(REPLACE "\\" "\\\\" VELK_DESKTOP_TRY_EXEC "${frame}")

# Installations into other prefixes may run at the same time (the install tests): each writes its own file.
string(RANDOM LENGTH 12 unique)
set(written "${VELK_DESKTOP_OUTPUT_FOLDER}/velk-${unique}.desktop")
configure_file("${VELK_DESKTOP_TEMPLATE}" "${written}" @ONLY)
file(INSTALL DESTINATION "${prefix}/share/applications" TYPE FILE FILES "${written}" RENAME velk.desktop)
file(REMOVE "${written}")
