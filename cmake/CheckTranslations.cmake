# Fails when the program's Qt Linguist files are not current: lupdate, run
# over copies of them with the sources of today, would change them (a text
# new in the sources and missing from them, or one the sources no longer
# hold), or a translation is left unfinished.
# cmake -DLUPDATE=... -DSOURCES=list-file -DTS_FILES=a.ts;b.ts -DPLURALS_TS=en.ts
#       -DWORK_DIR=... -P CheckTranslations.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(problems "")

function(check_current ts_files)
  set(copies "")
  foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK_DIR}/${name})
    list(APPEND copies ${WORK_DIR}/${name})
  endforeach()
  execute_process(COMMAND ${LUPDATE} @${SOURCES} -ts ${copies} ${ARGN}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed)
    message(FATAL_ERROR "lupdate failed:\n${output}")
  endif()
  foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    file(SHA256 ${ts} before)
    file(SHA256 ${WORK_DIR}/${name} after)
    if(NOT before STREQUAL after)
      string(APPEND problems "  ${name} is not current: update the translations "
             "(cmake --build BUILD --target update_translations)\n")
    endif()
    file(STRINGS ${ts} unfinished REGEX "type=\"unfinished\"")
    list(LENGTH unfinished count)
    if(count GREATER 0)
      string(APPEND problems "  ${name} leaves ${count} translation(s) unfinished\n")
    endif()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

check_current("${TS_FILES}" -no-obsolete -locations none)
check_current("${PLURALS_TS}" -no-obsolete -locations none -pluralonly)
if(problems)
  message(FATAL_ERROR "The translations:\n${problems}")
endif()
