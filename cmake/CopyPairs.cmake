# Copies each of SOURCES to the TARGETS entry in the same place (cmake -P, from Web.cmake);
# both lists come joined by "|".
string(REPLACE "|" ";" SOURCES "${SOURCES}")
string(REPLACE "|" ";" TARGETS "${TARGETS}")
list(LENGTH SOURCES count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    list(GET SOURCES ${i} from)
    list(GET TARGETS ${i} to)
    file(COPY_FILE ${from} ${to})
endforeach()
