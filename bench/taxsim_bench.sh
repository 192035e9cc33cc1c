#!/usr/bin/env bash
# The batch through --taxsim: generated TAXSIM rows (100,000 by default)
# taxed by fiscalio-batch, marginal rates included (each row taxed twice,
# as TAXSIM computes them). Prints the CPU a return (user and system,
# whole process, the least of three runs) beside TAXSIM's own, the
# instructions a row under callgrind where valgrind is installed, the
# returns per second and the peak memory, for a tenth of the rows too
# (memory does not grow with them). With BENCH_BASE_BUILD, a build of an
# older commit runs the same rows in turn with this one (this, old, this,
# old, ...): the ratio of the two does not move with the machine's speed,
# and the two outputs are compared byte for byte.
#
#   bench/taxsim_bench.sh BUILD_DIRECTORY [ROWS]
set -eu
build=$1
rows=${2:-100000}
base=${BENCH_BASE_BUILD:-}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/taxsim_rows.sh" "$rows" >"$work/rows.csv"
"$here/taxsim_rows.sh" $((rows / 10)) >"$work/tenth.csv"
"$here/taxsim_rows.sh" 2000 >"$work/callgrind.csv"

# TAXSIM's own cost a return, CPU and instructions, beside which the
# figures below are printed.
. "$here/taxsim_anchor.sh"

# Runs a batch program over a file; sets cpu (seconds), wall (seconds),
# peak (KB); its output goes to $3.
measure() {
    local start end
    start=$(date +%s.%N)
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -f "%U %S %M" -o "$work/time" "$1/fiscalio-batch" --taxsim "$2" >"$3"
        end=$(date +%s.%N)
        read -r user system peak <"$work/time"
        cpu=$(awk "BEGIN { print $user + $system }")
    else
        "$1/fiscalio-batch" --taxsim "$2" >"$3"
        end=$(date +%s.%N)
        cpu=$(awk "BEGIN { print $end - $start }")
        peak="?"
    fi
    wall=$(awk "BEGIN { print $end - $start }")
    [ "$(wc -l <"$3")" -eq $(($(wc -l <"$2"))) ] || echo "taxsim: some rows gave no line" >&2
}

least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }
best="" best_wall="" base_best=""
for run in 1 2 3; do
    measure "$build" "$work/rows.csv" "$work/out"
    best=$(least "$best" "$cpu")
    best_wall=$(least "$best_wall" "$wall")
    best_peak=$peak
    if [ -n "$base" ]; then
        measure "$base" "$work/rows.csv" "$work/base.out"
        base_best=$(least "$base_best" "$cpu")
    fi
done
us=$(awk "BEGIN { printf \"%.1f\", $best * 1000000 / $rows }")
printf 'taxsim: %d returns, least of 3 runs: %s us of CPU a return, %.2fx TAXSIM'"'"'s %d us; %.0f returns/s; peak memory %s KB\n' \
    "$rows" "$us" "$(awk "BEGIN { print $us / $taxsim_us }")" "$taxsim_us" \
    "$(awk "BEGIN { print $rows / $best_wall }")" "$best_peak"
if [ -n "$base" ]; then
    base_us=$(awk "BEGIN { printf \"%.1f\", $base_best * 1000000 / $rows }")
    same=$(cmp -s "$work/out" "$work/base.out" && echo "output identical" || echo "output DIFFERS")
    printf 'taxsim: the old build, in turn: %s us a return; this one %.2fx of it; %s\n' "$base_us" \
        "$(awk "BEGIN { print $us / $base_us }")" "$same"
fi
if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" \
        "$build/fiscalio-batch" --taxsim "$work/callgrind.csv" >/dev/null 2>"$work/callgrind.log"
    total=$(sed -n 's/^summary: //p' "$work/callgrind")
    printf 'taxsim instructions a row (2000 rows, whole process): %d, %.3fx TAXSIM'"'"'s %d\n' \
        $((total / 2000)) "$(awk "BEGIN { print $total / 2000 / $taxsim_instructions }")" "$taxsim_instructions"
fi
measure "$build" "$work/tenth.csv" "$work/out"
printf 'taxsim: %d returns: peak memory %s KB\n' $((rows / 10)) "$peak"
