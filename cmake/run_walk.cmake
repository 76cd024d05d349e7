# Runs one transcript: feeds INPUT to PROGRAM and compares standard output with
# OUTPUT byte for byte, the exit status with STATUS and standard error with
# the file ERR names (a line "[usage]" in it standing for the lines of
# usage.txt beside it, and "[program]" for the file name of PROGRAM, where
# one walk runs on several programs that each say their own name), or, when
# there is no such file, checks that standard error is empty. MASK, when
# set, is a regular expression for values that change from run to run: each
# of its matches in the program's standard output keeps its first group,
# followed by " <masked>", before it is compared; OUTPUT holds the text so
# replaced.
cmake_minimum_required(VERSION 3.25)

foreach(v PROGRAM INPUT OUTPUT STATUS WORK)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "run_walk: ${v} is not set")
  endif()
endforeach()

set(ARGS "")
if(DEFINED ARGS_FILE AND EXISTS ${ARGS_FILE})
  file(STRINGS ${ARGS_FILE} line LIMIT_COUNT 1)
  separate_arguments(ARGS UNIX_COMMAND "${line}")
endif()

set(actual_out ${WORK}.stdout)
set(actual_err ${WORK}.stderr)
execute_process(COMMAND ${PROGRAM} ${ARGS}
                INPUT_FILE ${INPUT}
                OUTPUT_FILE ${actual_out}
                ERROR_FILE ${actual_err}
                RESULT_VARIABLE status)

set(failed "")
set(expected_out ${OUTPUT})
if(DEFINED MASK AND NOT MASK STREQUAL "")
  file(READ ${actual_out} text)
  string(REGEX REPLACE "${MASK}" "\\1 <masked>" text "${text}")
  set(actual_out ${WORK}.stdout.masked)
  file(WRITE ${actual_out} "${text}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected_out} ${actual_out}
                RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${expected_out} ${actual_out})
  string(APPEND failed "standard output differs from ${OUTPUT}\n")
endif()
if(NOT "${status}" STREQUAL "${STATUS}")
  string(APPEND failed "exit status ${status}, expected ${STATUS}\n")
endif()
if(DEFINED ERR AND EXISTS ${ERR})
  # A line "[usage]" stands for the folder's usage.txt.
  file(READ ${ERR} expected_err_text)
  if(expected_err_text MATCHES "(^|\n)\\[usage\\]\n")
    cmake_path(GET ERR PARENT_PATH folder)
    file(READ ${folder}/usage.txt usage)
    string(REPLACE "[usage]\n" "${usage}" expected_err_text "${expected_err_text}")
  endif()
  cmake_path(GET PROGRAM FILENAME program_name)
  string(REPLACE "[program]" "${program_name}" expected_err_text "${expected_err_text}")
  set(expected_err ${WORK}.expected_err)
  file(WRITE ${expected_err} "${expected_err_text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected_err} ${actual_err}
                  RESULT_VARIABLE err_differs)
  if(err_differs)
    execute_process(COMMAND diff -u ${expected_err} ${actual_err})
    string(APPEND failed "standard error differs from ${ERR}\n")
  endif()
else()
  file(SIZE ${actual_err} err_size)
  if(NOT err_size EQUAL 0)
    string(APPEND failed "standard error is not empty (no ${ERR})\n")
  endif()
endif()
if(failed)
  file(READ ${actual_err} err_text)
  message(FATAL_ERROR "${failed}standard error was:\n${err_text}")
endif()
