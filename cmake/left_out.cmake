# What a build leaves out for want of a package or a compiler's support.
#
# menu_left_out(<STATUS|WARNING> <text>...) says it as CMake's message of
# that mode does and keeps it for left-out.txt in the build tree, one line a
# thing left out, which ./check prints in its summary.
function(menu_left_out mode)
  list(JOIN ARGN "" text)
  message(${mode} "${text}")
  set_property(GLOBAL APPEND PROPERTY MENU_LEFT_OUT "${text}")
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
