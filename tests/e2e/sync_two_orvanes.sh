#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two Orvanes kept in step through one CalDAV calendar (Radicale on
# 127.0.0.1), their password in gnome-keyring on the test's own bus, and
# python3-caldav as another calendar program: A's alarms reach the calendar
# (the recurring one read back with its VALARM and RRULE) and B; a change and
# a deletion made in A's window reach B within one sync; a daily event the
# other program adds reaches both as a recurring alarm and rings in B at its
# moment; B's "Remind me again" reminder reaches A; the password is in no file.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
source "$(dirname "$0")/caldav_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm

caldav_server Pw-7c1e9
server_texts() { caldav_summaries "$calendar"; }
listing() { caldav_listing "$@"; }

dataA="$E2E_TMP/a.ovd"
dataB="$E2E_TMP/b/data/Quillmar/Orvane/Orvane.ovd"
alert_write_data "$dataA" "recurring@$(($(date +%s) + 3600)):Dentist from A" \
    "alarm@$(($(date +%s) + 7200)):Haircut"
caldav_orvane a "$dataA" 0
e2e_wait 30 eval '[[ "$(server_texts)" == $'"'"'Dentist from A\nHaircut'"'"' ]]' ||
    e2e_fail "A's alarms did not reach the calendar: $(server_texts) $(cat "$E2E_TMP/orvane-a.log")"
[[ -f "$E2E_TMP/.a.ovd.sync" ]] || e2e_fail "no side file beside A's data file"
# The other program reads A's daily alarm with its reminder and its rule.
caldav_py "$calendar" <<'PY' || e2e_fail "python3-caldav does not read A's recurring alarm with its VALARM and RRULE"
ev = next(e for e in cal.events() if e.vobject_instance.vevent.summary.value == "Dentist from A").vobject_instance.vevent
assert ev.rrule.value.startswith("FREQ=DAILY"), ev.rrule.value
assert ev.valarm.action.value == "DISPLAY", ev.valarm.action.value
PY

caldav_orvane b "" 1
e2e_wait 30 eval '[[ "$(listing b "$dataB" | grep -c "Dentist from A$\| Haircut$")" == 2 ]]' ||
    e2e_fail "B did not get A's alarms: $(listing b "$dataB") $(cat "$E2E_TMP/orvane-b.log")"

# In A's window: the one-time alarm (the last row, two hours ahead) gets
# another text, the daily one (the first row) is deleted, both questions
# answered Yes.
E2E_APP_PID=$pid_a
W=$(e2e_wait_window " - Orvane$" 10)
[[ -n "$W" ]] || e2e_fail "A's window is not up"
e2e_focus "$W"
caldav_retext_last "Haircut at four"
xdotool key Home space Delete
q=$(e2e_wait_window '^Delete Alarm$' 5) || e2e_fail "Delete opened no question"
caldav_keyboard_window '^Delete Alarm$' || e2e_fail "the question has no keyboard"
xdotool key alt+y
e2e_wait 5 eval '[[ "$(xdotool getactivewindow)" != "$q" ]]'
caldav_keyboard_window '^Delete Alarm$' || e2e_fail "no question about the whole series"
xdotool key alt+y
e2e_wait 5 eval '[[ "$(listing a "$dataA")" =~ " Haircut at four"$ && ! "$(listing a "$dataA")" =~ Dentist ]]' ||
    e2e_fail "A's change and deletion were not made: $(listing a "$dataA")"
changed=$(date +%s)
e2e_wait 75 eval '[[ "$(listing b "$dataB")" =~ " Haircut at four"$ && ! "$(listing b "$dataB")" =~ Dentist ]]' ||
    e2e_fail "A's change and deletion did not reach B in one sync: $(listing b "$dataB")"
e2e_log "A's change and deletion reached B $(($(date +%s) - changed)) s later"
[[ "$(server_texts)" == "Haircut at four" ]] || e2e_fail "the calendar holds: $(server_texts)"

# Another calendar program adds a daily event with a reminder, two minutes ahead.
due=$(($(date +%s) + 120))
start=$(date -u -d "@$due" +%Y%m%dT%H%M%SZ)
caldav_py "$calendar" <<PY || e2e_fail "python3-caldav could not add the event"
cal.save_event("""BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Other//EN
BEGIN:VEVENT
UID:other-1@example
DTSTAMP:20270101T000000Z
DTSTART:$start
RRULE:FREQ=DAILY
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

has() { grep -aq "$2" "$1" 2>/dev/null; }
e2e_wait 75 has "$dataB" "Call from the calendar" ||
    e2e_fail "B did not get the calendar's event: $(cat "$E2E_TMP/orvane-b.log")"
# A daily alarm at the event's time with its text: the rule read through B's own export.
listing b "$dataB" | grep -q "^$(date -d "@$due" +%H:%M) .* Call from the calendar$" ||
    e2e_fail "B does not list the event at its time: $(listing b "$dataB")"
XDG_CONFIG_HOME="$E2E_TMP/b/config" "$E2E_ORVANE" --export "$E2E_TMP/b.ics" "$dataB" >/dev/null 2>&1 ||
    e2e_fail "B's data could not be exported"
python3 - "$E2E_TMP/b.ics" <<'PY' || e2e_fail "B's alarm for the event is not daily: $(cat "$E2E_TMP/b.ics")"
import sys, re
text = open(sys.argv[1]).read().replace("\r\n ", "")
event = next(e for e in text.split("BEGIN:VEVENT")[1:] if "Call from the calendar" in e)
assert re.search(r"^RRULE:FREQ=DAILY", event, re.M), event
PY
# A asks the server again within its minute.
e2e_wait 75 has "$dataA" "Call from the calendar" || e2e_fail "A did not get the other program's event"
(($(date +%s) < due)) || e2e_fail "too slow: the event came due before both had it"

# It rings in B at its moment; "Remind me again in:" 1 minute makes a reminder, which reaches A.
E2E_APP_PID=$pid_b
read -r dialog delay < <(alert_wait_dialog "$due") || e2e_fail "no alert in B for the calendar's event"
e2e_log "B's alert came $delay s after the event's moment"
e2e_focus "$dialog"
sleep "$alert_key_guard_s"
xdotool key alt+r
sleep 0.3
xdotool key Tab
sleep 0.2
xdotool type 1
snoozed_at=$(date +%s)
xdotool key Return
e2e_wait 5 e2e_no_window '^Alarm$' || e2e_fail "OK did not close B's alert"
snooze_hm=$(date -d "@$(((snoozed_at / 60 + 1) * 60))" +%H:%M)
e2e_wait 5 eval 'listing b "$dataB" | grep -q "^$snooze_hm .* Call from the calendar$"' ||
    e2e_fail "B has no reminder at $snooze_hm: $(listing b "$dataB")"
e2e_wait 75 eval 'listing a "$dataA" | grep -q "^$snooze_hm .* Call from the calendar$"' ||
    e2e_fail "B's reminder did not reach A: $(listing a "$dataA"); the calendar: $(server_texts); A: $(cat "$E2E_TMP/orvane-a.log"); B: $(cat "$E2E_TMP/orvane-b.log"); the server: $(tail -n 30 "$E2E_TMP/dav/radicale.log")"
# A reads it before or after its moment, as A's minute falls: either way it is still to ring there.
e2e_log "B's reminder was in A $(($(date +%s) - (snoozed_at / 60 + 1) * 60)) s after its moment"

if grep -rqs "Pw-7c1e9" "$E2E_TMP/a/config" "$E2E_TMP/b/config" "$E2E_TMP/.a.ovd.sync" \
        "$E2E_TMP/b/data/Quillmar/Orvane/.Orvane.ovd.sync"; then
    e2e_fail "the password is in a file"
fi
e2e_alive "$pid_a" || e2e_fail "A ended"
echo PASS
