# One date for all that a build stamps (the manual page, the Debian package,
# the Windows zip), so that two builds of one commit are the same bytes:
# SOURCE_DATE_EPOCH when set, else the last commit's date, else the date of the
# latest entry of debian/changelog. The date is no reason to stop a build:
# wherever git gives none (sources without .git, no git installed, or a
# checkout git refuses as of "dubious ownership", one owned by another user as
# under sudo or in a container over a mounted folder), the changelog's does.
# Sets COLUMN_TRICK_SOURCE_DATE, and SOURCE_DATE_EPOCH for what CMake stamps.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/changelog_date.cmake)

function(column_trick_source_date)
  cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH sources)
  set(date "")
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(date "$ENV{SOURCE_DATE_EPOCH}")
  elseif(EXISTS ${sources}/.git)
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${sources}
                    RESULT_VARIABLE status OUTPUT_VARIABLE date ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(status EQUAL 0 AND date MATCHES "^[0-9]+$")
      # A commit or a checkout moves HEAD and so configures again, date included.
      execute_process(COMMAND git rev-parse --absolute-git-dir WORKING_DIRECTORY ${sources}
                      OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(EXISTS ${git_dir}/logs/HEAD)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
      endif()
    else()
      message(STATUS "column-trick: git gives no date for these sources; the build takes debian/changelog's")
      set(date "")
    endif()
  endif()
  if(date STREQUAL "")
    file(STRINGS ${sources}/debian/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
    column_trick_changelog_date(date "${trailer}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources}/debian/changelog)
  endif()
  if(NOT date MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No source date (got '${date}'): set SOURCE_DATE_EPOCH")
  endif()
  set(COLUMN_TRICK_SOURCE_DATE ${date} CACHE INTERNAL "The date the build stamps")
  set(ENV{SOURCE_DATE_EPOCH} ${date})  # string(TIMESTAMP) reads it
endfunction()
column_trick_source_date()
