#!/usr/bin/env bash
# The wine session of the Windows build's tests, run by CTest as the fixture
# "wine" (windows/wine.cmake).
#
#   wine_session.sh WINE_DIR LOADER SERVER start
#     makes the prefix WINE_DIR/prefix if it is not there yet (wineboot -i,
#     then waits for that server to end, so that no first-run message is left
#     for a test to see), then starts one persistent wineserver for the whole
#     suite;
#   wine_session.sh WINE_DIR LOADER SERVER stop
#     ends the server of that prefix, if one runs.
set -euo pipefail
dir=$1
loader=$2
server=$3
export WINEPREFIX="$dir/prefix" WINEDEBUG=-all
# Neither the .NET nor the HTML engine is needed, so wineboot does not look
# for them; no desktop menu entries are written.
export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree=d;mshtml=d'
unset DISPLAY WAYLAND_DISPLAY
# `wineserver -k` finds the server of this WINEPREFIX by its lock and socket
# and sends it SIGINT, on which the server ends wine's helper processes
# (services, explorer) before it goes; -w waits for that. A process id kept in
# a file would outlive a crash or a reboot and could name any process by then.
stop_server() {
  "$server" -k 2>/dev/null || return 0 # no server serves this prefix
  timeout 10 "$server" -w || {
    echo "the wineserver of $WINEPREFIX did not end" >&2
    return 1
  }
}

case $4 in
start)
  stop_server # left by an interrupted run
  if [ ! -f "$WINEPREFIX/.made" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$dir"
    "$loader" wineboot -i >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log"; exit 1; }
    "$server" -w
    touch "$WINEPREFIX/.made"
  fi
  "$server" -f -p </dev/null >"$dir/wineserver.log" 2>&1 &
  pid=$!
  # Listening once it holds a socket; a program started before that would
  # start a server of its own.
  for _ in $(seq 50); do
    find "/proc/$pid/fd" -lname 'socket:*' 2>/dev/null | grep -q . && break
    sleep 0.1
  done
  # The first program of a session also starts wine's helper processes; do
  # it here rather than in a timed test, and make sure it was our server that
  # served it.
  "$loader" cmd /c exit 0 </dev/null >/dev/null 2>&1
  kill -0 "$pid" 2>/dev/null || { cat "$dir/wineserver.log"; exit 1; }
  echo "wineserver $pid serves $WINEPREFIX"
  ;;
stop)
  stop_server
  ;;
*)
  echo "usage: $0 WINE_DIR LOADER SERVER start|stop" >&2
  exit 2
  ;;
esac
