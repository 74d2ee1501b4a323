# The two everyday commands; CMake does the work.
.PHONY: run test test-install test-sanitize test-fuzz test-lint test-lint-windows windows test-windows

run:
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF
	cmake --build build-release -j
	./build-release/column-trick

test: test-install
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLUMN_TRICK_TESTS=ON
	cmake --build build-test -j
	ctest --test-dir build-test --output-on-failure -j2
	$(MAKE) --no-print-directory test-sanitize test-fuzz test-lint test-windows

# Installs and packs a Release build as a user would, then plays the installed
# program and reads its manual page and package.
test-install:
	cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF
	cmake --build build-pkg -j
	bash tests/install_test.sh build-pkg

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# A report aborts the process, so that no test can take it for an expected
# exit status.
test-sanitize:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCOLUMN_TRICK_TESTS=ON -DCOLUMN_TRICK_SANITIZE=ON
	cmake --build build-asan -j
	ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1 \
	UBSAN_OPTIONS=abort_on_error=1:print_stacktrace=1 \
	ctest --test-dir build-asan --output-on-failure -j2

# A bounded libFuzzer session of each fuzz target; skipped without clang.
test-fuzz:
	bash fuzz/run

# clang-tidy (.clang-tidy) and cppcheck (.cppcheck-suppressions) over every
# source that CMake builds, tests and fuzz targets included. clang-tidy's counts
# of what it filtered out of library headers go to a file, shown if it fails.
test-lint:
	cmake -S . -B build-lint -DCOLUMN_TRICK_TESTS=ON >/dev/null
	sed -n 's/^ *"file": "\(.*\)",*$$/\1/p' build-lint/compile_commands.json | sort -u \
	  | xargs -P 2 -n 4 clang-tidy -p build-lint --quiet 2>build-lint/clang-tidy.log \
	  || { cat build-lint/clang-tidy.log; exit 1; }
	cppcheck --project=build-lint/compile_commands.json --library=googletest --std=c++20 \
	  --enable=warning,style,performance,portability --suppress=missingIncludeSystem \
	  --suppressions-list=.cppcheck-suppressions --error-exitcode=1 --quiet -j 2
	$(MAKE) --no-print-directory test-lint-windows

# The same checks over the Windows binding, which only the mingw build
# compiles: clang stands in for mingw's g++, with its C++ headers.
test-lint-windows:
	$(WINDOWS_CONFIGURE) -DCOLUMN_TRICK_TESTS=ON >/dev/null
	echo | x86_64-w64-mingw32-g++-win32 -xc++ -E -v - 2>&1 \
	  | sed -n 's|^ \(/.*/include/c++.*\)|--extra-arg=-isystem\1|p' >build-windows/clang-tidy.args
	clang-tidy -p build-windows --quiet --extra-arg=--target=x86_64-w64-mingw32 \
	  --extra-arg=-Wno-unknown-warning-option $$(cat build-windows/clang-tidy.args) app/win_*.cc \
	  2>build-windows/clang-tidy.log || { cat build-windows/clang-tidy.log; exit 1; }
	cppcheck -I. --platform=win64 --library=windows --library=googletest --std=c++20 \
	  --enable=warning,style,performance,portability --suppress=missingIncludeSystem \
	  --suppressions-list=.cppcheck-suppressions --error-exitcode=1 --quiet -j 2 app/win_*.cc

# The native Windows console program, cross-built with mingw-w64 into
# build-windows/column-trick.exe, and its zip with LISEZMOI.txt.
WINDOWS_CONFIGURE = cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake --no-warn-unused-cli \
  -DCMAKE_BUILD_TYPE=Release
windows:
	$(WINDOWS_CONFIGURE)
	cmake --build build-windows -j2 --target column-trick
	cd build-windows && cpack -G ZIP

# The Windows program's unit, in-process and end-to-end suites, under wine.
test-windows:
	$(WINDOWS_CONFIGURE) -DCOLUMN_TRICK_TESTS=ON
	cmake --build build-windows -j2
	ctest --test-dir build-windows --output-on-failure -j2
