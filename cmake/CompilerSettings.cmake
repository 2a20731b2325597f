# Warnings, floating-point discipline and sanitizers for every target of the project.

add_compile_options(-Wall -Wextra -Wpedantic)
if(VOLTDROP_WERROR)
  add_compile_options(-Werror)
endif()

# Every calculation step is rounded once where it is stored: no contraction into fused
# operations and no value-changing reordering.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(VOLTDROP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
