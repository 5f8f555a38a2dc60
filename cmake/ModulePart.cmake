# A Qt-free static library that a module of the program links as well as the program itself (the formats
# module holds data/ and exchange/, the window module every layer): position-independent code (Qt makes code
# that links it so anyway), and as fast as position-dependent code in the program, since calls within the
# library are not interposable.
function(tarvelo_module_part target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
endfunction()
