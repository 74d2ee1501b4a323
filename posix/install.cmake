# `cmake --install` puts the program in bin/ and its manual page in man6/
# (games). The Debian package lays the same files out its own way
# (posix/deb.cmake).
include(GNUInstallDirs)

# One date for all that a build stamps, so that two builds of one commit are
# the same bytes: SOURCE_DATE_EPOCH when set, else the last commit's date, else
# (sources without git) the date of the latest entry of debian/changelog.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(COLUMN_TRICK_SOURCE_DATE "$ENV{SOURCE_DATE_EPOCH}")
elseif(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/.git)
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                  OUTPUT_VARIABLE COLUMN_TRICK_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
  # A commit or a checkout moves HEAD and so configures again, date included.
  execute_process(COMMAND git rev-parse --absolute-git-dir WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                  OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(EXISTS ${git_dir}/logs/HEAD)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
  endif()
else()
  include(${CMAKE_CURRENT_LIST_DIR}/changelog_date.cmake)
  file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
  column_trick_changelog_date(COLUMN_TRICK_SOURCE_DATE "${trailer}")
endif()
if(NOT COLUMN_TRICK_SOURCE_DATE MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No source date (got '${COLUMN_TRICK_SOURCE_DATE}'): set SOURCE_DATE_EPOCH")
endif()
set(COLUMN_TRICK_SOURCE_DATE ${COLUMN_TRICK_SOURCE_DATE} CACHE INTERNAL "The date the build stamps")
set(ENV{SOURCE_DATE_EPOCH} ${COLUMN_TRICK_SOURCE_DATE})  # string(TIMESTAMP) reads it
string(TIMESTAMP COLUMN_TRICK_DATE "%Y-%m-%d" UTC)

configure_file(man/column-trick.6.in column-trick.6 @ONLY)
install(TARGETS column-trick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/column-trick.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
