# make run   builds the program (Release) and starts it
# make test  builds and runs every test, plainly and under ASan + UBSan
# make install [PREFIX=/usr/local] [DESTDIR=]  installs the binary and its manual page
# make bench builds the program (Release) and prints its benchmark figures
# make fuzz  random key streams under ASan + UBSan for FUZZ_SECONDS
#            (default 600); findings go to fuzz/findings as key files
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# The builds are CMake's makefiles, without per-file progress lines (a
# handful of batches to compile: the lines cost more than they tell).
# make test runs them with make itself, so that they share its job slots
# (a build run through cmake --build loses them).
CONFIGURE = cmake -G "Unix Makefiles" -DCMAKE_RULE_MESSAGES=OFF

FUZZ_SECONDS ?= 600

.PHONY: run test bench build-release test-plain test-sanitized install uninstall fuzz clean

run: build-release
	./build/release/fiscalio

build-release:
	$(CONFIGURE) -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build/release -j $(JOBS)

# The two configurations build side by side, sharing the compile slots,
# and each runs its tests as soon as it is built: the plain tests, which
# mostly wait on terminals, run while the sanitized build compiles. They
# hold a slot all the same, hence one slot more than the cores. Each
# configuration's output comes out whole when it is done.
TEST_JOBS ?= $(shell echo $$(($(JOBS) + 1)))
test:
	@$(MAKE) -j $(TEST_JOBS) --output-sync=target test-plain test-sanitized BUILD_JOBS=

# The compile slots of one build: its own when run alone, the shared ones
# of make test (a build given no -j takes them from the make above it).
BUILD_JOBS ?= -j $(JOBS)
BUILD = +$(MAKE) -C

test-plain:
	$(CONFIGURE) -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug
	$(BUILD) build/debug $(BUILD_JOBS)
	ctest --test-dir build/debug --output-on-failure -j 8

test-sanitized:
	$(CONFIGURE) -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DFISCALIO_SANITIZE=ON
	$(BUILD) build/sanitize $(BUILD_JOBS)
	ctest --test-dir build/sanitize --output-on-failure -j 8

bench: build-release
	cmake --build build/release -j $(JOBS) --target fiscalio_interview_bench fiscalio_terminal_bench
	bench/run.sh build/release

install: build-release
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/fiscalio" "$(DESTDIR)$(PREFIX)/bin/fiscalio-batch" \
	      "$(DESTDIR)$(PREFIX)/share/man/man1/fiscalio.1"

fuzz:
	$(CONFIGURE) -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DFISCALIO_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS) --target fiscalio_fuzz
	./build/sanitize/fiscalio_fuzz --seconds $(FUZZ_SECONDS) --findings fuzz/findings

clean:
	rm -rf build
