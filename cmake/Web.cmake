# The browser build (the "web" preset, emscripten): the game as build/web/game.js and
# game.wasm, its assets preloaded from game.data, and the bare SDL page of the start-up
# benchmark beside it. The art and the sounds come from a desktop build's host tools
# (TAPQUEST_HOST_ASSETS): the browser takes the atlas pages as their LZ4 caches, which need no
# PNG decoder, the DejaVu fonts as files (no fontconfig there) and the WAV sounds.
set(TAPQUEST_HOST_ASSETS "" CACHE PATH "The assets folder of a desktop build (build/release/assets)")
set(TAPQUEST_WEB_OUTPUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page and its files go")
if(NOT EXISTS "${TAPQUEST_HOST_ASSETS}/atlas.json")
    message(FATAL_ERROR "TAPQUEST_HOST_ASSETS must name a desktop build's assets folder "
                        "(found \"${TAPQUEST_HOST_ASSETS}\"); `make web` builds and passes it")
endif()
set(TAPQUEST_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVuSans.ttf is")

embed_text(${TAPQUEST_HOST_ASSETS}/atlas.json AtlasJson
           ${CMAKE_BINARY_DIR}/generated/content/AtlasJson.cpp)
target_sources(tapquest_game PRIVATE ${CMAKE_BINARY_DIR}/generated/content/AtlasJson.cpp)

# What the game reads at run time, staged as the folder it finds beside itself (/assets).
set(WEB_ASSETS ${CMAKE_BINARY_DIR}/web-assets)
set(WEB_ASSET_FILES)
set(WEB_ASSET_SOURCES)
# The atlas as its caches at both sizes (ready pixels, the faster start, 14.7 MB compressed)
# or as its PNG pages (8.9 MB, decoded and halved as needed when the game starts): the game
# needs one or the other for the size it draws at.
set(TAPQUEST_WEB_ATLAS caches CACHE STRING "How the atlas pages ship: caches or png")
set_property(CACHE TAPQUEST_WEB_ATLAS PROPERTY STRINGS caches png)
if(TAPQUEST_WEB_ATLAS STREQUAL "caches")
    set(WEB_ATLAS_FILES atlas.pixels atlas.half.pixels atlas1.pixels atlas1.half.pixels
                        atlas2.pixels atlas2.half.pixels)
elseif(TAPQUEST_WEB_ATLAS STREQUAL "png")
    set(WEB_ATLAS_FILES atlas.png atlas1.png atlas2.png)
else()
    message(FATAL_ERROR "TAPQUEST_WEB_ATLAS is caches or png, not \"${TAPQUEST_WEB_ATLAS}\"")
endif()
foreach(file ${WEB_ATLAS_FILES})
    list(APPEND WEB_ASSET_SOURCES ${TAPQUEST_HOST_ASSETS}/${file})
    list(APPEND WEB_ASSET_FILES ${WEB_ASSETS}/${file})
endforeach()
list(APPEND WEB_ASSET_SOURCES ${TAPQUEST_HOST_ASSETS}/icon.png)
list(APPEND WEB_ASSET_FILES ${WEB_ASSETS}/icon.png)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    list(APPEND WEB_ASSET_SOURCES ${TAPQUEST_FONT_DIR}/${font})
    list(APPEND WEB_ASSET_FILES ${WEB_ASSETS}/fonts/${font})
endforeach()
file(GLOB WEB_SOUNDS ${TAPQUEST_HOST_ASSETS}/sounds/*.wav)
if(NOT WEB_SOUNDS)
    message(FATAL_ERROR "No sounds in ${TAPQUEST_HOST_ASSETS}/sounds")
endif()
foreach(sound ${WEB_SOUNDS})
    get_filename_component(name ${sound} NAME)
    list(APPEND WEB_ASSET_SOURCES ${sound})
    list(APPEND WEB_ASSET_FILES ${WEB_ASSETS}/sounds/${name})
endforeach()
# The lists travel to the copying script joined by "|": a ";" would split the argument.
string(REPLACE ";" "|" WEB_ASSET_SOURCE_ARG "${WEB_ASSET_SOURCES}")
string(REPLACE ";" "|" WEB_ASSET_FILE_ARG "${WEB_ASSET_FILES}")
set(WEB_ASSETS_STAMP ${CMAKE_BINARY_DIR}/web-assets.stamp)
add_custom_command(
    OUTPUT ${WEB_ASSETS_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_ASSETS}/fonts ${WEB_ASSETS}/sounds
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${WEB_ASSET_SOURCE_ARG} -DTARGETS=${WEB_ASSET_FILE_ARG}
            -P ${CMAKE_SOURCE_DIR}/cmake/CopyPairs.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${WEB_ASSETS_STAMP}
    DEPENDS ${WEB_ASSET_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/CopyPairs.cmake
    COMMENT "Staging the assets the browser preloads"
    VERBATIM)
add_custom_target(tapquest_web_assets DEPENDS ${WEB_ASSETS_STAMP})

# SDL's sound calls two of emscripten's JavaScript helpers from inline JavaScript, which the
# linker cannot see; emscripten's own SDL port asks for them the same way. Their names start
# with "$", which no quoting carries through CMake, Ninja and the shell: they go in a file.
set(WEB_LIBRARY_FUNCTIONS ${CMAKE_BINARY_DIR}/web-library-functions.json)
file(WRITE ${WEB_LIBRARY_FUNCTIONS} [=[["$autoResumeAudioContext", "$dynCall"]]=])
set(WEB_LINK_OPTIONS -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
                     -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_LIBRARY_FUNCTIONS})
# A JavaScript file, not emscripten's page: its page minifier fails at -O1 and above, and the
# game has its own page.
set_target_properties(tapquest PROPERTIES OUTPUT_NAME game SUFFIX ".js"
                                          RUNTIME_OUTPUT_DIRECTORY ${TAPQUEST_WEB_OUTPUT}
                                          LINK_DEPENDS ${WEB_ASSETS_STAMP})
add_dependencies(tapquest tapquest_web_assets)
# The page keeps the save folder in IndexedDB (IDBFS) and calls the game's hooks with ccall.
target_link_options(tapquest PRIVATE ${WEB_LINK_OPTIONS} --preload-file ${WEB_ASSETS}@/assets
                    -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall)

# The bare SDL page the start-up benchmark compares the game with, linked the same way.
add_executable(tapquest_baresdl tools/baresdl/main.cpp)
target_link_libraries(tapquest_baresdl PRIVATE PkgConfig::SDL_LIBS tapquest_warnings)
set_target_properties(tapquest_baresdl PROPERTIES OUTPUT_NAME baresdl SUFFIX ".js"
                                                  RUNTIME_OUTPUT_DIRECTORY ${TAPQUEST_WEB_OUTPUT})
target_link_options(tapquest_baresdl PRIVATE ${WEB_LINK_OPTIONS})

# The bare program's page; the game's own (web/) is put beside it by web/stamp.mjs.
configure_file(${CMAKE_SOURCE_DIR}/scripts/web/baresdl.html ${TAPQUEST_WEB_OUTPUT}/baresdl.html
               COPYONLY)
