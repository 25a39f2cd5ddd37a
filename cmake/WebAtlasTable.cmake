# The host tool that writes the atlas metadata as the table the browser build reads with no
# JSON parser (SpriteAtlas::ToTable); the browser build (cmake/Web.cmake) runs it on the
# metadata it ships, so the JSON stays the one source of both.
add_executable(tapquest_atlastable ${CMAKE_SOURCE_DIR}/tools/atlastable/main.cpp)
target_link_libraries(tapquest_atlastable PRIVATE tapquest_engine tapquest_warnings)
