# The browser build's libraries, built from Debian's source packages by scripts/web/build-deps.sh
# into TAPQUEST_WEB_DEPS, under the target names the desktop build finds them by, so the rest of
# the build links them the same way.
set(TAPQUEST_WEB_DEPS "" CACHE PATH "The browser's libraries (scripts/web/build-deps.sh prints it)")
if(NOT EXISTS "${TAPQUEST_WEB_DEPS}/.complete")
    message(FATAL_ERROR "TAPQUEST_WEB_DEPS must name a finished scripts/web/build-deps.sh prefix "
                        "(found \"${TAPQUEST_WEB_DEPS}\"); `make web` builds and passes it")
endif()

function(web_library target)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set(libraries)
    foreach(name ${ARGN})
        list(APPEND libraries ${TAPQUEST_WEB_DEPS}/lib/lib${name}.a)
    endforeach()
    set_target_properties(${target} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${TAPQUEST_WEB_DEPS}/include;${TAPQUEST_WEB_DEPS}/include/SDL2"
        INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

web_library(SQLite::SQLite3 sqlite3)
web_library(PkgConfig::LZ4 lz4)
# The satellites before SDL2 itself, which they call.
web_library(PkgConfig::SDL_LIBS SDL2_ttf freetype SDL2_image SDL2_mixer SDL2)

# nlohmann/json is headers only: the host's copy serves, seen alone so the browser build takes
# no other header from the host.
find_path(TAPQUEST_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TAPQUEST_JSON_HEADERS ${CMAKE_BINARY_DIR}/json-include)
file(COPY ${TAPQUEST_JSON_INCLUDE}/nlohmann DESTINATION ${TAPQUEST_JSON_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${TAPQUEST_JSON_HEADERS})

# No threads in the browser build (platform/portable/Threads.h): nothing to link.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The game throws and catches exceptions; emscripten turns catching off unless asked. The
# browser's own exception instructions, not emscripten's emulation: that one sends every call
# that might throw through a JavaScript trampoline and back, a good share of the start's time
# on the main thread and of every frame's.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Its libc++ has the coroutine library only as the Coroutines TS (platform/portable/Coroutine.h),
# which clang 14 accepts with a warning at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
