# `cmake --install` puts the program in bin/ and its manual page in man6/
# (games); `cpack -G DEB` in the build folder packs the same files as
# column-trick_<version>_<arch>.deb.
include(GNUInstallDirs)

configure_file(man/column-trick.6.in column-trick.6 @ONLY)
install(TARGETS column-trick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/column-trick.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(COLUMN_TRICK_MAINTAINER "column-trick <column-trick@localhost>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME column-trick)
set(CPACK_PACKAGE_CONTACT "${COLUMN_TRICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Un jeu de console : le programme distribue au hasard les nombres
1 à 27 sur 9 lignes et 3 colonnes ; le joueur choisit un nombre en silence et
dit trois fois dans quelle colonne il se trouve, puis le programme le nomme.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The static program needs nothing at run time; a dynamic one gets the
# libraries it links against.
if(COLUMN_TRICK_STATIC)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
