#!/usr/bin/env bash
# make run where the toolchain cannot link a static program, as on macOS or on
# Fedora without glibc-static: compilers that pass everything to the real one
# but fail the link when asked for -static (and, the second, for a static C++
# runtime too). The build must still succeed, say in one line of its
# configuration how it links, and play, position-independent still. Then the
# hardening: flags of the caller's that turn it off are kept, and a compiler
# without its options builds the program without them.
#
# Usage: tests/native/link_fallback_test.sh [C++ COMPILER]   (default c++)
set -uo pipefail

sources=$(cd "$(dirname "$0")/../.." && pwd)
compiler=$(command -v "${1:-c++}") || { echo "no C++ compiler ${1:-c++}" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/harness/check.sh
. "$sources/tests/harness/check.sh"

# refusing NAME OPTION...: a compiler named NAME whose link fails on any OPTION.
refusing() {
  local name=$1
  shift
  {
    echo '#!/usr/bin/env bash'
    echo 'for argument; do'
    echo '  case $argument in'
    echo "    $(IFS='|' && echo "$*")) echo \"ld: cannot find -lc for \$argument\" >&2; exit 1 ;;"
    echo '  esac'
    echo 'done'
    echo "exec $compiler \"\$@\""
  } >"$work/$name"
  chmod +x "$work/$name"
  echo "$work/$name"
}

# links_as WRAPPER NOTICE LIBRARIES: configured and built with WRAPPER, the
# configuration prints NOTICE once, and the program loads exactly LIBRARIES
# (sorted base names, from its NEEDED entries) and plays.
links_as() {
  local wrapper=$1 notice=$2 libraries=$3 build
  build="$work/build-$(basename "$wrapper")"
  cmake -S "$sources" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF \
    -DCMAKE_CXX_COMPILER="$wrapper" >"$build.log" 2>&1 &&
    cmake --build "$build" -j "$(jobs)" --target column-trick >>"$build.log" 2>&1 || { tail -20 "$build.log"; return 1; }
  local said needed
  said=$(grep -c '^-- column-trick: ' "$build.log")
  [ "$said" -eq 1 ] && grep -qx -- "-- column-trick: $notice" "$build.log" ||
    { echo "configure said:"; grep '^-- column-trick' "$build.log"; return 1; }
  needed=$(readelf -d "$build/column-trick" | sed -n 's/.*(NEEDED).*\[\(lib[^.]*\)\..*/\1/p' | sort | xargs)
  [ "$needed" = "$libraries" ] || { echo "loads: $needed"; return 1; }
  elf_type "$build/column-trick" DYN && plays_the_trick "$build/column-trick"
}

# elf_type PROGRAM TYPE: PROGRAM's ELF type is TYPE (DYN: position-independent).
elf_type() {
  local type
  type=$(LC_ALL=C readelf -h "$1" | sed -n 's/^ *Type: *\([A-Z]*\).*/\1/p')
  [ "$type" = "$2" ] || { echo "ELF type $type, not $2"; return 1; }
}

# A compiler with none of the hardening: the program is built without it,
# static as before, and plays; the configuration says nothing of it.
builds_unhardened() {
  local build="$work/build-unhardened"
  cmake -S "$sources" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF \
    -DCMAKE_CXX_COMPILER="$1" >"$build.log" 2>&1 &&
    cmake --build "$build" -j "$(jobs)" --target column-trick >>"$build.log" 2>&1 || { tail -20 "$build.log"; return 1; }
  local dynamic
  dynamic=$(readelf -d "$build/column-trick")
  ! grep -q '^-- column-trick: ' "$build.log" && ! grep -q NEEDED <<<"$dynamic" &&
    elf_type "$build/column-trick" EXEC && plays_the_trick "$build/column-trick"
}

check "without -static, the C++ runtime is linked in and the game plays" links_as \
  "$(refusing no-static -static)" \
  "this toolchain cannot link a static program; the C++ runtime is linked in, the C library shared" \
  "libc"
check "without a static C++ runtime either, the game is linked shared and plays" links_as \
  "$(refusing no-static-runtime -static -static-libstdc++)" \
  "this toolchain cannot link a static program nor a static C++ runtime; column-trick is linked shared" \
  "libc libgcc_s libstdc++"

# The caller's flags turning the hardening off: left as they are, the
# program built as they say, and it plays.
keeps_the_callers_flags() {
  local build="$work/build-callers-flags"
  CXXFLAGS="-fno-stack-protector -U_FORTIFY_SOURCE" LDFLAGS=-no-pie cmake -S "$sources" -B "$build" \
    -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF -DCMAKE_CXX_COMPILER="$compiler" >"$build.log" 2>&1 &&
    cmake --build "$build" -j "$(jobs)" --target column-trick >>"$build.log" 2>&1 || { tail -20 "$build.log"; return 1; }
  local undefined
  # shellcheck disable=SC2046
  undefined=$(nm -u $(find "$build/CMakeFiles" -name '*.o'))
  ! grep -qE '__stack_chk_fail|_chk$' <<<"$undefined" || { echo "hardened still"; return 1; }
  elf_type "$build/column-trick" EXEC && plays_the_trick "$build/column-trick"
}
check "CXXFLAGS and LDFLAGS that turn the hardening off are kept" keeps_the_callers_flags

check "without -static-pie, a stack protector nor fortified functions, the game is built static and plays" \
  builds_unhardened "$(refusing no-hardening -static-pie -fstack-protector-strong '-D_FORTIFY_SOURCE=*' -fPIE -pie)"

echo "link fallback: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
