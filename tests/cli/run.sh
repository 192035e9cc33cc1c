#!/usr/bin/env bash
# The command line without a terminal: --help and --version answer on
# standard output with status 0, anything else is refused on standard
# error with status 2; the batch commands run through fiscalio-batch; the manual page formats without a warning, and
# installs with the binary under a prefix.
set -u
binary=$(realpath "$1")
manual=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the binary with no terminal; sets out, err and status.
run() {
    "$binary" "$@" </dev/null >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run --version
[ "$status" = 0 ] || fail "--version exits $status"
[ "$(head -n1 "$work/out")" = "Fiscalio 1.06" ] || fail "--version prints: $out"
grep -q "1993" "$work/out" || fail "--version names no tax year"
[ -z "$err" ] || fail "--version writes to standard error: $err"

run --help
[ "$status" = 0 ] || fail "--help exits $status"
for text in "Usage: fiscalio" FSCOWD XDG_CONFIG_HOME NO_COLOR TERM FISCALIO.DAT FISCALIO.PRN FISCALIO.CFG Esc \
    --summary --compare --sweep --from --to --step --taxsim --format --law --old-law --new-law; do
    grep -qF -- "$text" "$work/out" || fail "--help does not mention $text"
done
[ -z "$err" ] || fail "--help writes to standard error: $err"

for args in "--bogus" "-x" "file.dat" "--version extra"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" = 2 ] || fail "'$args' exits $status"
    [ -z "$out" ] || fail "'$args' writes to standard output: $out"
    [ "$(wc -l <"$work/err")" = 2 ] || fail "'$args' error is not two lines: $err"
    grep -q "^fiscalio: " "$work/err" || fail "'$args' error does not name the program: $err"
    grep -qF "fiscalio --help" "$work/err" || fail "'$args' gives no usage hint: $err"
done

# fiscalio-batch --help: the batch commands' help, no refusal.
batch=$(dirname "$binary")/fiscalio-batch
if [ -x "$batch" ]; then
    "$batch" --help >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 0 ] || fail "fiscalio-batch --help exits $status: $(cat "$work/err")"
    for text in "Usage: fiscalio-batch" --summary --compare --taxsim --format; do
        grep -qF -- "$text" "$work/out" || fail "fiscalio-batch --help does not mention $text"
    done
    [ -s "$work/err" ] && fail "fiscalio-batch --help writes to standard error: $(cat "$work/err")"
fi

# The batch commands, handed by fiscalio to fiscalio-batch: a usage error
# is refused like any other (status 2, two lines), a run streams TAXSIM
# rows from standard input.
for args in "--summary" "--summary --format xml x.dat" "--taxsim --format csv" "--compare one" \
    "--summary --taxsim x.dat" "--sweep" "--sweep one two" "--summary --from 5 x.dat" "--sweep --step x x.dat"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" = 2 ] || fail "'$args' exits $status"
    [ -z "$out" ] || fail "'$args' writes to standard output: $out"
    [ "$(wc -l <"$work/err")" = 2 ] || fail "'$args' error is not two lines: $err"
    grep -qF "fiscalio --help" "$work/err" || fail "'$args' gives no usage hint: $err"
done
printf 'taxsimid,year,mstat,page,pwages\n1,1993,1,30,30000\n' >"$work/rows.csv"
"$binary" --taxsim <"$work/rows.csv" >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 0 ] || fail "--taxsim exits $status: $(cat "$work/err")"
[ "$(sed -n 2p "$work/out" | cut -d, -f1-4)" = "1,1993,0,3833.00" ] || fail "--taxsim prints: $(cat "$work/out")"
# A reform file: the rows under its law; an entry it does not know, or a
# value of the wrong shape, is a usage error naming the entry.
printf '{"TaxRate": [0.15, 0.28, 0.31, 0.31, 0.31]}' >"$work/reform.json"
printf 'taxsimid,year,mstat,pwages\n1,1993,1,300000\n' >"$work/rich.csv"
"$binary" --taxsim "$work/rich.csv" --law "$work/reform.json" >"$work/out" 2>"$work/err"
[ $? = 0 ] || fail "--taxsim --law exits non-zero: $(cat "$work/err")"
[ "$(sed -n 2p "$work/out" | cut -d, -f1-4,7)" = "1,1993,0,87375.00,31.00" ] ||
    fail "--taxsim --law prints: $(cat "$work/out")"
printf '{"TaxRate": [0.15, 0.28, 0.31, 0.31, 0.31], "TopRate": 0.31}' >"$work/unknown.json"
printf '{"TaxRate": 0.31}' >"$work/shape.json"
for law in unknown:TopRate shape:TaxRate; do
    "$binary" --taxsim "$work/rich.csv" --law "$work/${law%%:*}.json" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 2 ] || fail "--law ${law%%:*}.json exits $status"
    [ -s "$work/out" ] && fail "--law ${law%%:*}.json writes to standard output: $(cat "$work/out")"
    grep -qF "\"${law#*:}\"" "$work/err" || fail "--law ${law%%:*}.json does not name ${law#*:}: $(cat "$work/err")"
done
"$binary" --summary "$work/rows.csv" >"$work/out" 2>"$work/err"
[ $? = 1 ] || fail "--summary of a file that is no return does not exit 1"
grep -qF "Not a Fiscalio data file: $work/rows.csv" "$work/err" || fail "--summary error: $(cat "$work/err")"

# A program without fiscalio-batch beside it (make run builds fiscalio
# alone) says how to build the batch commands.
mkdir "$work/alone" && cp "$binary" "$work/alone/fiscalio"
if [ ! -e /usr/local/bin/fiscalio-batch ]; then
    "$work/alone/fiscalio" --summary x.dat </dev/null >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 1 ] || fail "--summary without fiscalio-batch exits $status"
    grep -qF "run 'make batch'" "$work/err" || fail "--summary without fiscalio-batch says: $(cat "$work/err")"
fi

# The README's scale-out: rows spread over the cores by GNU parallel, each
# chunk with the header, give the lines of one run, in order (-k).
if command -v parallel >/dev/null; then
    rows_script=$(dirname "$(dirname "$manual")")/bench/taxsim_rows.sh
    "$rows_script" 3000 7 >"$work/many.csv"
    "$binary" --taxsim "$work/many.csv" >"$work/one.out" 2>/dev/null
    parallel --pipe --header : --block 40k -k "$binary" --taxsim <"$work/many.csv" 2>/dev/null |
        awk 'NR == 1 || $0 !~ /^taxsimid,/' >"$work/spread.out"
    [ "$(wc -l <"$work/one.out")" = 3001 ] || fail "--taxsim of 3000 rows gives $(wc -l <"$work/one.out") lines"
    cmp -s "$work/one.out" "$work/spread.out" || fail "parallel --pipe --header gives other lines than one run"
    # The README's form for a file: parallel cuts it in place, two chunks a
    # job slot.
    parallel --pipepart -a "$work/many.csv" --header : --block -2 -k "$binary" --taxsim 2>/dev/null |
        awk 'NR == 1 || $0 !~ /^taxsimid,/' >"$work/parts.out"
    cmp -s "$work/one.out" "$work/parts.out" || fail "parallel --pipepart --header gives other lines than one run"
    # The manual's example as printed (roff escapes undone), in blocks
    # small enough to make several chunks: one header, the lines of one run.
    example=$(sed -n '/^\$ parallel/,/taxes\.csv$/p' "$manual" | sed 's/\\-/-/g; s/\\e/\\/g; s/^\$ //')
    cp "$work/many.csv" "$work/rows.csv"
    (cd "$work" && PARALLEL="--block 40k" PATH="$(dirname "$binary"):$PATH" bash -c "$example") 2>/dev/null
    cmp -s "$work/one.out" "$work/taxes.csv" ||
        fail "the manual's parallel example gives $(grep -c '^taxsimid,' "$work/taxes.csv") headers: $example"
fi

# No options and no terminal: refused with status 1, as before.
run
[ "$status" = 1 ] || fail "no terminal exits $status"

# The manual page: no formatting warnings where groff is present.
if command -v groff >/dev/null; then
    warnings=$(groff -ww -z -man "$manual" 2>&1)
    [ -z "$warnings" ] || fail "manual page warnings: $warnings"
fi

if command -v man >/dev/null; then
    MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -q "fiscalio - estimate" || fail "man -l does not show the page"
fi

# Installed under a prefix, as make install does.
source_dir=$(dirname "$(dirname "$manual")")

# The files the program leaves in a working tree are no changes to it:
# the default ones and returns saved under other names.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    for name in FISCALIO.DAT FISCALIO.PRN FISCALIO.SAV SMITH.DAT Whatif.dat; do
        git -C "$source_dir" check-ignore -q --no-index "$name" || fail "git does not ignore $name in the working tree"
    done
fi
build_dir=$(dirname "$binary")
if cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null 2>&1; then
    [ -x "$work/prefix/bin/fiscalio" ] || fail "install puts no binary in bin/"
    [ -x "$work/prefix/bin/fiscalio-batch" ] || fail "install puts no fiscalio-batch in bin/"
    [ -f "$work/prefix/share/man/man1/fiscalio.1" ] || fail "install puts no manual page in share/man/man1/"
    "$work/prefix/bin/fiscalio" --version </dev/null | grep -q "Fiscalio 1.06" || fail "installed binary"
else
    fail "cmake --install failed (source $source_dir)"
fi

[ "$failures" = 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
