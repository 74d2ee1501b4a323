#!/usr/bin/env bash
# tests/setup and tests/part on a machine that lacks things: a PATH that holds
# only the basic tools, and stand-ins for apt-get, sudo, npm and id that log
# what they are asked, so that nothing is installed for real.
#
# Usage: tests/setup_test.sh
set -uo pipefail

sources=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/check.sh
. "$sources/tests/check.sh"

tree="$work/tree"
bin="$work/bin"
mkdir -p "$tree/tests" "$bin"
cp "$sources/tests/setup" "$sources/tests/part" "$tree/tests/"
for tool in bash env awk sort xargs tr dirname echo cat mkdir touch true; do
  ln -s "$(type -P "$tool")" "$bin/$tool"
done
stand_in() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}
stand_in apt-get 'echo "apt-get $*" >>"$LOG"'
stand_in id 'echo "$FAKE_UID"'
stand_in npm 'echo "npm $* in ${PWD##*/}" >>"$LOG"; mkdir -p node_modules; touch node_modules/.package-lock.json'

# Runs tests/setup or tests/part in the tree with only $bin on the PATH.
run() {
  local script=$1
  shift
  : >"$work/log"
  env -i PATH="$bin" LOG="$work/log" FAKE_UID="${uid:-0}" ${ci:+CI=$ci} "$tree/tests/$script" "$@" \
    >"$work/out" 2>&1
}
logged() { grep -c "$1" "$work/log"; }

# --- Debian packages -----------------------------------------------------------
# As root: one update, then one install of every missing package, and none of
# what is there (GoogleTest's headers and the static C library are files that
# this machine has).
installs_in_one_call() {
  uid=0 run setup || return 1
  local install
  install=$(grep '^apt-get .* install ' "$work/log")
  [ "$(logged ' update')" -eq 1 ] && [ "$(wc -l <<<"$install")" -eq 1 ] || { cat "$work/log"; return 1; }
  local package
  for package in make cmake g++ python3 lintian dpkg-dev clang clang-tidy cppcheck emscripten wine \
    chromium firefox-esr webkit2gtk-driver xvfb; do
    grep -qw -- "$package" <<<"$install" || { echo "not installed: $package"; return 1; }
  done
  ! grep -qwE 'libgtest-dev|libc6-dev' <<<"$install" && grep -qw -- -y <<<"$install"
}
check "as root, setup installs every missing package in one apt-get call" installs_in_one_call

only_the_parts_named() {
  uid=0 run setup lint || return 1
  grep -q 'install .*clang-tidy' "$work/log" && ! grep -qE 'emscripten|lintian|wine' "$work/log"
}
check "setup of one part installs that part's packages only" only_the_parts_named

prints_the_command() {
  uid=1000 run setup || return 1
  [ ! -s "$work/log" ] || return 1
  grep -qE '^setup: missing Debian packages; run: sudo apt-get install -y .*cmake.*' "$work/out"
}
check "without root or sudo, setup prints the command and installs nothing" prints_the_command

installs_through_sudo() {
  stand_in sudo '[ "$1" = -n ] && shift; echo "sudo $1" >>"$LOG"; exec "$@"'
  uid=1000 run setup
  local status=$?
  rm "$bin/sudo"
  [ "$status" -eq 0 ] && [ "$(logged '^sudo env')" -eq 2 ] && [ "$(logged '^apt-get .* install ')" -eq 1 ]
}
check "with sudo, setup installs through it" installs_through_sudo

tells_what_each_part_lacks() {
  uid=1000 run setup && grep -q '^setup: lint lacks .*clang-tidy cppcheck$' "$work/out"
}
check "setup tells what each part still lacks" tells_what_each_part_lacks

# --- npm packages --------------------------------------------------------------
# npm ci only when web/'s lock file is newer than what it last installed.
npm_ci_when_stale() {
  mkdir -p "$tree/web"
  rm -rf "$tree/web/node_modules"
  uid=0 run setup web || return 1
  local without_lock
  without_lock=$(logged '^npm')
  echo '{}' >"$tree/web/package-lock.json"
  touch -d '1 hour ago' "$tree/web/package-lock.json"
  uid=0 run setup web && [ "$(logged '^npm ci .* in web$')" -eq 1 ] || return 1
  uid=0 run setup web && [ "$(logged '^npm')" -eq 0 ] || return 1
  touch "$tree/web/package-lock.json"
  uid=0 run setup web && [ "$(logged '^npm ci .* in web$')" -eq 1 ] && [ "$without_lock" -eq 0 ]
}
check "setup runs npm ci in web/ when the lock file is new, and only then" npm_ci_when_stale

# --- tests/part ----------------------------------------------------------------
skips_with_one_line() {
  run part lint -- touch "$work/ran" || return 1
  [ ! -e "$work/ran" ] && [ "$(wc -l <"$work/out")" -eq 1 ] &&
    grep -q '^skip lint: missing .*clang-tidy cppcheck ' "$work/out"
}
check "a part whose tools are missing is skipped with a one-line notice" skips_with_one_line

fails_under_ci() { ! ci=true run part lint -- true && grep -q '^skip lint' "$work/out"; }
check "under CI, a skipped part fails" fails_under_ci

# With every tool there, the part runs and its status is the command's.
runs_when_ready() {
  local path=$PATH
  PATH=$path CI=true "$sources/tests/part" run -- true || return 1
  ! PATH=$path CI=true "$sources/tests/part" run -- false
}
check "a part whose tools are there runs, its status the command's" runs_when_ready

echo "setup: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
