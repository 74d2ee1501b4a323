# How column-trick is linked: column_trick_link_mode is "static" (one
# self-contained file), "runtime" (the C++ runtime linked in, the C library
# shared) or "shared".
#
# COLUMN_TRICK_STATIC ON or OFF decides; AUTO (the default) asks the toolchain:
# a static program where it can link one, as on Debian; else the C++ runtime
# linked in where that links; else all shared. macOS links no static program,
# nor Fedora without glibc-static: there `make run` still plays, and
# configuring says so in one line. The probes try the very options the
# program is linked with.
include(CheckCXXSourceCompiles)

set(column_trick_lean_link_options -Wl,--gc-sections)
set(column_trick_runtime_link_options -static-libstdc++ -static-libgcc)

function(column_trick_links result)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${column_trick_lean_link_options} ${ARGN})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("#include <iostream>\nint main() { std::cout << 1 << std::endl; }" ${result})
endfunction()

if(COLUMN_TRICK_STATIC STREQUAL "AUTO")
  column_trick_links(COLUMN_TRICK_LINKS_STATIC -static)
  if(COLUMN_TRICK_LINKS_STATIC)
    set(column_trick_link_mode static)
  else()
    column_trick_links(COLUMN_TRICK_LINKS_STATIC_RUNTIME ${column_trick_runtime_link_options})
    if(COLUMN_TRICK_LINKS_STATIC_RUNTIME)
      set(column_trick_link_mode runtime)
      message(STATUS "column-trick: this toolchain cannot link a static program; "
                     "the C++ runtime is linked in, the C library shared")
    else()
      set(column_trick_link_mode shared)
      message(STATUS "column-trick: this toolchain cannot link a static program nor "
                     "a static C++ runtime; column-trick is linked shared")
    endif()
  endif()
elseif(COLUMN_TRICK_STATIC)
  set(column_trick_link_mode static)
elseif(COLUMN_TRICK_STATIC_RUNTIME)
  set(column_trick_link_mode runtime)
else()
  set(column_trick_link_mode shared)
endif()
