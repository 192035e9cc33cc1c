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

"$build/fiscalio_interview_bench" 3000 | tee "$work/interview"
interview=$(sed -n 's/.*median \([0-9.]*\) us.*/\1 us CPU/p' "$work/interview")
if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --toggle-collect='*CountedInterview*' --callgrind-out-file="$work/callgrind" \
        "$build/fiscalio_interview_bench" 3 >/dev/null 2>"$work/callgrind.log"
    instructions=$(sed -n 's/^summary: //p' "$work/callgrind")
    echo "interview instructions per whole menu Q session: $instructions (callgrind)"
    interview="$interview, $instructions instr."
fi
row "whole interview, menu Q of a married couple" "$interview" "keep: as the tree without this work"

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

"$(dirname "$0")/taxsim_bench.sh" "$build"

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
    row "make batch, after it (fiscalio-batch)" "$cpu s CPU, $wall s wall" "(no goal: CLI11, nlohmann-json)"
    measure make -C "$clone" test
    echo "make test: $wall s wall, $cpu s CPU"
    row "make test, fresh clone, $cores cores" "$wall s wall, $cpu s CPU" "under 60 s wall, idle 2 cores"
    touch "$clone/tests/format_test.cpp"
    measure make -C "$clone" test
    echo "make test after one test file changed: $wall s wall, $cpu s CPU"
    row "one test file changed, make test again" "$wall s wall, $cpu s CPU" "under 20 s wall"
    measure make -C "$clone" test-plain
    echo "make test-plain, after make test: $wall s wall, $cpu s CPU"
    row "make test-plain, after make test" "$wall s wall, $cpu s CPU" "(no goal)"
fi

echo
printf '%-44s %-26s %s\n' "figure" "now" "goal"
printf '%s\n' "${table[@]}"
