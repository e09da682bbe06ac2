# SPDX-License-Identifier: GPL-3.0-or-later
# "orvane --add" from a terminal: without a running Orvane it writes the data
# file and nothing starts (it needs no display); with one it hands the alarm
# to it, which shows the row in its list and saves the file once; bad input
# ends with status 2 and leaves the file byte for byte as it was; another
# user gets nothing into this user's Orvane, neither through the program nor
# by writing the request to its socket.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm
command -v xclip >/dev/null || e2e_fail "xclip is not installed"

fail() {
    [[ -s "$E2E_TMP/orvane.log" ]] && sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2
    e2e_fail "$@"
}
mkdir -p "$XDG_CONFIG_HOME/Quillmar"
printf '[Settings]\nStartMinimized=0\nAutoMinimize=0\n\n[Sounds]\nAlarm=\n' >"$(e2e_settings_file)"
folder="$XDG_DATA_HOME/Quillmar/Orvane"
data="$folder/Orvane.ovd"
listing() { "$E2E_ORVANE" --list; }
# Dates with month names read the same in every order of the short date.
day() { LC_ALL=C date -d "$1" '+%B %-d %Y'; }
tomorrow=$(day tomorrow)
later=$(day '+60 days')

# Runs orvane --add with the given words: its output in add.out and add.err,
# its status in rc.
add() {
    "$E2E_ORVANE" --add "$@" >"$E2E_TMP/add.out" 2>"$E2E_TMP/add.err"
    rc=$?
}
# The due text it printed is the one the list shows for the description.
printed_is_listed() {
    local due
    due=$(cat "$E2E_TMP/add.out")
    [[ -n "$due" ]] && listing | grep -qxF -- "$due $1"
}
expect_refused() {
    local what=$1 message=$2
    shift 2
    cp "$data" "$E2E_TMP/before.ovd"
    add "$@"
    [[ $rc == 2 ]] || fail "$what: ended with $rc: $(cat "$E2E_TMP/add.err")"
    cmp -s "$data" "$E2E_TMP/before.ovd" || fail "$what: the data file changed"
    grep -qF -- "orvane: $message" "$E2E_TMP/add.err" || fail "$what: said $(cat "$E2E_TMP/add.err")"
    [[ ! -s "$E2E_TMP/add.out" ]] || fail "$what: printed $(cat "$E2E_TMP/add.out")"
}

# Saves of the data file, one line each in saves.log, from when the watch is
# ready: every save renames a new version over it.
watch_saves() {
    : >"$E2E_TMP/saves.log"
    rm -f "$E2E_TMP/watch.ready"
    python3 - "$folder" "$E2E_TMP/saves.log" "$E2E_TMP/watch.ready" <<'PY' &
import ctypes, os, struct, sys
folder, log, ready = sys.argv[1:4]
libc = ctypes.CDLL("libc.so.6", use_errno=True)
fd = libc.inotify_init1(0)
IN_MOVED_TO = 0x80
if fd < 0 or libc.inotify_add_watch(fd, folder.encode(), IN_MOVED_TO) < 0:
    sys.exit("inotify: %s" % os.strerror(ctypes.get_errno()))
open(ready, "w").close()
with open(log, "a", buffering=1) as out:
    while True:
        data = os.read(fd, 65536)
        i = 0
        while i < len(data):
            _, mask, _, size = struct.unpack_from("iIII", data, i)
            name = data[i + 16:i + 16 + size].rstrip(b"\0").decode()
            i += 16 + size
            if name == "Orvane.ovd" and mask & IN_MOVED_TO:
                out.write("renamed over\n")
PY
    watcher=$!
    e2e_track $watcher
    e2e_wait 5 test -e "$E2E_TMP/watch.ready" || fail "the watch of $folder did not start"
}
saves() { grep -c . "$E2E_TMP/saves.log"; }

# --- no Orvane runs, no data file yet ------------------------------------
# Without a display: nothing of a window or a tray icon is needed.
env -u DISPLAY "$E2E_ORVANE" --add "$tomorrow 7:30" "Dentist" >"$E2E_TMP/add.out" 2>"$E2E_TMP/add.err"
rc=$?
[[ $rc == 0 ]] || fail "the first add ended with $rc: $(cat "$E2E_TMP/add.err")"
[[ ! -s "$E2E_TMP/add.err" ]] || fail "the first add said: $(cat "$E2E_TMP/add.err")"
[[ -s "$data" ]] || fail "no data file was written"
printed_is_listed "Dentist" || fail "printed '$(cat "$E2E_TMP/add.out")'; the list: $(listing)"
[[ -z "$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'orvane-*' -type s)" ]] ||
    fail "an instance was left listening: $(ls -la "$XDG_RUNTIME_DIR")"
add --in 30 "Tea"
[[ $rc == 0 ]] && printed_is_listed "Tea" || fail "the countdown: $rc $(cat "$E2E_TMP/add.err") $(listing)"

# --- bad input, nothing running ------------------------------------------
expect_refused "a time that is none" "25:00: Invalid Time Format." "$tomorrow 25:00" "x"
expect_refused "a moment passed" "Time Passed: The Date and Time you entered has already passed." \
    "$(day yesterday) 7:30" "x"
expect_refused "an unknown rule" '"hourly" is no repeat rule' "7:30" --every hourly "x"
expect_refused "an unknown option" "unknown option --at after --add" --at 7:30 "x"

# --- Orvane runs ---------------------------------------------------------
e2e_run_orvane
main_window() { e2e_orvane_windows "$E2E_APP_PID" | head -n1 | grep .; }
e2e_wait 15 main_window || fail "no main window"
sleep 1
focus() { timeout 3 xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.2; }
# The rows the window shows, as a user copies them.
shown() {
    local win
    win=$(main_window) || return 1
    focus "$win"
    xdotool key Home shift+End ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null
}
shows() { shown | grep -qF -- "$1"; }
shows "Dentist" || fail "the running Orvane does not show the alarms: $(shown)"

watch_saves
add "$tomorrow 9:15 pm" "Handed over"
[[ $rc == 0 ]] || fail "the add to the running Orvane ended with $rc: $(cat "$E2E_TMP/add.err")"
e2e_wait 5 printed_is_listed "Handed over" || fail "printed '$(cat "$E2E_TMP/add.out")'; the list: $(listing)"
sleep 1
[[ $(saves) == 1 ]] || fail "the running Orvane saved $(saves) times: $(cat "$E2E_TMP/saves.log")"
e2e_wait 5 shows "Handed over" || fail "the new row is not in the window's list: $(shown)"
grep -qF "$(cat "$E2E_TMP/add.out")" <(shown) || fail "the window shows another due text: $(shown)"
e2e_orvane_window_count_is "$E2E_APP_PID" 1 || fail "the add opened a window"
xdotool search --all --onlyvisible --name '^Orvane$' >/dev/null 2>&1 && fail "a message box came up"

# A series, its first occurrence as the rule allows.
: >"$E2E_TMP/saves.log"
add "7:30" --every weekly:mon,wed,fri --until "$later" "Gym"
[[ $rc == 0 ]] || fail "the weekly add ended with $rc: $(cat "$E2E_TMP/add.err")"
e2e_wait 5 printed_is_listed "Gym" || fail "printed '$(cat "$E2E_TMP/add.out")'; the list: $(listing)"
# (The long date of the C.UTF-8 locale names the weekday.)
grep -Eq "Monday|Wednesday|Friday" "$E2E_TMP/add.out" ||
    fail "the first occurrence $(cat "$E2E_TMP/add.out") is no Monday, Wednesday or Friday"
sleep 1
[[ $(saves) == 1 ]] || fail "the series was saved $(saves) times"

# Bad input while it runs: refused here, the running one untouched.
: >"$E2E_TMP/saves.log"
expect_refused "a passed moment while it runs" "Time Passed:" "$(day yesterday) 7:30" "x"
expect_refused "too many words" "too many words" "$tomorrow" "7:30" "x"
sleep 0.5
[[ $(saves) == 0 ]] || fail "a refused add saved the file"
e2e_alive "$E2E_APP_PID" || fail "Orvane ended"

# --- another user --------------------------------------------------------
if [[ $(id -u) -eq 0 ]]; then
    command -v setpriv >/dev/null 2>&1 || fail "setpriv is not installed"
    other=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    home="$E2E_TMP/nobody"
    mkdir -m 700 "$home"
    chown 65534:65534 "$home"
    socket=$(ls "$XDG_RUNTIME_DIR"/orvane-*[0-9] | head -n1)
    [[ -S "$socket" ]] || fail "no instance socket in $XDG_RUNTIME_DIR"
    cp "$data" "$E2E_TMP/before.ovd"
    : >"$E2E_TMP/saves.log"

    # Through the program, with this user's folders named: the runtime folder
    # is not the other user's, so the socket there is not even tried, and the
    # data file cannot be reached.
    chmod 711 "$E2E_TMP"
    "${other[@]}" env HOME="$home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_DATA_HOME="$XDG_DATA_HOME" \
        XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
        "$E2E_ORVANE" --add "$tomorrow 8:00" "Intruder" >"$E2E_TMP/other.out" 2>"$E2E_TMP/other.err"
    rc=$?
    [[ $rc != 0 ]] || fail "the other user's add ended with 0: $(cat "$E2E_TMP/other.out")"
    e2e_log "the other user's add ended with $rc: $(cat "$E2E_TMP/other.err")"

    # Straight to the socket, opened to everyone: the running Orvane does not
    # listen to another user's request and closes it unanswered.
    chmod 711 "$XDG_RUNTIME_DIR"
    chmod 777 "$socket"
    python3 - "$data" "$E2E_TMP/request" "$(($(date +%s) + 86400))" <<'PY'
import struct, sys
data, out, when = sys.argv[1], sys.argv[2], int(sys.argv[3])
desc = b"Intruder"
name = b"CAlarmInfo"
record = struct.pack("<iH", 0, 1) + struct.pack("<HHH", 0xFFFF, 1, len(name)) + name
record += struct.pack("<iii", 0, 0, when) + bytes([len(desc)]) + desc + struct.pack("<i", when)
record += bytes([len(desc)]) + desc + struct.pack("<iiBiii", 0, 1, 0, 0, 0, 2464728)
open(out, "wb").write(b"Orvane Add Alarm Request %d\n" % len(record) + record)
PY
    chmod 644 "$E2E_TMP/request"
    "${other[@]}" /usr/bin/python3 - "$socket" "$E2E_TMP/request" >"$E2E_TMP/raw.out" 2>&1 <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.settimeout(10)
s.connect(sys.argv[1])
# Closed at once: the request may not even go out whole.
try:
    s.sendall(open(sys.argv[2], "rb").read())
    answer = s.recv(4096)
except (BrokenPipeError, ConnectionResetError):
    answer = b""
print("answer:", answer)
PY
    grep -qx "answer: b''" "$E2E_TMP/raw.out" || fail "the other user's request: $(cat "$E2E_TMP/raw.out")"
    chmod 700 "$XDG_RUNTIME_DIR" "$E2E_TMP"
    chmod 700 "$socket"

    sleep 1
    cmp -s "$data" "$E2E_TMP/before.ovd" || fail "the other user changed the data file: $(listing)"
    [[ $(saves) == 0 ]] || fail "the other user made Orvane save"
    shows "Intruder" && fail "the other user's alarm is shown"
    # The same request from this user goes in: the refusal above was the user's.
    python3 - "$socket" "$E2E_TMP/request" >"$E2E_TMP/raw.out" 2>&1 <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.settimeout(10)
s.connect(sys.argv[1])
s.sendall(open(sys.argv[2], "rb").read())
answer = b""
while True:
    chunk = s.recv(4096)
    if not chunk:
        break
    answer += chunk
print("answer:", answer[:2])
PY
    grep -qx "answer: b'0\\\\n'" "$E2E_TMP/raw.out" || fail "this user's own request: $(cat "$E2E_TMP/raw.out")"
    e2e_wait 5 shows "Intruder" || fail "this user's own request is not shown"
else
    e2e_log "not root: no other user to be"
fi

kill -TERM "$E2E_APP_PID"
wait "$E2E_APP_PID"
for row in Dentist Tea "Handed over" Gym; do
    listing | grep -qF -- "$row" || fail "$row is gone after the end: $(listing)"
done
echo PASS
