#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two Orvanes kept in step through one CalDAV calendar (Radicale on
# 127.0.0.1), their password in gnome-keyring on the test's own bus, and
# python3-caldav as another calendar program: A's alarm reaches the calendar
# and B; an event the other program adds reaches both and rings in B at its
# moment; the password is in no file.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
source "$(dirname "$0")/caldav_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm

printf 'test-keyring' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$E2E_TMP/keyring.log" 2>&1 &
e2e_track $!
e2e_wait 10 secret-tool search --all nothing nothing || e2e_fail "gnome-keyring did not start"
# Where QtKeychain looks for the password of the service and the user.
printf 'Pw-7c1e9' | secret-tool store --label="Orvane CalDAV" user alice server "Orvane CalDAV" type plaintext ||
    e2e_fail "the password could not be stored"

caldav_start "$E2E_TMP/dav" alice Pw-7c1e9 || e2e_fail "Radicale did not start"
e2e_track "$CALDAV_PID"
calendar=$(caldav_make_calendar work) || e2e_fail "no calendar"

# python3-caldav on the calendar: caldav_py CODE (cal is the calendar).
caldav_py() {
    /usr/bin/python3 - "$calendar" "$@" <<PY
import sys, caldav
cal = caldav.DAVClient(url=sys.argv[1], username="alice", password="Pw-7c1e9").calendar(url=sys.argv[1])
$(cat)
PY
}
server_texts() { caldav_py <<<'print("\n".join(sorted(str(e.vobject_instance.vevent.summary.value) for e in cal.events())))'; }

# One Orvane: its own settings, data and runtime folders; the server's
# address (the calendar is found through the principal), every minute.
start_orvane() {
    local name=$1 data=$2 home="$E2E_TMP/$1"
    mkdir -p "$home/config/Quillmar" "$home/data" "$home/run"
    chmod 700 "$home/run"
    printf '[Settings]\nStartMinimized=1\n\n[Sounds]\nAlarm=\n\n[Sync]\nUrl=%s\nUser=alice\nEnabled=1\nMinutes=1\n' \
        "$CALDAV_BASE" >"$home/config/Quillmar/Orvane.ini"
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
        "$E2E_ORVANE" $data >>"$E2E_TMP/orvane-$name.log" 2>&1 &
    e2e_track $!
    eval "pid_$name=$!"
}

dataA="$E2E_TMP/a.ovd"
alert_write_data "$dataA" "alarm@$(($(date +%s) + 3600)):Dentist from A"
start_orvane a "$dataA"
e2e_wait 30 eval '[[ "$(server_texts)" == "Dentist from A" ]]' ||
    e2e_fail "A's alarm did not reach the calendar: $(server_texts) $(cat "$E2E_TMP/orvane-a.log")"
[[ -f "$E2E_TMP/.a.ovd.sync" ]] || e2e_fail "no side file beside A's data file"

# Another calendar program adds an event with a reminder, a minute and a half ahead.
due=$(($(date +%s) + 90))
start=$(date -u -d "@$due" +%Y%m%dT%H%M%SZ)
caldav_py <<PY || e2e_fail "python3-caldav could not add the event"
cal.save_event("""BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Other//EN
BEGIN:VEVENT
UID:other-1@example
DTSTAMP:20270101T000000Z
DTSTART:$start
SUMMARY:Call from the calendar
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Call from the calendar
TRIGGER:PT0S
END:VALARM
END:VEVENT
END:VCALENDAR
""")
PY

dataB="$E2E_TMP/b/data/Quillmar/Orvane/Orvane.ovd"
start_orvane b ""
has() { grep -aq "$2" "$1" 2>/dev/null; }
e2e_wait 30 eval 'has "$dataB" "Dentist from A" && has "$dataB" "Call from the calendar"' ||
    e2e_fail "B did not get the calendar's alarms: $(cat "$E2E_TMP/orvane-b.log")"
# A asks the server again within its minute.
e2e_wait 75 has "$dataA" "Call from the calendar" || e2e_fail "A did not get the other program's event"
(($(date +%s) < due)) || e2e_fail "too slow: the event came due before both had it"

# It rings in B at its moment.
E2E_APP_PID=$pid_b
read -r dialog delay < <(alert_wait_dialog "$due") || e2e_fail "no alert in B for the calendar's event"
e2e_log "B's alert came $delay s after the event's moment"

if grep -rqs "Pw-7c1e9" "$E2E_TMP/a/config" "$E2E_TMP/b/config" "$E2E_TMP/.a.ovd.sync" \
        "$E2E_TMP/b/data/Quillmar/Orvane/.Orvane.ovd.sync"; then
    e2e_fail "the password is in a file"
fi
e2e_alive "$pid_a" || e2e_fail "A ended"
echo PASS
