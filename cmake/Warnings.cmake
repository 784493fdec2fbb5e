# Warnings for our own targets.
function(cl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual
    -Wno-missing-field-initializers)
  if(CL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
