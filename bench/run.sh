#!/usr/bin/env bash
# Runs the benchmarks against a release build: the CPU of a whole
# interview on the scripted console (and its instruction count, where
# valgrind is installed, a figure that does not move with the machine's
# load), then the bytes the program writes to a terminal for the same
# session with colour and with NO_COLOR, and its start-up to the first
# frame. Figures, not tests: nothing here passes or fails on a time.
#
#   bench/run.sh BUILD_DIRECTORY
set -eu
build=$1
"$build/fiscalio_interview_bench" 3000
if command -v valgrind >/dev/null; then
    out=$(mktemp)
    valgrind --tool=callgrind --toggle-collect='*CountedInterview*' --callgrind-out-file="$out" \
        "$build/fiscalio_interview_bench" 3 >/dev/null 2>"$out.log"
    instructions=$(sed -n 's/^summary: //p' "$out")
    echo "interview instructions per whole menu Q session: $instructions (callgrind)"
    rm -f "$out" "$out.log"
else
    echo "interview instructions: valgrind is not installed"
fi
"$build/fiscalio_terminal_bench" "$build/fiscalio" 21
"$(dirname "$0")/taxsim_bench.sh" "$build"
