#!/usr/bin/env bash
# The program as people install it from a built tree with `cmake --install`,
# with its manual page. The Debian package has its own test, deb_test.sh.
#
# Usage: tests/packaging/install_test.sh BUILD_DIR   (configured and built)
set -uo pipefail

build=$(cd "$1" && pwd)
sources=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/harness/check.sh
. "$sources/tests/harness/check.sh"

# --- cmake --install ---------------------------------------------------------
check "a warning of a newer compiler would not stop the build" warnings_stay_warnings "$build"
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

echo "install: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
