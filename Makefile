# make run   builds the program (Release) and starts it
# make test  builds and runs every test, plainly and under ASan + UBSan
# make fuzz  random key streams under ASan + UBSan for FUZZ_SECONDS
#            (default 600); findings go to fuzz/findings as key files
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_SECONDS ?= 600

.PHONY: run test build-release test-plain test-sanitized fuzz clean

run: build-release
	./build/release/fiscalio

build-release:
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build/release -j $(JOBS)

test: test-plain test-sanitized

test-plain:
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug
	cmake --build build/debug -j $(JOBS)
	ctest --test-dir build/debug --output-on-failure

test-sanitized:
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DFISCALIO_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS)
	ctest --test-dir build/sanitize --output-on-failure

fuzz:
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DFISCALIO_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS) --target fiscalio_fuzz
	./build/sanitize/fiscalio_fuzz --seconds $(FUZZ_SECONDS) --findings fuzz/findings

clean:
	rm -rf build
