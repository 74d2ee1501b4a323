#!/usr/bin/env bash
# Two builds of the same sources give the same package, byte for byte: copies
# of the work tree in two other folders, at different times, the second with
# fresh file dates and a tight umask, each packed by `make deb`. Both must
# equal the package already in BUILD_DIR, made in the work tree itself from
# the last commit's date.
#
# Usage: tests/packaging/reproducible_test.sh BUILD_DIR   (where `make deb` left the package)
set -uo pipefail

build=$(cd "$1" && pwd)
sources=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/harness/check.sh
. "$sources/tests/harness/check.sh"

maintainer=$(cache_value COLUMN_TRICK_MAINTAINER "$build")
reference=$(ls "$build"/column-trick_*.deb)
# The copies have no git history: they get the date the work tree's build
# took from it.
SOURCE_DATE_EPOCH=$(cache_value COLUMN_TRICK_SOURCE_DATE "$build")
export SOURCE_DATE_EPOCH

pack() {
  local tree=$1
  make_deb_like "$build" "$tree" "$tree/build-deb" "-DCOLUMN_TRICK_MAINTAINER=$maintainer" >"$tree.log" 2>&1 ||
    { tail -20 "$tree.log"; return 1; }
}

first="$work/a/column-trick"
second="$work/somewhere/else/entirely/column-trick"
copy_sources "$first"
check "a first copy, dates kept, is packed" pack "$first"
sleep 1
(umask 077 && copy_sources "$second" --touch --no-same-permissions)
pack_under_umask_077() { (umask 077 && pack "$1"); }
check "a second copy, fresh dates, umask 077, is packed" pack_under_umask_077 "$second"

same_bytes() {
  cmp "$1" "$2" && return 0
  diff <(dpkg-deb -I "$1" && dpkg-deb -c "$1") <(dpkg-deb -I "$2" && dpkg-deb -c "$2")
  return 1
}
check "both copies give the same bytes" same_bytes "$first"/build-deb/*.deb "$second"/build-deb/*.deb
check "and the same as the work tree's package" same_bytes "$reference" "$first"/build-deb/*.deb

echo "reproducible: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
