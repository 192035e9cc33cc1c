#!/usr/bin/env bash
# Runs the benchmarks against a release build and prints each figure
# beside its goal: the CPU of a whole interview on the scripted console
# (and its instruction count, where valgrind is installed, a figure that
# does not move with the machine's load); the bytes the program writes to
# a terminal for the same session with colour and with NO_COLOR, on
# xterm-256color, screen (no back-colour-erase) and the Linux console; its
# peak memory and start-up; then, on a fresh clone of the committed tree,
# the release build, make batch after it, make test, make test again after
# one test file changed, and make test-plain (BENCH_BUILDS=0 leaves these
# out; BENCH_BASE=COMMIT builds that commit's release too, for a ratio).
# Figures, not tests: nothing here passes or fails on a time.
#
#   bench/run.sh BUILD_DIRECTORY
set -eu
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

table=()
row() { table+=("$(printf '%-44s %-26s %s' "$1" "$2" "$3")"); }

# TAXSIM's own cost a return, the anchor of the ratios below.
. "$source_dir/bench/taxsim_anchor.sh"

# BENCH_BASE=COMMIT: that commit's release build and benchmarks beside
# this tree's, for figures side by side.
base_build=""
if [ -n "${BENCH_BASE:-}" ]; then
    git clone -q "$source_dir" "$work/base-bench"
    git -C "$work/base-bench" checkout -q "$BENCH_BASE"
    # The benchmark's driver of this tree, which counts what its clock
    # times, over the older program (its own keys: its own questions).
    cp "$source_dir/bench/interview_bench.cpp" "$work/base-bench/bench/"
    make -C "$work/base-bench" batch >"$work/base-bench.log" 2>&1
    cmake --build "$work/base-bench/build/release" -j "$(nproc)" --target fiscalio_interview_bench \
        >>"$work/base-bench.log" 2>&1
    base_build="$work/base-bench/build/release"
fi

# Instructions of one whole interview under callgrind (the last of 3
# runs), over the stretch its clock times: from the first key to the last.
interview_instructions() {
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/callgrind" \
        "$1/fiscalio_interview_bench" 3 >/dev/null 2>"$work/callgrind.log"
    sed -n 's/^summary: //p' "$work/callgrind"
}

"$build/fiscalio_interview_bench" 3000 | tee "$work/interview"
interview_us=$(sed -n 's/.*median \([0-9.]*\) us.*/\1/p' "$work/interview")
interview="$interview_us us CPU ($(awk -v a="$interview_us" -v t=$taxsim_us 'BEGIN { printf "%.2f", a / t }')x)"
if command -v valgrind >/dev/null; then
    instructions=$(interview_instructions "$build")
    echo "interview instructions per whole menu Q session: $instructions (callgrind)"
    interview="$interview, $instructions instr. ($(awk -v a="$instructions" -v t=$taxsim_instructions \
        'BEGIN { printf "%.2f", a / t }')x)"
    if [ -n "$base_build" ]; then
        base_instructions=$(interview_instructions "$base_build")
        echo "interview instructions of $BENCH_BASE: $base_instructions (callgrind)"
        interview="$interview; $BENCH_BASE $base_instructions"
    fi
fi
row "whole interview, menu Q of a married couple" "$interview" "at most 0.86x TAXSIM's $taxsim_instructions_grouped instr."

"$build/fiscalio_planner_bench" 300 | tee "$work/planner"
planner() { sed -n "s/^planner: $1: median \([0-9.]*\) us.*/\1 us CPU/p" "$work/planner"; }
row "the three marginal rates (4 runs on copies)" "$(planner 'the three marginal rates')" "1 ms"
row "menu G's picture, 80 points (160 runs)" "$(planner 'eighty points of the picture')" "10 ms"

for term in xterm-256color screen linux; do
    echo "== TERM=$term"
    BENCH_TERM=$term "$build/fiscalio_terminal_bench" "$build/fiscalio" 21 | tee "$work/terminal-$term"
done
ratio() { sed -n 's/^terminal bytes for the whole session: .*ratio \([0-9.]*\)$/\1x NO_COLOR/p' "$work/terminal-$1"; }
row "bytes with colour, xterm-256color" "$(ratio xterm-256color)" "keep: about 1.094x"
row "bytes with colour, screen (no bce)" "$(ratio screen)" "at most 1.2x"
row "bytes with colour, linux" "$(ratio linux)" "keep: about 1.18x"
memory=$(sed -n 's/^program peak resident memory over the session: \([0-9.]*\) MB.*/\1 MB/p' "$work/terminal-xterm-256color")
row "peak memory over the session" "$memory" "at most 4 MB"

BENCH_BASE_BUILD="$base_build" "$(dirname "$0")/taxsim_bench.sh" "$build" | tee "$work/taxsim"
batch=$(sed -n 's/^taxsim: [0-9]* returns, least of 3 runs: \([0-9.]*\) us of CPU a return, \([0-9.]*x\).*/\1 us, \2/p' \
    "$work/taxsim")
if [ -n "$base_build" ]; then
    batch="$batch; $(sed -n 's/^taxsim: the old build, in turn: \([0-9.]*\) us a return; this one \([0-9.]*x\) of it; \(.*\)/\2 of \1 us, \3/p' \
        "$work/taxsim")"
fi
row "batch CPU a return (--taxsim, 100,000 rows)" "$batch" "at most 0.15x TAXSIM's $taxsim_us us"
row "batch instructions a row" "$(sed -n 's/^taxsim instructions a row.*: \([0-9]*\), \([0-9.]*x\).*/\1 (\2)/p' "$work/taxsim")" \
    "(TAXSIM: $taxsim_instructions_grouped)"
row "batch peak memory (100,000; 10,000 rows)" \
    "$(sed -n 's/.*peak memory \([0-9]*\) KB$/\1 KB/p' "$work/taxsim" | paste -sd ';' -)" "flat"

# Wall and CPU (user + system, the children's) of a command, its output
# kept in the log; sets wall and cpu.
measure() {
    local times
    TIMEFORMAT='%R %U %S'
    if ! times=$( { time "$@" >>"$work/log" 2>&1; } 2>&1); then
        tail -n 40 "$work/log"
        echo "bench: failed: $*" >&2
        exit 1
    fi
    read -r wall user system <<<"$times"
    cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.1f", u + s }')
    wall=$(awk -v w="$wall" 'BEGIN { printf "%.1f", w }')
}

if [ "${BENCH_BUILDS:-1}" = 0 ]; then
    echo "builds: left out (BENCH_BUILDS=0)"
elif ! git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null; then
    echo "builds: left out (not a git clone)"
else
    cores=$(nproc)
    clone="$work/clone"
    echo "== builds of a fresh clone of $(git -C "$source_dir" rev-parse --short HEAD) on $cores cores, one at a time"
    git clone -q "$source_dir" "$clone"
    measure make -C "$clone" build-release
    echo "release build: $wall s wall, $cpu s CPU"
    release_cpu=$cpu
    release="$cpu s CPU, $wall s wall"
    # The same build of an older commit, right after, on a clone of its
    # own: the machine's speed drifts, a ratio side by side does not.
    if [ -n "${BENCH_BASE:-}" ]; then
        git clone -q "$source_dir" "$work/base"
        git -C "$work/base" checkout -q "$BENCH_BASE"
        measure make -C "$work/base" build-release
        echo "release build of $BENCH_BASE: $wall s wall, $cpu s CPU"
        release="$release; $(awk -v a="$release_cpu" -v b="$cpu" 'BEGIN { printf "%.2f", a / b }')x $BENCH_BASE"
        rm -rf "$work/base"
    fi
    row "fresh release build (make run's)" "$release" "keep: as before (5.3 s CPU then)"
    measure make -C "$clone" batch
    echo "make batch, after the release build: $wall s wall, $cpu s CPU"
    row "make batch, after it (fiscalio-batch)" "$cpu s CPU, $wall s wall" "(no goal: CLI11)"
    measure make -C "$clone" test
    echo "make test: $wall s wall, $cpu s CPU"
    test_cpu=$cpu
    tested="$cpu s CPU, $wall s wall"
    if [ -n "${BENCH_BASE:-}" ]; then
        git clone -q "$source_dir" "$work/base"
        git -C "$work/base" checkout -q "$BENCH_BASE"
        measure make -C "$work/base" test
        echo "make test of $BENCH_BASE: $wall s wall, $cpu s CPU"
        tested="$tested; $(awk -v a="$test_cpu" -v b="$cpu" 'BEGIN { printf "%.2f", a / b }')x $BENCH_BASE's CPU"
        rm -rf "$work/base"
    fi
    row "make test, fresh clone, $cores cores" "$tested" "at most 40 s CPU (was 57-72 s)"
    touch "$clone/tests/format_test.cpp"
    measure make -C "$clone" test
    echo "make test after one test file changed: $wall s wall, $cpu s CPU"
    row "one test file changed, make test again" "$cpu s CPU, $wall s wall" "under 20 s wall"
    measure make -C "$clone" test-plain
    echo "make test-plain, after make test: $wall s wall, $cpu s CPU"
    row "make test-plain, after make test" "$wall s wall, $cpu s CPU" "(no goal)"
fi

echo
printf '%-44s %-26s %s\n' "figure" "now" "goal"
printf '%s\n' "${table[@]}"
