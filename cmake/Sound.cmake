# The game's sounds: a host program synthesises every effect and the music loop at build time
# into assets/sounds/ beside the program, one "<clip>.wav" for each name in
# src/content/SoundClips.h.
file(GLOB SOUNDGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
add_executable(tapquest_soundgen ${SOUNDGEN_SOURCES})
# "soundgen/..." for its own headers, "content/SoundClips.h" for the clip names.
target_include_directories(tapquest_soundgen PRIVATE ${CMAKE_SOURCE_DIR}/tools
                                                     ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tapquest_soundgen PRIVATE Threads::Threads tapquest_warnings)
# Optimised even in debug builds: it runs in every fresh build.
target_compile_options(tapquest_soundgen PRIVATE -O2)

set(TAPQUEST_SOUNDS_DIR ${CMAKE_BINARY_DIR}/assets/sounds)
# The clips are rewritten together, so one stamp stands for all of them; the generator
# depends on the clip list through its sources.
set(SOUNDS_STAMP ${CMAKE_BINARY_DIR}/generated/sounds.stamp)
add_custom_command(
    OUTPUT ${SOUNDS_STAMP}
    COMMAND tapquest_soundgen ${TAPQUEST_SOUNDS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${SOUNDS_STAMP}
    DEPENDS tapquest_soundgen
    COMMENT "Synthesising the sounds"
    VERBATIM)
add_custom_target(tapquest_sounds ALL DEPENDS ${SOUNDS_STAMP})
add_dependencies(tapquest tapquest_sounds)

if(TARGET tapquest_game_tests)
    add_dependencies(tapquest_game_tests tapquest_sounds)
    target_compile_definitions(tapquest_game_tests PRIVATE
                               TAPQUEST_SOUNDS_DIR="${TAPQUEST_SOUNDS_DIR}")
endif()
