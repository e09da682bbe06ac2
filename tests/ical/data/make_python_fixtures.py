#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes python-reminders.ics with Python's icalendar package (Debian's
# python3-icalendar), as another program would write a calendar: events and a
# to-do with reminders of every kind of trigger, a series, one with an
# excluded date, and an event without a reminder. Run it in this folder; the
# test reads the file it writes. (/usr/bin/python3: the system Python, which
# has the Debian package.)
from datetime import date, datetime, timedelta, timezone
import pytz
from icalendar import Alarm, Calendar, Event, Todo

# pytz, as icalendar 4 expects it (python3-tz, which python3-icalendar depends on):
# with zoneinfo it would name the zone by its abbreviation.
_ny = pytz.timezone("America/New_York")


def ny_time(*fields):
    return _ny.localize(datetime(*fields))

cal = Calendar()
cal.add("prodid", "-//Orvane tests//python icalendar//EN")
cal.add("version", "2.0")


def reminder(trigger, related=None, description="Reminder"):
    alarm = Alarm()
    alarm.add("action", "DISPLAY")
    alarm.add("description", description)
    alarm.add("trigger", trigger, parameters={"RELATED": related} if related else None)
    return alarm


def event(uid, summary, start, end=None, description=None):
    e = Event()
    e.add("uid", uid)
    e.add("dtstamp", datetime(2027, 1, 1, tzinfo=timezone.utc))
    e.add("summary", summary)
    e.add("dtstart", start)
    if end:
        e.add("dtend", end)
    if description:
        e.add("description", description)
    return e


# A quarter of an hour before the start, in New York time.
e = event("dentist@py", "Dentist", ny_time(2027, 2, 3, 9, 30), ny_time(2027, 2, 3, 10, 30),
          "Bring the X-rays")
e.add_component(reminder(timedelta(minutes=-15)))
cal.add_component(e)

# At a moment of its own, in UTC.
e = event("flight@py", "Flight to Lisbon", ny_time(2027, 3, 20, 7, 0))
e.add_component(reminder(datetime(2027, 3, 19, 20, 0, tzinfo=timezone.utc)))
cal.add_component(e)

# Ten minutes before the end.
e = event("talk@py", "Talk", ny_time(2027, 2, 10, 14, 0), ny_time(2027, 2, 10, 15, 0))
e.add_component(reminder(timedelta(minutes=-10), related="END"))
cal.add_component(e)

# A weekly series across the spring change, its reminder a day ahead.
e = event("yoga@py", "Yoga", ny_time(2027, 3, 2, 18, 0), ny_time(2027, 3, 2, 19, 0))
e.add("rrule", {"freq": "weekly", "byday": ["TU"], "count": 6})
e.add_component(reminder(timedelta(days=-1)))
cal.add_component(e)

# A monthly series with one date left out: only its next occurrence.
e = event("board@py", "Board meeting", ny_time(2027, 2, 1, 10, 0))
e.add("rrule", {"freq": "monthly", "byday": ["1MO"]})
e.add("exdate", ny_time(2027, 3, 1, 10, 0))
e.add_component(reminder(timedelta(0)))
cal.add_component(e)

# An all-day event: its reminder at nine the day before.
e = event("birthday@py", "Anna's birthday", date(2027, 4, 12))
e.add("rrule", {"freq": "yearly"})
e.add_component(reminder(timedelta(hours=-15)))
cal.add_component(e)

# A to-do, reminded an hour before it is due.
t = Todo()
t.add("uid", "taxes@py")
t.add("dtstamp", datetime(2027, 1, 1, tzinfo=timezone.utc))
t.add("summary", "File the taxes")
t.add("due", ny_time(2027, 4, 15, 17, 0))
t.add_component(reminder(timedelta(hours=-1), related="END"))
cal.add_component(t)

# No reminder.
cal.add_component(event("lunch@py", "Lunch with Sam", ny_time(2027, 2, 5, 12, 0)))

# Long over.
e = event("old@py", "Old news", ny_time(2020, 1, 1, 9, 0))
e.add_component(reminder(timedelta(0)))
cal.add_component(e)

with open("python-reminders.ics", "wb") as f:
    f.write(cal.to_ical())
