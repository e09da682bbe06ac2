# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the alert checks (sourced after scripts/e2e-env.sh).

# A WAV file of a short tone: alert_make_wav FILE SECONDS
alert_make_wav() {
    python3 - "$1" "$2" <<'PY'
import math, struct, sys, wave
path, secs = sys.argv[1], float(sys.argv[2])
rate = 22050
with wave.open(path, "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    frames = b"".join(struct.pack("<h", int(12000 * math.sin(2 * math.pi * 880 * i / rate)))
                      for i in range(int(rate * secs)))
    w.writeframes(frames)
PY
}

# The settings file: the alarm sound, CycleSound, and a window that starts
# hidden in the notification area, with more entries of [Settings] as given.
#   alert_write_settings SOUND CYCLE [ENTRY=VALUE ...]
alert_write_settings() {
    local sound=$1 cycle=$2
    shift 2
    mkdir -p "$XDG_CONFIG_HOME/Quillmar"
    {
        printf '[Settings]\nStartMinimized=1\nCycleSound=%s\nAutoMinimize=0\n' "$cycle"
        (($#)) && printf '%s\n' "$@"
        printf '\n[Sounds]\nAlarm=%s\n' "$sound"
    } >"$(e2e_settings_file)"
}

# A data file of pending records: alert_write_data FILE [KIND@]EPOCH:DESCRIPTION ...
# KIND is countdown (the default), alarm, timer (started at EPOCH, running),
# recurring (daily), weekly (on the weekday of EPOCH) or reminder (a snooze of a
# daily series, at its moment).
alert_write_data() {
    python3 - "$@" <<'PY'
import struct, sys, time
path, records = sys.argv[1], sys.argv[2:]
def text(s):
    b = s.encode("utf-8")
    assert len(b) < 0xFF
    return struct.pack("<B", len(b)) + b
out = struct.pack("<i", 0) + struct.pack("<H", len(records))
for i, rec in enumerate(records):
    when, desc = rec.split(":", 1)
    kind, rule, weekdays = 1, 0, 0
    if "@" in when:
        name, when = when.split("@", 1)
        kind = {"alarm": 0, "countdown": 1, "timer": 2, "recurring": 3, "weekly": 3, "reminder": 4}[name]
        if name == "weekly":
            rule, weekdays = 1, 1 << ((time.localtime(int(when)).tm_wday + 1) % 7)
    when = int(when)
    if i == 0:
        name = b"CAlarmInfo"
        out += struct.pack("<HHH", 0xFFFF, 1, len(name)) + name
    else:
        out += struct.pack("<H", 0x8001)
    # kind, pending, due moment, description, base moment, base description,
    # daily every 1 day, no weekday, day 0, first, ends never
    out += struct.pack("<iii", kind, 0, when) + text(desc) + struct.pack("<i", when) + text(desc)
    out += struct.pack("<iiBiii", rule, 1, weekdays, 0, 0, 2464728)
open(path, "wb").write(out)
PY
}

# Visible alert dialogs of the program (title "Alarm").
alert_dialogs() { xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '^Alarm$' 2>/dev/null; }
alert_no_dialog() { [[ -z "$(alert_dialogs)" ]]; }

# Waits for the alert dialog of an alarm due at the given epoch second and
# prints its window id and the seconds from the due moment to the dialog
# being on the screen (negative when it came early):
#   read -r dialog delay < <(alert_wait_dialog "$due")
alert_wait_dialog() {
    local due=$1 id="" deadline=$(($1 + 20))
    while (($(date +%s) < deadline)); do
        id=$(alert_dialogs | head -n1)
        if [[ -n "$id" ]]; then
            echo "$id $(python3 -c "import sys; print('%.3f' % (float(sys.argv[1]) - $due))" "$(date +%s.%N)")"
            return 0
        fi
        sleep 0.02
    done
    return 1
}

# True when the delay in seconds lies in 0 .. 1.0.
alert_delay_ok() { python3 -c "import sys; d = float(sys.argv[1]); sys.exit(0 if -0.05 <= d <= 1.0 else 1)" "$1"; }

# A stream of the program on the sound server (the sound reaches it
# through libcanberra's PulseAudio or ALSA backend, whichever is installed).
alert_has_stream() { pactl list sink-inputs 2>/dev/null | grep -q "application.process.id = \"$E2E_APP_PID\""; }
alert_no_stream() { ! alert_has_stream; }

# The program's tray icon window.
alert_tray_icon_window() {
    local panel id
    panel=$(e2e_tray_window) || return 1
    for id in $(xdotool search --all --pid "$E2E_APP_PID" 2>/dev/null); do
        if xwininfo -tree -id "$panel" 2>/dev/null | grep -qi "$(printf '0x%x ' "$id")"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Snapshot of the tray icon as plain pixels.
alert_tray_snapshot() {
    local id
    id=$(alert_tray_icon_window) || return 1
    import -silent -window "$id" "$1" 2>/dev/null
}

# Pixels that differ between two snapshots.
alert_pixels_differ() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{print int($1)}'; }

# The normal picture, taken before the alert.
alert_take_normal_picture() { alert_tray_snapshot "$E2E_TMP/tray-normal.png"; }
alert_tray_shows_alarm() {
    alert_tray_snapshot "$E2E_TMP/tray-now.png" || return 1
    (($(alert_pixels_differ "$E2E_TMP/tray-normal.png" "$E2E_TMP/tray-now.png") > 0))
}
alert_tray_normal() {
    alert_tray_snapshot "$E2E_TMP/tray-now.png" || return 1
    (($(alert_pixels_differ "$E2E_TMP/tray-normal.png" "$E2E_TMP/tray-now.png") == 0))
}

# Presses Return in a window as the keyboard does (XTEST, to the focused
# window): the default button of a dialog or message box. An alert takes no
# keys in its first second on screen, so the press waits that long.
alert_key_guard_s=1.1
alert_press_return() {
    sleep "$alert_key_guard_s"
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    xdotool key Return
}

# Waits for the sound server, makes a 0.3 s beep ($wav) and names it as the
# alarm sound, played over and over when $1 is 1.
alert_use_beep() {
    e2e_wait 15 pactl info || e2e_fail "the sound server did not start"
    wav="$E2E_TMP/beep.wav"
    alert_make_wav "$wav" 0.3
    alert_write_settings "$wav" "$1"
}

# A data file ($data) with one countdown described $2, due ($due) in $1 seconds.
alert_one_countdown() {
    due=$(($(date +%s) + $1))
    data="$E2E_TMP/alarms.ovd"
    alert_write_data "$data" "$due:$2"
}
