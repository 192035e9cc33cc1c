#!/usr/bin/env bash
# The batch commands on small inputs that go wrong: every row ends with
# its figures or one line naming its fault, nothing spins, nothing is
# written that is not a figure, and every failure says its own reason.
set -u
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
header="taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica"

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs --taxsim over the rows given as printf's format (at most 20
# seconds); sets out, err and status.
taxsim() {
    # shellcheck disable=SC2059
    printf "$1" >"$work/rows.csv"
    timeout 20 "$binary" --taxsim "$work/rows.csv" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# expect WHAT STATUS OUT ERR: the run's status, its whole output and its
# whole error stream.
expect() {
    [ "$status" = "$2" ] || fail "$1: exits $status, not $2 ($err)"
    [ "$out" = "$3" ] || fail "$1: prints '$out', not '$3'"
    [ "$err" = "$4" ] || fail "$1: says '$err', not '$4'"
}

# A child's age the interview would refuse (a year of birth before 1900):
# refused at once, and the next row still taxed.
taxsim 'taxsimid,year,depx,dep18,age1\n1,1993,1,1,94\n2,1993,0,0,0\n'
expect "age 94" 1 "$header
2,1993,0,0.00,0.00,0.00,0.00,0.00,15.30,0.00" \
    "fiscalio: line 2: column age1: value not taxed (year 1993, state 0, mstat 1, 2, 6 or 8; no spouse on an unmarried return, a spouse's income only on a joint one; a child's age at most 93)"

# Amounts beyond what the interview takes, values that are not numbers,
# rows of another width than the header's: one line each, nothing taxed
# from them.
taxsim 'taxsimid,year,pwages,gssi,depx\n1,1993,1e62,0,0\n2,1993,0,3e89,0\n3,1993,"30,000",0,0\n4,1993,30000,0\n5,1993,30000,0,0,0\n6,1993,30000,0,2.7\n7,1993,"3""0",0,0\n8,1993,"30000,0,0\n'
expect "bad fields" 1 "$header" "fiscalio: line 2: column pwages: beyond 999999999.99, the largest amount the interview takes
fiscalio: line 3: column gssi: beyond 999999999.99, the largest amount the interview takes
fiscalio: line 4: column pwages: not a number
fiscalio: line 5: 4 fields where the header names 5; not taxed
fiscalio: line 6: 6 fields where the header names 5; not taxed
fiscalio: line 7: column depx: not a whole number
fiscalio: line 8: column pwages: not a number
fiscalio: line 9: a quote is not closed or text follows one; not taxed"

# Standard quoting, a sign, a byte-order mark, CR LF line ends; ids as
# they were given.
taxsim '\357\273\277"taxsimid", year ,mstat,pwages\r\n100000,1993,1,"30000"\r\n1000000,+1993,+1,+30000\r\n12.5,1993,1,30000\r\n'
expect "quoting and ids" 0 "$header
100000,1993,0,3833.00,0.00,4590.00,28.00,0.00,15.30,2295.00
1000000,1993,0,3833.00,0.00,4590.00,28.00,0.00,15.30,2295.00
12.5,1993,0,3833.00,0.00,4590.00,28.00,0.00,15.30,2295.00" ""

# Header columns: an unknown one named once however often it comes, a
# known one twice refused.
taxsim 'taxsimid,year,x,x,x\n1,1993,0,0,0\n2,1993,0,0,0\n'
expect "unknown column" 0 "$header
1,1993,0,0.00,0.00,0.00,0.00,0.00,15.30,0.00
2,1993,0,0.00,0.00,0.00,0.00,0.00,15.30,0.00" "fiscalio: column 'x' is not read; it is ignored"
taxsim 'taxsimid,year,pwages,pwages\n1,1993,1,2\n'
expect "known column twice" 1 "" "fiscalio: $work/rows.csv: the header names column pwages twice"

# A dependent under 14 with income of their own is taxed.
taxsim 'taxsimid,year,mstat,page,intrec\n1,1993,8,10,5000\n'
[ "$status" = 0 ] && [ "$(echo "$out" | sed -n 2p | cut -d, -f1-3)" = "1,1993,0" ] ||
    fail "a dependent under 14: $status $out $err"

# Lines are bounded: a row with no line end is refused, not read into
# memory whole; a header too long says so.
{ printf 'taxsimid,year\n'; head -c 3000000 /dev/zero | tr '\0' 1; printf '\n2,1993\n'; } >"$work/long.csv"
timeout 20 "$binary" --taxsim "$work/long.csv" >"$work/out" 2>"$work/err"
status=$? out=$(cat "$work/out") err=$(cat "$work/err")
expect "long row" 1 "$header
2,1993,0,0.00,0.00,0.00,0.00,0.00,15.30,0.00" "fiscalio: line 2: longer than 1048576 bytes; not read"
head -c 3000000 /dev/zero | timeout 20 "$binary" --taxsim >"$work/out" 2>"$work/err"
status=$? out=$(cat "$work/out") err=$(cat "$work/err")
expect "long header" 1 "" "fiscalio: standard input: line 1 is longer than 1048576 bytes; no header read"

# Each failure to read with its own reason.
timeout 20 "$binary" --taxsim "$work" >"$work/out" 2>"$work/err" </dev/null
status=$? out=$(cat "$work/out") err=$(cat "$work/err")
expect "a folder" 1 "" "fiscalio: cannot read $work: Is a directory"
timeout 20 "$binary" --taxsim <&- >"$work/out" 2>"$work/err"
status=$? out=$(cat "$work/out") err=$(cat "$work/err")
expect "closed input" 1 "" "fiscalio: cannot read standard input: Bad file descriptor"
timeout 20 "$binary" --taxsim </dev/null >"$work/out" 2>"$work/err"
status=$? out=$(cat "$work/out") err=$(cat "$work/err")
expect "empty input" 1 "" "fiscalio: standard input: no header line naming the columns"

# Output that cannot be written: said, with status 1; a reader that has
# gone ends the run quietly and at once, SIGPIPE ignored or not.
printf 'taxsimid,year\n1,1993\n' >"$work/rows.csv"
timeout 20 "$binary" --taxsim "$work/rows.csv" >/dev/full 2>"$work/err"
status=$? out="" err=$(cat "$work/err")
expect "full disk" 1 "" "fiscalio: cannot write the output: No space left on device"
timeout 60 bash -c '{ echo taxsimid,year; yes 1,1993; } | (trap "" PIPE; exec "$0" --taxsim 2>"$1") | head -n 2 >/dev/null' \
    "$binary" "$work/err"
status=$?
[ "$status" = 0 ] || fail "a closed pipe with SIGPIPE ignored: the input is read on (status $status)"
[ -s "$work/err" ] && fail "a closed pipe: $(cat "$work/err")"

# The other commands: a file that cannot be opened says why; control
# characters in a name are escaped; --format may come before the files.
bad=$(printf '%s/bad\nname.dat' "$work")
timeout 20 "$binary" --summary "$bad" >"$work/out" 2>"$work/err" </dev/null
status=$? out=$(cat "$work/out") err=$(cat "$work/err")
expect "control characters" 1 "" "fiscalio: Error opening: $work/bad\\x0aname.dat: No such file or directory"
timeout 20 "$binary" --compare --format json "$work/OLD.DAT" "$work/NEW.DAT" >"$work/out" 2>"$work/err" </dev/null
status=$?
[ "$status" = 1 ] && grep -qF "Error opening: $work/OLD.DAT: No such file or directory" "$work/err" ||
    fail "--compare --format json OLD NEW: $status $(cat "$work/err")"

# The launcher beside a fiscalio-batch that cannot be run.
mkdir "$work/alone" && cp "$binary" "$work/alone/fiscalio" && : >"$work/alone/fiscalio-batch"
chmod 644 "$work/alone/fiscalio-batch"
"$work/alone/fiscalio" --taxsim </dev/null >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 1 ] && grep -qF "$work/alone/fiscalio-batch is there but not executable" "$work/err" ||
    fail "a fiscalio-batch that cannot run: $status $(cat "$work/err")"

[ "$failures" = 0 ] && echo "batch input: all checks passed"
exit $((failures > 0))
