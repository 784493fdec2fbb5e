# Warnings for our own targets.
function(cl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual
    -Wno-missing-field-initializers -Wconversion -Wsign-conversion)
  # Clang has no -Wshadow=local; its plain -Wshadow also flags members and would be noisier.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  if(CL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
