# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)

# Xlib itself, for the one thing that SDL does not cover: a window destroyed from outside; and the
# Vorbis decoder that the mixer plays through, which tells why a clip cannot be decoded.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer vorbisfile glesv2
                  x11)
pkg_check_modules(SYSTEM_LIBS REQUIRED IMPORTED_TARGET sqlite3 libcurl libcrypto)
pkg_check_modules(TOML REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(ENCODERS REQUIRED IMPORTED_TARGET libpng vorbisenc vorbis ogg)

if(VANTORRA_TESTS)
  find_package(GTest REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

# SDL's sound back ends ask for feature macros that we do not need and that would keep the
# precompiled header from being used.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
