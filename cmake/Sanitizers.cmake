# One CI job runs every test under AddressSanitizer and UndefinedBehaviorSanitizer.
# -fno-sanitize-recover makes the first report fail the test instead of scrolling by.
if(MENDORA_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(${_san})
endif()
