#!/usr/bin/env bash
# The batch through --taxsim: generated TAXSIM rows (100,000 by default)
# taxed by fiscalio-batch, marginal rates included. Prints returns per
# second, CPU microseconds per return (user and system, whole process)
# and peak memory; a tenth of the rows as well, to show that the memory
# does not grow with them.
#
#   bench/taxsim_bench.sh BUILD_DIRECTORY [ROWS]
set -eu
build=$1
rows=${2:-100000}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/taxsim_rows.sh" "$rows" >"$work/rows.csv"
"$here/taxsim_rows.sh" $((rows / 10)) >"$work/tenth.csv"

# Runs the batch over a file; sets cpu (seconds), wall (seconds), peak (KB).
measure() {
    local start end
    start=$(date +%s.%N)
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -f "%U %S %M" -o "$work/time" "$build/fiscalio-batch" --taxsim "$1" >"$work/out"
        end=$(date +%s.%N)
        read -r user system peak <"$work/time"
        cpu=$(awk "BEGIN { print $user + $system }")
    else
        "$build/fiscalio-batch" --taxsim "$1" >"$work/out"
        end=$(date +%s.%N)
        cpu=$(awk "BEGIN { print $end - $start }")
        peak="?"
    fi
    wall=$(awk "BEGIN { print $end - $start }")
    [ "$(wc -l <"$work/out")" -eq $(($(wc -l <"$1"))) ] || echo "taxsim: some rows gave no line" >&2
}

measure "$work/rows.csv"
printf 'taxsim: %d returns in %.2f s: %.0f returns/s, %.1f us of CPU a return, peak memory %s KB\n' \
    "$rows" "$wall" "$(awk "BEGIN { print $rows / $wall }")" \
    "$(awk "BEGIN { print $cpu * 1000000 / $rows }")" "$peak"
measure "$work/tenth.csv"
printf 'taxsim: %d returns: peak memory %s KB\n' $((rows / 10)) "$peak"
