# Build profiles and deliverables.
#
# A program registers itself with menu_program(); every row of the profile
# table then becomes one deliverable through menu_add_deliverable().

include(CheckCXXSourceCompiles)

# The program the link checks below build: it needs the C++ runtime.
set(menu_link_probe "#include <string>\nint main() { return std::string(\"x\").size() == 1 ? 0 : 1; }")

# Can this compiler build and link 32-bit programs (with the sanitizers, in a
# sanitizer build)? A success is kept in the cache; a failure is not, so
# that every configure checks again, as find_package looks again for a
# package it did not find, and a package installed since is used. 32-bit
# code does its floating point in SSE2 registers: the x87 unit's excess
# precision rounds twice and breaks the correctly rounded conversion of
# decimal numbers.
set(MENU_M32_FLAGS -m32 -msse2 -mfpmath=sse)
set(CMAKE_REQUIRED_FLAGS ${MENU_M32_FLAGS})
set(CMAKE_REQUIRED_LINK_OPTIONS -m32)
if(MENU_SANITIZE)
  list(APPEND CMAKE_REQUIRED_FLAGS -fsanitize=address,undefined)
  list(APPEND CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=address,undefined)
endif()
list(JOIN CMAKE_REQUIRED_FLAGS " " CMAKE_REQUIRED_FLAGS)
check_cxx_source_compiles("${menu_link_probe}" MENU_HAVE_M32)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT MENU_HAVE_M32)
  unset(MENU_HAVE_M32 CACHE)
  menu_after_install(after)
  menu_left_out("The compiler cannot link -m32 programs (Debian: g++-multilib): "
                "the 32-bit profiles are built as native programs. ${after}")
endif()

# How the deliverables of each word size are linked: fully static as
# position-independent programs where the C library's static archive is
# there, with the relative relocations packed where the linker and the C
# library take them (the start-up applies a few hundred bytes of bitmaps
# instead of thousands of relocation records); otherwise with the C++
# runtime linked in. A static-pie program starts without the dynamic
# loader's mapping and relocations, and its exception unwinding finds a
# frame through the program's sorted table (-static alone registers every
# frame description at start and sorts them all at the first exception:
# millions of instructions for one error stop). Not in sanitizer builds.
# MENU_STATIC_LINK and MENU_STATIC_LINK_32 hold the link options, empty
# where the programs are linked dynamically. As above, a failed check is not
# kept.
include(CheckCXXSourceRuns)
set(MENU_STATIC_LINK "")
set(MENU_STATIC_LINK_32 "")
if(NOT MENU_SANITIZE)
  set(sizes native)
  if(MENU_HAVE_M32)
    list(APPEND sizes 32)
  endif()
  foreach(size IN LISTS sizes)
    set(m32 "")
    set(suffix "")
    if(size STREQUAL "32")
      set(m32 -m32)
      set(suffix _32)
      list(JOIN MENU_M32_FLAGS " " CMAKE_REQUIRED_FLAGS)
    endif()
    set(CMAKE_REQUIRED_LINK_OPTIONS ${m32} -static-pie -Wl,-z,pack-relative-relocs)
    check_cxx_source_runs("${menu_link_probe}" MENU_HAVE_STATIC_PIE_RELR${suffix})
    if(MENU_HAVE_STATIC_PIE_RELR${suffix})
      set(MENU_STATIC_LINK${suffix} -static-pie -Wl,-z,pack-relative-relocs)
    else()
      foreach(entry "" _COMPILED _EXITCODE)  # the check's and its try_run's
        unset(MENU_HAVE_STATIC_PIE_RELR${suffix}${entry} CACHE)
      endforeach()
      set(CMAKE_REQUIRED_LINK_OPTIONS ${m32} -static-pie)
      check_cxx_source_compiles("${menu_link_probe}" MENU_HAVE_STATIC_PIE${suffix})
      if(MENU_HAVE_STATIC_PIE${suffix})
        set(MENU_STATIC_LINK${suffix} -static-pie)
      else()
        unset(MENU_HAVE_STATIC_PIE${suffix} CACHE)
      endif()
    endif()
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
  endforeach()
  if(NOT MENU_STATIC_LINK)
    menu_after_install(after)
    menu_left_out("No static-pie link (Debian: libc6-dev): deliverables are linked "
                  "dynamically. ${after}")
  endif()
endif()

# menu_program(<program> MAIN <source> TEMPLATE <header.in> LIBRARY <target>
#              [DEFAULT <deliverable>] [WALK_STATUS <status>]
#              [DRIVER <name> DRIVER_MAIN <source> [DRIVER_PER_PROFILE]
#               [DRIVER_MASK <regex>] [DRIVER_SHARED_MASK <regex>]]
#              [UNREACHED <routine>...])
# Declares a program; every row of the profile table that names it becomes
# one deliverable <program>-<CMPTYP> (menu_add_deliverable). LIBRARY names
# the program's library, declared with menu_library; the 32-bit
# deliverables link its _32 form. Every deliverable carries all of it, also
# the routines that no menu reaches (UNREACHED names them for the test that
# checks so). Its transcripts end with WALK_STATUS unless they say
# otherwise; those of walks/<program> run on the DEFAULT deliverable.
# DRIVER is the program's routines driver: one native executable <name>,
# or with DRIVER_PER_PROFILE one <name>-<CMPTYP> for every profile, built
# like its deliverable, whose walks are those of walks/<name>-<CMPTYP> and
# of walks/<name>, which every driver runs. Fields of a driver's output that
# differ from run to run (DRIVER_MASK) and, in the walks all drivers share,
# from profile to profile (DRIVER_SHARED_MASK) are compared as <masked>.
function(menu_program program)
  cmake_parse_arguments(P "DRIVER_PER_PROFILE"
                        "MAIN;TEMPLATE;LIBRARY;DEFAULT;WALK_STATUS;DRIVER;DRIVER_MAIN;DRIVER_MASK;DRIVER_SHARED_MASK"
                        "UNREACHED" ${ARGN})
  foreach(key MAIN TEMPLATE LIBRARY DEFAULT WALK_STATUS DRIVER DRIVER_MAIN DRIVER_PER_PROFILE
              DRIVER_MASK DRIVER_SHARED_MASK UNREACHED)
    set_property(GLOBAL PROPERTY MENU_${program}_${key} ${P_${key}})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY MENU_PROGRAMS ${program})
  if(P_DRIVER AND NOT P_DRIVER_PER_PROFILE)
    menu_executable(${P_DRIVER} ${P_DRIVER_MAIN} ${P_LIBRARY} native "")
    menu_record(${P_DRIVER} WALKS ${P_DRIVER} WALK_STATUS 0 MASK "${P_DRIVER_MASK}")
  endif()
endfunction()

# The name of the default deliverable of a program.
function(menu_default_deliverable program variable)
  get_property(default GLOBAL PROPERTY MENU_${program}_DEFAULT)
  set(${variable} ${default} PARENT_SCOPE)
endfunction()

# menu_record(<executable> [PROGRAM <program>] [BITS <bits>] [DRIVER <driver>]
#             [WALKS <dir>...] [WALK_STATUS <status>] [MASK <regex>]
#             [SHARED_MASK <regex>] [UNREACHED <routine>...])
# What a deliverable or routines driver is, recorded on its target when it
# is declared, for its checks (tests/CMakeLists.txt, menu_add_checks): its
# program, word size and driver; the folders of tests/walks whose
# transcripts it runs (the first its own), their exit status and what they
# mask (SHARED_MASK in the folders after the first); the routines it must
# carry.
function(menu_record target)
  cmake_parse_arguments(R "" "PROGRAM;BITS;DRIVER;WALK_STATUS;MASK;SHARED_MASK"
                        "WALKS;UNREACHED" ${ARGN})
  foreach(key PROGRAM BITS DRIVER WALKS WALK_STATUS MASK SHARED_MASK UNREACHED)
    set_property(TARGET ${target} PROPERTY MENU_${key} ${R_${key}})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY MENU_EXECUTABLES ${target})
endfunction()

# menu_library(<name> SOURCES <source>... [INCLUDES <dir>...]
#              [LINKS <library>...] [PACKAGES <target>...] [DEFINES <name>...])
# Declares one static library for both word sizes: <name>, native, and,
# where -m32 links, <name>_32 built with MENU_M32_FLAGS and linked with the
# _32 form of each library of LINKS (each declared with menu_library too).
# PACKAGES are targets of other packages (header-only ones), used as they
# are by both; DEFINES are compile definitions of the library's own code.
# Include directories and links are public.
function(menu_library name)
  cmake_parse_arguments(L "" "" "SOURCES;INCLUDES;LINKS;PACKAGES;DEFINES" ${ARGN})
  set(variants ${name})
  if(MENU_HAVE_M32)
    list(APPEND variants ${name}_32)
  endif()
  foreach(target IN LISTS variants)
    set(links ${L_LINKS})
    if(target STREQUAL "${name}_32")
      add_library(${target} STATIC EXCLUDE_FROM_ALL ${L_SOURCES})
      target_compile_options(${target} PUBLIC ${MENU_M32_FLAGS})
      target_link_options(${target} PUBLIC -m32)
      list(TRANSFORM links APPEND _32)
    else()
      add_library(${target} STATIC ${L_SOURCES})
    endif()
    target_include_directories(${target} PUBLIC ${L_INCLUDES})
    target_compile_definitions(${target} PRIVATE ${L_DEFINES})
    target_link_libraries(${target} PUBLIC ${links} PRIVATE ${L_PACKAGES})
  endforeach()
endfunction()

# menu_executable(<name> <main> <library> <bits> <profile_dir>): `main`,
# with the profile's PREPARES.h below <profile_dir> (none when empty),
# linked with all of the program's library (its 32-bit copy for 32 bits)
# and put in the top of the build tree and in the install's bin/.
function(menu_executable name main library bits profile_dir)
  add_executable(${name} ${main})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(profile_dir)
    target_include_directories(${name} PRIVATE ${profile_dir})
  endif()
  set(static ${MENU_STATIC_LINK})
  if(bits EQUAL 32 AND MENU_HAVE_M32)
    set(library ${library}_32)
    set(static ${MENU_STATIC_LINK_32})
  endif()
  if(static)
    target_link_options(${name} PRIVATE ${static})
  elseif(NOT MENU_SANITIZE)
    # The C++ runtime linked in: the start-up does not wait for the dynamic
    # loader to map and relocate it.
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  # All of the program's code, not only what main() reaches.
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# One deliverable, and its routines driver where the program has one per
# profile, from one profile row.
function(menu_add_deliverable program cmptyp compval bits char)
  foreach(key MAIN TEMPLATE LIBRARY DEFAULT WALK_STATUS DRIVER DRIVER_MAIN DRIVER_PER_PROFILE
              DRIVER_MASK DRIVER_SHARED_MASK UNREACHED)
    get_property(${key} GLOBAL PROPERTY MENU_${program}_${key})
  endforeach()
  set(name ${program}-${cmptyp})
  if(compval STREQUAL "-")
    set(compval 0)
  endif()
  if(char STREQUAL "unsigned")
    set(char_signed false)
  else()
    set(char_signed true)
  endif()
  set(word_bits ${bits})
  set(driver ${DRIVER})
  if(DRIVER AND DRIVER_PER_PROFILE)
    set(driver ${DRIVER}-${cmptyp})
  endif()
  set(profile_dir ${CMAKE_BINARY_DIR}/profiles/${name})
  # The profile's PREPARES.h, included by the path of its template:
  # "torv/main/PREPARES.h" from torv/main/PREPARES.h.in.
  file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR} ${TEMPLATE})
  string(REGEX REPLACE "\\.in$" "" header ${header})
  configure_file(${TEMPLATE} ${profile_dir}/${header} @ONLY)

  menu_executable(${name} ${MAIN} ${LIBRARY} ${bits} ${profile_dir})
  set(walks ${name})
  if(name STREQUAL DEFAULT)
    list(APPEND walks ${program})
  endif()
  if(DRIVER AND DRIVER_PER_PROFILE)
    menu_executable(${driver} ${DRIVER_MAIN} ${LIBRARY} ${bits} ${profile_dir})
    menu_record(${driver} PROGRAM ${program} BITS ${bits} WALKS ${driver} ${DRIVER} WALK_STATUS 0
                MASK "${DRIVER_MASK}" SHARED_MASK "${DRIVER_SHARED_MASK}")
  endif()
  menu_record(${name} PROGRAM ${program} BITS ${bits} DRIVER "${driver}" WALKS ${walks}
              WALK_STATUS ${WALK_STATUS} UNREACHED ${UNREACHED})
endfunction()

# Reads the profile table and adds every deliverable in it. The first
# program's default deliverable is the project's: ./run starts it when named
# none. defaults.txt in the build tree lists each program's default
# ("program deliverable", the project's first) for the scripts; names.txt
# every executable that ./run takes, "deliverable <name>" in the order of
# the table, then "driver <name>" for each routines driver.
function(menu_add_all_deliverables table)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields n)
    if(NOT n EQUAL 5)
      message(FATAL_ERROR "profile table: malformed row '${line}'")
    endif()
    list(GET fields 0 program)
    get_property(programs GLOBAL PROPERTY MENU_PROGRAMS)
    if(NOT program IN_LIST programs)
      message(FATAL_ERROR "profile table: row '${line}': there is no program '${program}' "
                          "(programs: ${programs})")
    endif()
    menu_add_deliverable(${fields})
  endforeach()
  get_property(programs GLOBAL PROPERTY MENU_PROGRAMS)
  set(defaults "")
  foreach(program IN LISTS programs)
    menu_default_deliverable(${program} default)
    string(APPEND defaults "${program} ${default}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/defaults.txt "${defaults}")

  # The drivers are those the deliverables recorded; the other executables
  # are the deliverables.
  get_property(executables GLOBAL PROPERTY MENU_EXECUTABLES)
  set(drivers "")
  foreach(exe IN LISTS executables)
    get_target_property(driver ${exe} MENU_DRIVER)
    if(driver)
      list(APPEND drivers ${driver})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES drivers)
  set(names "")
  foreach(exe IN LISTS executables)
    if(NOT exe IN_LIST drivers)
      string(APPEND names "deliverable ${exe}\n")
    endif()
  endforeach()
  foreach(driver IN LISTS drivers)
    string(APPEND names "driver ${driver}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/names.txt "${names}")
endfunction()
