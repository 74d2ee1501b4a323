# The POSIX door: the program as a process of a Unix system, bound to its file
# descriptors, clock and locale; installed by CMake or packaged for Debian.
set(door ${CMAKE_CURRENT_LIST_DIR})
add_library(column_trick_binding STATIC ${door}/program.cc ${door}/report_locale.cc ${door}/stream.cc)
target_link_libraries(column_trick_binding PUBLIC column_trick_core)
set(column_trick_door_tests ${door}/report_locale_test.cc ${door}/stream_test.cc)

add_executable(column-trick ${door}/main.cc)
target_link_libraries(column-trick PRIVATE column_trick_binding)
include(${door}/link_mode.cmake)
include(${door}/hardening.cmake)
foreach(target column_trick_core column_trick_binding column-trick)
  target_compile_options(${target} PRIVATE ${column_trick_hardening})
endforeach()
target_link_options(column-trick PRIVATE ${column_trick_pie_link})
if(NOT column_trick_link_mode STREQUAL "shared")
  # One file with no run-time loading: starting it costs a fraction of what
  # resolving the shared C++ runtime would. Debian wants the C library shared,
  # which costs only the loader's work for the few functions taken from it.
  column_trick_link_lean(column-trick)
  if(column_trick_link_mode STREQUAL "static")
    target_link_options(column-trick PRIVATE ${column_trick_static_link})
  else()
    target_link_options(column-trick PRIVATE ${column_trick_runtime_link_options})
  endif()
endif()

include(${door}/install.cmake)
include(${door}/deb.cmake)
