# Run by cpack once it has made the zip (CPACK_POST_BUILD_SCRIPTS). CPack
# 3.25 writes in each entry the numeric owner and group of the files it
# packed, and cannot be told otherwise: two people who build the same commit
# would get different bytes. Debian's
# strip-nondeterminism, which dh_strip_nondeterminism runs on every Debian
# package, normalises such archives: owner and group 0, permissions 644 or
# 755, entries in name order, every date the source date. Archive::Zip
# writes a zip's dates in local time: UTC's, as cpack_dates.cmake has set
# TZ for the whole of cpack's run.
# A zip that could not be normalised is removed rather than left as if made.
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
  file(REMOVE ${CPACK_PACKAGE_FILES})
  message(FATAL_ERROR "The Windows zip needs strip-nondeterminism (Debian: strip-nondeterminism), "
                      "so that it is the same whoever packs it")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${STRIP_NONDETERMINISM} --type zip --timestamp ${CPACK_COLUMN_TRICK_SOURCE_DATE}
                          ${package}
                  RESULT_VARIABLE failed)
  if(failed)
    file(REMOVE ${CPACK_PACKAGE_FILES})
    message(FATAL_ERROR "strip-nondeterminism failed on ${package}: ${failed}")
  endif()
endforeach()
