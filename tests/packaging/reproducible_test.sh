#!/usr/bin/env bash
# Two builds of the same sources give the same packages, byte for byte:
# copies of the work tree in two other folders, at different times, each
# built by `make deb`, the second by another user (nobody, when we are root),
# in another time zone, with fresh file dates and a tight umask. Both must
# equal the packages already in BUILD_DIR, made from the work tree itself.
# Every date comes from debian/changelog, as dpkg-buildpackage takes it, so
# none is passed down.
#
# Usage: tests/packaging/reproducible_test.sh BUILD_DIR   (where `make deb` left the package)
set -uo pipefail

build=$(cd "$1" && pwd)
sources=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
chmod 755 "$work"  # for the other user
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

# shellcheck source=tests/harness/check.sh
. "$sources/tests/harness/check.sh"

arch=$(deb_arch "$build")
packages=(column-trick column-trick-dbgsym)

# pack TREE [COMMAND...]: make deb in TREE, as make_deb_like does, through
# COMMAND (another user, another environment).
arch_option=()
[ "$arch" = "$(dpkg --print-architecture)" ] || arch_option=("ARCH=$arch")
pack() {
  local tree=$1
  shift
  "$@" make -C "$tree" --no-print-directory deb DEB_BUILD="$tree/build-deb" "${arch_option[@]}" \
    >"$tree.log" 2>&1 || { tail -20 "$tree.log"; return 1; }
}

first="$work/a/column-trick"
second="$work/somewhere/else/entirely/column-trick"
copy_sources "$first"
check "a first copy, dates kept, is packed" pack "$first" env
sleep 1
(umask 077 && copy_sources "$second" --touch --no-same-permissions)
# Another user where we may become one: nobody, with no home.
as_other=(env)
other="the same user"
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chown -R nobody: "$work/somewhere"
  as_other=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups env HOME=/nonexistent)
  other=nobody
fi
pack_elsewhere() { (umask 077 && pack "$1" "${as_other[@]}" TZ=Pacific/Chatham LC_ALL=C.UTF-8); }
check "a second copy, fresh dates, umask 077, time zone +13:45, by $other, is packed" pack_elsewhere "$second"

same_bytes() {
  cmp "$1" "$2" && return 0
  diff <(dpkg-deb -I "$1" && dpkg-deb -c "$1") <(dpkg-deb -I "$2" && dpkg-deb -c "$2")
  return 1
}
for package in "${packages[@]}"; do
  name=$(basename "$build/${package}"_*_"$arch".deb)
  check "both copies give the same $name" same_bytes "$first/build-deb/$name" "$second/build-deb/$name"
  check "and the same as the work tree's" same_bytes "$build/$name" "$first/build-deb/$name"
  echo "     $(sha256sum "$build/$name" | cut -d' ' -f1)  $(stat -c %s "$build/$name") bytes  $name"
done

echo "reproducible: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
