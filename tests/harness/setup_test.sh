#!/usr/bin/env bash
# tools/setup and tests/harness/part on a machine that lacks things: a PATH that holds
# only the basic tools, and stand-ins for apt-get, sudo, npm and id that log
# what they are asked, so that nothing is installed for real.
#
# Usage: tests/harness/setup_test.sh
set -uo pipefail

sources=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/harness/check.sh
. "$sources/tests/harness/check.sh"

tree="$work/tree"
bin="$work/bin"
mkdir -p "$tree/tools" "$tree/tests/harness" "$bin"
cp "$sources/tools/setup" "$tree/tools/"
cp "$sources/tests/harness/part" "$tree/tests/harness/"
for tool in bash env awk sed sort xargs tr dirname echo cat mkdir touch true; do
  ln -s "$(type -P "$tool")" "$bin/$tool"
done
stand_in() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}
for manager in apt-get dnf pacman apk brew pkg; do
  stand_in "$manager" "echo \"$manager \$*\" >>\"\$LOG\""
done
# dpkg knows no foreign architecture here, and dpkg-query no package: every
# package of another architecture is missing.
stand_in dpkg '[ "$1" = --print-foreign-architectures ] || echo "dpkg $*" >>"$LOG"'
stand_in uname 'echo "$FAKE_UNAME"'
stand_in id 'echo "$FAKE_UID"'
stand_in npm 'echo "npm $* in ${PWD##*/}" >>"$LOG"; mkdir -p node_modules; touch node_modules/.package-lock.json'

# Runs tools/setup or tests/harness/part (or make) in the tree with only $bin on the
# PATH, on Debian unless $os_release (the lines of /etc/os-release, or "none")
# and $kernel (what uname says, Linux by default) tell another system.
run() {
  local script=$1 command
  shift
  command=("$tree/tests/harness/$script")
  [ "$script" != setup ] || command=("$tree/tools/setup")
  [ "$script" != make ] || command=(make -C "$tree" --no-print-directory)
  : >"$work/log"
  if [ "${os_release:-}" != none ]; then
    printf '%s\n' "${os_release:-ID=debian}" >"$work/os-release"
  else
    rm -f "$work/os-release"
  fi
  env -i PATH="$bin" LOG="$work/log" FAKE_UID="${uid:-0}" FAKE_UNAME="${kernel:-Linux}" ${ci:+CI=$ci} \
    COLUMN_TRICK_OS_RELEASE="$work/os-release" "${command[@]}" "$@" >"$work/out" 2>&1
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
    chromium firefox-esr webkit2gtk-driver xvfb orca xdotool; do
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
  grep -qE '^setup: missing Debian packages; run: sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install -y .*cmake.*' \
    "$work/out"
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
  uid=1000 run setup && grep -q '^setup: lint lacks .*run-clang-tidy clang-tidy cppcheck$' "$work/out"
}
check "setup tells what each part still lacks" tells_what_each_part_lacks

installs_on_a_derivative() {
  os_release='ID=linuxmint
ID_LIKE="ubuntu debian"' uid=0 run setup run && [ "$(logged '^apt-get .* install ')" -eq 1 ]
}
check "on a Debian derivative (ID_LIKE), setup installs with apt-get" installs_on_a_derivative

# --- make targets --------------------------------------------------------------
# make run, make web, make windows and make deb each begin by setting up what
# they build with, and no more. Each row: the make arguments, packages its one
# apt-get call must install, packages it must leave out (those of the tests).
make_targets=(
  "run;cmake g++;lintian emscripten"
  "web;cmake emscripten nodejs esbuild librsvg2-bin;chromium firefox-esr npm xvfb g++"
  "windows;cmake g++-mingw-w64-x86-64 gcc-mingw-w64-x86-64 binutils-mingw-w64-x86-64 strip-nondeterminism;wine wine64 googletest clang-tidy"
  "deb;cmake g++ dpkg-dev debhelper python3;lintian autopkgtest git g++-aarch64-linux-gnu libc6:arm64"
  "deb ARCH=arm64;cmake dpkg-dev debhelper g++-aarch64-linux-gnu libc6:arm64;qemu-user lintian autopkgtest"
)
# The Makefile runs in the tree with make on the PATH but no cmake: the build
# stops once set up, and the log tells what was installed.
make_in_tree() {
  cp "$sources/Makefile" "$tree/"
  ln -sf "$(type -P make)" "$bin/make"
  run make "$@"
  rm -f "$bin/make"
}
sets_up_what_each_target_builds_with() {
  local row target wanted unwanted install package
  for row in "${make_targets[@]}"; do
    IFS=';' read -r target wanted unwanted <<<"$row"
    # shellcheck disable=SC2086  # the target and its variables, as typed
    uid=0 make_in_tree $target
    install=$(grep '^apt-get .* install ' "$work/log")
    [ -n "$install" ] && [ "$(wc -l <<<"$install")" -eq 1 ] ||
      { echo "make $target: not one apt-get install: $(cat "$work/log")"; return 1; }
    for package in $wanted; do
      grep -qw -- "$package" <<<"$install" || { echo "make $target did not install $package: $install"; return 1; }
    done
    for package in $unwanted; do
      ! grep -qw -- "$package" <<<"$install" || { echo "make $target installed $package"; return 1; }
    done
  done
}
check "make run, web, windows and deb install what they build with, in one apt-get call" \
  sets_up_what_each_target_builds_with

# A package of another architecture (arm64's C library, for make deb
# ARCH=arm64) needs that architecture added to dpkg before apt-get update;
# without the rights, the command says so too.
adds_the_architecture_first() {
  uid=0 make_in_tree deb ARCH=arm64
  local added update
  added=$(grep -n '^dpkg --add-architecture arm64$' "$work/log" | cut -d: -f1)
  update=$(grep -n '^apt-get .* update' "$work/log" | cut -d: -f1)
  [ -n "$added" ] && [ -n "$update" ] && [ "$added" -lt "$update" ] || { cat "$work/log"; return 1; }
  uid=0 make_in_tree deb
  ! grep -q -- '--add-architecture' "$work/log" || { cat "$work/log"; return 1; }
  uid=1000 make_in_tree deb ARCH=arm64
  grep -qE '^setup: missing Debian packages; run: sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install -y .*libc6:arm64' \
    "$work/out" || { cat "$work/out"; return 1; }
}
check "for make deb ARCH=arm64, setup adds arm64 to dpkg's architectures before apt-get update" \
  adds_the_architecture_first

prints_the_command_for_the_page() {
  uid=1000 make_in_tree web
  [ ! -s "$work/log" ] &&
    grep -qx 'setup: missing Debian packages; run: sudo apt-get install -y cmake emscripten esbuild librsvg2-bin nodejs' "$work/out"
}
check "without root or sudo, make web prints the command that installs what it needs" prints_the_command_for_the_page

# --- other systems -------------------------------------------------------------
# Nothing is installed: for each part, what it lacks and the command of the
# system's package manager that brings it, where setup knows the packages.
# Each row: the lines of os-release (| between them) or none, what uname
# says, the part, and the lines setup must print.
other_systems=(
  "ID=fedora;Linux;run;to install: sudo dnf install -y make cmake gcc-c++"
  "ID=rocky|ID_LIKE=\"rhel centos fedora\";Linux;run;to install: sudo dnf install -y make cmake gcc-c++"
  "ID=fedora;Linux;lint;to install: sudo dnf install -y make cmake gcc-c++ python3 clang clang-tools-extra cppcheck"
  "ID=arch;Linux;run;to install: sudo pacman -S --needed make cmake gcc"
  "ID=alpine;Linux;run;to install: sudo apk add make cmake g++"
  "ID=freebsd;FreeBSD;run;to install: sudo pkg install -y make cmake|to find for this system: c++"
  "none;Darwin;run;to install: brew install make cmake|to find for this system: c++"
  "ID=gentoo;Linux;run;to find for this system: make cmake c++"
)
tells_how_on_other_systems() {
  local row lines kernel part expected line
  for row in "${other_systems[@]}"; do
    IFS=';' read -r lines kernel part expected <<<"$row"
    os_release=${lines//|/$'\n'} kernel=$kernel uid=0 run setup "$part" || return 1
    [ ! -s "$work/log" ] || { echo "$row: ran $(cat "$work/log")"; return 1; }
    grep -q "^setup: $part lacks " "$work/out" || { echo "$row: $(cat "$work/out")"; return 1; }
    IFS='|' read -r -a lines <<<"$expected"
    for line in "${lines[@]}"; do
      grep -qxF "setup:   $line" "$work/out" ||
        { echo "$row:"; cat "$work/out"; return 1; }
    done
  done
}
check "elsewhere, setup installs nothing and tells each system's command" tells_how_on_other_systems

# Elsewhere make run needs make, cmake and a C++ compiler, none of Debian's
# files: with those, it goes on, and so does any part whose tools are there.
runs_elsewhere_with_what_is_there() {
  local tool status=0
  for tool in make cmake c++; do stand_in "$tool" true; done
  os_release=ID=fedora run setup run && [ ! -s "$work/out" ] || status=1
  os_release=ID=fedora run part run -- touch "$work/ran" && [ -e "$work/ran" ] || status=1
  os_release=ID=fedora run part lint -- true &&
    grep -q '^skip lint: missing .*clang-tidy cppcheck (tools/setup lint tells how' "$work/out" || status=1
  rm -f "$bin/make" "$bin/cmake" "$bin/c++" "$work/ran"
  return "$status"
}
check "elsewhere, make run and the parts whose tools are there go on" runs_elsewhere_with_what_is_there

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

# --- tests/harness/part ----------------------------------------------------------------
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
  PATH=$path CI=true "$sources/tests/harness/part" run -- true || return 1
  ! PATH=$path CI=true "$sources/tests/harness/part" run -- false
}
check "a part whose tools are there runs, its status the command's" runs_when_ready

echo "setup: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
