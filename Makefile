# make run   installs what is missing, builds the program (Release) and starts it
# make batch builds fiscalio-batch too, the commands without the keyboard
#            (--summary, --compare, --taxsim), beside the program
# make test  installs what is missing, builds and runs every test under
#            ASan + UBSan
# make test-plain  the same without the sanitizers
# make install [PREFIX=/usr/local] [DESTDIR=]  installs the binary and its manual page
# make bench builds the program (Release) and prints its benchmark figures,
#            the build's and the tests' among them, beside their goals
# make fuzz  random key streams under ASan + UBSan for FUZZ_SECONDS
#            (default 600), then mutated TAXSIM rows, data files and
#            reform files through the batch commands for BATCH_FUZZ_SECONDS
#            (default 300);
#            findings go to fuzz/findings (key files, and the inputs)
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# The builds are CMake's makefiles, without per-file progress lines (a
# handful of batches to compile: the lines cost more than they tell).
# The test builds run with make itself, so that they share its job slots
# (a build run through cmake --build loses them).
# The compiler is Clang: it compiles the tests and the sanitized program
# for 60% of GCC 12's CPU, and its release build runs the interview in 4%
# fewer instructions. COMPILER=g++ builds with GCC (both stay free of
# warnings). A build folder made with another compiler is removed first:
# CMake would otherwise start its cache again without our settings (the
# sanitizers among them) for one run.
COMPILER ?= clang++
# $(call configure,FOLDER,SETTINGS...)
configure = made=$$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' $(1)/CMakeCache.txt 2>/dev/null); \
	if [ -n "$$made" ] && [ "$${made\#\#*/}" != "$(notdir $(COMPILER))" ]; then \
	  echo "$(1): made with $$made, built again with $(COMPILER)"; rm -rf $(1); fi; \
	cmake -G "Unix Makefiles" -DCMAKE_RULE_MESSAGES=OFF -DCMAKE_CXX_COMPILER=$(COMPILER) -S . -B $(1) $(2)

FUZZ_SECONDS ?= 600
BATCH_FUZZ_SECONDS ?= 300

.PHONY: deps run test test-plain test-configuration configure-release build-release \
	batch bench install uninstall fuzz clean

# What building and testing need, from Debian's packages, when missing.
deps:
	@.ci/install-deps

run: deps build-release
	./build/release/fiscalio

configure-release:
	@$(call configure,build/release,-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)

# The interactive program alone: the batch program's option parser and
# JSON writer take twice its compile, for commands the interview never
# runs. make batch, make install and make test build it.
build-release: configure-release
	cmake --build build/release -j $(JOBS) --target fiscalio

batch: deps configure-release
	cmake --build build/release -j $(JOBS) --target fiscalio fiscalio-batch

# One configuration, the strictest: the program's code under ASan + UBSan.
test: deps
	@$(MAKE) test-configuration DIR=build/sanitize FLAGS=-DFISCALIO_SANITIZE=ON

test-plain: deps
	@$(MAKE) test-configuration DIR=build/debug FLAGS=

# One make builds every target of the configuration and runs the tests
# (CMake's targets check_program and check_units): the tests of the built
# programs (mostly waiting on terminals) start as soon as those are
# linked, while the test executables compile and link, in one job slot
# more than the cores.
TEST_JOBS ?= $(shell echo $$(($(JOBS) + 1)))
test-configuration:
	@$(call configure,$(DIR),-DCMAKE_BUILD_TYPE=Debug $(FLAGS))
	+$(MAKE) -C $(DIR) -j $(TEST_JOBS) check

bench: batch
	cmake --build build/release -j $(JOBS) --target fiscalio_interview_bench fiscalio_planner_bench fiscalio_terminal_bench
	bench/run.sh build/release

install: batch
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/fiscalio" "$(DESTDIR)$(PREFIX)/bin/fiscalio-batch" \
	      "$(DESTDIR)$(PREFIX)/share/man/man1/fiscalio.1"

fuzz:
	@$(call configure,build/sanitize,-DCMAKE_BUILD_TYPE=Debug -DFISCALIO_SANITIZE=ON)
	cmake --build build/sanitize -j $(JOBS) --target fiscalio_fuzz
	status=0; \
	./build/sanitize/fiscalio_fuzz --seconds $(FUZZ_SECONDS) --findings fuzz/findings || status=1; \
	./build/sanitize/fiscalio_fuzz --batch --seconds $(BATCH_FUZZ_SECONDS) --findings fuzz/findings || status=1; \
	exit $$status

clean:
	rm -rf build
