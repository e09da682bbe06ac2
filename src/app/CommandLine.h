// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: a data file to open, the print commands, the
// removal of the settings, and the usual --help and --version.

#include <string>
#include <vector>

struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, AppUnregister, ListAlarms, ShowHelp, ShowVersion, Invalid };

    ShellCommand m_nShellCommand = FileNew;
    // "--add": the words after it are the alarm's (AddArguments.h); the
    // shell command is then not carried out.
    bool m_bAddAlarm = false;
    std::vector<std::string> m_addArguments;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;
    std::string m_strError; // what is wrong with an Invalid command line, in the user's language
};

// Parses the arguments after the program name. The words /p, /pt,
// /Unregister and /Unregserver (any case) and --print, --print-to,
// --unregister, --list, --help, --version are commands; every other argument is a
// file name: the data file, then for printing to a printer the printer (and
// the driver and port, which are kept but not needed).
CCommandLineInfo ParseCommandLine(const std::vector<std::string>& args);

// The text of --help, in the user's language once the translations are installed.
std::string CommandLineUsage();
// The text of --version.
std::string VersionText();
// Answers --help and --version on standard output; false for every other command.
bool AnswerOnTerminal(const CCommandLineInfo& cmd);
