#!/usr/bin/env bash
# Starts the built program in a real terminal (tmux, 80x25), checks the
# banner, the welcome and notes screens and the menu, leaves with X and
# checks the exit status and that the terminal was given back.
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
tm send-keys -t fiscalio X
wait_for "shell is back"

status=$(cat "$status_file")
if [ "$status" != "0" ]; then echo "exit status $status, expected 0"; exit 1; fi
# The program's screen is gone: ncurses left the alternate screen.
if tm capture-pane -p -t fiscalio | grep -qF "Enter a letter from the menu"; then
    echo "the terminal was not restored"; exit 1
fi
echo "end-to-end: banner, menu and clean exit"
