# Shared by the shell tests: a tally of checks, and two ways to play an
# installed program. Source it; it needs $work, a scratch folder, and
# $sources, the sources' folder.
# shellcheck shell=bash
: "${work:?a scratch folder}" "${sources:?the folder of the sources}"

# cache_value NAME BUILD_DIR: a variable of that build's CMake cache.
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"; }

# jobs: as many build jobs as the machine has processors.
jobs() { nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2; }

# compile_commands BUILD_DIR: each compile command of that build, one a line.
compile_commands() { sed -n 's/^ *"command": "\(.*\)",*$/\1/p' "$1/compile_commands.json"; }

# warnings_stay_warnings BUILD_DIR: the build compiles, and no command turns
# every warning into an error.
warnings_stay_warnings() {
  local commands
  commands=$(compile_commands "$1")
  [ -n "$commands" ] && ! grep -qE -- '-Werror( |$)' <<<"$commands"
}

# deb_arch BUILD_DIR: the architecture of the package `make deb` left there.
deb_arch() {
  local deb
  for deb in "$1"/column-trick_*.deb; do dpkg-deb -f "$deb" Architecture; done | head -1
}

# make_deb_like BUILD_DIR TREE OUT [MAKE VARIABLE=VALUE...]: `make deb` of
# the sources in TREE into OUT, for the architecture of the package made in
# BUILD_DIR (ARCH=, when it is not this machine's).
make_deb_like() {
  local build=$1 tree=$2 out=$3 arch
  shift 3
  arch=$(deb_arch "$build")
  [ "$arch" != "$(dpkg --print-architecture)" ] || arch=""
  make -C "$tree" --no-print-directory deb DEB_BUILD="$out" ${arch:+"ARCH=$arch"} "$@"
}

# copy_sources INTO [TAR OPTION...]: the files of $sources that git would
# take, tracked ones and new ones not ignored; where git gives no list (no
# .git, no git, or a checkout it refuses as another user's), all but what
# .gitignore names and .git itself.
copy_sources() {
  local into=$1
  shift
  mkdir -p "$into"
  if [ -e "$sources/.git" ] &&
    git -C "$sources" ls-files -z --cached --others --exclude-standard >"$work/sources.list" 2>/dev/null; then
    tar -c -C "$sources" --null -T "$work/sources.list"
  else
    tar -c -C "$sources" --exclude=./.git --exclude='./build*' --exclude='*.deb' --exclude=./web/node_modules .
  fi | tar -x -C "$into" "$@"
}

# commit_sources TREE DATE: makes TREE a git checkout of one commit of all
# its files, dated DATE (seconds since 1970).
commit_sources() {
  git -C "$1" init -q && git -C "$1" add -A &&
    GIT_COMMITTER_DATE="@$2 +0000" GIT_AUTHOR_DATE="@$2 +0000" \
      git -C "$1" -c user.name=test -c user.email=test@example.org -c commit.gpgsign=false commit -qm sources
}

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

# A whole scripted run: Enter, column 2 three times, the two closing Enters.
# The number revealed must be the middle row of column 2 of the third grid.
plays_the_trick() {
  local program=$1 out="$work/out" err="$work/err"
  printf '\n2\n2\n2\n\n\n' | "$program" >"$out" 2>"$err" || return 1
  [ ! -s "$err" ] && is_the_trick "$out"
}

# is_the_trick FILE: FILE holds what that scripted run writes, and nothing more.
is_the_trick() {
  local out=$1 size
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
