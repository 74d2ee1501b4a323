#!/usr/bin/env bash
# The date a build stamps: the last commit's where git gives it, else worked
# out from debian/changelog by CMake alone: on sources without git (a release
# tarball), on a system whose date is not GNU's (macOS, the BSDs), in a
# checkout git will not read, and with no git installed.
#
# Usage: tests/packaging/source_date_test.sh
set -uo pipefail

sources=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/harness/check.sh
. "$sources/tests/harness/check.sh"

# The changelog's own trailers and others across zones, a leap day and the
# turn of a century, each against GNU date on this machine.
cat >"$work/date.cmake" <<SCRIPT
include($sources/cmake/changelog_date.cmake)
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

# The date a configuration takes, and the one on its manual page, in a copy of
# the sources: a tarball's (no .git) on a system whose date knows no -d; a git
# checkout with a commit of its own; the same checkout owned by another user,
# which git refuses to read; and the same again with no git on the PATH. Only
# the checkout git reads gives its commit's date; the others, the changelog's.
tree="$work/column-trick"
mkdir -p "$work/bin" "$work/no-git"
copy_sources "$tree"
printf '#!/bin/sh\necho "date: illegal option -- d" >&2\nexit 1\n' >"$work/bin/date"
chmod +x "$work/bin/date"
# Every command of the PATH but git.
IFS=: read -r -a folders <<<"$PATH"
for folder in "${folders[@]}"; do
  for tool in "$folder"/*; do
    name=${tool##*/}
    [ -x "$tool" ] && [ "$name" != git ] && [ ! -e "$work/no-git/$name" ] && ln -s "$tool" "$work/no-git/$name"
  done
done
changelog_date=$(date -d "${latest##*>  }" +%s)
commit_date=1000000000

# Git as on a machine where no one told it to trust every folder, nor run by
# sudo, which trusts its caller's own.
configures_with_date() {
  local path=$1 expected=$2 build="$tree/build"
  rm -rf "$build"
  env -u SOURCE_DATE_EPOCH -u SUDO_UID GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 PATH="$path" \
    cmake -S "$tree" -B "$build" -DCOLUMN_TRICK_TESTS=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; return 1; }
  local got page
  got=$(cache_value COLUMN_TRICK_SOURCE_DATE "$build")
  page=$(grep '^\.TH ' "$build/column-trick.6")
  [ "$got" = "$expected" ] && [[ $page == ".TH COLUMN\\-TRICK 6 $(date -u -d "@$expected" +%F) "* ]] ||
    { echo "date $got, manual page: $page"; return 1; }
}
git_refuses() {
  ! GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 env -u SUDO_UID git -C "$tree" log -1 >/dev/null 2>"$work/git.log" &&
    grep -q 'dubious ownership' "$work/git.log"
}

check "configures with no .git and no GNU date, stamping the changelog's date" \
  configures_with_date "$work/bin:$PATH" "$changelog_date"

commit_sources "$tree" "$commit_date"
check "a git checkout stamps its last commit's date" configures_with_date "$PATH" "$commit_date"

if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$tree"
  check "git refuses a checkout owned by another user" git_refuses
  check "a checkout git refuses configures, stamping the changelog's date" \
    configures_with_date "$PATH" "$changelog_date"
  chown -R "$(id -u)" "$tree"
else
  echo "skip a checkout owned by another user: only root can give one away"
fi
check "a checkout with no git installed configures, stamping the changelog's date" \
  configures_with_date "$work/no-git" "$changelog_date"

echo "source date: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
