# Fails where a source starts a thread other than through StartHelperThread
# (platform/signals.cpp), which starts every thread with the interrupts
# blocked: a thread started any other way could take an interrupt in the
# middle of what the program's own thread holds them for.
# cmake -DSOURCE_DIR=... -P CheckHelperThreads.cmake
set(starts "std::thread[({]" "std::jthread" "std::async" "pthread_create" "CreateThread"
           "_beginthread" "QThread" "QtConcurrent")
list(JOIN starts "|" pattern)
set(found "")
foreach(layer platform conversion library cli ui app)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h")
  foreach(source IN LISTS sources)
    if(source STREQUAL "${SOURCE_DIR}/platform/signals.cpp")
      continue()
    endif()
    file(STRINGS "${source}" lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
      string(STRIP "${line}" line)
      string(APPEND found "  ${name}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Threads started other than by StartHelperThread:\n${found}")
endif()
