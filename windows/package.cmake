# The Windows edition is one folder to unzip: the program and LISEZMOI.txt, in
# French with Windows line ends. `cpack -G ZIP` in the build folder (make
# windows) packs it as column-trick-<version>-win64.zip.
configure_file(man/LISEZMOI.txt.in LISEZMOI.txt @ONLY NEWLINE_STYLE CRLF)
install(TARGETS column-trick RUNTIME DESTINATION .)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LISEZMOI.txt DESTINATION .)

# make windows builds the program first; packing it need not build the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME column-trick)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME column-trick-${PROJECT_VERSION}-win64)
# Two builds of one commit give the same zip: its dates are the source date,
# not the build's time.
include(cmake/source_date.cmake)
set(CPACK_COLUMN_TRICK_SOURCE_DATE ${COLUMN_TRICK_SOURCE_DATE})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_dates.cmake)
# And the same whoever packs it: owner, group and permissions normalised.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_zip.cmake)
include(CPack)
