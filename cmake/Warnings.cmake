# Warnings are errors on our own code only; system headers stay quiet.
function(casetown_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12's -O3 inlining makes false restrict/maybe-uninitialized reports inside std::string and std::optional.
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-error=restrict -Wno-error=maybe-uninitialized>)
    # Its optimiser also reports false bounds and overflows inside std::string's
    # operator+ (GCC bugs 105329, 105651) once the precompiled headers change
    # what is inlined; the sanitizer build checks real ones as the tests run.
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  endif()
endfunction()
