# What a build leaves out for want of a package or a compiler's support.
#
# menu_left_out(<text>...) says it on one status line and keeps it for
# left-out.txt in the build tree, one line a thing left out, which ./check
# prints in its summary. The texts are joined; they hold no semicolon (it
# would split the line).
function(menu_left_out)
  list(JOIN ARGN "" text)
  message(STATUS "${text}")
  set_property(GLOBAL APPEND PROPERTY MENU_LEFT_OUT "${text}")
endfunction()

# What to do after installing a missing package: configure this build again
# (a failed check is not kept, so it is made again), or remove the build, so
# that the next one configures afresh. A build inside the source tree is
# named by its path from there.
function(menu_after_install variable)
  cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${CMAKE_BINARY_DIR}" NORMALIZE inside)
  if(CMAKE_SOURCE_DIR STREQUAL CMAKE_BINARY_DIR)
    set(text "run `cmake .`")
  elseif(inside)
    file(RELATIVE_PATH build ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
    set(text "run `cmake -S . -B ${build}` or remove ${build}/")
  else()
    set(text "run `cmake -S ${CMAKE_SOURCE_DIR} -B ${CMAKE_BINARY_DIR}` or remove "
             "${CMAKE_BINARY_DIR}/")
  endif()
  string(JOIN "" text ${text})
  set(${variable} "After installing it, ${text}" PARENT_SCOPE)
endfunction()

# menu_package_left_out(<package> <name> <debian> <text>...): the package
# <package> of find_package, called <name> in the message, was not found or
# was disabled with CMAKE_DISABLE_FIND_PACKAGE_<package>; <text> says what
# the build does without it. A package not found is named by its Debian
# package, with what to do after installing it.
function(menu_package_left_out package name debian)
  list(JOIN ARGN "" text)
  if(CMAKE_DISABLE_FIND_PACKAGE_${package})
    menu_left_out("${name} disabled (CMAKE_DISABLE_FIND_PACKAGE_${package}): ${text}")
  else()
    menu_after_install(after)
    menu_left_out("${name} not found (Debian: ${debian}): ${text}. ${after}")
  endif()
endfunction()

# Writes left-out.txt (empty when nothing was left out).
function(menu_write_left_out)
  get_property(lines GLOBAL PROPERTY MENU_LEFT_OUT)
  list(JOIN lines "\n" text)
  if(text)
    string(APPEND text "\n")
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/left-out.txt "${text}")
endfunction()
