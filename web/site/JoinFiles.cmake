# Joins the files of INPUTS (paths split by "|", in order) into OUTPUT: the page's one style sheet from its
# parts, so that each part has a file of its own and the first view still fetches one sheet.
set(joined "")
string(REPLACE "|" ";" INPUTS "${INPUTS}")
foreach(input IN LISTS INPUTS)
    file(READ ${input} text)
    string(APPEND joined "${text}")
endforeach()
file(WRITE ${OUTPUT} "${joined}")
