# Every target of the project builds with the same strict warnings; CI turns them into errors.
add_compile_options(-Wall -Wextra -Wpedantic)
if(MENDORA_WERROR)
  add_compile_options(-Werror)
endif()
