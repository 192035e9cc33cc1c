#!/usr/bin/env bash
# The real terminal on every way out and in every window: the built
# program runs in tmux (a private server) and is ended by Ctrl-\, by a
# hang-up, by a fault and by its window being closed, each time with an
# unsaved return. Wherever the terminal stays it must be given back (echo,
# line editing, flow control, the shell's screen), and the return must be
# kept in FISCALIO.SAV, which the next start offers to restore. Then an 80x24 window,
# a smaller one, Ctrl-S, one key per key press, a file size limit that
# fails a save, and TERM=dumb.
set -u
shopt -s extglob
binary=$(realpath "$1")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

top=$(mktemp -d)
socket="$top/tmux.sock"
trap 'tmux -S "$socket" kill-server >/dev/null 2>&1; rm -rf "$top"' EXIT

tm() { tmux -S "$socket" "$@"; }
fail() {
    echo "FAILED ($case): $*"
    tm capture-pane -p -t "$case" 2>/dev/null
    exit 1
}

# Starts the program in a new window of the given size, in its own data
# folder, named after the case (never one of tmux's words for a target,
# such as left or next). When it ends, the pane records its exit status
# and the terminal modes it was given back, then shows a marker (the shell
# outlives a Ctrl-C of its own through the trap; the program starts with
# the signal at its default all the same).
start() {  # case columns rows [TERM]
    case=$1
    work="$top/$case"
    mkdir -p "$work"
    tm -f /dev/null new-session -d -s "$case" -x "$2" -y "$3" \
        "cd '$work' && ulimit -c 0 ${limit:+-f $limit}; trap : INT; env ${locale:+LC_ALL=$locale} FSCOWD='$work' XDG_CONFIG_HOME='$work/config' XDG_STATE_HOME='$work/state' TERM=${4:-xterm-256color} '$binary' 2>'$work/stderr'; echo \$? > '$work/status'; stty -a > '$work/modes'; printf 'shell is back'; sleep 60"
}

# Waits until the pane shows the text; fails after ten seconds.
wait_for() {
    for _ in $(seq 100); do
        if tm capture-pane -p -t "$case" | grep -qF -- "$1"; then return 0; fi
        sleep 0.1
    done
    fail "never saw: $1"
}

keys() { tm send-keys -t "$case" "$@"; }

# Makes a started session the current one.
use() { case=$1; work="$top/$1"; }

# The program's pid: the one child of the pane's shell.
program_pid() { ps -o pid= --ppid "$(tm display -p -t "$case" '#{pane_pid}')" | tr -d ' '; }

# From the start to the menu, then one answer of menu F: an unsaved change.
answer_one_question() {
    wait_for "Welcome to Fiscalio"
    keys Enter
    wait_for "NOTES:"
    keys Enter
    wait_for "Enter a letter from the menu >"
    keys F
    wait_for "Married?"
    keys n
    wait_for "Widow(er)?"
}

# The program has ended with the status, and the terminal is as before.
expect_given_back() {  # status, or a pattern of statuses
    wait_for "shell is back"
    [[ "$(cat "$work/status")" == $1 ]] || fail "exit status $(cat "$work/status"), expected $1"
    for mode in echo icanon isig ixon; do
        grep -qE "(^| )$mode( |$)" "$work/modes" || fail "terminal mode $mode not restored: $(cat "$work/modes")"
    done
    [ "$(tm display -p -t "$case" '#{alternate_on}')" = "0" ] || fail "still on the program's screen"
    [ "$(tm display -p -t "$case" '#{cursor_flag}')" = "1" ] || fail "cursor left hidden"
}

expect_kept() {
    [ "$(stat -c %s "$work/FISCALIO.SAV" 2>/dev/null)" = "3262" ] || fail "no FISCALIO.SAV of one return"
    [ ! -e "$work/FISCALIO.DAT" ] || fail "the data file was written"
}

# Every session starts at once, so that their three-second banners pass
# together. The kept copy is looked for after the notes, so the session
# that is offered one can start before the copy is there.
start quit 80 25
start hangup 80 25
start power 80 25
start realtime 80 25
start fault 80 25
start closed 80 25
start again 80 25
start short 80 24
limit=2 start limited 80 25
start arrow 80 25
start alt 80 25
start named 80 25
start unnamed 80 25
utf8=$(locale -a 2>/dev/null | grep -qiE '^c\.utf-?8$' && echo yes)
[ -z "$utf8" ] || locale=C.UTF-8 start utf8 80 25
start dumb 80 25 dumb

# Ctrl-\ (SIGQUIT): the terminal first, then the copy, then the usual status.
use quit
answer_one_question
keys 'C-\'
expect_given_back 131
expect_kept
grep -qF "the unsaved return was kept in $work/FISCALIO.SAV" "$work/stderr" || fail "no word of the copy"

# A hang-up sent while the terminal stays: the same.
use hangup
answer_one_question
kill -HUP "$(program_pid)"
expect_given_back 129
expect_kept

# Any other signal that ends a program, sent by another one (a power
# failure notice, a real-time signal): the same, with its own status.
use power
answer_one_question
kill -PWR "$(program_pid)"
expect_given_back $((128 + $(kill -l PWR)))
expect_kept
use realtime
answer_one_question
kill -s RTMIN+3 "$(program_pid)"
expect_given_back $((128 + $(kill -l RTMIN+3)))
expect_kept

# A fault: the terminal is given back before the default action (or,
# in a sanitized build, the sanitizer's report and status 1).
use fault
answer_one_question
kill -SEGV "$(program_pid)"
expect_given_back "@(139|1)"

# The window closed: the terminal goes with it, the return stays.
use closed
answer_one_question
tm kill-session -t closed
for _ in $(seq 50); do [ -e "$top/closed/FISCALIO.SAV" ] && break; sleep 0.1; done
expect_kept

# The next start in that folder offers it before the menu; R restores
# it, unsaved; S saves it, and only then is the kept copy removed. (The
# copy moves with the mark that makes it a kept return, not a mere file
# of the name.)
cp --preserve=mode,xattr "$top/closed/FISCALIO.SAV" "$top/again/"
use again
wait_for "Welcome to Fiscalio"
keys Enter
wait_for "NOTES:"
keys Enter
wait_for "UNSAVED RETURN KEPT"
wait_for "FISCALIO.SAV: R = Restore it"
keys r
wait_for "Enter a letter from the menu >"
[ -e "$work/FISCALIO.SAV" ] || fail "the kept copy went before the save"
keys S
wait_for "Save current data to file?"
keys Enter
wait_for "New name:"
keys Enter
wait_for "Enter a letter from the menu >"
[ "$(stat -c %s "$work/FISCALIO.DAT" 2>/dev/null)" = "3262" ] || fail "the restored return was not saved"
[ ! -e "$work/FISCALIO.SAV" ] || fail "the kept copy stayed after the save"
keys X
expect_given_back 0

# 80x24: the 25-row screen scrolled so that the cursor's row shows.
use short
wait_for "Welcome to Fiscalio"
keys Enter
wait_for "NOTES:"
keys Enter
wait_for "Enter a letter from the menu >"
[ "$(tm capture-pane -p -t short | head -1)" = "                Fiscalio (tm) MENU 1993 Tax Year" ] ||
    fail "the menu's blank top row is not the one left out"
# The prompt is on row 19 of 25, so on line 18 of 24 (cursor_y counts from 0).
[ "$(tm display -p -t short '#{cursor_y} #{cursor_x}')" = "17 44" ] || fail "cursor not at the menu prompt"
keys F
wait_for "Married?"
keys Escape
wait_for "Enter a letter from the menu >"

# Smaller: the notice wrapped to the width; Esc still leaves the question.
keys F
wait_for "Married?"
tm resize-window -t short -x 50 -y 12
wait_for "at least 80 columns"
tm capture-pane -p -t short | awk 'length($0) > 50 { exit 1 }' || fail "notice wider than the window"
keys Escape
tm resize-window -t short -x 80 -y 24
wait_for "Enter a letter from the menu >"
# Ctrl-S does not freeze the screen: it is a key like any other.
keys F
wait_for "Married?"
keys C-s
wait_for "***Input Error.. Enter required character.."
keys n
wait_for "Widow(er)?"
keys Escape
wait_for "Enter a letter from the menu >"
keys X
wait_for "Save current data to file?"
keys Escape
wait_for "Enter a letter from the menu >"
keys C-c
expect_given_back 130
expect_kept

# A file size limit below one return: the save fails with an error on
# the screen instead of killing the program, and so does the copy.
use limited
answer_one_question
keys Escape
wait_for "Enter a letter from the menu >"
keys S
wait_for "Save current data to file?"
keys Enter
wait_for "New name:"
keys Enter
wait_for "Try a new filename?"
keys n
wait_for "Enter a letter from the menu >"
keys C-c
expect_given_back 130
grep -qF "could not be kept in $work/FISCALIO.SAV: File too large" "$work/stderr" || fail "copy failure: $(cat "$work/stderr")"

# One key press is one key: Left arrow, Alt-x, Ctrl-Alt-Left, a key whose
# sequence the terminal description lacks, and a character typed as
# several bytes, each pass the welcome screen alone (as several keys they
# passed the notes too, or ran a menu item). Every session gets its key
# first, so that one wait gives the extra keys time to show in all.
one_key_cases=(arrow alt named unnamed)
send_one_key() {  # case, tmux key arguments
    use "$1"
    shift
    wait_for "Welcome to Fiscalio"
    keys "$@"
}
send_one_key arrow Left
send_one_key alt M-x
send_one_key named -l $'\e[1;7D'
send_one_key unnamed -l $'\e[99~'
[ -z "$utf8" ] || { send_one_key utf8 -l "é"; one_key_cases+=(utf8); }
for one in "${one_key_cases[@]}"; do use "$one"; wait_for "NOTES:"; done
sleep 0.5
for one in "${one_key_cases[@]}"; do
    use "$one"
    tm capture-pane -p -t "$case" | grep -qF "NOTES:" || fail "more than one key"
    keys Enter
    wait_for "Enter a letter from the menu >"
    keys X
    expect_given_back 0
done

# A terminal that cannot place the cursor is refused in one line.
use dumb
wait_for "shell is back"
[ "$(cat "$work/status")" = "1" ] || fail "TERM=dumb ended with $(cat "$work/status"), expected 1"
[ "$(wc -l < "$work/stderr")" = "1" ] || fail "not one line: $(cat "$work/stderr")"
grep -qF "cannot position the cursor" "$work/stderr" || fail "no reason given: $(cat "$work/stderr")"

echo "end-to-end: terminal given back on Ctrl-\\, hang-up, SIGPWR, a real-time signal, a fault and Ctrl-C with FISCALIO.SAV kept and offered; 80x24 and smaller windows; Ctrl-S; one key per key press; a file size limit; TERM=dumb"
