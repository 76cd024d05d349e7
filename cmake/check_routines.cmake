# Checks that the program PROGRAM defines every routine of ROUTINES (names
# with their namespace, separated by commas), by the symbol table NM lists.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} -C --defined-only ${PROGRAM} OUTPUT_VARIABLE symbols
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} cannot read ${PROGRAM}")
endif()
string(REPLACE "," ";" routines "${ROUTINES}")
set(missing "")
foreach(r IN LISTS routines)
  if(NOT symbols MATCHES " [Tt] ${r}\\(")
    list(APPEND missing ${r})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${PROGRAM} does not contain ${missing}")
endif()
