# The browser build (the "web" preset, emscripten): the game as build/web/game.js and
# game.wasm, its assets preloaded from game.data, and the bare SDL page of the start-up
# benchmark beside it. The art and the sounds come from a desktop build's host tools
# (TAPQUEST_HOST_ASSETS): the browser takes the atlas pages as WebP pictures beside the page
# (see below), the DejaVu fonts as files cut down to the game's scripts (no fontconfig
# there), the music as Ogg Vorbis and the effects as WAV.
set(TAPQUEST_HOST_ASSETS "" CACHE PATH "The assets folder of a desktop build (build/release/assets)")
set(TAPQUEST_WEB_OUTPUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page and its files go")
if(NOT EXISTS "${TAPQUEST_HOST_ASSETS}/atlas.json")
    message(FATAL_ERROR "TAPQUEST_HOST_ASSETS must name a desktop build's assets folder "
                        "(found \"${TAPQUEST_HOST_ASSETS}\"); `make web` builds and passes it")
endif()
set(TAPQUEST_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVuSans.ttf is")


# What the game reads at run time, staged as the folder it finds beside itself (/assets).
set(WEB_ASSETS ${CMAKE_BINARY_DIR}/web-assets)
set(WEB_ASSET_FILES)
set(WEB_ASSET_SOURCES)
# The atlas as lossy WebP pictures beside the page (2.8 MB: the page decodes them with the
# browser's own image decoder, off the main thread, and hands the game their pixels), as its
# caches at both sizes (ready pixels, 14.7 MB compressed) or as its PNG pages (8.9 MB, decoded
# and halved as needed when the game starts). The pictures are shipped at a phone's scale
# (below); smaller windows halve them when they start.
set(TAPQUEST_WEB_ATLAS webp CACHE STRING "How the atlas pages ship: webp, caches or png")
set_property(CACHE TAPQUEST_WEB_ATLAS PROPERTY STRINGS webp caches png)
file(GLOB WEB_ATLAS_PAGES RELATIVE ${TAPQUEST_HOST_ASSETS} ${TAPQUEST_HOST_ASSETS}/atlas*.png)
set(WEB_ATLAS_FILES)
set(WEB_PICTURES)
set(WEB_ATLAS_JSON ${TAPQUEST_HOST_ASSETS}/atlas.json)
# The window height the pictures are shipped for: a phone 412 CSS pixels wide at twice its
# CSS pixels (824 pixels) lays the interface's 3:4 column out on 824/1080 of the 1920-pixel
# reference, so pages drawn one to one at 1920 are shipped at 0.76 of their size, with 42 % fewer
# pixels to decode and upload (pages whose pictures are drawn larger than that stay whole).
# Windows laid out taller draw those pages a little enlarged; 1920 ships every page whole.
set(TAPQUEST_WEB_ATLAS_HEIGHT 1465 CACHE STRING
    "The interface height the WebP atlas pictures are shipped at their own size for")
set(SCALE_ATLAS ${CMAKE_SOURCE_DIR}/scripts/web/scale-atlas.mjs)
if(TAPQUEST_WEB_ATLAS STREQUAL "webp")
    find_program(CWEBP cwebp REQUIRED)
    find_program(NODE node REQUIRED)
    set(WEB_ATLAS_JSON ${CMAKE_BINARY_DIR}/web-atlas/atlas.json)
    add_custom_command(
        OUTPUT ${WEB_ATLAS_JSON}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-atlas
        COMMAND ${NODE} ${SCALE_ATLAS} json ${TAPQUEST_HOST_ASSETS}/atlas.json ${WEB_ATLAS_JSON}
                ${TAPQUEST_WEB_ATLAS_HEIGHT}
        DEPENDS ${TAPQUEST_HOST_ASSETS}/atlas.json ${SCALE_ATLAS}
        COMMENT "Scaling the atlas metadata to the pictures shipped"
        VERBATIM)
    # A page of more than this many pixels ships as parts, bands of its rows, which the page
    # decodes side by side: the largest page whole took longer than the rest of the start.
    set(TAPQUEST_WEB_ATLAS_PART_PIXELS 4194304 CACHE STRING
        "The most pixels an atlas picture shipped to the browser holds")
    execute_process(
        COMMAND ${NODE} ${SCALE_ATLAS} pictures ${TAPQUEST_HOST_ASSETS}/atlas.json
                ${TAPQUEST_WEB_ATLAS_HEIGHT} ${TAPQUEST_WEB_ATLAS_PART_PIXELS}
        OUTPUT_VARIABLE WEB_PICTURE_LINES OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE WEB_PICTURES_FAILED)
    if(WEB_PICTURES_FAILED)
        message(FATAL_ERROR "Cannot list the atlas pictures of ${TAPQUEST_HOST_ASSETS}/atlas.json")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${TAPQUEST_HOST_ASSETS}/atlas.json ${SCALE_ATLAS})
    string(REPLACE "\n" ";" WEB_PICTURE_LINES "${WEB_PICTURE_LINES}")
    foreach(line ${WEB_PICTURE_LINES})
        string(REPLACE " " ";" pictures "${line}")
        list(LENGTH pictures parts)
        list(GET pictures 0 first)
        string(REGEX REPLACE "(\\.part0)?\\.webp$" ".png" png ${first})
        set(part 0)
        foreach(webp ${pictures})
            # Alpha kept exact (lossless), the colours at a quality whose edges and gradients
            # show no artefacts at a phone's scale; sharp_yuv keeps thin coloured edges from
            # bleeding.
            add_custom_command(
                OUTPUT ${TAPQUEST_WEB_OUTPUT}/atlas/${webp}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${TAPQUEST_WEB_OUTPUT}/atlas
                COMMAND ${NODE} ${SCALE_ATLAS} encode ${TAPQUEST_HOST_ASSETS}/atlas.json
                        ${TAPQUEST_HOST_ASSETS}/${png} ${TAPQUEST_WEB_OUTPUT}/atlas/${webp}
                        ${TAPQUEST_WEB_ATLAS_HEIGHT} ${part} ${parts}
                        ${CWEBP} -quiet -q 92 -m 6 -sharp_yuv -alpha_q 100
                DEPENDS ${TAPQUEST_HOST_ASSETS}/${png} ${TAPQUEST_HOST_ASSETS}/atlas.json
                        ${SCALE_ATLAS}
                COMMENT "Encoding ${webp} of ${png}"
                VERBATIM)
            list(APPEND WEB_PICTURES ${TAPQUEST_WEB_OUTPUT}/atlas/${webp})
            math(EXPR part "${part} + 1")
        endforeach()
    endforeach()
    # Pictures an earlier build cut otherwise would be taken for parts of this one's pages.
    file(GLOB WEB_STALE_PICTURES ${TAPQUEST_WEB_OUTPUT}/atlas/*.webp)
    if(WEB_STALE_PICTURES)
        list(REMOVE_ITEM WEB_STALE_PICTURES ${WEB_PICTURES})
    endif()
    if(WEB_STALE_PICTURES)
        file(REMOVE ${WEB_STALE_PICTURES})
    endif()
elseif(TAPQUEST_WEB_ATLAS STREQUAL "caches")
    foreach(png ${WEB_ATLAS_PAGES})
        string(REGEX REPLACE "\\.png$" "" stem ${png})
        list(APPEND WEB_ATLAS_FILES ${stem}.pixels ${stem}.half.pixels)
    endforeach()
elseif(TAPQUEST_WEB_ATLAS STREQUAL "png")
    set(WEB_ATLAS_FILES ${WEB_ATLAS_PAGES})
else()
    message(FATAL_ERROR "TAPQUEST_WEB_ATLAS is webp, caches or png, not \"${TAPQUEST_WEB_ATLAS}\"")
endif()
# The game carries the metadata as the table the desktop build's tool writes from it
# (cmake/WebAtlasTable.cmake): read with no JSON parser, it spares the start some 50 ms.
set(TAPQUEST_ATLAS_TABLE_TOOL "" CACHE FILEPATH "A desktop build's tapquest_atlastable")
if(NOT EXISTS "${TAPQUEST_ATLAS_TABLE_TOOL}")
    message(FATAL_ERROR "TAPQUEST_ATLAS_TABLE_TOOL must name a desktop build's tapquest_atlastable "
                        "(found \"${TAPQUEST_ATLAS_TABLE_TOOL}\"); `make web` builds and passes it")
endif()
set(WEB_ATLAS_TABLE ${CMAKE_BINARY_DIR}/web-atlas/atlas.table)
add_custom_command(
    OUTPUT ${WEB_ATLAS_TABLE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-atlas
    COMMAND ${TAPQUEST_ATLAS_TABLE_TOOL} ${WEB_ATLAS_JSON} ${WEB_ATLAS_TABLE}
    DEPENDS ${WEB_ATLAS_JSON} ${TAPQUEST_ATLAS_TABLE_TOOL}
    COMMENT "Writing the atlas metadata as a table"
    VERBATIM)
embed_text(${WEB_ATLAS_TABLE} AtlasTable ${CMAKE_BINARY_DIR}/generated/content/AtlasTable.cpp)
target_sources(tapquest_game PRIVATE ${CMAKE_BINARY_DIR}/generated/content/AtlasTable.cpp)
foreach(file ${WEB_ATLAS_FILES})
    list(APPEND WEB_ASSET_SOURCES ${TAPQUEST_HOST_ASSETS}/${file})
    list(APPEND WEB_ASSET_FILES ${WEB_ASSETS}/${file})
endforeach()
# The fonts ship cut down to the scripts and signs the game writes in (Latin, Cyrillic,
# punctuation, arrows, mathematical and other symbols: a quarter of the full fonts, whose other
# alphabets the game never shows) and without their hinting programs, which the browser's
# unhinted text never runs (platform/sdl/TtfFontSet.cpp).
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(WEB_FONT_UNICODES "U+0020-007E,U+00A0-017F,U+0400-04FF,U+2000-206F,U+20A0-20CF,U+2100-215F,\
U+2190-21FF,U+2200-23FF,U+25A0-25FF,U+2600-27BF")
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    set(cut ${CMAKE_BINARY_DIR}/web-fonts/${font})
    add_custom_command(
        OUTPUT ${cut}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-fonts
        COMMAND ${PYFTSUBSET} ${TAPQUEST_FONT_DIR}/${font} --unicodes=${WEB_FONT_UNICODES}
                --layout-features=* --no-hinting --output-file=${cut}
        DEPENDS ${TAPQUEST_FONT_DIR}/${font}
        COMMENT "Cutting ${font} down to the game's scripts"
        VERBATIM)
    list(APPEND WEB_ASSET_SOURCES ${cut})
    list(APPEND WEB_ASSET_FILES ${WEB_ASSETS}/fonts/${font})
endforeach()
file(GLOB WEB_SOUNDS ${TAPQUEST_HOST_ASSETS}/sounds/*.wav)
if(NOT WEB_SOUNDS)
    message(FATAL_ERROR "No sounds in ${TAPQUEST_HOST_ASSETS}/sounds")
endif()
# The music loop, the one long sound, ships as Ogg Vorbis (a tenth of its WAV); the short
# effects stay WAV, ready to play without decoding.
find_program(OGGENC oggenc REQUIRED)
set(WEB_MUSIC music_loop)
set(WEB_ENCODED)
foreach(sound ${WEB_SOUNDS})
    get_filename_component(name ${sound} NAME)
    get_filename_component(stem ${sound} NAME_WE)
    if(stem STREQUAL WEB_MUSIC)
        set(ogg ${CMAKE_BINARY_DIR}/web-encoded/${stem}.ogg)
        add_custom_command(
            OUTPUT ${ogg}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-encoded
            COMMAND ${OGGENC} --quiet -q 4 -o ${ogg} ${sound}
            DEPENDS ${sound}
            COMMENT "Encoding ${name} as Ogg Vorbis"
            VERBATIM)
        list(APPEND WEB_ENCODED ${ogg})
        list(APPEND WEB_ASSET_SOURCES ${ogg})
        list(APPEND WEB_ASSET_FILES ${WEB_ASSETS}/sounds/${stem}.ogg)
    else()
        list(APPEND WEB_ASSET_SOURCES ${sound})
        list(APPEND WEB_ASSET_FILES ${WEB_ASSETS}/sounds/${name})
    endif()
endforeach()
if(NOT WEB_ENCODED)
    message(FATAL_ERROR "No ${WEB_MUSIC}.wav in ${TAPQUEST_HOST_ASSETS}/sounds")
endif()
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
add_custom_target(tapquest_web_assets DEPENDS ${WEB_ASSETS_STAMP} ${WEB_PICTURES})

# SDL's sound calls two of emscripten's JavaScript helpers from inline JavaScript, which the
# linker cannot see; emscripten's own SDL port asks for them the same way. Their names start
# with "$", which no quoting carries through CMake, Ninja and the shell: they go in a file.
set(WEB_LIBRARY_FUNCTIONS ${CMAKE_BINARY_DIR}/web-library-functions.json)
file(WRITE ${WEB_LIBRARY_FUNCTIONS} [=[["$autoResumeAudioContext", "$dynCall"]]=])
# SDL's renderer uses no WebGL extension, and turning on every one the browser has (which
# emscripten does by default as the context is made) takes some 50-100 ms of the start in
# headless Chromium.
set(WEB_LINK_OPTIONS -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
                     -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_LIBRARY_FUNCTIONS}
                     -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)
set(WEB_GL_LIBRARY ${CMAKE_SOURCE_DIR}/src/app/web/WebGlLibrary.js)
# A JavaScript file, not emscripten's page: its page minifier fails at -O1 and above, and the
# game has its own page.
set_target_properties(tapquest PROPERTIES OUTPUT_NAME game SUFFIX ".js"
                                          RUNTIME_OUTPUT_DIRECTORY ${TAPQUEST_WEB_OUTPUT}
                                          LINK_DEPENDS "${WEB_ASSETS_STAMP};${WEB_GL_LIBRARY}")
add_dependencies(tapquest tapquest_web_assets)
# The page keeps the save folder in IndexedDB (IDBFS) and calls the game's hooks with ccall;
# src/app/web/WebGlLibrary.js spares the start a wait on the GPU for each of SDL's shaders.
target_link_options(tapquest PRIVATE ${WEB_LINK_OPTIONS} --preload-file ${WEB_ASSETS}@/assets
                    -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall --js-library ${WEB_GL_LIBRARY})

# The bare SDL page the start-up benchmark compares the game with, linked the same way.
add_executable(tapquest_baresdl tools/baresdl/main.cpp)
target_link_libraries(tapquest_baresdl PRIVATE PkgConfig::SDL_LIBS tapquest_warnings)
set_target_properties(tapquest_baresdl PROPERTIES OUTPUT_NAME baresdl SUFFIX ".js"
                                                  RUNTIME_OUTPUT_DIRECTORY ${TAPQUEST_WEB_OUTPUT})
target_link_options(tapquest_baresdl PRIVATE ${WEB_LINK_OPTIONS})

# The bare program's page; the game's own (web/) is put beside it by web/stamp.mjs.
configure_file(${CMAKE_SOURCE_DIR}/scripts/web/baresdl.html ${TAPQUEST_WEB_OUTPUT}/baresdl.html
               COPYONLY)
