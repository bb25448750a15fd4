# Embeds the SQL files of schema/ into the data library, so the program needs no schema file at run time.
# The generated header holds one raw string per file; editing a file re-runs the configuration.
function(velk_embed_schema target)
    set(out_dir ${CMAKE_BINARY_DIR}/generated/data)
    foreach(kind project archiv vorgabe)
        set(file ${PROJECT_SOURCE_DIR}/schema/${kind}.sql)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        file(READ ${file} text)
        string(TOUPPER ${kind} upper)
        set(VELK_SCHEMA_${upper} "${text}")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/SchemaText.h.in ${out_dir}/SchemaText.h @ONLY)
    target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
endfunction()
