// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddArguments.h"

#include "controls/TimeEdit.h"
#include "dates/DateParse.h"
#include "dialogs/AlarmDlg.h"
#include "dialogs/DataExchange.h"
#include "model/Recurrence.h"
#include "platform/Translate.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace {
constexpr int kWeekdays = 7;

std::string Lower(std::string str)
{
    std::transform(str.begin(), str.end(), str.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return str;
}

std::vector<std::string> Split(const std::string& str, char cSeparator)
{
    std::vector<std::string> parts;
    std::string::size_type nStart = 0;
    for (;;) {
        const auto nEnd = str.find(cSeparator, nStart);
        parts.push_back(str.substr(nStart, nEnd - nStart));
        if (nEnd == std::string::npos)
            return parts;
        nStart = nEnd + 1;
    }
}

std::vector<std::string> Words(const std::string& str)
{
    std::vector<std::string> words;
    std::string strWord;
    for (const char c : str + ' ') {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!strWord.empty())
                words.push_back(strWord);
            strWord.clear();
        } else {
            strWord += c;
        }
    }
    return words;
}

std::string Join(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last)
{
    std::string str;
    for (auto it = first; it != last; ++it)
        str += (str.empty() ? "" : " ") + *it;
    return str;
}

// "what was typed: what is wrong with it".
std::string Problem(const std::string& strWhat, const std::string& strWrong)
{
    //: A command line error: %1 is what was typed, %2 what is wrong with it
    return FormatText(TrText("AddCommand", "%1: %2", "what was typed and what is wrong with it"), {strWhat, strWrong});
}

// The half-day marks the time reader knows.
bool IsHalfDayMark(const std::string& strWord)
{
    const std::string str = Lower(strWord);
    return str == "am" || str == "pm" || str == "a.m." || str == "p.m.";
}

bool EndsWithHalfDayMark(const std::string& strWord)
{
    const std::string str = Lower(strWord);
    for (const char* pszMark : {"am", "pm", "a.m.", "p.m."}) {
        const std::string strMark = pszMark;
        if (str.size() > strMark.size() && str.ends_with(strMark))
            return true;
    }
    return false;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits with colons or periods between them, a digit first: "7", "7:30", "19:30.15".
bool IsClockDigits(const std::string& str)
{
    return !str.empty() && IsDigit(str.front()) &&
           std::all_of(str.begin(), str.end(), [](char c) { return IsDigit(c) || c == ':' || c == '.'; });
}

// A word that is a time of day by itself: "7:30", "19:30.15", "7pm", "7:30am".
bool IsTimeWord(const std::string& strWord)
{
    if (strWord.find(':') != std::string::npos && IsClockDigits(strWord))
        return true;
    if (!EndsWithHalfDayMark(strWord))
        return false;
    const std::string str = Lower(strWord);
    const auto nMark = str.find_first_of("ap");
    return IsClockDigits(str.substr(0, nMark));
}

// How many words at the front (bFront) or at the back make the time
// ("7:30", "7:30 pm", "7 pm"); 0 when none do.
std::size_t TimeWords(const std::vector<std::string>& words, bool bFront)
{
    const std::size_t n = words.size();
    const auto At = [&](std::size_t i) -> const std::string& { return bFront ? words[i] : words[n - 1 - i]; };
    if (n >= 2) {
        const std::string& strNumber = bFront ? At(0) : At(1);
        const std::string& strMark = bFront ? At(1) : At(0);
        if (IsHalfDayMark(strMark) && IsClockDigits(strNumber))
            return 2;
    }
    return n >= 1 && IsTimeWord(At(0)) ? 1 : 0;
}

struct WhenParts {
    std::string strDate; // empty: no date
    std::string strTime; // empty: no time
};

WhenParts SplitWhen(const std::string& strWhen)
{
    const std::vector<std::string> words = Words(strWhen);
    if (const auto n = std::ptrdiff_t(TimeWords(words, false)))
        return {Join(words.begin(), words.end() - n), Join(words.end() - n, words.end())};
    if (const auto n = std::ptrdiff_t(TimeWords(words, true)))
        return {Join(words.begin() + n, words.end()), Join(words.begin(), words.begin() + n)};
    return {strWhen, {}};
}

bool ParseDate(const std::string& strText, CDate& date, std::string& strError)
{
    long lJulianDay = 0;
    if (!ParseDateWindowText(strText, &lJulianDay, 0)) {
        strError = Problem(strText, TrText("CDataExchange", kInvalidDateMessage));
        return false;
    }
    date = CDate::FromJulianDay(std::int32_t(lJulianDay));
    return true;
}

// The moment WHEN names (see the header).
bool ParseWhen(const std::string& strWhen, const AddDefaults& defaults, const CTime& now, CTime& when,
               std::string& strError)
{
    const WhenParts parts = SplitWhen(strWhen);
    CTime timeOfDay;
    if (!parts.strTime.empty() && !ParseTimeWindowText(QString::fromStdString(parts.strTime), timeOfDay)) {
        strError = Problem(parts.strTime, TrText("CDataExchange", kInvalidTimeMessage));
        return false;
    }
    if (parts.strDate.empty() && !parts.strTime.empty()) {
        // Today's date at that time, or tomorrow's once it has passed.
        const CDate today = LocalDateOf(now);
        when = CombineDateAndTime(today, timeOfDay);
        if (when <= now)
            when = CombineDateAndTime(CDate::FromJulianDay(today.m_lJulianDay + 1), timeOfDay);
        return true;
    }
    CDate date;
    if (!ParseDate(parts.strDate, date, strError))
        return false;
    if (parts.strTime.empty())
        timeOfDay = CAlarmInfo::Proposal(defaults.nDefCountdownAmt, defaults.nDefCountdownUnits).m_time;
    when = CombineDateAndTime(date, timeOfDay);
    return true;
}

// A whole number from nMin to nMax, else the editor's number messages.
bool ParseNumber(const std::string& strOption, const std::string& strText, int nMin, int nMax, int& nValue,
                 std::string& strError)
{
    unsigned int nRead = 0;
    if (!ParseUInt(strText, nRead)) {
        strError = Problem(strOption + " " + strText, TrText("CDataExchange", kParseUIntMessage));
        return false;
    }
    if (nRead < unsigned(nMin) || nRead > unsigned(nMax)) {
        strError = Problem(strOption + " " + strText, RangeMessage(nMin, nMax));
        return false;
    }
    nValue = int(nRead);
    return true;
}

// A weekday by the beginning of its English name, at least three letters:
// 0 Sunday .. 6 Saturday; nullopt for none.
std::optional<int> WeekdayFromName(const std::string& strWord)
{
    static constexpr std::array<const char*, kWeekdays> kNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                                  "thursday", "friday", "saturday"};
    const std::string str = Lower(strWord);
    if (str.size() < 3)
        return std::nullopt;
    for (int n = 0; n < kWeekdays; ++n) {
        if (std::string_view(kNames[std::size_t(n)]).starts_with(str))
            return n;
    }
    return std::nullopt;
}

std::optional<int> OrdinalFromName(const std::string& strWord)
{
    static constexpr std::array<const char*, 5> kNames = {"first", "second", "third", "fourth", "last"};
    const std::string str = Lower(strWord);
    for (std::size_t n = 0; n < kNames.size(); ++n) {
        if (str == kNames[n])
            return int(n);
    }
    return std::nullopt;
}

// A repeat rule as --every gives it.
struct Rule {
    RecurType nType = rtDaily;
    std::uint8_t byWeekdays = 0; // weekly: the days given; the Nth weekday form: its day; 0: the date's
    int nDayOfMonth = -1;        // monthly: the day given; -1: the date's
    int nOrdinal = -1;           // the Nth weekday form: which one; -1: not that form
};

// ORDINAL-WEEKDAY, as in last-friday.
bool ParseNthWeekday(const std::string& strText, Rule& rule)
{
    const std::vector<std::string> parts = Split(strText, '-');
    if (parts.size() != 2)
        return false;
    const std::optional<int> nOrdinal = OrdinalFromName(parts[0]);
    const std::optional<int> nWeekday = WeekdayFromName(parts[1]);
    if (!nOrdinal || !nWeekday)
        return false;
    rule.nOrdinal = *nOrdinal;
    rule.byWeekdays = std::uint8_t(1u << *nWeekday);
    rule.nDayOfMonth = 0;
    return true;
}

bool ParseRule(const std::string& strText, Rule& rule)
{
    const auto nColon = strText.find(':');
    const std::string strName = Lower(strText.substr(0, nColon));
    const std::string strDetail = nColon == std::string::npos ? std::string() : strText.substr(nColon + 1);
    const bool bDetail = nColon != std::string::npos;
    if (strName == "daily") {
        rule.nType = rtDaily;
        return !bDetail;
    }
    if (strName == "weekly") {
        rule.nType = rtWeekly;
        if (!bDetail)
            return true;
        for (const std::string& strDay : Split(strDetail, ',')) {
            const std::optional<int> nWeekday = WeekdayFromName(strDay);
            if (!nWeekday)
                return false;
            rule.byWeekdays |= std::uint8_t(1u << *nWeekday);
        }
        return true;
    }
    if (strName == "monthly") {
        rule.nType = rtMonthly;
        if (!bDetail)
            return true;
        unsigned int nDay = 0;
        if (ParseUInt(strDetail, nDay) && strDetail.find_first_not_of("0123456789") == std::string::npos)
            return nDay >= 1 && nDay <= 31 ? (rule.nDayOfMonth = int(nDay), true) : false;
        return ParseNthWeekday(strDetail, rule);
    }
    if (strName == "yearly") {
        rule.nType = rtYearly;
        return !bDetail || ParseNthWeekday(strDetail, rule);
    }
    return false;
}

// The record's rule fields for a rule whose first occurrence is looked for from entered.
void ApplyRule(const Rule& rule, int nInterval, const CDate& endDate, const CTime& entered, CAlarmInfo& alarm)
{
    alarm.m_nRecurType = rule.nType;
    alarm.m_nInterval = rule.nType == rtYearly ? entered.GetMonth() : nInterval;
    alarm.m_endDate = endDate;
    if (rule.nType == rtWeekly) {
        if (rule.byWeekdays != 0)
            alarm.m_byWeekdays = rule.byWeekdays;
        return; // else the weekday of the date, as the record starts
    }
    if (rule.nType == rtDaily)
        return;
    if (rule.nOrdinal >= 0) {
        alarm.m_nDayOfMonth = 0;
        alarm.m_nWeekOrdinal = rule.nOrdinal;
        alarm.m_byWeekdays = rule.byWeekdays;
    } else {
        alarm.m_nDayOfMonth = rule.nDayOfMonth > 0 ? rule.nDayOfMonth : entered.GetDay();
    }
}

struct Options {
    std::optional<std::string> in, every, interval, until;
    std::vector<std::string> words; // WHEN and DESCRIPTION
};

bool ReadOptions(const std::vector<std::string>& args, Options& options, std::string& strError)
{
    bool bOptionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& strArg = args[i];
        if (bOptionsEnded || !strArg.starts_with("--")) {
            options.words.push_back(strArg);
            continue;
        }
        if (strArg == "--") {
            bOptionsEnded = true;
            continue;
        }
        const auto nEquals = strArg.find('=');
        const std::string strName = strArg.substr(0, nEquals);
        std::optional<std::string>* pValue = strName == "--in"         ? &options.in
                                             : strName == "--every"    ? &options.every
                                             : strName == "--interval" ? &options.interval
                                             : strName == "--until"    ? &options.until
                                                                       : nullptr;
        if (pValue == nullptr) {
            //: A command line error: %1 is the option typed after --add
            strError = FormatText(TrText("AddCommand", "unknown option %1 after --add"), {strName});
            return false;
        }
        if (pValue->has_value()) {
            //: A command line error: %1 is an option of --add
            strError = FormatText(TrText("AddCommand", "%1 is given more than once"), {strName});
            return false;
        }
        if (nEquals != std::string::npos) {
            *pValue = strArg.substr(nEquals + 1);
        } else if (i + 1 < args.size()) {
            *pValue = args[++i];
        } else {
            //: A command line error: %1 is an option of --add
            strError = FormatText(TrText("AddCommand", "%1 needs a value"), {strName});
            return false;
        }
    }
    return true;
}

std::string RuleProblem(const std::string& strRule)
{
    //: A command line error: %1 is what followed --every. The words after "use" are typed as they stand.
    return FormatText(TrText("AddCommand", "\"%1\" is no repeat rule: use daily, weekly, weekly:mon,wed,fri, monthly, "
                                       "monthly:15, monthly:last-friday, yearly or yearly:first-monday"),
                      {strRule});
}
} // namespace

std::string AddCommandForms()
{
    //: The forms of --add for --help, below "Usage: orvane [FILE]": orvane and the words beginning with - are typed
    //: as they stand; WHEN, RULE, N, DATE, DESCRIPTION and MINUTES stand for what is typed in their place
    return TrText("CommandLine",
                  "       orvane --add WHEN [--every RULE [--interval N] [--until DATE]] [DESCRIPTION]\n"
                  "       orvane --add --in MINUTES [DESCRIPTION]\n");
}

std::string AddCommandAbout()
{
    //: What --help says of --add. The words beginning with - and the rules (daily, weekly:mon,wed,fri ...) are
    //: typed as they stand; WHEN, RULE, N, DATE, DESCRIPTION and MINUTES are those of the forms
    return TrText("CommandLine",
                  "--add adds an alarm and prints when it is due, without a window; a running\n"
                  "Orvane adds it to its list. WHEN is a date, a time of day or both, in one\n"
                  "argument: \"1/3/27 7:30\", \"7:30 pm\", \"March 1\" (dates as the alarm editor\n"
                  "reads them, in the order of your short date). A time alone is its next\n"
                  "coming, today or tomorrow; a date alone takes the time the editor proposes\n"
                  "for a new alarm. --in adds a countdown of MINUTES (1 to 142560). RULE is\n"
                  "daily, weekly, weekly:mon,wed,fri, monthly, monthly:15, monthly:last-friday,\n"
                  "monthly:first-monday, yearly or yearly:first-monday (weekly, monthly and\n"
                  "yearly alone take the day of WHEN); --interval repeats every N days, weeks\n"
                  "or months (1 to 99), and --until DATE is the last day it may ring. The\n"
                  "first occurrence is the first moment at or after WHEN that the rule allows\n"
                  "(or after now, when that has passed). A moment that has passed or any\n"
                  "other mistake ends with status 2 and changes nothing; status 1 means the\n"
                  "data file or the running Orvane failed.\n");
}

std::string TimePassedText()
{
    //: A message on the terminal: %1 is the caption the editor's message box has, %2 its text
    return FormatText(TrText("AddCommand", "%1: %2", "a message's caption and its text"),
                      {TrText("CAlarmDlg", kTimePassedCaption), TrText("CAlarmDlg", kTimePassedMessage)});
}

bool ParseAddArguments(const std::vector<std::string>& args, const AddDefaults& defaults, CAlarmInfo& alarm,
                       std::string& strError)
{
    strError.clear();
    Options options;
    if (!ReadOptions(args, options, strError))
        return false;
    const bool bCountdown = options.in.has_value();
    const std::size_t nMaxWords = bCountdown ? 1 : 2;
    if (bCountdown && options.every) {
        strError = TrText("AddCommand", "--in and --every do not go together");
        return false;
    }
    if (!options.every && (options.interval || options.until)) {
        strError = TrText("AddCommand", "--interval and --until need --every");
        return false;
    }
    if (!bCountdown && options.words.empty()) {
        strError = TrText("AddCommand", "--add needs a date or a time, or --in and a number of minutes");
        return false;
    }
    if (options.words.size() > nMaxWords) {
        //: A command line error: %1 is the first word too many
        strError = FormatText(TrText("AddCommand", "too many words, from \"%1\" on: put the date and time in one "
                                                   "pair of quotes and the description in another"),
                              {options.words[nMaxWords]});
        return false;
    }
    const std::size_t nDescription = bCountdown ? 0 : 1;
    const std::string strDescription = options.words.size() > nDescription ? options.words[nDescription] : "";

    if (bCountdown) {
        int nMinutes = 0;
        if (!ParseNumber("--in", *options.in, 1, kMaxCountdownMinutes, nMinutes, strError))
            return false;
        alarm = CAlarmInfo::Countdown(strDescription, nMinutes, tuMinutes);
        return true;
    }

    Rule rule;
    int nInterval = 1;
    CDate endDate = CAlarmInfo::GetNeverDate();
    if (options.every && !ParseRule(*options.every, rule)) {
        strError = RuleProblem(*options.every);
        return false;
    }
    if (options.interval) {
        if (rule.nType == rtYearly) {
            strError = TrText("AddCommand", "--interval does not go with a yearly rule");
            return false;
        }
        if (!ParseNumber("--interval", *options.interval, 1, kMaxRepeatInterval, nInterval, strError))
            return false;
    }
    if (options.until && !ParseDate(*options.until, endDate, strError))
        return false;

    const CTime now = CTime::GetCurrentTime();
    CTime entered;
    if (!ParseWhen(options.words[0], defaults, now, entered, strError))
        return false;
    alarm = CAlarmInfo(LocalDateOf(entered), entered, strDescription, options.every ? akRecurring : akAlarm);
    if (!options.every) {
        if (now < entered)
            return true;
        strError = TimePassedText();
        return false;
    }
    // As the editor starts a series: at the first occurrence at or after the
    // moment entered, or after now when that has passed; it has passed only
    // when no occurrence is left.
    ApplyRule(rule, nInterval, endDate, entered, alarm);
    CTime first;
    if (!FirstOccurrenceAtOrAfter(alarm, entered, first)) {
        strError = TrText("AddCommand", "the rule has no occurrence from that date and time to the --until date");
        return false;
    }
    if (!FirstOccurrenceAfter(alarm, entered, now, first)) {
        strError = TimePassedText();
        return false;
    }
    alarm.m_time = first;
    alarm.m_baseTime = first;
    alarm.m_strBaseDescription = alarm.m_strDescription;
    return true;
}
