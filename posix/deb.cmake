# `make deb`, or the target `deb` of a build configured as it does, packs the
# program as column-trick_<version>_<arch>.deb in the build folder
# (debian/make-deb). Debian wants the C library shared, so the package is made
# from a build with COLUMN_TRICK_STATIC off and COLUMN_TRICK_STATIC_RUNTIME on.
set(COLUMN_TRICK_MAINTAINER "column-trick authors <column-trick@example.org>"
    CACHE STRING "Maintainer named in the Debian package: Name <address>")

if(COLUMN_TRICK_STATIC OR NOT COLUMN_TRICK_STATIC_RUNTIME OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  add_custom_target(deb
    COMMAND ${CMAKE_COMMAND} -E echo "The package is made from a Release build with"
            "-DCOLUMN_TRICK_STATIC=OFF -DCOLUMN_TRICK_STATIC_RUNTIME=ON: run make deb"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  return()
endif()

# Every object of the package is built with Debian's standard flags, as
# dpkg-buildflags gives them (hardening: stack protector, _FORTIFY_SOURCE,
# read-only relocations...), CPPFLAGS with the compiler's flags as
# debhelper passes them. Run from the sources, its -ffile-prefix-map takes
# their folder's name out of the objects.
find_program(COLUMN_TRICK_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT COLUMN_TRICK_DPKG_BUILDFLAGS)
  add_custom_target(deb
    COMMAND ${CMAKE_COMMAND} -E echo "The package needs dpkg-buildflags (Debian: dpkg-dev)"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${COLUMN_TRICK_DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
endforeach()
foreach(target column_trick_core column_trick_binding column-trick)
  target_compile_options(${target} PRIVATE ${debian_CPPFLAGS} ${debian_CXXFLAGS})
endforeach()
target_link_options(column-trick PRIVATE ${debian_LDFLAGS})

# The package is for the machine the compiler builds for: arm64 from Debian's
# aarch64-linux-gnu-g++ (make deb ARCH=arm64), stripped by that toolchain's strip.
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE target
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND dpkg-architecture -t${target} -qDEB_HOST_ARCH OUTPUT_VARIABLE deb_arch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
else()
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE deb_arch OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(COLUMN_TRICK_DEB_ARCH ${deb_arch} CACHE INTERNAL "The Debian architecture of the package")

add_custom_target(deb
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${COLUMN_TRICK_SOURCE_DATE}
          DEB_HOST_ARCH=${COLUMN_TRICK_DEB_ARCH} STRIP=${CMAKE_STRIP}
          ${CMAKE_CURRENT_SOURCE_DIR}/debian/make-deb $<TARGET_FILE:column-trick>
          ${CMAKE_CURRENT_BINARY_DIR}/column-trick.6 ${PROJECT_VERSION} ${COLUMN_TRICK_MAINTAINER}
          ${CMAKE_CURRENT_BINARY_DIR}
  DEPENDS column-trick
  VERBATIM)
