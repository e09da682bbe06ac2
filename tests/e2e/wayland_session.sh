# SPDX-License-Identifier: GPL-3.0-or-later
# Orvane in a Wayland session, with QT_QPA_PLATFORM unset: sway run headless
# as the compositor, waybar as the tray host, mako for notifications and
# PulseAudio on a null sink. The window shows, the icon docks in waybar, an
# alarm goes off on time with its sound and the alert dialog focused, a
# second start brings forward the window as it is (with its activation
# token, or one the program asks for), the tray menu is the one waybar
# shows, and Exit ends the program.
# The CAP / NUM / SCRL panes are hidden (nothing tells the lock state here);
# an alarm over another program's fullscreen window reaches the user through
# its notification; the stored window size comes back, the position is left
# to sway. Screenshots go to docs/. Without sway and its companions it
# fails.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/wayland_support.bash"
wayland_prepare "${1:-}"

cat >"$T/session.sh" <<'SESSION'
T=$1
source "$T/wayland_support.bash"
wayland_session_start

mkdir -p "$XDG_CONFIG_HOME/Quillmar"
alert_make_wav "$T/tone.wav" 6
cat >"$XDG_CONFIG_HOME/Quillmar/Orvane.ini" <<INI
[Settings]
StartMinimized=0
CycleSound=0
AutoMinimize=0

[Sounds]
Alarm=$T/tone.wav
INI
due=$(($(date +%s) + 10))
alert_write_data "$T/alarms.ovd" "$due:Wayland check"

# Start: the window and the icon in waybar.
"$T/orvane" "$T/alarms.ovd" >"$T/orvane.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for 15 main_shown || fail "the main window did not show: $(windows)"
[[ "$(tr '\0' '\n' <"/proc/$APP/environ" | grep -c '^QT_QPA_PLATFORM=')" == 0 ]] || fail "QT_QPA_PLATFORM is set"
# The registered item whose bus connection is the program's: "service/path".
our_item() {
    local item
    for item in $(watcher RegisteredStatusNotifierItems | grep -o '"[^"]*"' | tr -d '"'); do
        local pid
        pid=$(busctl --user call org.freedesktop.DBus / org.freedesktop.DBus GetConnectionUnixProcessID s "${item%%/*}" | awk '{print $2}')
        [[ "$pid" == "$APP" ]] && { echo "$item"; return 0; }
    done
    return 1
}
docked() { our_item >/dev/null; }
wait_for 10 docked || fail "the icon did not dock in waybar: $(watcher RegisteredStatusNotifierItems)"
sleep 1
grim "$T/shots/wayland-main-window.png" || fail "no screenshot"
# Nothing reads the lock keys here: the right end of the status bar, where
# the CAP, NUM and SCRL panes would be, is bare (one colour, or two).
read -r mx my mw mh _ < <(main_rect) || fail "no rectangle of the main window"
colours=$(convert "$T/shots/wayland-main-window.png" -crop "150x16+$((mx + mw - 170))+$((my + mh - 20))" +repage \
    -format %k info:)
((colours <= 2)) || fail "the lock-key panes show a guess ($colours colours where they would be)"

# The alarm: on time, with its sound, the dialog focused. sway's own focus
# event is what tells when, so the delay measured is the program's.
python3 - "$SWAYSOCK" "$due" "$APP" >"$T/alert-delay.log" 2>&1 <<'PY' &
import json, socket, struct, sys, time
path, due, pid = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
s = socket.socket(socket.AF_UNIX)
s.connect(path)
s.settimeout(max(due + 20 - time.time(), 1))
payload = b'["window"]'
s.sendall(b"i3-ipc" + struct.pack("=II", len(payload), 2) + payload)
buf = b""
def read(n):
    global buf
    while len(buf) < n:
        chunk = s.recv(65536)
        if not chunk:
            sys.exit(1)
        buf += chunk
    out, buf = buf[:n], buf[n:]
    return out
while True:
    length, kind = struct.unpack("=II", read(14)[6:])
    event = json.loads(read(length))
    c = event.get("container") or {}
    if kind & 0x80000000 and event.get("change") in ("focus", "title") and c.get("focused") \
            and c.get("pid") == pid and c.get("name") == "Alarm":
        print("%.3f" % (time.time() - due))
        break
PY
listener=$!
wait $listener || fail "no alert dialog took the focus within 20 s of the due moment: $(tail -n 1 "$T/alert-delay.log") $(windows)"
delay=$(cat "$T/alert-delay.log")
alert_focused || fail "the alert dialog is not the focused window: $(windows)"
echo "alert dialog focused $delay s after the due moment"
python3 -c "import sys; sys.exit(0 if -0.2 <= float(sys.argv[1]) <= 1.0 else 1)" "$delay" \
    || fail "the alert came $delay s after the due moment"
wait_for 5 sound_playing || fail "no sound during the alert"
sleep 0.5
grim "$T/shots/wayland-alert.png" || fail "no screenshot"
sleep 1 # an alert takes no keys in its first second
wtype -k Escape 2>>"$T/wtype.log" || fail "wtype: $(cat "$T/wtype.log")"
wait_for 10 sh -c '! swaymsg -t get_tree | grep -q "\"name\": \"Alarm\""' || fail "Escape did not dismiss the alert"
wait_for 10 sh -c '[ -z "$(pactl list short sink-inputs)" ]' || fail "the sound went on after the alert"

# A window on a workspace not shown (sway has no minimizing): a second
# start launched with an activation token has sway mark it urgent, and back
# on its workspace it is the same window in its place, never mapped again.
read -r _ _ _ _ con < <(main_rect)
main_urgent() { swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("id") == int(sys.argv[1]) and n.get("urgent"):
        sys.exit(0)
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))
sys.exit(1)' "$con"; }
swaymsg workspace 2 >/dev/null
wait_for 10 main_off_screen || fail "the window did not leave the screen: $(windows)"
with_activation_token "$T/orvane" >"$T/second.log" 2>&1 || fail "the second start failed"
wait_for 10 main_urgent || fail "a second start did not mark the window on another workspace urgent: $(windows)"
swaymsg workspace 1 >/dev/null
wait_for 10 main_shown || fail "the window is not on its workspace: $(windows)"
[[ "$(main_rect | awk '{print $5}')" == "$con" ]] || fail "the window was mapped again: $(main_rect), was id $con"

# A window behind another one's focus comes forward too, from a second start
# without a token (the program asks the compositor for one). The terminal is
# given a command: the session's user (nobody, under root) has no login shell.
if command -v foot >/dev/null 2>&1; then
    foot sleep 3600 >"$T/foot.log" 2>&1 &
    PIDS+=($!)
    if wait_for 10 sh -c "swaymsg -t get_tree | grep -q '\"app_id\": \"foot\"'"; then
        wait_for 5 main_unfocused || fail "the other window took no focus: $(windows)"
        "$T/orvane" >>"$T/second.log" 2>&1 || fail "the third start failed"
        wait_for 10 main_focused || fail "a second start did not bring a covered window forward: $(windows)"
    else
        fail "foot did not start: $(tail -n 3 "$T/foot.log")"
    fi
else
    fail "foot is not installed: the covered-window check cannot run"
fi

# The close box hides the window; the program and its icon stay.
swaymsg "[pid=$APP] kill" >/dev/null
wait_for 10 main_gone || fail "the close box did not hide the window"
alive || fail "the close box ended the program"
docked || fail "the icon left with the window"

# The menu waybar shows at the icon is the tray menu.
item=$(our_item)
service=${item%%/*}
menu=$(busctl --user get-property "$service" "/${item#*/}" org.kde.StatusNotifierItem Menu | awk '{print $2}' | tr -d '"')
[[ -n "$menu" && "$menu" != / ]] || fail "the icon offers no menu"
layout=$(busctl --user --json=short call "$service" "$menu" com.canonical.dbusmenu GetLayout iias 0 10 0 2>"$T/busctl.log") \
    || fail "the tray menu cannot be read: $(cat "$T/busctl.log")"
labels() {
    python3 -c '
import json, sys
def walk(node):
    props = node[1]
    if "label" in props:
        print("%d %s" % (node[0], props["label"]["data"]))
    for child in node[2]:
        walk(child["data"])
walk(json.loads(sys.stdin.read())["data"][1])'
}
menu_labels=$(labels <<<"$layout")
for want in "_Open" "_Help" "_About..." "E_xit" "_New..."; do
    grep -qF " $want" <<<"$menu_labels" || fail "the tray menu has no $want: $menu_labels"
done

# Exit by the keys: asked first, No keeps the program.
busctl --user call "$service" "$menu" com.canonical.dbusmenu Event isvu \
    "$(awk '$2 == "_Open" {print $1}' <<<"$menu_labels")" clicked s "" 0
wait_for 10 main_focused || fail "Open of the tray menu did not bring the window back"
wtype -M alt f -m alt
sleep 0.5
wtype x
wait_for 10 box_focused || fail "File > Exit asked nothing: $(windows)"
wtype -k Return # No is the default
wait_for 10 sh -c '! swaymsg -t get_tree | grep -q "\"name\": \"Exit\""' || fail "the question did not close"
sleep 0.5
alive || fail "No ended the program"

# Exit from the tray menu, answered Yes.
busctl --user call "$service" "$menu" com.canonical.dbusmenu Event isvu \
    "$(awk '$2 == "E_xit" {print $1}' <<<"$menu_labels")" clicked s "" 0
wait_for 10 box_focused || fail "Exit of the tray menu asked nothing: $(windows)"
wtype y
wait_for 10 sh -c "! kill -0 $APP" || fail "Yes did not end the program"

# Once more with the protocol logged (which slows the program, so not
# during the alarm): the second start's token reaches the compositor in the
# first instance's activation request.
WAYLAND_DEBUG=1 "$T/orvane" "$T/alarms.ovd" >"$T/orvane-debug.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for 15 main_shown || fail "the main window did not show again: $(windows)"
grep -q 'wl_registry@.*\.bind(.*"xdg_wm_base"' "$T/orvane-debug.log" || fail "Orvane did not run as a Wayland client"
swaymsg '[app_id="foot"] focus' >/dev/null
wait_for 10 main_unfocused || fail "the other window took no focus: $(windows)"
XDG_ACTIVATION_TOKEN=e2e-activation-token "$T/orvane" >>"$T/second.log" 2>&1 || fail "the second start failed"
token_sent() { grep -F 'xdg_activation_v1@' "$T/orvane-debug.log" | grep -qF 'activate("e2e-activation-token"'; }
wait_for 5 token_sent || fail "the activation token was not handed to the compositor"
kill -TERM "$APP"
wait_for 10 sh -c "! kill -0 $APP" || fail "the program did not end on SIGTERM"

# An alarm while another program's window is fullscreen and focused. What
# sway makes of it is told; what must hold is that the alert reaches the
# user: its notification is up, drawn over the fullscreen window, and
# answering it answers the alert.
if command -v foot >/dev/null 2>&1; then
    due=$(($(date +%s) + 12))
    alert_write_data "$T/fullscreen.ovd" "$due:Fullscreen check"
    WAYLAND_DEBUG=1 "$T/orvane" "$T/fullscreen.ovd" >"$T/orvane-fullscreen.log" 2>&1 &
    APP=$!
    PIDS+=($APP)
    wait_for 15 main_shown || fail "the main window did not show for the fullscreen check: $(windows)"
    foot sleep 3600 >"$T/foot-fullscreen.log" 2>&1 &
    FOOT=$!
    PIDS+=($FOOT)
    foot_fullscreen() {
        swaymsg -t get_tree | python3 -c '
import json, sys
pid = int(sys.argv[1])
def walk(n):
    if n.get("pid") == pid and n.get("focused") and n.get("fullscreen_mode") == 1:
        sys.exit(0)
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))
sys.exit(1)' "$FOOT"
    }
    wait_for 10 sh -c "swaymsg -t get_tree | grep -q '\"pid\": $FOOT'" || fail "foot did not start: $(tail -n 3 "$T/foot-fullscreen.log")"
    swaymsg "[pid=$FOOT] fullscreen enable, focus" >/dev/null
    wait_for 5 foot_fullscreen || fail "foot is not the focused fullscreen window"
    (($(date +%s) < due)) || fail "the fullscreen window came up too late for the check"
    alert_up() { windows | grep -q ' Alarm$'; }
    noticed() { makoctl list | grep -q 'Fullscreen check'; }
    wait_for $((due + 20 - $(date +%s))) alert_up || fail "no alert dialog over the fullscreen window: $(windows)"
    wait_for 5 noticed || fail "mako shows no notification of the alarm: $(makoctl list)"
    sleep 1
    grim "$T/shots/wayland-alert-over-fullscreen.png" || fail "no screenshot"
    # mako's corner (top right) shows more than the terminal's background.
    colours=$(convert "$T/shots/wayland-alert-over-fullscreen.png" -crop 300x80+970+35 +repage -format %k info:)
    ((colours > 2)) || fail "the notification is not drawn over the fullscreen window"
    # What sway did: the dialog's state, the fullscreen window's, and the
    # activation requests the program sent.
    state=$(swaymsg -t get_tree | python3 -c '
import json, sys
pid, foot = int(sys.argv[1]), int(sys.argv[2])
def walk(n):
    if n.get("pid") == pid and n.get("name") == "Alarm":
        print("alert dialog focused=%d visible=%d urgent=%d" % (n["focused"], n["visible"], n["urgent"]), end="; ")
    if n.get("pid") == foot:
        print("foot focused=%d fullscreen=%d" % (n["focused"], n["fullscreen_mode"]), end="; ")
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$APP" "$FOOT")
    requests=$(grep -cE -- '-> xdg_activation_(v1|token_v1)@[0-9]+\.(activate|get_activation_token|commit)' "$T/orvane-fullscreen.log")
    echo "over a fullscreen window: ${state}xdg_activation requests sent: $requests"
    # Dismiss on the notification is the alert's Esc.
    id=$(makoctl list | python3 -c '
import json, sys
for n in json.load(sys.stdin)["data"][0]:
    if "Fullscreen check" in n["body"]["data"]:
        print(n["id"]["data"])' )
    makoctl invoke -n "$id" dismiss || fail "mako could not invoke the notification's Dismiss"
    wait_for 10 sh -c '! swaymsg -t get_tree | grep -q "\"name\": \"Alarm\""' || fail "Dismiss on the notification did not close the alert"
    kill "$FOOT"
    kill -TERM "$APP"
    wait_for 10 sh -c "! kill -0 $APP" || fail "the program did not end on SIGTERM"
else
    fail "foot is not installed: the fullscreen check cannot run"
fi

# The window's size comes back from the settings; where it goes is sway's.
# A floating window takes the size its program asks for (a tiled one gets
# its tile), so the program's main window floats from here on.
window_pos() {
    python3 - "$XDG_CONFIG_HOME/Quillmar/Orvane.ini" "$@" <<'PY'
import re, sys
path, values = sys.argv[1], sys.argv[2:]
text = open(path).read()
section = re.search(r"^\[WindowPos\]\n((?:[^\[].*\n?)*)", text, re.M)
body = section.group(1) if section else ""
entries = dict(re.findall(r"^(\w+)=(.*)$", body, re.M))
if not values:
    print(*(entries.get(k, "") for k in ("Left", "Top", "Right", "Bottom")))
    sys.exit(0)
entries.update(zip(("Left", "Top", "Right", "Bottom"), values))
lines = "".join("%s=%s\n" % kv for kv in entries.items())
text = text.replace("[WindowPos]\n" + body, "") if section else text
open(path, "w").write(text.rstrip("\n") + "\n\n[WindowPos]\n" + lines)
PY
}
swaymsg 'for_window [app_id="com.quillmar.orvane" title=" - Orvane$"] floating enable' >/dev/null
window_pos 100 100 800 600
size_is() { [[ "$(main_rect | awk '{print $3 "x" $4}')" == "$1" ]]; }
"$T/orvane" "$T/alarms.ovd" >>"$T/orvane.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for 15 main_shown || fail "the main window did not show for the size check: $(windows)"
wait_for 5 size_is 700x500 || fail "the stored size 700x500 was not restored: $(main_rect)"
read -r _ _ _ _ con < <(main_rect)
swaymsg "[con_id=$con] resize set width 820 px height 560 px" >"$T/resize.log" 2>&1
resized() { ! size_is 700x500; }
wait_for 5 resized || fail "sway did not resize the window: $(main_rect) $(cat "$T/resize.log")"
sleep 0.5
read -r _ _ w h _ < <(main_rect)
kill -TERM "$APP"
wait_for 10 sh -c "! kill -0 $APP" || fail "the program did not end on SIGTERM"
read -r left top right bottom < <(window_pos)
[[ "$((right - left))x$((bottom - top))" == "${w}x${h}" ]] || fail "stored $left $top $right $bottom for a ${w}x${h} window"
[[ "$left $top" == "100 100" ]] || fail "a position was stored that nobody told the program: $left $top"
"$T/orvane" "$T/alarms.ovd" >>"$T/orvane.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for 15 main_shown || fail "the main window did not show again: $(windows)"
wait_for 5 size_is "${w}x${h}" || fail "the size ${w}x${h} was not restored: $(main_rect)"
echo "window size ${w}x${h} kept across a restart; placed by sway at $(main_rect | awk '{print $1 "," $2}')"
kill -TERM "$APP"
wait_for 10 sh -c "! kill -0 $APP" || fail "the program did not end on SIGTERM"
echo "session checks done"
SESSION

wayland_finish wayland-main-window.png wayland-alert.png wayland-alert-over-fullscreen.png
