# The program built hardened as Debian builds its packages: a stack
# protector, the C library's checked string and memory functions where the
# compiler optimises, and a position-independent executable, whose addresses
# are drawn anew at each start. Each where the toolchain takes it, as tried
# here: a compiler without one still builds the program. The caller's own
# flags (CXXFLAGS, dpkg-buildflags for the package) come first: a protection
# they set, or turn off, is left as they have it.
#
# Sets column_trick_hardening (compile options), column_trick_pie_link (the
# link's, when not static) and column_trick_static_link (-static-pie where
# the toolchain links one, else -static), after link_mode.cmake.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)

string(TOUPPER "${CMAKE_BUILD_TYPE}" column_trick_config)
set(column_trick_given_flags
    "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${column_trick_config}} ${CMAKE_EXE_LINKER_FLAGS}")
set(column_trick_hardening)
set(column_trick_pie_link)
set(column_trick_static_link -static)
set(CMAKE_REQUIRED_QUIET ON)

if(NOT column_trick_given_flags MATCHES "-f(no-)?stack-protector")
  check_cxx_compiler_flag(-fstack-protector-strong COLUMN_TRICK_HAS_STACK_PROTECTOR)
  if(COLUMN_TRICK_HAS_STACK_PROTECTOR)
    list(APPEND column_trick_hardening -fstack-protector-strong)
  endif()
endif()

# Level 3 checks sizes known only at run time too (GCC 12, glibc 2.34); a C
# library that does not know it takes it silently as level 2, hence the
# level asked back. Some compilers define the macro themselves, hence -U.
if(NOT column_trick_given_flags MATCHES "_FORTIFY_SOURCE")
  set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -Werror")
  check_cxx_source_compiles("#include <cstring>
#if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < 3
#error level 3 not taken
#endif
int main() {}" COLUMN_TRICK_HAS_FORTIFY_3)
  set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -Werror")
  check_cxx_source_compiles("#include <cstring>\nint main() {}" COLUMN_TRICK_HAS_FORTIFY_2)
  unset(CMAKE_REQUIRED_FLAGS)
  set(column_trick_fortify)
  if(COLUMN_TRICK_HAS_FORTIFY_3)
    set(column_trick_fortify 3)
  elseif(COLUMN_TRICK_HAS_FORTIFY_2)
    set(column_trick_fortify 2)
  endif()
  # Unoptimised, the C library has nothing to check with, and warns so.
  if(column_trick_fortify)
    list(APPEND column_trick_hardening
         "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${column_trick_fortify}>")
  endif()
endif()

if(NOT column_trick_given_flags MATCHES "-no-pie|-static-pie|-f(no-)?(pie|PIE|pic|PIC)( |$)")
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  if(column_trick_link_mode STREQUAL "static")
    # glibc's start files for it, with GCC 8 or later.
    set(CMAKE_REQUIRED_LINK_OPTIONS ${column_trick_lean_link_options} -static-pie)
    check_cxx_source_compiles("#include <iostream>\nint main() { std::cout << 1 << std::endl; }"
                              COLUMN_TRICK_LINKS_STATIC_PIE)
    if(COLUMN_TRICK_LINKS_STATIC_PIE)
      list(APPEND column_trick_hardening -fPIE)
      set(column_trick_static_link -static-pie)
      # The program relocates itself as it starts; packed, its relocations
      # cost a quarter less to apply (binutils 2.38, glibc 2.36).
      # A linker that does not know it only warns (aarch64's in binutils 2.40).
      list(APPEND CMAKE_REQUIRED_LINK_OPTIONS -Wl,-z,pack-relative-relocs)
      check_cxx_source_compiles("#include <iostream>\nint main() { std::cout << 1 << std::endl; }"
                                COLUMN_TRICK_LINKS_PACKED_RELOCATIONS FAIL_REGEX "pack-relative-relocs ignored")
      if(COLUMN_TRICK_LINKS_PACKED_RELOCATIONS)
        list(APPEND column_trick_static_link -Wl,-z,pack-relative-relocs)
      endif()
    endif()
  else()
    set(CMAKE_REQUIRED_LINK_OPTIONS -pie)
    check_cxx_source_compiles("int main() {}" COLUMN_TRICK_LINKS_PIE)
    if(COLUMN_TRICK_LINKS_PIE)
      list(APPEND column_trick_hardening -fPIE)
      set(column_trick_pie_link -pie)
    endif()
  endif()
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()
unset(CMAKE_REQUIRED_QUIET)
