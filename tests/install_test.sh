#!/usr/bin/env bash
# The program as people install it: from a built tree with `cmake --install`,
# with its manual page, and as a Debian package made by cpack when dpkg-deb is
# there to read it.
#
# Usage: tests/install_test.sh BUILD_DIR   (configured and built)
set -uo pipefail

build=$(cd "$1" && pwd)
sources=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok   $what"
  else
    failed=$((failed + 1))
    echo "FAIL $what"
  fi
}

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
static=$(cache_value COLUMN_TRICK_STATIC)

# A whole scripted run: Enter, column 2 three times, the two closing Enters.
# The number revealed must be the middle row of column 2 of the third grid.
plays_the_trick() {
  local program=$1 out="$work/out" err="$work/err"
  printf '\n2\n2\n2\n\n\n' | "$program" >"$out" 2>"$err" || return 1
  [ ! -s "$err" ] || return 1
  local size
  size=$(wc -c <"$out")
  [ "$size" -eq 2760 ] || [ "$size" -eq 2761 ] || return 1
  local rows middle revealed
  rows=$(tr -d '\r' <"$out" | grep -E '^ {32}\|[0-9]{2}\|  \|[0-9]{2}\|  \|[0-9]{2}\|$')
  [ "$(wc -l <<<"$rows")" -eq 27 ] || return 1
  middle=$(sed -n 23p <<<"$rows" | cut -d'|' -f4)
  revealed=$(tr -d '\r' <"$out" | sed -n 's/^Le numero que vous avez choisie est le : \([0-9]*\)$/\1/p')
  [ -n "$revealed" ] && [ "$((10#$middle))" -eq "$revealed" ]
}

# An answer that is not a number: the report names the program as installed.
reports_a_bad_answer() {
  local program=$1 expected
  expected=$(printf 'Exception EInOutError dans le module column-trick dans 00401201.\r\nSaisie numerique incorrecte.\r\n\r\nx')
  local err
  err=$(printf '\nabc\n' | LC_ALL=C "$program" 2>&1 >/dev/null; echo "status $?")
  [ "$err" = "${expected%x}status 1" ]
}

# --- cmake --install ---------------------------------------------------------
prefix="$work/prefix"
installs_into_the_prefix() { cmake --install "$build" --prefix "$prefix" >/dev/null; }
check "cmake --install into a fresh prefix" installs_into_the_prefix
program="$prefix/bin/column-trick"
page="$prefix/share/man/man6/column-trick.6"
check "installs bin/column-trick, executable" test -x "$program"
check "installs share/man/man6/column-trick.6" test -f "$page"
check "the installed program plays a scripted run" plays_the_trick "$program"
check "the installed program reports a bad answer" reports_a_bad_answer "$program"

# --- the manual page ---------------------------------------------------------
renders_without_warning() {
  local warnings
  warnings=$(groff -man -ww -z "$page" 2>&1) && [ -z "$warnings" ] || return 1
  if command -v mandoc >/dev/null; then
    warnings=$(mandoc -T lint -W warning "$page" 2>&1) && [ -z "$warnings" ] || return 1
  fi
}
check "the manual page renders with no warning" renders_without_warning

has_every_section() {
  local section
  for section in NOM SYNOPSIS DESCRIPTION SAISIE "CODE DE RETOUR" DIAGNOSTICS EXEMPLES; do
    grep -qE "^\.SH \"?$section\"?$" "$page" || { echo "missing section $section"; return 1; }
  done
  ! grep -q '@[A-Z_]*@' "$page"
}
check "the manual page has every section, filled in" has_every_section

# The report's codes and messages as the code defines them must all be in the
# page, as a reader sees it.
names_every_code_and_message() {
  local text item
  text=$(groff -man -Tutf8 -P-cbou "$page" 2>/dev/null | tr -s ' \n' '  ')
  while read -r item; do
    grep -qF -- "$item" <<<"$text" || { echo "not in the page: $item"; return 1; }
  done < <(
    sed -n 's/.*= 0x\([0-9A-Fa-f]\{8\}\),.*/\1/p' "$sources/console/read_place.h"
    sed -n 's/^ *return "\([^"]*\)".*/\1/p' "$sources/console/error_report.cc"
  )
}
check "the manual page names every code and message of the report" names_every_code_and_message

# --- the Debian package ------------------------------------------------------
if command -v dpkg-deb >/dev/null; then
  deb="$build/column-trick_${version}_$(dpkg --print-architecture).deb"
  rm -f "$deb"
  packs() { (cd "$build" && cpack -G DEB >/dev/null) && test -f "$deb"; }
  check "cpack -G DEB makes $(basename "$deb")" packs

  lists_the_program_and_page() {
    local contents
    contents=$(dpkg-deb -c "$deb") || return 1
    grep -qE '^-rwxr-xr-x .* \./usr/bin/column-trick$' <<<"$contents" &&
      grep -qE '^-rw-r--r-- .* \./usr/share/man/man6/column-trick\.6$' <<<"$contents"
  }
  check "the package holds the program and the manual page" lists_the_program_and_page

  describes_itself() {
    [ "$(dpkg-deb -f "$deb" Package)" = column-trick ] &&
      [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] &&
      [ -n "$(dpkg-deb -f "$deb" Description)" ] &&
      { [ "$static" != ON ] || [ -z "$(dpkg-deb -f "$deb" Depends)" ]; }
  }
  check "the package has a description, and no dependency when static" describes_itself

  dpkg-deb -x "$deb" "$work/root" 2>/dev/null
  check "the packaged program plays a scripted run" plays_the_trick "$work/root/usr/bin/column-trick"
else
  echo "skip the Debian package: no dpkg-deb"
fi

echo "install: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
