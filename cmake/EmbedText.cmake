# Turns a text file into a C++ source that defines `extern const std::string_view NAME`,
# so the game carries its content inside the binary and runs from any folder.
function(embed_text input name output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DNAME=${name} -DOUTPUT=${output}
                -P ${CMAKE_SOURCE_DIR}/cmake/EmbedTextScript.cmake
        DEPENDS ${input} ${CMAKE_SOURCE_DIR}/cmake/EmbedTextScript.cmake
        COMMENT "Embedding ${input}")
endfunction()
