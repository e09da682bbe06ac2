# SPDX-License-Identifier: GPL-3.0-or-later
# The Wayland session the wayland_*.sh checks run in: sway run headless as
# the compositor, waybar as the tray host, mako for notifications and
# PulseAudio on a null sink, all inside one dbus-run-session. sway does not
# run as root: the session then runs as nobody, with copies of what it needs
# in a folder that user can read.
#
# A check sources this file, writes the steps it runs in the session to
# "$T/session.sh" (they begin with `source "$T/wayland_support.bash";
# wayland_session_start`) and calls wayland_run_session. Screenshots the
# steps take go to "$T/shots"; they are there until the check exits.

# The outside half: wayland_prepare ORVANE makes $T with the program and the
# support files; wayland_run_session then runs "$T/session.sh" and keeps the
# logs of a failed run.
wayland_prepare() {
    local orvane=$1 here tool
    [[ -x "$orvane" ]] || { echo "FAIL: usage: bash $0 /path/to/orvane" >&2; exit 1; }
    for tool in sway swaymsg waybar mako makoctl wtype grim dbus-run-session busctl pulseaudio pactl python3 convert; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "FAIL: $tool is not installed (scripts/install-deps test installs the Wayland session)" >&2
            exit 1
        fi
    done
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    T=$(mktemp -d /tmp/orvane-wayland.XXXXXX)
    trap 'rm -rf "$T"' EXIT
    chmod 755 "$T"
    mkdir -p "$T/home" "$T/run" "$T/shots"
    cp "$orvane" "$T/orvane"
    # The calendar sync's module goes beside the program, where it is looked for.
    local module
    module="$(dirname "$orvane")/orvane-sync.so"
    if [[ -f "$module" ]]; then
        cp "$module" "$T/"
        chmod 644 "$T/orvane-sync.so"
    fi
    cp "$here/alert_support.bash" "$here/wayland_support.bash" "$T/"
    chmod 755 "$T/orvane"
    chmod 644 "$T/alert_support.bash" "$T/wayland_support.bash"
    chmod 700 "$T/run"
}

wayland_run_session() {
    local as_user=() rc keep
    chmod 644 "$T/session.sh"
    if [[ $(id -u) -eq 0 ]]; then
        chown -R 65534:65534 "$T"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    fi
    "${as_user[@]}" dbus-run-session -- bash "$T/session.sh" "$T" 2>&1
    rc=$?
    if [[ $rc -ne 0 ]]; then
        # The logs of a failed run stay for a look.
        keep=$(mktemp -d /tmp/orvane-wayland-failed.XXXXXX)
        cp "$T"/*.log "$T"/shots/*.png "$keep/" 2>/dev/null
        echo "logs kept in $keep" >&2
    fi
    return $rc
}

# Runs the session, and when it passed keeps the named screenshots of
# $T/shots in the project's docs/ and says PASS; ends the script with the
# session's status.
wayland_finish() {
    local docs rc shot
    docs=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/docs
    wayland_run_session
    rc=$?
    if [[ $rc -eq 0 ]]; then
        mkdir -p "$docs"
        for shot in "$@"; do
            cp "$T/shots/$shot" "$docs/" || { echo "FAIL: cannot store the screenshots"; exit 1; }
        done
        echo PASS
    fi
    exit $rc
}

# The inside half, in the session's bash: the servers started (each ended by
# its process id on exit; $WAYBAR is waybar's) and the helpers the checks share. $APP is the
# program's process id once a check has started it.
wayland_session_start() {
    set -u
    export HOME=$T/home XDG_RUNTIME_DIR=$T/run XDG_CONFIG_HOME=$T/home/.config XDG_DATA_HOME=$T/home/.local/share
    export XDG_CACHE_HOME=$T/home/.cache NO_AT_BRIDGE=1
    export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
    unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_ACTIVATION_TOKEN
    PIDS=()
    trap stop_all EXIT
    source "$T/alert_support.bash"

    # sway's default only marks a window urgent when its program asks for
    # the focus; a user who wants it to come forward sets "smart" (focused
    # on a workspace shown, urgent on another).
    cat >"$T/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x1024
focus_on_window_activation smart
CONF
    sway -c "$T/sway.conf" >"$T/sway.log" 2>&1 &
    PIDS+=($!)
    wait_for 20 wayland_up || fail "sway did not start: $(tail -n 5 "$T/sway.log")"
    export WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-[0-9] | head -n1)")
    export SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n1)
    # waybar's default configuration has the tray; WAYBAR is its process id.
    waybar >"$T/waybar.log" 2>&1 &
    WAYBAR=$!
    PIDS+=($WAYBAR)
    pulseaudio -n --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
        --exit-idle-time=-1 --daemonize=no >"$T/pulse.log" 2>&1 &
    PIDS+=($!)
    # Critical notifications (an alarm's) in the overlay layer, the one sway
    # still draws over a fullscreen window, as a user who wants alarms there
    # sets mako up.
    mkdir -p "$XDG_CONFIG_HOME/mako"
    printf '[urgency=critical]\nlayer=overlay\n' >"$XDG_CONFIG_HOME/mako/config"
    mako >"$T/mako.log" 2>&1 &
    PIDS+=($!)
    # The headless seat has no keyboard of its own: one wtype kept waiting gives
    # it one for the whole session, so the keys each later wtype sends arrive
    # whole (a keyboard that appears with a key already down loses the press).
    wtype -s 3600000 -k Shift_L >/dev/null 2>&1 &
    PIDS+=($!)
    wait_for 20 tray_host_up || fail "waybar's tray did not come up"
    wait_for 10 pactl info || fail "no sound server"
}

stop_all() {
    local i
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do wait "${PIDS[i]}" 2>/dev/null; done
    PIDS=()
}
fail() {
    echo "FAIL: $*" >&2
    echo "--- orvane log (last lines)" >&2
    grep -v '^\[' "$T/orvane.log" 2>/dev/null | tail -n 20 >&2
    exit 1
}
wait_for() {
    local n=$(($1 * 10)); shift
    while ((n-- > 0)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}
wayland_up() { ls "$XDG_RUNTIME_DIR"/wayland-[0-9] && ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock; }
watcher() {
    busctl --user get-property org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.kde.StatusNotifierWatcher "$@"
}
tray_host_up() { watcher IsStatusNotifierHostRegistered | grep -q true; }

# The program's windows in sway's tree: "focused visible name" per line.
windows() {
    swaymsg -t get_tree | python3 -c '
import json, sys
pid = int(sys.argv[1])
def walk(n):
    if n.get("pid") == pid and n.get("type") in ("con", "floating_con"):
        print("%d %d %s" % (n.get("focused", False), n.get("visible", False), n.get("name")))
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$APP"
}
# The main window's client area on the screen and sway's id of it: "x y width height id".
main_rect() {
    swaymsg -t get_tree | python3 -c '
import json, sys
pid = int(sys.argv[1])
def walk(n):
    if n.get("pid") == pid and str(n.get("name")).endswith(" - Orvane"):
        r, w = n["rect"], n["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], n["id"])
        sys.exit(0)
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))
sys.exit(1)' "$APP"
}
main_shown() { windows | grep -q '^[01] 1 .* - Orvane$'; }
main_focused() { windows | grep -q '^1 1 .* - Orvane$'; }
main_gone() { ! windows | grep -q ' - Orvane$'; }
main_off_screen() { ! main_shown; }
main_unfocused() { ! main_focused; }
# The program's window of that name has the focus: focused_is NAME
focused_is() { windows | grep -qxF "1 1 $1"; }
alert_focused() { focused_is Alarm; }
box_focused() { focused_is Exit; }
sound_playing() { [[ -n "$(pactl list short sink-inputs)" ]]; }
alive() { kill -0 "$APP" 2>/dev/null; }

# A token from the compositor's xdg_activation_v1, as a launcher asks for
# one for the program it starts: activation_token FILE writes it to FILE and
# stays connected (sway 1.7 forgets the tokens of a client that is gone)
# until it is ended; run it in the background. A client of a few lines on
# the protocol's wire format: no Wayland binding is needed.
activation_token() {
    python3 - "$1" <<'PY'
import os, signal, socket, struct, sys
s = socket.socket(socket.AF_UNIX)
s.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))
def string(text):
    b = text.encode() + b"\0"
    return struct.pack("=I", len(b)) + b + b"\0" * (-len(b) % 4)
def send(obj, opcode, args=b""):
    s.sendall(struct.pack("=II", obj, (8 + len(args)) << 16 | opcode) + args)
buf = b""
def event():
    global buf
    while len(buf) < 8 or len(buf) < struct.unpack("=II", buf[:8])[1] >> 16:
        chunk = s.recv(4096)
        if not chunk:
            sys.exit("the compositor closed the connection")
        buf += chunk
    obj, word = struct.unpack("=II", buf[:8])
    size = word >> 16
    out, buf = (obj, word & 0xFFFF, buf[8:size]), buf[size:]
    return out
def text_at(args, at):
    n = struct.unpack("=I", args[at:at + 4])[0]
    return args[at + 4:at + 4 + n - 1].decode(), at + 4 + n + (-n % 4)
send(1, 1, struct.pack("=I", 2))  # wl_display.get_registry -> 2
send(1, 0, struct.pack("=I", 3))  # wl_display.sync -> 3
name = None
while True:
    obj, op, args = event()
    if obj == 2 and op == 0:
        interface, _ = text_at(args, 4)
        if interface == "xdg_activation_v1":
            name = struct.unpack("=I", args[:4])[0]
    elif obj == 3:
        break
    elif obj == 1 and op == 0:
        sys.exit("protocol error")
if name is None:
    sys.exit("the compositor offers no xdg_activation_v1")
send(2, 0, struct.pack("=I", name) + string("xdg_activation_v1") + struct.pack("=II", 1, 4))  # bind -> 4
send(4, 1, struct.pack("=I", 5))  # get_activation_token -> 5
send(5, 3)                        # commit
while True:
    obj, op, args = event()
    if obj == 5 and op == 0:
        with open(sys.argv[1] + ".new", "w") as out:
            out.write(text_at(args, 0)[0] + "\n")
        os.rename(sys.argv[1] + ".new", sys.argv[1])
        break
    if obj == 1 and op == 0:
        sys.exit("protocol error")
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
while s.recv(4096):
    pass
PY
}
# Runs a command with a token from the compositor in XDG_ACTIVATION_TOKEN,
# as a launcher starts a program: with_activation_token COMMAND ARG...
with_activation_token() {
    local file=$T/token.$$ pid rc
    rm -f "$file"
    activation_token "$file" &
    pid=$!
    wait_for 5 test -s "$file" || { kill $pid 2>/dev/null; echo "no activation token from the compositor" >&2; return 1; }
    XDG_ACTIVATION_TOKEN=$(cat "$file") "$@"
    rc=$?
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    rm -f "$file"
    return $rc
}
