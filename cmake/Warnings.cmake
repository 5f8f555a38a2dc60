# Warnings for the project's own targets; third-party headers are included as system headers.
function(tarvelo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
    if(TARVELO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
