# The Windows build's tests run under wine. Each test program is started by a
# small wrapper (the cross-compiling emulator) in a wine prefix of this build's
# own, build-windows/wine/prefix; the fixture "wine" creates that prefix once,
# so that wine's first-run messages never reach a program's standard error,
# and keeps one wineserver alive for the whole suite.
set(COLUMN_TRICK_WINE_LOADER /usr/lib/wine/wine64 CACHE FILEPATH "wine's 64-bit loader")
set(COLUMN_TRICK_WINE_SERVER /usr/lib/wine/wineserver CACHE FILEPATH "wine's server")

set(column_trick_wine_dir ${CMAKE_BINARY_DIR}/wine)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${column_trick_wine_dir}/run @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${column_trick_wine_dir}/run)

function(column_trick_wine_session)
  set(session ${CMAKE_SOURCE_DIR}/tests/windows/wine_session.sh ${column_trick_wine_dir}
              ${COLUMN_TRICK_WINE_LOADER} ${COLUMN_TRICK_WINE_SERVER})
  add_test(NAME wine.start COMMAND bash ${session} start)
  add_test(NAME wine.stop COMMAND bash ${session} stop)
  set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
  set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
  # In a prefix of its own, beside the session.
  add_test(NAME wine.session COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/wine_session_test.sh
                                         ${COLUMN_TRICK_WINE_LOADER} ${COLUMN_TRICK_WINE_SERVER})
  set_tests_properties(wine.session PROPERTIES TIMEOUT 60)
endfunction()

# Every test of the calling directory runs in the wine session.
function(column_trick_tests_need_wine)
  get_property(tests DIRECTORY PROPERTY TESTS)
  list(REMOVE_ITEM tests wine.start wine.stop wine.session)
  if(tests)
    set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()
