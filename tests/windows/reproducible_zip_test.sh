#!/usr/bin/env bash
# Two builds of the same sources by two people give the same Windows zip, byte
# for byte: copies of the work tree in two other folders, each committed with
# the date of the work tree's build and built by `make windows` one after the
# other, the second by another user (another uid and gid, as a user namespace
# shows them to the build), with fresh file dates, a tight umask, a time zone
# 14 hours east and a clock seconds later. Both must equal the zip of the
# program already built in BUILD_DIR; every date in it is that date, and no
# entry names an owner or keeps a umask. No SOURCE_DATE_EPOCH is set: the
# build's own date must reach every step by itself.
#
# Usage: tests/windows/reproducible_zip_test.sh BUILD_DIR   (a Windows build: make test-windows)
set -uo pipefail

build=$(cd "$1" && pwd)
sources=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/harness/check.sh
. "$sources/tests/harness/check.sh"

name=column-trick-$(cache_value CMAKE_PROJECT_VERSION "$build")-win64.zip
source_date=$(cache_value COLUMN_TRICK_SOURCE_DATE "$build")
unset SOURCE_DATE_EPOCH

reference="$work/reference/$name"
packs_the_work_tree() {
  TZ=UTC0 cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/reference" >"$work/reference.log" 2>&1 ||
    { cat "$work/reference.log"; return 1; }
}
check "the work tree's build is packed" packs_the_work_tree

zip_windows() {
  local tree=$1
  make -C "$tree" --no-print-directory windows >"$tree.log" 2>&1 || { tail -20 "$tree.log"; return 1; }
}
first="$work/a/column-trick"
second="$work/somewhere/else/entirely/column-trick"
copy_sources "$first" && commit_sources "$first" "$source_date"
zip_first() { TZ=UTC0 zip_windows "$1"; }
check "a first copy, dates kept, is built and zipped by $(id -un) ($(id -u):$(id -g))" zip_first "$first"

# The other user: what this one owns, the build sees as theirs.
other_uid=4242 other_gid=4343
[ "$(id -u)" != "$other_uid" ] || other_uid=4243
as_the_other_user() { unshare --user --map-user="$other_uid" --map-group="$other_gid" "$@"; }
(umask 077 && copy_sources "$second" --touch --no-same-permissions && commit_sources "$second" "$source_date")
zip_as_another_user() {
  local who
  who=$(as_the_other_user id -u):$(as_the_other_user id -g) ||
    { echo "no user namespace here (unshare --user) to build as another user"; return 1; }
  [ "$who" = "$other_uid:$other_gid" ] || { echo "the build would run as $who"; return 1; }
  (umask 077 && TZ=XYZ-14 as_the_other_user bash -c "$(declare -f zip_windows); zip_windows \"\$1\"" _ "$1")
}
check "a second copy, fresh dates, by user $other_uid:$other_gid, umask 077, 14 hours east, is built and zipped" \
  zip_as_another_user "$second"

# Else the same bytes would show nothing: a zip dates its entries to two
# seconds, a program's header to one.
built_later() {
  local one two
  one=$(stat -c %Y "$first/build-windows/column-trick.exe") two=$(stat -c %Y "$second/build-windows/column-trick.exe")
  [ $((two - one)) -ge 2 ] || { echo "programs linked at $one and $two"; return 1; }
}
check "the second program was linked seconds after the first" built_later

# Each entry: name, mode, DOS date and time, and the extra fields (Unix dates
# and owner).
entries() {
  python3 -c '
import sys, zipfile
for entry in zipfile.ZipFile(sys.argv[1]).infolist():
    print(entry.filename, oct(entry.external_attr >> 16), entry.date_time, entry.extra.hex())
' "$1"
}
same_bytes() {
  cmp "$1" "$2" && return 0
  diff <(entries "$1") <(entries "$2")
  return 1
}
check "both copies give the same bytes" same_bytes "$first/build-windows/$name" "$second/build-windows/$name"
check "and the same as the work tree's zip" same_bytes "$reference" "$first/build-windows/$name"

# DOS dates to the even second below, in UTC; the Unix dates of the extra
# field to the second; no owner (uid and gid 0 in the Unix extra field) and
# the permissions 644, or 755 for the program; and no date (0) in the
# program's header.
dated_by_the_source_date() {
  python3 -c '
import struct, sys, time, zipfile
source_date = int(sys.argv[2])
expected = time.gmtime(source_date - source_date % 2)[:6]
for entry in zipfile.ZipFile(sys.argv[1]).infolist():
    assert entry.date_time == expected, (entry.filename, entry.date_time, expected)
    mode = oct(entry.external_attr >> 16 & 0o777)
    assert mode == ("0o755" if entry.filename.endswith(".exe") else "0o644"), (entry.filename, mode)
    at, extra = 0, entry.extra
    while at < len(extra):
        kind, size = struct.unpack_from("<HH", extra, at)
        if kind == 0x5455:  # UT: flags, then each Unix date it holds
            dates = struct.unpack_from("<%dI" % ((size - 1) // 4), extra, at + 5)
            assert set(dates) == {source_date}, (entry.filename, dates)
        if kind == 0x7875:  # ux: version, then the uid and the gid, each after its size
            uid_size = extra[at + 5]
            owner = extra[at + 6:at + 6 + uid_size], extra[at + 7 + uid_size:at + 4 + size]
            assert not any(b"".join(owner)), (entry.filename, "owner", owner)
        at += 4 + size
    if entry.filename.endswith(".exe"):
        program = zipfile.ZipFile(sys.argv[1]).read(entry)
        header = struct.unpack_from("<I", program, 0x3C)[0]
        assert program[header:header + 4] == b"PE\0\0"
        stamp = struct.unpack_from("<I", program, header + 8)[0]
        assert stamp == 0, ("TimeDateStamp", stamp)
' "$1" "$source_date"
}
check "every date in the zip is the source date, no entry has an owner, and the program's header has no date" \
  dated_by_the_source_date "$reference"

for zip in "$first/build-windows/$name" "$second/build-windows/$name"; do
  echo "sha256 $(sha256sum <"$zip" | cut -d' ' -f1)  ${zip#"$work"/}"
done

echo "reproducible zip: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
