# The two everyday commands; CMake does the work.
.PHONY: run test

run:
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCOLUMN_TRICK_TESTS=OFF
	cmake --build build-release -j
	./build-release/column-trick

test:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLUMN_TRICK_TESTS=ON
	cmake --build build-test -j
	ctest --test-dir build-test --output-on-failure -j2
