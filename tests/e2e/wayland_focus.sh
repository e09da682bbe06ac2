# SPDX-License-Identifier: GPL-3.0-or-later
# In the Wayland session (wayland_support.bash), the keyboard goes where
# the user is: with a dialog open over the main window, a second start
# (launched with an activation token, as a launcher starts it), the "Show"
# of an alarm's notification and an alarm's own alert bring the program
# forward with the focus in the dialog, and the keys typed then land in its
# fields (read back from the data file and the settings). The main window
# is never mapped again: it keeps its tile beside another program's window
# and sway's id for it. Screenshots at scale 1 and 2 go to docs/. Without a
# notification area, closing the window asks whether to exit.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/wayland_support.bash"
wayland_prepare "${1:-}"

cat >"$T/session.sh" <<'SESSION'
T=$1
source "$T/wayland_support.bash"
wayland_session_start

mkdir -p "$XDG_CONFIG_HOME/Quillmar"
alert_make_wav "$T/tone.wav" 2
cat >"$XDG_CONFIG_HOME/Quillmar/Orvane.ini" <<INI
[Settings]
StartMinimized=0
CycleSound=0
AutoMinimize=0
DefRemindAmt=5

[Sounds]
Alarm=$T/tone.wav
INI
start=$(date +%s)
DUE1=$((start + 45)) DUE2=$((start + 75))
alert_write_data "$T/alarms.ovd" "$DUE1:Tea is ready" "$DUE2:Call home"
listing() { QT_QPA_PLATFORM=offscreen "$T/orvane" --list "$T/alarms.ovd" 2>&1; }
setting() { sed -n "s/^$1=//p" "$XDG_CONFIG_HOME/Quillmar/Orvane.ini"; }
# The main window's place and sway's id of it, as main_rect gives them.
tile() { main_rect; }

"$T/orvane" "$T/alarms.ovd" >"$T/orvane.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for 15 main_shown || fail "the main window did not show: $(windows)"
# Another program's window beside it: two tiles.
foot sleep 3600 >"$T/foot.log" 2>&1 &
PIDS+=($!)
foot_focused() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("app_id") == "foot" and n.get("focused"):
        sys.exit(0)
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))
sys.exit(1)'; }
wait_for 10 foot_focused || fail "foot did not start: $(tail -n 3 "$T/foot.log")"
sleep 0.5
TILE=$(tile) || fail "no rectangle of the main window"
echo "main window tile (x y width height id): $TILE"
to_foot() { swaymsg '[app_id="foot"] focus' >/dev/null; wait_for 5 foot_focused || fail "foot took no focus"; }
to_main() { swaymsg "[pid=$APP title=\" - Orvane\$\"] focus" >/dev/null; wait_for 5 main_focused || fail "the main window took no focus: $(windows)"; }
same_tile() { [[ "$(tile)" == "$TILE" ]] || fail "$1: the main window moved or was mapped again: $(tile), was $TILE"; }

# --- a second start while a half-filled New Alarm is open -------------------
to_main
wtype -M ctrl n -m ctrl
wait_for 5 focused_is "New Alarm" || fail "Ctrl+N opened no New Alarm: $(windows)"
wtype -M alt s -m alt # to the description
sleep 0.3
wtype "Half"
to_foot
with_activation_token "$T/orvane" >"$T/second.log" 2>&1 || fail "the second start failed: $(cat "$T/second.log")"
wait_for 10 focused_is "New Alarm" || fail "a second start did not give the focus to the open editor: $(windows)"
same_tile "a second start"
# Where sway only marks a window urgent (its default), the editor is marked
# and nothing is mapped again.
urgent_is() {
    swaymsg -t get_tree | python3 -c '
import json, sys
pid, name = int(sys.argv[1]), sys.argv[2]
def walk(n):
    if n.get("pid") == pid and n.get("name") == name and n.get("urgent"):
        sys.exit(0)
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))
sys.exit(1)' "$APP" "$1"
}
swaymsg focus_on_window_activation urgent >/dev/null
to_foot
with_activation_token "$T/orvane" >>"$T/second.log" 2>&1 || fail "the second start failed: $(cat "$T/second.log")"
wait_for 10 urgent_is "New Alarm" || fail "a second start did not mark the editor urgent where sway does only that: $(windows)"
same_tile "a second start marked urgent"
swaymsg focus_on_window_activation smart >/dev/null
swaymsg "[pid=$APP title=\"^New Alarm\$\"] focus" >/dev/null
wait_for 5 focused_is "New Alarm" || fail "the editor took no focus: $(windows)"
wtype " done"
sleep 0.3
wtype -M alt d -m alt # to the date field, where Return is OK
sleep 0.3
wtype -k Return
wait_for 5 sh -c '! swaymsg -t get_tree | grep -q "\"name\": \"New Alarm\""' || fail "Return did not close the editor"
wait_for 5 sh -c "QT_QPA_PLATFORM=offscreen '$T/orvane' --list '$T/alarms.ovd' 2>&1 | grep -q ' Half done\$'" \
    || fail "the keys typed after the second start did not reach the editor: $(listing)"
echo "a second start: the focus went to the open editor; typed text saved"

# --- an alarm while the Options are open: its notification's Show -----------
(($(date +%s) < DUE1 - 8)) || fail "too late for the Options check (the first alarm is due)"
to_main
wtype -M ctrl o -m ctrl
wait_for 5 focused_is Options || fail "Ctrl+O opened no Options: $(windows)"
grim "$T/shots/wayland-options-scale1.png" || fail "no screenshot"
to_foot
noticed() { makoctl list | grep -q 'Tea is ready'; }
wait_for $((DUE1 + 15 - $(date +%s))) noticed || fail "mako shows no notification of the alarm: $(makoctl list)"
focused_is Options && fail "the Options took the focus by themselves"
id=$(makoctl list | python3 -c '
import json, sys
for n in json.load(sys.stdin)["data"][0]:
    if "Tea is ready" in n["body"]["data"]:
        print(n["id"]["data"])')
makoctl invoke -n "$id" default || fail "mako could not invoke the notification's Show"
wait_for 10 focused_is Options || fail "Show did not give the focus to the open Options: $(windows)"
same_tile "the notification's Show"
wtype -M alt r -m alt # "Remind me again in"
sleep 0.3
wtype -M ctrl a -m ctrl
wtype 42
wtype -k Return
wait_for 5 sh -c '[ "$(sed -n "s/^DefRemindAmt=//p" "$XDG_CONFIG_HOME/Quillmar/Orvane.ini")" = 42 ]' \
    || fail "the keys typed after Show did not reach the Options: DefRemindAmt=$(setting DefRemindAmt)"
echo "the notification's Show: the focus went to the open Options; typed amount stored"
# The alert came once the Options closed.
wait_for 10 alert_focused || fail "no focused alert after the Options closed: $(windows)"
same_tile "the alert"
sleep 1 # an alert takes no keys in its first second
wtype -k Escape
wait_for 10 sh -c '! swaymsg -t get_tree | grep -q "\"name\": \"Alarm\""' || fail "Escape did not dismiss the alert"

# --- an alarm's alert over the open New Alarm editor ---------------------------
(($(date +%s) < DUE2 - 5)) || fail "too late for the editor check (the second alarm is due)"
to_main
wtype -M ctrl n -m ctrl
wait_for 5 focused_is "New Alarm" || fail "Ctrl+N opened no New Alarm: $(windows)"
wtype -M alt s -m alt
sleep 0.3
wtype "Over"
wait_for $((DUE2 + 15 - $(date +%s))) alert_focused || fail "no focused alert over the editor: $(windows)"
same_tile "the alert over the editor"
sleep 1
wtype -k Escape
wait_for 10 sh -c '! swaymsg -t get_tree | grep -q "\"name\": \"Alarm\""' || fail "Escape did not dismiss the alert"
wait_for 5 focused_is "New Alarm" || fail "the focus did not go back to the editor after the alert: $(windows)"
wtype " the alert"
sleep 0.3
wtype -M alt d -m alt
sleep 0.3
wtype -k Return
wait_for 5 sh -c "QT_QPA_PLATFORM=offscreen '$T/orvane' --list '$T/alarms.ovd' 2>&1 | grep -q ' Over the alert\$'" \
    || fail "the keys typed after the alert did not reach the editor: $(listing)"
same_tile "the end"
echo "an alert over the editor: the focus came back to the editor; typed text saved"
kill -TERM "$APP"
wait_for 10 sh -c "! kill -0 $APP" || fail "the program did not end on SIGTERM"

# --- scale 2: the New Alarm editor with its recurrence area on the output ---------
QT_SCALE_FACTOR=2 "$T/orvane" "$T/alarms.ovd" >>"$T/orvane.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for 15 main_shown || fail "the main window did not show at scale 2: $(windows)"
to_main
wtype -M ctrl n -m ctrl
wait_for 5 focused_is "New Alarm" || fail "Ctrl+N opened no New Alarm at scale 2: $(windows)"
editor_rect() {
    swaymsg -t get_tree | python3 -c '
import json, sys
pid = int(sys.argv[1])
def walk(n):
    if n.get("pid") == pid and n.get("name") == "New Alarm":
        r = n["rect"]
        print(r["x"], r["y"], r["width"], r["height"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$APP"
}
tall() { read -r _ _ _ h < <(editor_rect); ((h > 600)); }
short() { read -r _ _ _ h < <(editor_rect); ((h > 0 && h < 600)); }
wait_for 5 short || fail "the editor did not open without its recurrence area at scale 2: $(editor_rect)"
wtype -M alt r -m alt
wait_for 5 tall || fail "the recurrence area did not open at scale 2: $(editor_rect)"
sleep 0.5
read -r x y w h < <(editor_rect)
echo "New Alarm with its recurrence area at scale 2: ${w}x${h} at $x,$y"
((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024)) || fail "the editor runs off the output: ${w}x${h} at $x,$y"
grim "$T/shots/wayland-new-alarm-scale2.png" || fail "no screenshot"
wtype -k Escape
kill -TERM "$APP"
wait_for 10 sh -c "! kill -0 $APP" || fail "the program did not end on SIGTERM"

# --- no notification area: the close box asks whether to exit -------------------
# waybar (the tray host) goes; sway stays.
kill "$WAYBAR"
wait_for 10 sh -c '! busctl --user status org.kde.StatusNotifierWatcher >/dev/null 2>&1' || fail "waybar's tray stayed"
"$T/orvane" "$T/alarms.ovd" >>"$T/orvane.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for 15 main_shown || fail "the main window did not show without a tray: $(windows)"
sleep 1
grim "$T/shots/wayland-no-tray.png" || fail "no screenshot"
swaymsg "[pid=$APP] kill" >/dev/null
wait_for 10 box_focused || fail "the close box asked nothing without a tray: $(windows)"
wtype -k Return # No is the default
wait_for 10 sh -c '! swaymsg -t get_tree | grep -q "\"name\": \"Exit\""' || fail "the question did not close"
sleep 0.5
alive && main_shown || fail "No did not keep the window: $(windows)"
swaymsg "[pid=$APP] kill" >/dev/null
wait_for 10 box_focused || fail "the close box asked nothing the second time: $(windows)"
wtype y
wait_for 10 sh -c "! kill -0 $APP" || fail "Yes did not end the program"
echo "session checks done"
SESSION

wayland_finish wayland-options-scale1.png wayland-new-alarm-scale2.png wayland-no-tray.png
