# A cross build cannot use the build machine's GoogleTest libraries: it builds
# GoogleTest from Debian's sources (package googletest) with the cross
# compiler, as GTest::gtest and GTest::gtest_main. No test uses GoogleMock.
set(COLUMN_TRICK_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${COLUMN_TRICK_GOOGLETEST_SOURCES}/CMakeLists.txt)
  if(COLUMN_TRICK_TESTS STREQUAL "ON")
    message(FATAL_ERROR "No GoogleTest sources in ${COLUMN_TRICK_GOOGLETEST_SOURCES} (Debian: googletest)")
  endif()
  return()
endif()

# GoogleTest is built with its own warnings, not this project's. A door may
# give it a platform hook (GoogleTest's gtest/internal/custom headers) in
# COLUMN_TRICK_GOOGLETEST_HOOK, for it and for every test that includes it.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(googletest_hook ${COLUMN_TRICK_GOOGLETEST_HOOK})
get_property(project_options DIRECTORY PROPERTY COMPILE_OPTIONS)
get_property(project_includes DIRECTORY PROPERTY INCLUDE_DIRECTORIES)
set_property(DIRECTORY PROPERTY COMPILE_OPTIONS "")
if(googletest_hook)
  include_directories(BEFORE ${googletest_hook})
endif()
add_subdirectory(${COLUMN_TRICK_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL)
set_property(DIRECTORY PROPERTY COMPILE_OPTIONS ${project_options})
set_property(DIRECTORY PROPERTY INCLUDE_DIRECTORIES ${project_includes})
if(googletest_hook)
  # Ahead of each library's own include folders: a test links gtest_main,
  # whose folders come before those it takes from gtest.
  foreach(library gtest gtest_main)
    target_include_directories(${library} SYSTEM BEFORE INTERFACE ${googletest_hook})
  endforeach()
endif()
set(GTest_FOUND TRUE)
