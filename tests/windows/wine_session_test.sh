#!/usr/bin/env bash
# tests/windows/wine_session.sh stop ends the wineserver of its own prefix and no
# other process, whatever a file left by an older session says.
#
#   wine_session_test.sh LOADER SERVER
set -uo pipefail
loader=$1
server=$2
dir=$(mktemp -d "${TMPDIR:-/tmp}/wine-session-test.XXXXXX")
mkdir "$dir/prefix"
bystander=
ours=
cleanup() {
  [ -z "$bystander" ] || kill "$bystander" 2>/dev/null
  [ -z "$ours" ] || WINEPREFIX="$dir/prefix" "$server" -k 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
failures=0
check() { # description, command...
  if "${@:2}"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}

# An unrelated process whose id a crashed session's pid file holds; with job
# control on, it does not ignore SIGINT as a plain background job would.
set -m
sleep 300 &
bystander=$!
set +m
echo "$bystander" >"$dir/wineserver.pid"
WINEPREFIX="$dir/prefix" WINEDEBUG=-all "$server" -f -p </dev/null >/dev/null 2>&1 &
ours=$!
for _ in $(seq 50); do
  find "/proc/$ours/fd" -lname 'socket:*' 2>/dev/null | grep -q . && break
  sleep 0.1
done

bash "$(dirname "$0")/wine_session.sh" "$dir" "$loader" "$server" stop
check "stop succeeds" test $? -eq 0
check "the process named by a stale pid file lives on" kill -0 "$bystander"
gone() { ! kill -0 "$ours" 2>/dev/null || { sleep 1; ! kill -0 "$ours" 2>/dev/null; }; }
check "the prefix's own wineserver is gone" gone
bash "$(dirname "$0")/wine_session.sh" "$dir" "$loader" "$server" stop
check "stop with no server running succeeds" test $? -eq 0
[ "$failures" -eq 0 ]
