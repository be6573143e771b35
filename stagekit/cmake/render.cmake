# Packages of the render area: OpenGL ES 2.0 through EGL (headless, Mesa's surfaceless
# platform) and SDL2 (the desktop window), libpng and zlib for pictures. Debian packages:
# scripts/deps/render.txt.
if(NOT TARGET stagekit_render)
  return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(SK_EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(SK_GLES2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SK_RENDER_SDL2 REQUIRED IMPORTED_TARGET sdl2)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)

# GL and EGL are public: game code calls GL itself (blend factors, the colour-write mask).
target_link_libraries(stagekit_render
  PUBLIC PkgConfig::SK_GLES2 PkgConfig::SK_EGL
  PRIVATE PkgConfig::SK_RENDER_SDL2 PNG::PNG ZLIB::ZLIB)

# The GL test fixture lives in the harness library, which is made after this fragment runs:
# link it once the directory is done.
function(_stagekit_render_link_testing)
  if(TARGET stagekit_testing)
    target_link_libraries(stagekit_testing PUBLIC stagekit_render)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL _stagekit_render_link_testing)
