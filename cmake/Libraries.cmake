# Everything here comes from packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
link_libraries(fmt::fmt)

# Only paths and libraries are taken: a package's own flags would set its users apart from the precompiled headers.
function(find_libraries name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
    set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endfunction()

find_libraries(Text freetype2 harfbuzz fribidi raqm)
find_libraries(Audio vorbisfile)
find_libraries(Storage libzip libzstd libcrypto stb)
find_libraries(Desktop sdl2 glesv2 egl)
find_libraries(Art librsvg-2.0 cairo)
