# Runs a source-tree check (CHECK: the layer or the namespace check) on one tree and holds its outcome
# against what a case expects: PASS, or a text the failure message holds. A miss is appended to `failed`.
function(expect_check name tree expected)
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
            string(APPEND failed "${name}: the message does not name \"${expected}\":\n${out}\n")
        endif()
    endif()
    set(failed "${failed}" PARENT_SCOPE)
endfunction()
