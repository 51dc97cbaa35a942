# Runs lupdate over the program's sources into a copy of the committed translation and
# fails while a text is missing from it or unfinished: whoever adds a Czech text adds its
# English in the same change (`cmake --build build --target update_translations`, then
# the translation in resources/translations/maculograf_en.ts).
#
#   cmake -DLUPDATE=... -DTS=... -DSOURCES=list-file -DOUT=copy.ts "-DOPTIONS=..." -P check_translations.cmake
file(COPY_FILE ${TS} ${OUT})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}):\n${out}${err}")
endif()
file(READ ${OUT} ts)
# One message per element; a missing text comes in as unfinished.
string(REGEX MATCHALL "<name>[^<]*</name>|<source>[^<]*</source>[ \t\r\n]*(<comment>[^<]*</comment>[ \t\r\n]*)?<translation type=\"unfinished\"" found "${ts}")
set(context "")
set(unfinished "")
foreach(item IN LISTS found)
  if(item MATCHES "^<name>([^<]*)</name>$")
    set(context "${CMAKE_MATCH_1}")
  elseif(item MATCHES "^<source>([^<]*)</source>")
    string(APPEND unfinished "  ${context}: ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(NOT unfinished STREQUAL "")
  message(FATAL_ERROR "Texts without a finished English translation in ${TS}:\n${unfinished}"
                      "Run `cmake --build build --target update_translations` and translate them there.")
endif()
message(STATUS "every text has its English translation")
