# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop of an end-to-end test: an X server on a free display, a session
# D-Bus, trayer as the notification area and PulseAudio with a null sink, and
# empty configuration, data and runtime folders. Source it, then call
# e2e_start. Every server it starts is ended by its process id on exit.
#
#   source "$(dirname "$0")/../../scripts/e2e-env.sh"
#   e2e_start            # or: e2e_start --no-tray, e2e_start --no-sound,
#                        #     e2e_start --wm (openbox as the window manager),
#                        #     e2e_start --notify (dunst as the notification server)

E2E_PIDS=()
E2E_TMP=""

e2e_log() { echo "e2e: $*" >&2; }
e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls a command every 0.1 s until it succeeds; false after the given seconds.
e2e_wait() {
    local nSecs=$1; shift
    local nTries=$((nSecs * 10))
    while ((nTries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

e2e_stop() {
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    # A killed server's wait fails; under set -e that would end the clean-up here.
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    E2E_PIDS=()
    [[ -n "$E2E_TMP" && -d "$E2E_TMP" ]] && rm -rf "$E2E_TMP"
    E2E_TMP=""
}

# Remembers a background process so that it is ended on exit.
e2e_track() { E2E_PIDS+=("$1"); }

e2e_start() {
    local bTray=1 bSound=1 bWm=0 bNotify=0 arg
    for arg in "$@"; do
        case $arg in
        --no-tray) bTray=0 ;;
        --no-sound) bSound=0 ;;
        --wm) bWm=1 ;;
        --notify) bNotify=1 ;;
        esac
    done
    command -v Xvfb >/dev/null 2>&1 || e2e_fail "Xvfb is not installed (scripts/install-deps test)"
    trap e2e_stop EXIT
    trap 'exit 130' INT TERM

    E2E_TMP=$(mktemp -d /tmp/orvane-e2e.XXXXXX)
    mkdir -p "$E2E_TMP"/{config,data,cache,run}
    chmod 700 "$E2E_TMP/run"
    export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_DATA_HOME="$E2E_TMP/data"
    export XDG_CACHE_HOME="$E2E_TMP/cache" XDG_RUNTIME_DIR="$E2E_TMP/run"
    unset WAYLAND_DISPLAY SESSION_MANAGER
    export QT_QPA_PLATFORM=xcb

    # The X server picks a free display itself and writes its number.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
    e2e_track $!
    e2e_wait 10 test -s "$E2E_TMP/display" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    e2e_wait 10 xdpyinfo || e2e_wait 10 xwininfo -root || e2e_fail "display $DISPLAY does not answer"

    dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$E2E_TMP/bus" 2>/dev/null &
    e2e_track $!
    e2e_wait 10 test -s "$E2E_TMP/bus" || e2e_fail "the session D-Bus did not start"
    export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$E2E_TMP/bus")"

    if ((bWm)); then
        command -v openbox >/dev/null 2>&1 || e2e_fail "openbox is not installed"
        openbox >"$E2E_TMP/openbox.log" 2>&1 &
        e2e_track $!
        e2e_wait 10 e2e_has_wm || e2e_fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
    fi
    if ((bNotify)); then
        command -v dunst >/dev/null 2>&1 || e2e_fail "dunst is not installed"
        dunst >"$E2E_TMP/dunst.log" 2>&1 &
        e2e_track $!
        e2e_wait 10 dunstctl count displayed || e2e_fail "dunst did not start: $(cat "$E2E_TMP/dunst.log")"
    fi
    if ((bTray)); then
        trayer --edge top --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
        E2E_TRAYER_PID=$!
        e2e_track $E2E_TRAYER_PID
        e2e_wait 15 e2e_tray_window || e2e_fail "trayer did not start on $DISPLAY ($(e2e_alive $E2E_TRAYER_PID && echo running || echo ended))"
    fi
    if ((bSound)); then
        command -v pulseaudio >/dev/null 2>&1 || e2e_fail "pulseaudio is not installed"
        pulseaudio -n --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
            --exit-idle-time=-1 --daemonize=no >"$E2E_TMP/pulse.log" 2>&1 &
        e2e_track $!
    fi
    e2e_log "display $DISPLAY, folders under $E2E_TMP"
}

# True once a window manager has announced itself on the root window.
e2e_has_wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The trayer panel's window id.
e2e_tray_window() {
    [[ -n "${E2E_TRAYER_PID:-}" ]] || return 1
    xdotool search --all --pid "$E2E_TRAYER_PID" --name '^panel$' 2>/dev/null | head -n1 | grep .
}

# True when a window of the process is embedded in the trayer panel: its tray icon.
e2e_has_tray_icon() {
    local panel tree id
    panel=$(e2e_tray_window) || return 1
    tree=$(xwininfo -tree -id "$panel" 2>/dev/null) || return 1
    for id in $(xdotool search --all --pid "$1" 2>/dev/null); do
        grep -qi "$(printf '0x%x ' "$id")" <<<"$tree" && return 0
    done
    return 1
}

# "X Y" of the centre of the process's tray icon on the screen.
e2e_tray_icon_centre() {
    local panel id hex
    panel=$(e2e_tray_window) || return 1
    for id in $(xdotool search --all --pid "$1" 2>/dev/null); do
        hex=$(printf '0x%x' "$id")
        if xwininfo -tree -id "$panel" 2>/dev/null | grep -qi "$hex "; then
            xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                /Width:/ {w=$NF} /Height:/ {h=$NF} END {print int(x + w / 2), int(y + h / 2)}'
            return 0
        fi
    done
    return 1
}

# Clicks a mouse button (1 left, 3 right) on the process's tray icon.
e2e_click_tray_icon() {
    local centre
    centre=$(e2e_tray_icon_centre "$1") || return 1
    xdotool mousemove $centre
    sleep 0.2
    xdotool click "$2"
}

# Visible windows of the program (E2E_APP_PID) whose title matches.
e2e_windows_titled() { xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "$1" 2>/dev/null; }
# Waits up to $2 seconds for a visible window of the program whose title
# matches $1; prints its id.
e2e_wait_window() {
    local id n=$(($2 * 10))
    while ((n-- > 0)); do
        id=$(e2e_windows_titled "$1" | head -n1)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
e2e_no_window() { [[ -z "$(e2e_windows_titled "$1")" ]]; }
# Gives a window the focus as a click on it would.
e2e_focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null; sleep 0.2; }

# Visible top-level windows of a process whose title ends in "Orvane".
e2e_orvane_windows() {
    xdotool search --all --onlyvisible --pid "$1" --name ' - Orvane$' 2>/dev/null
}
e2e_orvane_window_count() { e2e_orvane_windows "$1" | grep -c . ; }
e2e_orvane_window_count_is() { [[ "$(e2e_orvane_window_count "$1")" == "$2" ]]; }

# Asks a window to close as its close box does (WM_DELETE_WINDOW).
e2e_close_window() {
    python3 - "$1" <<'EOF'
import ctypes, os, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
d = x.XOpenDisplay(os.environ["DISPLAY"].encode())
if not d:
    sys.exit(1)
win = int(sys.argv[1])
ev = Event()
ev.xclient.type = 33  # ClientMessage
ev.xclient.window = win
ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.xclient.format = 32
ev.xclient.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
ev.xclient.l[1] = 0  # CurrentTime
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x.XSendEvent(d, win, 0, 0, ctypes.byref(ev))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XFlush(d)
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XCloseDisplay(d)
EOF
}

# Chooses File > Exit in the program's window and answers the question with
# the given key (alt+y, alt+n).
e2e_exit_and_answer() {
    local win=$1 key=$2 box
    xdotool windowfocus --sync "$win"
    xdotool key alt+f
    sleep 0.3
    xdotool key x
    e2e_wait 10 xdotool search --all --onlyvisible --pid $E2E_APP_PID --name '^Exit$' || e2e_fail "no exit question"
    box=$(xdotool search --all --onlyvisible --pid $E2E_APP_PID --name '^Exit$' | head -n1)
    xdotool windowfocus --sync "$box"
    xdotool key "$key"
}

# Starts the program in the background with its output in the temp folder;
# its process id is in E2E_APP_PID.
e2e_run_orvane() {
    "$E2E_ORVANE" "$@" >>"$E2E_TMP/orvane.log" 2>&1 &
    E2E_APP_PID=$!
    e2e_track $E2E_APP_PID
}

e2e_alive() { kill -0 "$1" 2>/dev/null; }

# The settings file the program writes.
e2e_settings_file() { echo "$XDG_CONFIG_HOME/Quillmar/Orvane.ini"; }

# The value of an entry of a section of the settings file.
e2e_setting() {
    awk -v section="[$1]" -v key="$2" '
        /^\[/ { inSection = ($0 == section); next }
        inSection { i = index($0, "="); if (i > 0 && substr($0, 1, i - 1) == key) { print substr($0, i + 1); exit } }
    ' "$(e2e_settings_file)" 2>/dev/null
}

# The program under test: the first argument of the script.
e2e_program() {
    E2E_ORVANE=${1:-}
    [[ -x "$E2E_ORVANE" ]] || e2e_fail "usage: bash $0 /path/to/orvane"
}
