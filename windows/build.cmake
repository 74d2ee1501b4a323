# The Windows door: a console program bound to the standard handles, the clock
# and the console's code page, cross-built with mingw-w64 and zipped with its
# LISEZMOI.txt; its tests run under wine.
set(door ${CMAKE_CURRENT_LIST_DIR})

# Every program, tests included, carries its C++ runtime: none has to find
# mingw's DLLs at run time. One file to copy, needing no DLL beyond Windows'
# own.
add_link_options(-static)

# mingw's win32-threads runtime lacks what GoogleTest's default port uses.
set(COLUMN_TRICK_GOOGLETEST_HOOK ${door}/googletest-hook)

# The tests run under wine; the wrapper that does so must be known before any
# program is defined.
if(CMAKE_CROSSCOMPILING AND NOT COLUMN_TRICK_TESTS STREQUAL "OFF")
  include(${door}/wine.cmake)
endif()

add_library(column_trick_binding STATIC ${door}/ctrl_c.cc ${door}/program.cc ${door}/report_locale.cc
                                       ${door}/stream.cc)
target_link_libraries(column_trick_binding PUBLIC column_trick_core)
set(column_trick_door_tests ${door}/ctrl_c_test.cc ${door}/report_locale_test.cc ${door}/stream_test.cc)

# Static whatever COLUMN_TRICK_STATIC says (above), so always linked lean:
# only what the program uses, stripped in Release.
add_executable(column-trick ${door}/main.cc)
target_link_libraries(column-trick PRIVATE column_trick_binding)
column_trick_link_lean(column-trick)
# No link time in the header: two builds of one commit are the same bytes.
target_link_options(column-trick PRIVATE -Wl,--no-insert-timestamp)

include(${door}/package.cmake)
