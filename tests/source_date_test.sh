#!/usr/bin/env bash
# The date a build stamps, on sources without git (a release tarball) and on
# a system whose date is not GNU's (macOS, the BSDs): worked out from
# debian/changelog by CMake alone.
#
# Usage: tests/source_date_test.sh
set -uo pipefail

sources=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/check.sh
. "$sources/tests/check.sh"

# The changelog's own trailers and others across zones, a leap day and the
# turn of a century, each against GNU date on this machine.
cat >"$work/date.cmake" <<SCRIPT
include($sources/posix/changelog_date.cmake)
column_trick_changelog_date(seconds "\${TRAILER}")
message("\${seconds}")
SCRIPT
reads_like_gnu_date() {
  local trailer=$1 got expected
  got=$(cmake "-DTRAILER=$trailer" -P "$work/date.cmake" 2>&1)
  expected=$(date -d "${trailer##*>  }" +%s)
  [ "$got" = "$expected" ] || { echo "$trailer: $got, GNU date says $expected"; return 1; }
}
latest=$(grep -m1 '^ -- ' "$sources/debian/changelog")
for trailer in "$latest" \
  " -- A <a@example.org>  Thu, 29 Feb 2024 23:59:59 -0930" \
  " -- A <a@example.org>  Sat, 01 Jan 2000 00:30:00 +0100" \
  " -- A <a@example.org>  Mon, 1 Mar 2100 12:00:00 +1400" \
  " -- A <a@example.org>  Thu, 31 Dec 2026 23:59:59 +0000"; do
  check "the date of '${trailer##*>  }' is GNU date's" reads_like_gnu_date "$trailer"
done
not_a_date() { [ -z "$(cmake "-DTRAILER=$1" -P "$work/date.cmake" 2>&1)" ]; }
check "a trailer with no date in that form gives none" not_a_date " -- A <a@example.org>  15/12/2026"

# The sources as a tarball unpacks them, and a date that knows no -d.
tree="$work/column-trick"
mkdir -p "$tree" "$work/bin"
git -C "$sources" ls-files -z --cached --others --exclude-standard | tar -c -C "$sources" --null -T - | tar -x -C "$tree"
printf '#!/bin/sh\necho "date: illegal option -- d" >&2\nexit 1\n' >"$work/bin/date"
chmod +x "$work/bin/date"
configures_without_git_or_gnu_date() {
  env -u SOURCE_DATE_EPOCH PATH="$work/bin:$PATH" \
    cmake -S "$tree" -B "$tree/build" -DCOLUMN_TRICK_TESTS=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; return 1; }
  [ "$(cache_value COLUMN_TRICK_SOURCE_DATE "$tree/build")" = "$(date -d "${latest##*>  }" +%s)" ]
}
check "configures with no .git and no GNU date, stamping the changelog's date" \
  configures_without_git_or_gnu_date

echo "source date: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
