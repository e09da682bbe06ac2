// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The iCalendar commands of the command line:
//   orvane --export FILE.ics [DATAFILE]                 every record of the data file
//   orvane --import FILE.ics [--with-events] [DATAFILE] its alarms into the data file
//   orvane FILE.ics                                      as --import, asking and telling in windows
//                                                        (a file manager opening a calendar)
// They run without a window of the program: --export reads the data file as
// --list does; an import takes the data file's lock, or, while a running
// Orvane holds it, hands the new records to that Orvane one by one as
// orvane --add does (what it holds already is read from its data file).

#include <optional>
#include <string>
#include <vector>

struct IcalCommand {
    enum Kind { Export, Import, OpenedFile };
    Kind m_nKind = Import;
    std::string m_strCalendarFile;
    std::string m_strDataFile; // empty: the one start-up would open
    bool m_bWithEvents = false;
    std::string m_strError; // what is wrong with the command line, in the user's language
};

// The iCalendar command of a command line (the arguments after the program
// name); none when it is no such command.
std::optional<IcalCommand> ParseIcalCommand(const std::vector<std::string>& args);
// Whether a file name is that of an iCalendar file (*.ics, *.ical, any case).
bool IsCalendarFileName(const std::string& strPath);

// Runs it in an application of its own (argc, argv for Qt); returns the exit status.
int RunIcalCommandLine(const IcalCommand& cmd, int argc, char** argv);
// Runs it once the application, its translations and the message box are
// there; strProgramDir finds the data file. Returns the exit status: 0, 1
// when nothing was done, 2 for a wrong command line.
int RunIcalCommand(const IcalCommand& cmd, const std::string& strProgramDir);

// The lines --help adds for these commands.
std::string IcalUsageForms();
std::string IcalUsageAbout();
