#!/usr/bin/env bash
# Starts the built program in a real terminal (tmux, 80x25), checks the
# banner, the welcome and notes screens and the menu, answers the first
# questions of menu F and leaves them with Esc, then leaves with X, saving
# the changed data in the save offer, and checks the exit status, the data
# file and that the terminal was given back.
set -u
binary=$(realpath "$1")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work=$(mktemp -d)
socket="$work/tmux.sock"
status_file="$work/status"
trap 'tmux -S "$socket" kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT

tm() { tmux -S "$socket" "$@"; }

# Waits until the pane shows the text; fails after ten seconds.
wait_for() {
    for _ in $(seq 100); do
        if tm capture-pane -p -t fiscalio | grep -qF -- "$1"; then return 0; fi
        sleep 0.1
    done
    echo "never saw: $1"
    tm capture-pane -p -t fiscalio
    exit 1
}

tm -f /dev/null new-session -d -s fiscalio -x 80 -y 25 \
    "cd '$work' && env FSCOWD='$work' XDG_CONFIG_HOME='$work/config' TERM=xterm-256color '$binary'; echo \$? > '$status_file'; tput smso; printf 'shell is back'; tput rmso; sleep 30"

wait_for "Fiscalio (tm) v1.06"
wait_for "Welcome to Fiscalio the easiest and fastest tax calculator/planner."
tm send-keys -t fiscalio Enter
wait_for "NOTES:"
tm send-keys -t fiscalio Enter
wait_for "Enter a letter from the menu >"
wait_for "X - Exit program"

# Menu F: unmarried, not widowed, no household kept up: single.
tm send-keys -t fiscalio F
wait_for "Married?"
tm send-keys -t fiscalio n
wait_for "Widow(er)?"
tm send-keys -t fiscalio n
wait_for "Did you pay more than half the cost of maintaining your home"
tm send-keys -t fiscalio n
wait_for "main home for your dependent father or mother"
tm send-keys -t fiscalio n
wait_for "SINGLE - check BOX 1"
tm send-keys -t fiscalio Enter
# The income interview: one job, then Esc straight back to the menu.
wait_for "JOB NUMBER 1:"
tm send-keys -t fiscalio -l 30000
tm send-keys -t fiscalio Enter
wait_for "JOB NUMBER 2:"
tm send-keys -t fiscalio Escape
wait_for "Enter a letter from the menu >"

# X: the data changed, so the save is offered (yes by default) with the
# working directory and the file name.
tm send-keys -t fiscalio X
wait_for "Save current data to file?"
tm send-keys -t fiscalio Enter
wait_for "Current name: FISCALIO.DAT"
tm send-keys -t fiscalio Enter
wait_for "shell is back"

status=$(cat "$status_file")
if [ "$status" != "0" ]; then echo "exit status $status, expected 0"; exit 1; fi
size=$(stat -c %s "$work/FISCALIO.DAT" 2>/dev/null || echo none)
if [ "$size" != "3262" ]; then echo "data file size $size, expected 3262"; exit 1; fi
# The program's screen is gone: ncurses left the alternate screen.
if tm capture-pane -p -t fiscalio | grep -qF "Enter a letter from the menu"; then
    echo "the terminal was not restored"; exit 1
fi
echo "end-to-end: banner, menu, menu F with Esc, save offer and clean exit"
