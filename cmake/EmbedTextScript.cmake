# Writes the bytes of INPUT as a hexadecimal array, so no character of the text can end a literal.
file(READ ${INPUT} content HEX)
string(LENGTH "${content}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
file(WRITE ${OUTPUT} "#include <string_view>\nnamespace content {\nstatic const char ${NAME}Bytes[] = {${bytes} 0};\nextern const std::string_view ${NAME}(${NAME}Bytes, ${byte_count});\n}\n")
