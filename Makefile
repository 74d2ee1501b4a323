# The everyday commands; CMake does the work, tools/setup installs what is
# missing first.
.PHONY: run test deb web windows test-core test-setup test-fallback test-libcxx test-arm64 test-install test-deb test-sanitize \
        test-fuzz test-lint test-lint-web test-lint-windows test-web test-web-repeat test-reader test-windows

# Builds run as many jobs as the machine has processors: make leaves $$(...)
# to the shell of each command (nproc, or getconf where nproc is missing).
JOBS = $$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)

# tools/setup PART installs what that make target builds with; without bash
# (a BSD), it is left out and the build says what it lacks.
SETUP = $(SHELL) -c 'if command -v bash >/dev/null; then tools/setup "$$@"; else echo "no bash: tools/setup checks nothing"; fi' setup

# make run leaves the terminal to the game: the build's output goes to
# build-release/build.log, printed if the build fails, and the terminal gets
# one line when there is something to compile (posix/quiet_build). V=1 shows
# the commands and the whole build, compile commands included, as CMake's
# VERBOSE=1 does. (A variable for each V, not a conditional, as for ARCH below.)
V =
Q_ = @
Q_0 = @
RUN_OPTIONS = -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF
RUN_BUILD_ = $(SHELL) posix/quiet_build build-release $(JOBS) $(RUN_OPTIONS)
RUN_BUILD_0 = $(RUN_BUILD_)
RUN_BUILD_1 = cmake -S . -B build-release $(RUN_OPTIONS) && cmake --build build-release -j $(JOBS) --verbose
run:
	@test -n "$(RUN_BUILD_$(V))" || { echo "make run: V=1 shows the build, V=0 or no V keeps it in its log" >&2; exit 2; }
	@$(SETUP) run
	$(Q_$(V))$(RUN_BUILD_$(V))
	$(Q_$(V))./build-release/column-trick

# Each part runs only when its tools are there (tests/harness/part); without them it
# is skipped with a notice, and under CI that fails.
test:
	@tools/setup
	@$(MAKE) --no-print-directory test-setup
	@tests/harness/part core -- $(MAKE) --no-print-directory test-core
	@tests/harness/part fallback -- $(MAKE) --no-print-directory test-fallback
	@tests/harness/part libcxx -- $(MAKE) --no-print-directory test-libcxx
	@tests/harness/part arm64 -- $(MAKE) --no-print-directory test-arm64
	@tests/harness/part install -- $(MAKE) --no-print-directory test-install
	@tests/harness/part deb -- $(MAKE) --no-print-directory test-deb
	@tests/harness/part deb-arm64 -- $(MAKE) --no-print-directory test-deb ARCH=arm64
	@tests/harness/part sanitize -- $(MAKE) --no-print-directory test-sanitize
	@tests/harness/part fuzz -- $(MAKE) --no-print-directory test-fuzz
	@tests/harness/part lint -- $(MAKE) --no-print-directory test-lint
	@tests/harness/part web -- $(MAKE) --no-print-directory test-web test-lint-web
	@tests/harness/part reader -- $(MAKE) --no-print-directory test-reader
	@tests/harness/part windows -- $(MAKE) --no-print-directory test-windows test-lint-windows

# The project's own test builds treat warnings as errors (COLUMN_TRICK_WERROR);
# the builds people make to play or to package do not.
test-core:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLUMN_TRICK_TESTS=ON -DCOLUMN_TRICK_WERROR=ON
	cmake --build build-test -j $(JOBS)
	ctest --test-dir build-test --output-on-failure -j2

# The page, in build-web/site/: the program compiled to WebAssembly by Debian's
# emscripten (CMakePresets.json), with the files of the page around it.
web:
	@$(SETUP) build-web
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# The page's line discipline under node; the WebAssembly build under node
# against the console program, both with the deal fixed, byte for byte; the
# page played in Debian's Chromium and Firefox ESR, driven by puppeteer-core,
# and in WebKitGTK's MiniBrowser under Xvfb, through WebKitWebDriver, driven
# by selenium-webdriver, both from web/node_modules (run `npm ci` in web/
# first).
# tests/harness/supervise.py --part fails the part if any process that the
# tests started still runs after them.
WEB_TEST_CONFIGURE = cmake --preset web -DCOLUMN_TRICK_WERROR=ON
test-web:
	@test -d web/node_modules/puppeteer-core && test -d web/node_modules/selenium-webdriver \
	  || { echo "test-web: run (cd web && npm ci) first" >&2; exit 1; }
	$(WEB_TEST_CONFIGURE)
	cmake --build --preset web -j $(JOBS)
	cmake --build --preset web -j $(JOBS) --target column-trick-zero-deal
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLUMN_TRICK_TESTS=ON -DCOLUMN_TRICK_WERROR=ON
	cmake --build build-test -j $(JOBS) --target column_trick_zero_deal
	tests/harness/supervise.py --part web -- node --test web/ tests/parity/ tests/browser/ tests/harness/

# The browser suites run again and again beside a CPU load, so that a test
# that fails only on a busy machine fails here first (tests/harness/repeat.js):
# N runs, LOAD busy loops (one a processor when empty), over REPEAT (every
# browser suite, or some files of it), with REPEAT_OPTIONS for node --test;
# then each test that failed, by name, with the number of runs it failed in.
#   make test-web-repeat N=20 REPEAT=tests/browser/explain.test.js REPEAT_OPTIONS=--test-name-pattern=presenter
N = 10
LOAD =
REPEAT = tests/browser/
REPEAT_OPTIONS =
test-web-repeat:
	@test -d web/node_modules/puppeteer-core && test -d web/node_modules/selenium-webdriver \
	  || { echo "test-web-repeat: run (cd web && npm ci) first" >&2; exit 1; }
	$(WEB_TEST_CONFIGURE)
	cmake --build --preset web -j $(JOBS)
	tests/harness/supervise.py --part web -- node tests/harness/repeat.js $(N) "$(LOAD)" $(REPEAT) -- $(REPEAT_OPTIONS)

# The page played by ear with Orca, Debian's screen reader, in Firefox ESR and
# Chromium, each with its own display, D-Bus session and AT-SPI bus; nothing
# of it left running after (tests/harness/supervise.py --part). One file at
# a time: Orca refuses to start while another Orca of the same user runs,
# whatever its session bus.
test-reader:
	$(WEB_TEST_CONFIGURE)
	cmake --build --preset web -j $(JOBS)
	tests/harness/supervise.py --part reader -- node --test --test-concurrency=1 tests/reader/

test-setup:
	bash tests/harness/setup_test.sh

# The plain suite built with clang and LLVM's C++ library, libc++: nothing
# may lean on GNU's compiler or library. Debian's GoogleTest libraries are
# built for GNU's, so GoogleTest is built from its sources.
test-libcxx:
	cmake -S . -B build-libcxx -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLUMN_TRICK_TESTS=ON \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
	  -DCOLUMN_TRICK_GOOGLETEST_FROM_SOURCES=ON -DCOLUMN_TRICK_WERROR=ON
	cmake --build build-libcxx -j $(JOBS)
	ctest --test-dir build-libcxx --output-on-failure -j2

# The plain suite cross-built for arm64 (char is unsigned there, and
# alignment is checked) and run under qemu-user, end-to-end tests included.
ARM64_TOOLCHAIN = -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
test-arm64:
	cmake -S . -B build-arm64 $(ARM64_TOOLCHAIN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLUMN_TRICK_TESTS=ON \
	  -DCOLUMN_TRICK_WERROR=ON
	cmake --build build-arm64 -j $(JOBS)
	ctest --test-dir build-arm64 --output-on-failure -j2

# make run as a player meets it, in a copy of the sources with no build: the
# game first, the build in its log, and a compiler's error printed whole.
# Then with compilers that cannot link a static program, or a static C++
# runtime either: the build falls back, says so, and plays.
test-fallback:
	bash tests/native/make_run_test.sh
	bash tests/native/link_fallback_test.sh

# The Debian package, built by dpkg-buildpackage from debian/ (binary only,
# unsigned) in a copy of the sources inside build-deb/ (or DEB_BUILD), where
# it leaves column-trick_<version>_<arch>.deb. make deb ARCH=arm64 cross-builds
# it for 64-bit ARM into build-deb-arm64/, as Debian does (-aarm64
# -Pcross,nocheck). DEB_MAINTAINER="Name <address>" names another maintainer.
# (A variable per architecture, not a conditional: the Makefile stays one
# that any make reads, for make run on the BSDs.)
ARCH =
DEB_BUILD_ = build-deb
DEB_BUILD_arm64 = build-deb-arm64
DEB_BUILD ?= $(DEB_BUILD_$(ARCH))
DEB_SETUP_ = build-deb
DEB_SETUP_arm64 = build-deb-arm64
deb:
	@test -n "$(DEB_BUILD)" || { echo "make deb: ARCH=arm64, or no ARCH for this machine's" >&2; exit 2; }
	@$(SETUP) $(DEB_SETUP_$(ARCH))
	posix/build-deb $(DEB_BUILD) $(ARCH)

# Installs a Release build as a user would, then plays the installed program
# and reads its manual page; configures sources with no git and no GNU date.
test-install:
	cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF
	cmake --build build-pkg -j $(JOBS)
	bash tests/packaging/install_test.sh build-pkg
	bash tests/packaging/source_date_test.sh

# The package as lintian, dpkg and autopkgtest (debian/tests, with the null
# runner, as root) judge it, then two more builds of it from other folders,
# by another user, that must give the same bytes.
test-deb: deb
	bash tests/packaging/deb_test.sh $(DEB_BUILD)
	bash tests/packaging/reproducible_test.sh $(DEB_BUILD)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# A report aborts the process, so that no test can take it for an expected
# exit status.
test-sanitize:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCOLUMN_TRICK_TESTS=ON -DCOLUMN_TRICK_SANITIZE=ON \
	  -DCOLUMN_TRICK_WERROR=ON
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1 \
	UBSAN_OPTIONS=abort_on_error=1:print_stacktrace=1 \
	ctest --test-dir build-asan --output-on-failure -j2

# A bounded libFuzzer session of each fuzz target; skipped without clang.
test-fuzz:
	bash fuzz/run

# clang-tidy (.clang-tidy) and cppcheck (.cppcheck-suppressions) over every
# source that CMake builds, tests and fuzz targets included: run-clang-tidy
# (Debian's clang-tidy package) takes each file of the compilation database,
# two at a time, with the headers of every folder of the project's (which
# tests/lint/header_filter_test.py holds .clang-tidy's filter to). What it prints (each command, clang-tidy's counts of what it
# filtered out of library headers) goes to a file, shown if it fails.
test-lint:
	python3 tests/lint/header_filter_test.py
	cmake -S . -B build-lint -DCOLUMN_TRICK_TESTS=ON -DCOLUMN_TRICK_WERROR=ON >/dev/null
	run-clang-tidy -clang-tidy-binary clang-tidy -p build-lint -quiet -j 2 >build-lint/clang-tidy.log 2>&1 \
	  || { cat build-lint/clang-tidy.log; exit 1; }
	cppcheck --project=build-lint/compile_commands.json --library=googletest --std=c++20 \
	  --enable=warning,style,performance,portability --suppress=missingIncludeSystem \
	  --suppressions-list=.cppcheck-suppressions --error-exitcode=1 --quiet -j 2

# The same checks over the Windows binding, which only the mingw build
# compiles: clang stands in for mingw's g++, with its C++ headers.
test-lint-windows:
	$(WINDOWS_CONFIGURE) -DCOLUMN_TRICK_TESTS=ON -DCOLUMN_TRICK_WERROR=ON >/dev/null
	echo | x86_64-w64-mingw32-g++-win32 -xc++ -E -v - 2>&1 \
	  | sed -n 's|^ \(/.*/include/c++.*\)|--extra-arg=-isystem\1|p' >build-windows/clang-tidy.args
	clang-tidy -p build-windows --quiet --extra-arg=--target=x86_64-w64-mingw32 \
	  --extra-arg=-Wno-unknown-warning-option $$(cat build-windows/clang-tidy.args) windows/*.cc \
	  2>build-windows/clang-tidy.log || { cat build-windows/clang-tidy.log; exit 1; }
	cppcheck -I. --platform=win64 --library=windows --library=googletest --std=c++20 \
	  --enable=warning,style,performance,portability --suppress=missingIncludeSystem \
	  --suppressions-list=.cppcheck-suppressions --error-exitcode=1 --quiet -j 2 windows/*.cc

# The same checks over the page's C++, which only the emscripten build
# compiles: clang stands in for em++, with emscripten's system headers.
test-lint-web:
	$(WEB_TEST_CONFIGURE)
	cmake --build --preset web -j $(JOBS)
	clang-tidy -p build-web --quiet --extra-arg=--target=wasm32-unknown-emscripten \
	  $$(em++ --cflags | tr ' ' '\n' | sed -n 's/^\(-D.*\|--sysroot=.*\)$$/--extra-arg=\1/p') \
	  web/door/*.cc tests/parity/zero_deal_web_main.cc 2>build-web/clang-tidy.log \
	  || { cat build-web/clang-tidy.log; exit 1; }
	cppcheck -I. --std=c++20 --enable=warning,style,performance,portability \
	  --suppress=missingIncludeSystem --suppressions-list=.cppcheck-suppressions \
	  --error-exitcode=1 --quiet -j 2 web/door/*.cc tests/parity/zero_deal_web_main.cc

# The native Windows console program, cross-built with mingw-w64 into
# build-windows/column-trick.exe, and its zip with LISEZMOI.txt.
WINDOWS_CONFIGURE = cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake --no-warn-unused-cli \
  -DCMAKE_BUILD_TYPE=Release
windows:
	@$(SETUP) build-windows
	$(WINDOWS_CONFIGURE) -DCOLUMN_TRICK_WERROR=OFF
	cmake --build build-windows -j $(JOBS) --target column-trick
	cd build-windows && cpack -G ZIP

# The Windows program's unit, in-process and end-to-end suites, under wine;
# then two more builds of its zip from other folders that must give the same
# bytes.
test-windows:
	$(WINDOWS_CONFIGURE) -DCOLUMN_TRICK_TESTS=ON -DCOLUMN_TRICK_WERROR=ON
	cmake --build build-windows -j $(JOBS)
	ctest --test-dir build-windows --output-on-failure -j2
	bash tests/windows/reproducible_zip_test.sh build-windows
