# `cmake --install` puts the program in bin/ and its manual page in man6/
# (games). The Debian package installs them the same way, the program in
# games/ (debian/rules).
include(GNUInstallDirs)

# The manual page bears the source date (cmake/source_date.cmake).
include(cmake/source_date.cmake)
string(TIMESTAMP COLUMN_TRICK_DATE "%Y-%m-%d" UTC)

configure_file(man/column-trick.6.in column-trick.6 @ONLY)
install(TARGETS column-trick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/column-trick.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
