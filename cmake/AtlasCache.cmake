# The atlas pages decoded once at build time: a host program turns each page PNG into its page
# caches beside it (atlas.pixels, ..., and the pages at half size atlas.half.pixels, ... for
# small windows), LZ4-compressed tiles of ready pixels that the window
# backend reads several times faster than it decodes the PNG. Build outputs, never
# committed; the game falls back to the PNG when a cache is missing, stale or damaged.
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
target_link_libraries(tapquest_sdl PRIVATE PkgConfig::LZ4)

add_executable(tapquest_atlascache ${CMAKE_SOURCE_DIR}/tools/atlascache/main.cpp
                                   ${CMAKE_SOURCE_DIR}/src/platform/sdl/AtlasPageCache.cpp
                                   ${CMAKE_SOURCE_DIR}/src/platform/sdl/HalfPage.cpp
                                   ${CMAKE_SOURCE_DIR}/src/platform/sdl/PngPage.cpp)
target_include_directories(tapquest_atlascache PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tapquest_atlascache PRIVATE PkgConfig::SDL_LIBS PkgConfig::LZ4
                                                  tapquest_warnings)
# Optimised even in debug builds: it runs in every fresh build.
target_compile_options(tapquest_atlascache PRIVATE -O2)

set(ATLAS_CACHES)
foreach(page IN LISTS ATLAS_PAGES)
    string(REGEX REPLACE "\\.png$" "" stem ${page})
    list(APPEND ATLAS_CACHES ${stem}.pixels ${stem}.half.pixels)
endforeach()
add_custom_command(
    OUTPUT ${ATLAS_CACHES}
    COMMAND tapquest_atlascache ${ATLAS_PAGES}
    DEPENDS tapquest_atlascache ${ATLAS_PAGES}
    COMMENT "Decoding the atlas pages into their caches"
    VERBATIM)
add_custom_target(tapquest_atlas_cache ALL DEPENDS ${ATLAS_CACHES})
add_dependencies(tapquest tapquest_atlas_cache)
