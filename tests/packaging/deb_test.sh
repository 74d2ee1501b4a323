#!/usr/bin/env bash
# The Debian package as Debian and a player meet it: lintian's verdict on the
# binary and the source package, the layout of a game, the control fields,
# every date taken from the changelog's, the maintainer a packager names, the
# tests run at build time, an install with dpkg that plays, and Debian's test
# of the installed package, autopkgtest, on this machine.
#
# A package for another architecture (make deb ARCH=arm64) is played under
# qemu-user, with that architecture's libraries from Debian's cross packages;
# autopkgtest, which needs a testbed of that architecture, is left out.
#
# Usage: tests/packaging/deb_test.sh BUILD_DIR   (where `make deb` left the package)
set -uo pipefail

build=$(cd "$1" && pwd)
sources=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
chmod 755 "$work"  # for autopkgtest's user
trap 'rm -rf "$work"' EXIT
export TZ=UTC

# shellcheck source=tests/harness/check.sh
. "$sources/tests/harness/check.sh"

version=$(dpkg-parsechangelog -l "$sources/debian/changelog" -SVersion)
arch=$(deb_arch "$build")
native=$(dpkg --print-architecture)
triplet=$(dpkg-architecture -a"$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)
deb="$build/column-trick_${version}_${arch}.deb"
dbgsym="$build/column-trick-dbgsym_${version}_${arch}.deb"
changes="$build/column-trick_${version}_${arch}.changes"
# The copy of the sources dpkg-buildpackage built in, and dh's CMake build.
copy="$build/column-trick-$version"
objects="$copy/obj-$triplet"
# Every date is the changelog's, as dpkg-buildpackage takes it.
source_date=$(dpkg-parsechangelog -l "$sources/debian/changelog" -STimestamp)

check "make deb leaves the package and its debug symbols, $(basename "$deb") and $(basename "$dbgsym")" \
  test "$(ls "$build"/*.deb 2>/dev/null)" = "$(printf '%s\n' "$dbgsym" "$deb")"
if [ ! -f "$deb" ]; then
  echo "deb: $passed passed, $failed failed"
  exit 1
fi
root="$work/root"
dpkg-deb -x "$deb" "$root"

# --- lintian -----------------------------------------------------------------
# Nothing at all, pedantic notes and information tags included (with their
# explanations, --info, if any), but what debian/column-trick.lintian-overrides
# sets aside with its reasons: over the .changes file, that is both packages
# and the .buildinfo.
lintian_is_silent() {
  local report status
  report=$(lintian --pedantic --display-info --info --fail-on error,warning,info,pedantic "$@" 2>&1)
  status=$?
  report=$(grep -v 'running with root privileges' <<<"$report")
  [ -z "$report" ] || { echo "$report"; return 1; }
  return "$status"
}
check "lintian --pedantic --display-info says nothing of the packages" lintian_is_silent "$changes"

# The source package that dpkg-source makes of the sources, as it would go to
# Debian's build machines.
source_package_is_clean() {
  local tree="$work/source/column-trick-$version"
  copy_sources "$tree" &&
    (cd "$work/source" && dpkg-source -b "column-trick-$version" >"$work/dpkg-source.log" 2>&1) ||
    { cat "$work/dpkg-source.log"; return 1; }
  lintian_is_silent "$work/source/column-trick_$version.dsc"
}
check "lintian --pedantic --display-info says nothing of the source package" source_package_is_clean

# --- layout, owners, modes and dates -----------------------------------------
lays_out_a_game() {
  local expected listing
  expected=$(
    cat <<'EOF'
drwxr-xr-x root/root ./
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/games/
-rwxr-xr-x root/root ./usr/games/column-trick
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/column-trick/
-rw-r--r-- root/root ./usr/share/doc/column-trick/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/column-trick/copyright
drwxr-xr-x root/root ./usr/share/lintian/
drwxr-xr-x root/root ./usr/share/lintian/overrides/
-rw-r--r-- root/root ./usr/share/lintian/overrides/column-trick
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man6/
-rw-r--r-- root/root ./usr/share/man/man6/column-trick.6.gz
EOF
  )
  listing=$(dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }')
  [ "$listing" = "$expected" ] || { diff <(echo "$expected") <(echo "$listing"); return 1; }
}
check "the package lays out a game, owned by root, modes 755 and 644" lays_out_a_game

# Every member of the archive and of both tar files inside it bears the
# source date, to the second.
dates_are_the_source_date() {
  local expected dates
  expected=$(date -d "@$source_date" '+%F %T')
  dates=$(
    dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{ print $4, $5 }'
    dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time | awk '{ print $4, $5 }'
    python3 -c '
import sys
data = open(sys.argv[1], "rb").read()
at = 8
while at < len(data):
    print(int(data[at + 16:at + 28]))
    at += 60 + int(data[at + 48:at + 58]) + int(data[at + 48:at + 58]) % 2
' "$deb" | while read -r stamp; do date -d "@$stamp" '+%F %T'; done
  )
  [ "$(sort -u <<<"$dates")" = "$expected" ] || { echo "dates: $(sort -u <<<"$dates" | tr '\n' ' ')"; return 1; }
}
check "every date in the package is the source date" dates_are_the_source_date

# gzip -9n: no file name, no date, best compression.
compressed_without_name_or_date() {
  [ "$(od -An -tx1 -N10 "$1" | tr -s ' ')" = " 1f 8b 08 00 00 00 00 00 02 03" ]
}

# --- manual page, copyright, changelog ---------------------------------------
page="$root/usr/share/man/man6/column-trick.6.gz"
check "the manual page is gzip -9n" compressed_without_name_or_date "$page"
check "the manual page is the one built" cmp -s <(zcat "$page") "$objects/column-trick.6"
check "the manual page is dated by the source date" \
  grep -qF ".TH COLUMN\\-TRICK 6 $(date -d "@$source_date" +%F) " <(zcat "$page")

copyright="$root/usr/share/doc/column-trick/copyright"
# The copyright file in Debian's format, its licence being LICENSE word for
# word: its holder, and in its last paragraph the notice below the Copyright
# line. A line of blanks would end that paragraph; " ." stands for an empty one.
copyright_is_the_license() {
  head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    return 1
  ! grep -qE '^[[:blank:]]+$' "$copyright" || return 1
  grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$sources/LICENSE")" "$copyright" || return 1
  diff <(sed '1,/^Copyright /d' "$sources/LICENSE" | sed '/./,$!d') \
    <(awk -v RS= 'END { print }' "$copyright" | sed '1d; s/^ \.$//; s/^ //')
}
check "the copyright file is machine-readable and carries LICENSE" copyright_is_the_license
check "the copyright file is debian/copyright" cmp -s "$copyright" "$sources/debian/copyright"

changelog="$root/usr/share/doc/column-trick/changelog.gz"
check "the changelog is gzip -9n" compressed_without_name_or_date "$changelog"
check "the changelog is debian/changelog" cmp -s <(zcat "$changelog") "$sources/debian/changelog"
zcat "$changelog" >"$work/changelog"
check "the changelog's latest entry is this version" \
  test "$(dpkg-parsechangelog -l "$work/changelog" -SVersion)" = "$version"

# --- control fields ----------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
# debian/control's, or the one DEB_MAINTAINER named to make deb.
maintainer=${DEB_MAINTAINER:-$(sed -n 's/^Maintainer: //p' "$sources/debian/control")}
describes_itself() {
  [ "$(field Package)" = column-trick ] && [ "$(field Version)" = "$version" ] &&
    [ "$(field Architecture)" = "$arch" ] && [ "$(field Section)" = games ] &&
    [ "$(field Priority)" = optional ] &&
    [ "$(field Maintainer)" = "$maintainer" ] || return 1
  local synopsis lines
  synopsis=$(field Description | head -1)
  lines=$(field Description | wc -l)
  [ -n "$synopsis" ] && [ "${#synopsis}" -le 80 ] && [ "$lines" -ge 3 ]
}
check "the control file names the game, its version, section and maintainer" describes_itself

# Depends must name the packages that own the libraries the program loads,
# each with a least version; the C++ runtime is linked in, so only the C
# library remains.
program="$root/usr/games/column-trick"
# dpkg knows a library by the path its package ships, with or without /usr.
owner() {
  local alias=/usr$1
  [[ $1 != /usr/* ]] || alias=${1#/usr}
  { dpkg -S "$1" || dpkg -S "$alias"; } 2>/dev/null | cut -d: -f1
}
# The packages of the libraries the program loads: as ldd finds them, or for
# another architecture, the cross packages of its NEEDED libraries, named as
# on that architecture (libc6-arm64-cross is libc6 there).
loaded_packages() {
  local library
  if [ "$arch" = "$native" ]; then
    ldd "$program" | awk '$2 == "=>" { print $3 } $1 ~ /^\// { print $1 }' |
      while read -r library; do owner "$library"; done
  else
    readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' |
      while read -r library; do owner "/usr/$triplet/lib/$library"; done | sed "s/-$arch-cross\$//"
  fi | sort -u
}
depends_on_what_it_loads() {
  local loaded declared
  loaded=$(loaded_packages)
  declared=$(field Depends | tr ',' '\n' | awk '{ print $1 }' | sort -u)
  [ -n "$loaded" ] && [ "$loaded" = "$declared" ] || { echo "loads from: $loaded; depends on: $declared"; return 1; }
  field Depends | tr ',' '\n' | grep -qv '(>= ' && return 1
  ! readelf -d "$program" | grep -E 'NEEDED.*(libstdc\+\+|libgcc_s)'
}
check "Depends names what the program loads: the C library only" depends_on_what_it_loads

# A packager who builds for themself names themself to make deb; the
# maintainer of the sources stays in debian/control.
named_by_the_packager() {
  local named="$work/named" who="Jeanne Dupont <jeanne.dupont@example.net>" control
  control=$(cat "$sources/debian/control")
  make_deb_like "$build" "$sources" "$named" "DEB_MAINTAINER=$who" >"$work/named.log" 2>&1 ||
    { tail -20 "$work/named.log"; return 1; }
  [ "$(dpkg-deb -f "$named/column-trick_${version}_${arch}.deb" Maintainer)" = "$who" ] &&
    [ "$(cat "$sources/debian/control")" = "$control" ]
}
check "make deb DEB_MAINTAINER=... names the maintainer" named_by_the_packager

# --- Debian's build flags and tests -------------------------------------------
# Every object is compiled with the flags dpkg-buildflags gives debian/rules
# (as run in the folder of the build, for its -ffile-prefix-map, and with the
# rules' DEB_BUILD_MAINT_OPTIONS if it sets any), and the program shows them.
every_object_has_debian_flags() {
  local flags flag commands options
  options=$(sed -n 's/^export DEB_BUILD_MAINT_OPTIONS = //p' "$sources/debian/rules")
  flags=$(cd "$copy" && export DEB_HOST_ARCH="$arch" DEB_BUILD_MAINT_OPTIONS="$options" &&
    dpkg-buildflags --get CPPFLAGS && dpkg-buildflags --get CXXFLAGS) || return 1
  commands=$(compile_commands "$objects")
  [ -n "$commands" ] || return 1
  for flag in $flags; do
    if grep -vqF -- " $flag " <<<"$commands"; then
      echo "an object is compiled without $flag"
      return 1
    fi
  done
}
check "every object is compiled with dpkg-buildflags' CPPFLAGS and CXXFLAGS" every_object_has_debian_flags
check "a warning of a newer compiler would not stop the package's build" warnings_stay_warnings "$objects"
hardened() {
  local symbols
  symbols=$(readelf --dyn-syms -W "$program") || return 1
  grep -q ' __stack_chk_fail@' <<<"$symbols" && grep -qE ' __[a-z]+_chk@' <<<"$symbols" &&
    readelf -lW "$program" | grep -q GNU_RELRO
}
check "the program has a stack protector, fortified calls and read-only relocations" hardened

# dh_auto_test ran the project's ctest suite, unless the build was a cross
# build (dpkg-buildpackage -Pcross,nocheck: arm64 programs do not run here).
tests_ran_at_build_time() {
  local log="$objects/Testing/Temporary/LastTest.log"
  [ -s "$log" ] || { echo "no $log"; return 1; }
  grep -q '^Test Passed' "$log" && ! grep -q '^Test Failed' "$log"
}
if [ "$arch" = "$native" ]; then
  check "the build ran the project's tests (dh_auto_test, ctest)" tests_ran_at_build_time
else
  check "a cross build runs no tests (nocheck)" test ! -e "$objects/Testing"
fi

# --- install with dpkg, play, remove -----------------------------------------
# dpkg installs into a root of its own, whose database knows the system's C
# library, so that Depends is checked for real but the system is left alone.
# For another architecture, that root takes it as a foreign one and its C
# library as the system's of that architecture, and the game plays under qemu.
system="$work/system"
mkdir -p "$system/var/lib/dpkg/info" "$system/var/lib/dpkg/updates"
dpkg-query -s "libc6:$native" | sed "s/^Architecture: .*/Architecture: $arch/" >"$system/var/lib/dpkg/status"
installed="$system/usr/games/column-trick"
if [ "$arch" != "$native" ]; then
  dpkg --root="$system" --force-not-root --add-architecture "$arch"
  installed="$work/emulated/column-trick"
  mkdir -p "${installed%/*}"
  printf '#!/bin/sh\nexec qemu-%s -L /usr/%s %s "$@"\n' "${triplet%%-*}" "$triplet" "$system/usr/games/column-trick" \
    >"$installed"
  chmod +x "$installed"
fi
# dpkg looks for ldconfig and start-stop-daemon, out of a user's PATH.
dpkg_in_root() {
  PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$system" --force-not-root --log=/dev/null "$@" \
    >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; return 1; }
}
check "dpkg installs the package" dpkg_in_root --install "$deb"
check "the installed game plays a scripted run" plays_the_trick "$installed"
check "the installed game reports a bad answer" reports_a_bad_answer "$installed"
# The autopkgtest's own tests, run here against the game in that root: for
# another architecture, the only place they run.
autopkgtest_script() {
  COLUMN_TRICK_GAME=$installed AUTOPKGTEST_TMP=$work "$sources/debian/tests/$1" >"$work/$1.log" 2>&1 ||
    { cat "$work/$1.log"; return 1; }
}
check "debian/tests/truthful-games passes against that game" autopkgtest_script truthful-games
check "debian/tests/non-number passes against that game" autopkgtest_script non-number
accepted_by_apt() { apt-get --simulate install "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; return 1; }; }
if [ "$arch" = "$native" ] || dpkg --print-foreign-architectures | grep -qx "$arch"; then
  check "apt accepts the package on this system" accepted_by_apt
else
  echo "skip apt accepts the package: this system's apt knows no $arch package"
fi
removes_cleanly() {
  dpkg_in_root --purge column-trick &&
    [ -z "$(find "$system" -path "$system/var" -prune -o -type f -print)" ]
}
check "dpkg removes it and leaves no file" removes_cleanly

# --- autopkgtest ---------------------------------------------------------------
# Debian's test of the installed package, with the null runner: the testbed
# is this machine, so the package is installed into it, as root, by the
# runner's setup commands with apt (no download, the C library being there),
# the tests run as nobody, and the package is purged after. autopkgtest is not
# given the .deb itself: then it would set up an apt repository of it and, to
# take it down, run apt-get update, which reaches the network. Without
# network (unshare -n, where it may), and leaving the machine as it found it:
# neither the game nor autopkgtest's own package installed, none of its apt
# sources, pins or lists. apt waits for another apt to finish, on a machine
# that others share.
machine_state() {
  dpkg-query -W -f '${Package}:${Architecture} ${Version} ${db:Status-Status}\n' column-trick \
    autopkgtest-satdep 2>/dev/null | grep -v ' not-installed$'
  find /etc/apt /var/lib/apt/lists -name '*autopkgtest*' | LC_ALL=C sort
}
autopkgtest_passes() {
  local isolated=() status=0
  machine_state >"$work/machine.before"
  unshare -n true 2>/dev/null && isolated=(unshare -n)
  cp "$deb" "$work/"
  echo 'DPkg::Lock::Timeout "600";' >"$work/apt.conf"
  APT_CONFIG="$work/apt.conf" "${isolated[@]}" autopkgtest --no-built-binaries --user=nobody \
    --summary="$work/summary" --setup-commands="apt-get install -y -q $work/${deb##*/}" \
    "$copy/" -- null >"$work/autopkgtest.log" 2>&1 || status=$?
  APT_CONFIG="$work/apt.conf" apt-get purge -y -q column-trick >>"$work/autopkgtest.log" 2>&1
  echo "autopkgtest ${isolated[*]:+(${isolated[*]}) }summary:"
  sed 's/^/  /' "$work/summary" 2>/dev/null
  [ "$status" -eq 0 ] || { tail -40 "$work/autopkgtest.log"; return 1; }
  [ "$(grep -c ' PASS$' "$work/summary")" -eq "$(grep -c '^Tests:' "$sources/debian/tests/control")" ] || return 1
  machine_state >"$work/machine.after"
  diff "$work/machine.before" "$work/machine.after" || { echo "the machine is not as it was"; return 1; }
}
# Under CI, a machine where it cannot run fails the part rather than pass it
# unchecked (a foreign architecture's package has no testbed here at all).
cannot_run_autopkgtest() {
  echo "skip autopkgtest: $1"
  case ${CI:-} in
    "" | 0 | false) ;;
    *) check "autopkgtest could run (CI is set)" false ;;
  esac
}
if [ "$arch" != "$native" ]; then
  echo "skip autopkgtest: no $arch testbed here (its tests ran under qemu above)"
elif [ "$(id -u)" -ne 0 ]; then
  cannot_run_autopkgtest "the null runner installs the package into this machine, as root"
elif dpkg-query -W -f '${Status}' column-trick 2>/dev/null | grep -q ' installed$'; then
  cannot_run_autopkgtest "column-trick is installed on this machine, and the null runner would replace it"
else
  check "autopkgtest passes its tests against the installed package, and leaves the machine as it was" \
    autopkgtest_passes
fi

echo "deb: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
