# Fails when a text of the sources has no finished translation: brings a copy of the .ts file up
# to date with the sources (as the target update_translations would) and looks for a message
# that is new, unfinished or empty there.
#   cmake -DLUPDATE=... -DTS=... -DSOURCES_FILE=... -DCOPY=... -P CheckTranslations.cmake
file(COPY_FILE ${TS} ${COPY})
execute_process(
    COMMAND ${LUPDATE} @${SOURCES_FILE} -ts ${COPY} -locations none -no-obsolete -silent
    RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on the game's sources")
endif()
file(READ ${COPY} _ts)
# A message's source, then its translation: unfinished, or finished but empty.
string(REGEX MATCHALL
       "<source>[^\n]*(\n[^\n<]*)*</source>[ \n]*<translation( type=\"unfinished\"/?>|/?>(</translation>)?)"
       _candidates "${_ts}")
set(_untranslated)
foreach(_message IN LISTS _candidates)
    if(_message MATCHES "unfinished" OR _message MATCHES "<translation/>$" OR
       _message MATCHES "<translation></translation>$")
        string(REGEX REPLACE "<source>(.*)</source>.*" "\\1" _source "${_message}")
        list(APPEND _untranslated "${_source}")
    endif()
endforeach()
string(REGEX MATCHALL "<message>" _all "${_ts}")
list(LENGTH _all _count)
if(_untranslated)
    list(JOIN _untranslated "\n  " _lines)
    get_filename_component(_name ${TS} NAME)
    message(FATAL_ERROR "${_name} has no finished translation of:\n  ${_lines}\n"
                        "Build the target update_translations and translate them in the .ts file.")
endif()
message(STATUS "${_count} texts, every one translated")
