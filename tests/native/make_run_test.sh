#!/usr/bin/env bash
# make run as a player meets it, typed in a copy of the sources that has no
# build folder: the game's banner comes within the first three lines, the
# build's output stays in its log, and make run's status is the game's. With
# a compiler that fails, at the configuration or on one file, all that it
# wrote is printed and the log is named.
#
# Usage: tests/native/make_run_test.sh
set -uo pipefail

sources=$(cd "$(dirname "$0")/../.." && pwd)
compiler=$(command -v c++) || { echo "no C++ compiler c++" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/harness/check.sh
. "$sources/tests/harness/check.sh"

tree="$work/tree"
copy_sources "$tree"
log="build-release/build.log"
game=$'\n2\n2\n2\n\n\n'

# make_run INPUT [VARIABLE=VALUE...]: make run in the tree as typed in a
# shell, with no make above it (this test may run under make test); what it
# writes in $work/run.out and $work/run.err.
make_run() {
  local input=$1
  shift
  (cd "$tree" && printf '%s' "$input" | env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS make run "$@") \
    >"$work/run.out" 2>"$work/run.err"
}

# The line of the banner's top edge, if there is one.
banner_line() { grep -nE -m1 $'^ {17}/{43}\r$' "$work/run.out" | cut -d: -f1; }

# --- the game ------------------------------------------------------------------
# Whatever is written before the game's first line (the empty one before the
# banner), the game follows whole and nothing after it.
first_run_shows_the_game() {
  make_run "$game" || { cat "$work/run.err"; return 1; }
  local banner
  banner=$(banner_line)
  [ -n "$banner" ] && [ "$banner" -le 3 ] || { head -5 "$work/run.out"; return 1; }
  tail -n "+$((banner - 1))" "$work/run.out" >"$work/game" && is_the_trick "$work/game" &&
    [ ! -s "$work/run.err" ] || return 1
  grep -q 'Linking CXX executable column-trick' "$tree/$log" && ! grep -q 'Entering directory' "$tree/$log"
}
check "make run with no build folder: the banner within three lines, the game whole, the build in its log" \
  first_run_shows_the_game

again_shows_only_the_game() {
  make_run "$game" && is_the_trick "$work/run.out" && [ ! -s "$work/run.err" ]
}
check "make run once built: the game alone" again_shows_only_the_game

# A source newer than the program: the line that says it builds, again.
rebuilt_says_so() {
  touch "$tree/grid/deal.cc"
  make_run "$game" && [ "$(banner_line)" = 3 ] &&
    head -1 "$work/run.out" | grep -qx "make run: building column-trick (log: $log)"
}
check "make run after a source changed: one line while it builds, then the game" rebuilt_says_so

verbose_shows_the_build() {
  make_run "$game" V=1 || return 1
  grep -q '^cmake -S . -B build-release .* && cmake --build build-release .*--verbose' "$work/run.out" &&
    grep -q 'Built target column-trick' "$work/run.out" && grep -qx './build-release/column-trick' "$work/run.out" &&
    [ -n "$(banner_line)" ]
}
check "make run V=1: the commands and the build's output, then the game" verbose_shows_the_build

# make run's program hardened as the package is: its objects call the stack
# protector's check, and the program is position-independent (its ELF type
# DYN) when this compiler links a static one so. Release strips the
# program, and the static C library brings its own protected functions:
# only the objects say whether the game's code is protected.
make_run_is_hardened() {
  local objects undefined
  objects=$(find "$tree/build-release/CMakeFiles" -name '*.o' -path '*column[-_]trick*')
  [ -n "$objects" ] || { echo "no objects"; return 1; }
  # shellcheck disable=SC2086
  undefined=$(nm -u $objects)
  grep -qE ' __stack_chk_fail(_local)?$' <<<"$undefined" || { echo "no stack protector"; return 1; }
  printf '#include <cstdio>\nint main() { std::puts("1"); }\n' >"$work/probe.cc"
  if "$compiler" -fPIE -static-pie -o "$work/probe" "$work/probe.cc" 2>/dev/null; then
    LC_ALL=C readelf -h "$tree/build-release/column-trick" | grep -qE '^ *Type: *DYN ' ||
      { readelf -h "$tree/build-release/column-trick" | grep Type; return 1; }
  fi
}
check "make run's program: a stack protector, position-independent" make_run_is_hardened

# The game's status is make's: make says only its own line after the report.
fails_as_the_game_does() {
  local report=$'Exception EInOutError dans le module column-trick dans 00401201.\r\nSaisie numerique incorrecte.\r\n\r\n'
  ! LC_ALL=C make_run $'\nabc\n' || return 1
  head -c "${#report}" "$work/run.err" | cmp -s - <(printf '%s' "$report") &&
    tail -c "+$((${#report} + 1))" "$work/run.err" | grep -qxE 'make: \*\*\* \[Makefile:[0-9]+: run\] Error 1' &&
    [ "$(wc -l <"$work/run.err")" -eq 4 ]
}
check "an answer that is not a number: the report, then make's error" fails_as_the_game_does

# --- a build that fails ----------------------------------------------------------
# The compiler's error as g++ would write it, long enough that only the whole
# of it holds every line.
{
  echo "grid/deal.cc: In function 'void DealGrid(TNumberGrid&)':"
  echo "grid/deal.cc:12:3: error: stand-in compiler: this file does not compile"
  for candidate in $(seq 1 40); do echo "grid/deal.cc:12:3: note: reason $candidate of 40"; done
  echo "grid/deal.cc:12:3: note: the error ends here"
} >"$work/error"

# failing NAME PATTERN: a compiler named NAME that passes everything to c++
# unless one of its arguments matches PATTERN; then it writes the error and
# fails.
failing() {
  local name="$work/$1"
  {
    echo '#!/usr/bin/env bash'
    echo 'for argument; do'
    echo "  case \$argument in $2) cat '$work/error' >&2; exit 1 ;; esac"
    echo 'done'
    echo "exec '$compiler' \"\$@\""
  } >"$name"
  chmod +x "$name"
  echo "$name"
}

# Each row: the compiler's name, and the pattern of the arguments it fails on.
failures=(
  "c++-broken;*"
  "c++-failing-on-deal;*grid/deal.cc"
)
prints_the_failure_whole() {
  local row name pattern status
  for row in "${failures[@]}"; do
    IFS=';' read -r name pattern <<<"$row"
    rm -rf "$tree/build-release"
    CXX=$(failing "$name" "$pattern") make_run "$game"
    status=$?
    # Every line of the error, in its order (CMake indents a failed check's
    # output), then a line that names the log.
    awk -v named_log="$log" 'NR == FNR { error[++lines] = $0; next }
      seen < lines && index($0, error[seen + 1]) { seen++; next }
      seen == lines && index($0, named_log) { named = 1 }
      END { exit !named }' "$work/error" "$work/run.err" &&
      [ "$status" -ne 0 ] && [ -z "$(banner_line)" ] && grep -qF "$(head -1 "$work/error")" "$tree/$log" ||
      { echo "with $name: status $status"; cat "$work/run.out" "$work/run.err"; return 1; }
  done
}
check "a compiler that fails: its error printed whole, the log named, no game" prints_the_failure_whole

echo "make run: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
