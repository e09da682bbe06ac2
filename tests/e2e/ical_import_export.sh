# SPDX-License-Identifier: GPL-3.0-or-later
# iCalendar files on the command line. A calendar written by Python's
# icalendar package imports with a summary of what was skipped; exported
# again, Python reads every alarm back (a VEVENT with a display VALARM at
# its start, the series with their RRULE in the user's zone), the UIDs stay
# the same from one export to the next, and the export imported into another
# data file lists exactly as the first. Importing again doubles nothing; a
# file that is no calendar changes nothing. While Orvane runs on the data
# file an import hands it the new alarms; a calendar given alone asks about
# the event without a reminder and tells in windows.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound --wm
export TZ=America/New_York
data="$XDG_DATA_HOME/Quillmar/Orvane/Orvane.ovd"

# Another program's calendar, its moments from now on.
/usr/bin/python3 - "$E2E_TMP/week.ics" <<'PY' || e2e_fail "python icalendar could not write the calendar"
import sys
from datetime import datetime, timedelta, timezone
import pytz
from icalendar import Alarm, Calendar, Event, Todo
ny = pytz.timezone("America/New_York")
today = datetime.now(ny).replace(hour=0, minute=0, second=0, microsecond=0, tzinfo=None)
def at(days, hour, minute=0):
    return ny.localize(today + timedelta(days=days, hours=hour, minutes=minute))
def first_day(match):
    # The first day from tomorrow on that the rule holds: calendars start a series on it.
    days = 1
    while not match(today + timedelta(days=days)):
        days += 1
    return days
def last_friday(d):
    return d.weekday() == 4 and (d + timedelta(days=7)).month != d.month
def reminder(minutes):
    a = Alarm()
    a.add("action", "DISPLAY")
    a.add("description", "Reminder")
    a.add("trigger", timedelta(minutes=minutes))
    return a
cal = Calendar()
cal.add("prodid", "-//Orvane e2e//python icalendar//EN")
cal.add("version", "2.0")
def event(uid, summary, start, rrule=None, minutes=None):
    e = Event()
    e.add("uid", uid)
    e.add("dtstamp", datetime.now(timezone.utc))
    e.add("summary", summary)
    e.add("dtstart", start)
    if rrule:
        e.add("rrule", rrule)
    if minutes is not None:
        e.add_component(reminder(minutes))
    cal.add_component(e)
event("dentist", "Dentist", at(2, 9, 30), minutes=-15)
event("standup", "Standup", at(first_day(lambda d: d.weekday() in (0, 2, 4)), 9),
      {"freq": "weekly", "byday": ["MO", "WE", "FR"]}, 0)
event("report", "Report", at(first_day(last_friday), 17), {"freq": "monthly", "byday": ["-1FR"]}, -30)
event("rent", "Rent", at(first_day(lambda d: d.day == 5), 8), {"freq": "monthly", "bymonthday": [5], "count": 12}, 0)
event("birthday", "Birthday", at(40, 7), {"freq": "yearly"}, 0)
event("lunch", "Lunch with Sam", at(4, 12))
t = Todo()
t.add("uid", "taxes")
t.add("dtstamp", datetime.now(timezone.utc))
t.add("summary", "File the taxes")
t.add("due", at(20, 17))
t.add_component(reminder(-60))
cal.add_component(t)
open(sys.argv[1], "wb").write(cal.to_ical())
PY

"$E2E_ORVANE" --import "$E2E_TMP/week.ics" >"$E2E_TMP/import.out" 2>"$E2E_TMP/import.err" ||
    e2e_fail "the import failed: $(cat "$E2E_TMP/import.err")"
expected="6 alarm(s) imported from $E2E_TMP/week.ics.

Skipped:
1 event(s) or to-do(s) without a reminder"
[[ "$(cat "$E2E_TMP/import.out")" == "$expected" ]] || e2e_fail "the import said: $(cat "$E2E_TMP/import.out")"
"$E2E_ORVANE" --list >"$E2E_TMP/first.list" || e2e_fail "--list failed"
[[ $(grep -c . "$E2E_TMP/first.list") == 6 ]] || e2e_fail "the list holds: $(cat "$E2E_TMP/first.list")"

"$E2E_ORVANE" --export "$E2E_TMP/out.ics" >"$E2E_TMP/export.out" 2>&1 || e2e_fail "the export failed: $(cat "$E2E_TMP/export.out")"
[[ "$(cat "$E2E_TMP/export.out")" == "6 alarm(s) exported to $E2E_TMP/out.ics." ]] ||
    e2e_fail "the export said: $(cat "$E2E_TMP/export.out")"
"$E2E_ORVANE" --export "$E2E_TMP/again.ics" >/dev/null 2>&1 || e2e_fail "the second export failed"
/usr/bin/python3 - "$E2E_TMP/out.ics" "$E2E_TMP/again.ics" <<'PY' || e2e_fail "Python read the export otherwise"
import sys
from datetime import timedelta
from icalendar import Calendar
def read(path):
    return Calendar.from_ical(open(path, "rb").read())
cal, again = read(sys.argv[1]), read(sys.argv[2])
events = [c for c in cal.walk("VEVENT")]
assert len(events) == 6, len(events)
assert [str(z["TZID"]) for z in cal.walk("VTIMEZONE")] == ["America/New_York"]
uids = [str(e["UID"]) for e in events]
assert len(set(uids)) == 6 and all(u.endswith("@orvane.quillmar.com") for u in uids), uids
assert uids == [str(e["UID"]) for e in again.walk("VEVENT")], "the UIDs changed"
rules = {}
for e in events:
    start = e.decoded("DTSTART")
    assert str(start.tzinfo) == "America/New_York" or start.tzinfo.zone == "America/New_York", start
    alarms = e.walk("VALARM")
    assert len(alarms) == 1
    assert str(alarms[0]["ACTION"]) == "DISPLAY"
    assert str(alarms[0]["DESCRIPTION"]) == str(e["SUMMARY"])
    assert alarms[0].decoded("TRIGGER") == timedelta(0)
    if "RRULE" in e:
        rules[str(e["SUMMARY"])] = e["RRULE"].to_ical().decode()
assert rules == {
    "Standup": "FREQ=WEEKLY;BYDAY=MO,WE,FR;WKST=SU",
    "Report": "FREQ=MONTHLY;BYDAY=-1FR",
    "Rent": rules.get("Rent", ""),
    "Birthday": rules.get("Birthday", ""),
}, rules
assert rules["Rent"].startswith("FREQ=MONTHLY;UNTIL=") and rules["Rent"].endswith(";BYMONTHDAY=5"), rules["Rent"]
assert rules["Birthday"].startswith("FREQ=YEARLY;BYMONTHDAY="), rules["Birthday"]
PY

# Into another data file: the same list.
other="$E2E_TMP/other.ovd"
"$E2E_ORVANE" --import "$E2E_TMP/out.ics" "$other" >/dev/null 2>"$E2E_TMP/other.err" ||
    e2e_fail "the import into another file failed: $(cat "$E2E_TMP/other.err")"
"$E2E_ORVANE" --list "$other" >"$E2E_TMP/other.list"
diff "$E2E_TMP/first.list" "$E2E_TMP/other.list" >&2 || e2e_fail "the exported alarms list otherwise"

# Again: nothing doubles; with --with-events the lunch comes once.
"$E2E_ORVANE" --import "$E2E_TMP/out.ics" >"$E2E_TMP/again.out" 2>&1
grep -qx '6 already in the list' "$E2E_TMP/again.out" || e2e_fail "the second import said: $(cat "$E2E_TMP/again.out")"
"$E2E_ORVANE" --import "$E2E_TMP/week.ics" --with-events >"$E2E_TMP/events.out" 2>&1
head -n1 "$E2E_TMP/events.out" | grep -qx "1 alarm(s) imported from $E2E_TMP/week.ics." ||
    e2e_fail "the import with events said: $(cat "$E2E_TMP/events.out")"
"$E2E_ORVANE" --list >"$E2E_TMP/events.list"
[[ $(grep -c . "$E2E_TMP/events.list") == 7 ]] && grep -q 'Lunch with Sam' "$E2E_TMP/events.list" ||
    e2e_fail "the list holds: $(cat "$E2E_TMP/events.list")"

# No calendar: a message, and the data file as it was.
cp "$data" "$E2E_TMP/before.ovd"
printf 'BEGIN:VCARD\r\nFN:Sam\r\nEND:VCARD\r\n' >"$E2E_TMP/card.ics"
"$E2E_ORVANE" --import "$E2E_TMP/card.ics" >"$E2E_TMP/card.out" 2>"$E2E_TMP/card.err" && e2e_fail "a card imported"
[[ "$(cat "$E2E_TMP/card.err")" == "Orvane: card.ics holds no iCalendar data; nothing was imported." ]] ||
    e2e_fail "a card gave: $(cat "$E2E_TMP/card.err")"
cmp -s "$data" "$E2E_TMP/before.ovd" || e2e_fail "the data file changed"

# Orvane runs on the data file: the new alarm goes to it, what it has stays once.
e2e_run_orvane
e2e_wait 15 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
when=$(date -d "+3 days" +%Y%m%dT100000)
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//e2e//EN\r\nBEGIN:VEVENT\r\nUID:walk\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;TZID=America/New_York:%s\r\nSUMMARY:Walk the dog\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' "$when" >"$E2E_TMP/walk.ics"
"$E2E_ORVANE" --import "$E2E_TMP/walk.ics" >"$E2E_TMP/busy.out" 2>"$E2E_TMP/busy.err" ||
    e2e_fail "the import beside Orvane failed: $(cat "$E2E_TMP/busy.err")"
[[ "$(cat "$E2E_TMP/busy.out")" == "1 alarm(s) imported from $E2E_TMP/walk.ics." ]] ||
    e2e_fail "the import beside Orvane said: $(cat "$E2E_TMP/busy.out") $(cat "$E2E_TMP/busy.err")"
"$E2E_ORVANE" --import "$E2E_TMP/week.ics" --with-events >"$E2E_TMP/busy2.out" 2>&1
grep -qx '7 already in the list' "$E2E_TMP/busy2.out" || e2e_fail "the second import beside Orvane said: $(cat "$E2E_TMP/busy2.out")"
"$E2E_ORVANE" --list >"$E2E_TMP/busy.list"
[[ $(grep -c . "$E2E_TMP/busy.list") == 8 ]] && grep -q 'Walk the dog' "$E2E_TMP/busy.list" ||
    e2e_fail "the running Orvane saved: $(cat "$E2E_TMP/busy.list")"
kill -TERM $E2E_APP_PID
e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "Orvane did not end"

# A calendar given alone, as a file manager opens one: the question, then the summary.
rm -f "$data"
"$E2E_ORVANE" "$E2E_TMP/week.ics" >>"$E2E_TMP/orvane.log" 2>&1 &
E2E_APP_PID=$!
e2e_track $E2E_APP_PID
e2e_wait 15 e2e_windows_titled '^Orvane$' >/dev/null || e2e_fail "no question: $(cat "$E2E_TMP/orvane.log")"
box=$(e2e_windows_titled '^Orvane$' | head -n1)
e2e_focus "$box"
xdotool key alt+y
e2e_wait 10 eval '[[ "$(e2e_windows_titled "^Orvane$")" != "$box" && -n "$(e2e_windows_titled "^Orvane$")" ]]' ||
    e2e_fail "no summary after the question"
import -window root "$E2E_TMP/summary.png" 2>/dev/null
e2e_focus "$(e2e_windows_titled '^Orvane$' | head -n1)"
xdotool key Return
e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "the import did not end"
"$E2E_ORVANE" --list >"$E2E_TMP/opened.list"
[[ $(grep -c . "$E2E_TMP/opened.list") == 7 ]] || e2e_fail "the opened calendar gave: $(cat "$E2E_TMP/opened.list")"
echo PASS
