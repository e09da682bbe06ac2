# SPDX-License-Identifier: GPL-3.0-or-later
# Dialogs of a fixed size (About, the exit question) ask the window manager
# for a title and a close box only, and it lets them be neither resized nor
# maximized.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound --wm

# The window of the process named exactly so.
window_named() { xdotool search --all --onlyvisible --pid $E2E_APP_PID --name "^$1\$" 2>/dev/null | head -n1; }
# Fails when the window asks for minimize or maximize boxes, or the window
# manager lets it be maximized or resized.
check_fixed() {
    local win actions decorations
    e2e_wait 10 window_named "$1" || e2e_fail "no \"$1\" window"
    win=$(window_named "$1")
    e2e_wait 5 eval 'xprop -id "$win" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE' ||
        e2e_fail "\"$1\" cannot be closed"
    actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
    for a in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
        grep -q "_NET_WM_ACTION_$a\b" <<<"$actions" && e2e_fail "\"$1\" offers $a: $actions"
    done
    # Motif decorations: 0x20 is the minimize box, 0x40 the maximize box, 0x1 all of them.
    decorations=$(xprop -id "$win" _MOTIF_WM_HINTS | awk -F'[=,]' '{print $4}')
    (( (decorations & 0x61) == 0 )) || e2e_fail "\"$1\" asks for decorations $decorations"
    xdotool windowfocus --sync "$win"
    xdotool key Escape
    e2e_wait 10 eval '! window_named "$1" | grep -q .' || e2e_fail "Escape did not close \"$1\""
}

e2e_run_orvane
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
win=$(e2e_orvane_windows $E2E_APP_PID)
# The main window can be resized and maximized.
e2e_wait 5 eval 'xprop -id "$win" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE_HORZ' ||
    e2e_fail "the main window cannot be maximized"

xdotool windowfocus --sync "$win"
xdotool key alt+h
sleep 0.3
xdotool key a
check_fixed "About Orvane"

xdotool windowfocus --sync "$win"
xdotool key alt+f
sleep 0.3
xdotool key x
check_fixed "Exit"
echo PASS
