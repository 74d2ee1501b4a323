# The Debian package is built by debhelper (debian/rules), which names the
# version of debian/changelog here: the package's version must be the
# project's, or a binNMU, NMU or local build of it (1.0.0+b1, 1.0.0+nmu1,
# 1.0.0~local). A new version of the project needs a changelog entry.
if(DEFINED COLUMN_TRICK_DEBIAN_VERSION)
  string(REGEX REPLACE "[+~].*$" "" debian_version "${COLUMN_TRICK_DEBIAN_VERSION}")
  if(NOT debian_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "debian/changelog ends at ${COLUMN_TRICK_DEBIAN_VERSION}, the project is at "
                        "${PROJECT_VERSION}: add an entry (dch -v ${PROJECT_VERSION})")
  endif()
endif()
