# The game's art: a host program draws every sprite with Cairo into a texture atlas at build
# time. The pages (atlas.png for the world, atlas1.png for the interface, atlas2.png for the
# pictures drawn large) are for the window backend; the metadata atlas.json is embedded into the game as content::AtlasJson, so the
# headless game reads no files.
pkg_check_modules(ARTGEN_LIBS REQUIRED IMPORTED_TARGET cairo librsvg-2.0)

file(GLOB ARTGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artgen/*.cpp)
add_executable(tapquest_artgen ${ARTGEN_SOURCES})
target_link_libraries(tapquest_artgen PRIVATE PkgConfig::ARTGEN_LIBS Threads::Threads
                                              nlohmann_json::nlohmann_json tapquest_warnings)
# Optimised even in debug builds: it runs in every fresh build.
target_compile_options(tapquest_artgen PRIVATE -O2)

file(GLOB ART_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/icons/game-icons/*.svg)
set(ATLAS_DIR ${CMAKE_BINARY_DIR}/assets)
set(ATLAS_PAGES ${ATLAS_DIR}/atlas.png ${ATLAS_DIR}/atlas1.png ${ATLAS_DIR}/atlas2.png)
add_custom_command(
    OUTPUT ${ATLAS_PAGES} ${ATLAS_DIR}/atlas.json
    COMMAND tapquest_artgen ${CMAKE_SOURCE_DIR}/assets ${ATLAS_DIR}
    DEPENDS tapquest_artgen ${ART_ASSETS}
    COMMENT "Drawing the texture atlas"
    VERBATIM)
add_custom_target(tapquest_atlas ALL DEPENDS ${ATLAS_PAGES} ${ATLAS_DIR}/atlas.json)

embed_text(${ATLAS_DIR}/atlas.json AtlasJson ${CMAKE_BINARY_DIR}/generated/content/AtlasJson.cpp)
target_sources(tapquest_game PRIVATE ${CMAKE_BINARY_DIR}/generated/content/AtlasJson.cpp)
