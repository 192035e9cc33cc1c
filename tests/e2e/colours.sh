#!/usr/bin/env bash
# Starts the built program in real terminals (tmux, 80x25) of 256 colours
# and of 8 colours with 64 colour pairs (xterm, screen, the Linux
# console), and checks the look on each: the white-on-red banner, then the
# menu in light grey on blue with its titles bright. With NO_COLOR set
# the menu has no colour.
set -u
binary=$(realpath "$1")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work=$(mktemp -d)
socket="$work/tmux.sock"
trap 'tmux -S "$socket" kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
tm() { tmux -S "$socket" "$@"; }

# name, TERM, NO_COLOR
sessions=("c256 xterm-256color" "xterm xterm" "screen screen" "linux linux" "plain xterm-256color 1")
for entry in "${sessions[@]}"; do
    set -- $entry
    mkdir -p "$work/$1"
    tm -f /dev/null new-session -d -s "$1" -x 80 -y 25 \
        "cd '$work/$1' && env FSCOWD='$work/$1' XDG_CONFIG_HOME='$work/$1/config' TERM=$2 NO_COLOR=${3:-} '$binary'; sleep 30"
done

# The pane of a session, with its colours as SGR codes.
pane() { tm capture-pane -e -p -t "$1"; }

# Waits until the session shows the text; fails after ten seconds.
wait_for() {
    for _ in $(seq 100); do
        if pane "$1" | grep -qF -- "$2"; then return 0; fi
        sleep 0.1
    done
    echo "$1: never saw: $2"
    pane "$1" | cat -v
    exit 1
}

# The colours in force where a text first shows: "foreground background
# bold" as SGR numbers (39 and 49 the terminal's own), following every
# SGR code tmux writes from the top of the pane to the text.
colours_at() {
    pane "$1" | awk -v text="$2" '
        { page = page $0 "\n" }
        END {
            at = index(page, text)
            if (at == 0) { print "missing"; exit }
            page = substr(page, 1, at - 1)
            fg = 39; bg = 49; bold = 0
            while (match(page, /\033\[[0-9;]*m/)) {
                n = split(substr(page, RSTART + 2, RLENGTH - 3), codes, ";")
                if (n == 0) { n = 1; codes[1] = 0 }
                for (i = 1; i <= n; i++) {
                    c = codes[i] + 0
                    if (c == 0) { fg = 39; bg = 49; bold = 0 }
                    else if (c == 1) bold = 1
                    else if (c == 22) bold = 0
                    else if ((c >= 30 && c <= 37) || c == 39 || (c >= 90 && c <= 97)) fg = c
                    else if ((c >= 40 && c <= 47) || c == 49) bg = c
                }
                page = substr(page, RSTART + RLENGTH)
            }
            print fg, bg, bold
        }'
}

failed=0
expect_colours() {  # session, text, what, expected "fg bg bold"
    local found
    found=$(colours_at "$1" "$2")
    if [ "$found" != "$4" ]; then
        echo "$1: $3: \"$2\" shows in \"$found\", expected \"$4\""
        failed=1
    fi
}

for entry in "${sessions[@]}"; do
    set -- $entry
    wait_for "$1" "Fiscalio (tm) v1.06"
    if [ -z "${3:-}" ]; then
        expect_colours "$1" " Fiscalio (tm) v1.06" "the banner is white on red" "$([ "$1" = c256 ] && echo "97 41 0" || echo "37 41 1")"
    fi
done
for entry in "${sessions[@]}"; do
    set -- $entry
    wait_for "$1" "Welcome to Fiscalio"
    tm send-keys -t "$1" Enter
    wait_for "$1" "NOTES:"
    tm send-keys -t "$1" Enter
    wait_for "$1" "Enter a letter from the menu >"
done

expect_colours c256 "Fiscalio (tm) MENU" "the title is bright white on blue" "97 44 0"
expect_colours c256 "Enter a letter from the menu >" "the prompt is light grey on blue" "37 44 0"
for session in xterm screen linux; do
    expect_colours "$session" "Fiscalio (tm) MENU" "the title is bold white on blue" "37 44 1"
    expect_colours "$session" "Enter a letter from the menu >" "the prompt is light grey on blue" "37 44 0"
done
if pane plain | grep -q $'\e\\[4[0-7]m'; then
    echo "plain: colours with NO_COLOR set"
    failed=1
fi
[ "$failed" = 0 ] || exit 1
echo "colours: the banner and the menu in colour on 256- and 8-colour terminals, none with NO_COLOR"
