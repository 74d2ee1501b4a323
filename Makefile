# The two everyday commands; CMake does the work.
.PHONY: run test test-install

run:
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF
	cmake --build build-release -j
	./build-release/column-trick

test: test-install
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLUMN_TRICK_TESTS=ON
	cmake --build build-test -j
	ctest --test-dir build-test --output-on-failure -j2

# Installs and packs a Release build as a user would, then plays the installed
# program and reads its manual page and package.
test-install:
	cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF
	cmake --build build-pkg -j
	bash tests/install_test.sh build-pkg
