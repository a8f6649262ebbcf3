# Warnings are errors on our own code only; system headers stay quiet.
function(casetown_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
endfunction()
