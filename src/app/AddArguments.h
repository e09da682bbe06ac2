// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words after "orvane --add": an alarm as the command line gives it.
//
//   orvane --add WHEN [--every RULE [--interval N] [--until DATE]] [DESCRIPTION]
//   orvane --add --in MINUTES [DESCRIPTION]
//
// WHEN is one word (quoted when it holds blanks): a date, a time of day, or
// both, in either order. The time is the part with a colon or an am/pm
// mark ("7:30", "19:30", "7:30 pm", "7pm"); the rest is the date, read as the
// editor's date field reads it (the user's short date order, month names,
// "today"). A time alone is the next such moment: today, or tomorrow once it
// has passed today. A date alone takes the time of day the editor proposes
// for a new alarm (this minute plus the default countdown amount). What has
// passed is refused as the editor refuses it ("Time Passed"): a one-time
// alarm's moment, or every occurrence of a series.
//
// RULE: daily, weekly (the date's weekday), weekly:DAYS (mon,wed,fri ...),
// monthly (the date's day), monthly:DAY (1 to 31), monthly:ORDINAL-WEEKDAY
// (first, second, third, fourth or last; last-friday), yearly (the date's
// month and day), yearly:ORDINAL-WEEKDAY (in the date's month). --interval N
// repeats every N days, weeks or months (1 to 99; not for yearly). --until
// DATE is the last day an occurrence may fall on; without it the alarm
// repeats for ever. As in the editor, the first occurrence is the first
// moment at or after WHEN that the rule allows, or, when that has passed,
// the series' first one after now.
//
// --in MINUTES: a countdown of 1 to 142560 minutes (99 days) from now.
// Options may stand anywhere after --add, as "--every RULE" or
// "--every=RULE"; "--" ends them. Every text that says what is wrong is in
// the user's language.

#include "model/AlarmInfo.h"

#include <string>
#include <vector>

// The longest countdown: 99 days, as the countdown dialog allows.
inline constexpr int kMaxCountdownMinutes = 99 * 24 * 60;
// The range of --interval, as the editor's Every field steps.
inline constexpr int kMaxRepeatInterval = 99;

// What a date alone takes its time of day from: the defaults of a new
// alarm (the DefCountdownAmt and DefCountdownUnits options).
struct AddDefaults {
    int nDefCountdownAmt = 5;
    int nDefCountdownUnits = 0;
};

// What --help says of --add: its forms (lines of the usage) and a paragraph.
std::string AddCommandForms();
std::string AddCommandAbout();

// "Time Passed: The Date and Time you entered has already passed." in the
// user's language: the editor's refusal of a moment that has passed.
std::string TimePassedText();

// Reads the words after --add at the current moment of the clock. True with
// the record to add in alarm; false with what is wrong in strError.
bool ParseAddArguments(const std::vector<std::string>& args, const AddDefaults& defaults, CAlarmInfo& alarm,
                       std::string& strError);
