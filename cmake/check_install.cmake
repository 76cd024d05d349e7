# Installs the build BUILD into PREFIX and checks that PREFIX/bin holds
# exactly the programs PROGRAMS (separated by commas).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} failed")
endif()
file(GLOB installed RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
string(REPLACE "," ";" expected "${PROGRAMS}")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()
