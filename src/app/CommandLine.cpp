// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "AddArguments.h"
#include "dialogs/AboutDlg.h"
#include "platform/Translate.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {
std::string Lower(std::string str)
{
    std::transform(str.begin(), str.end(), str.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return str;
}

// Everything after "--add" is the alarm's, typed as it stands; before it
// only --help and --version may come. Returns the words before it.
std::vector<std::string> TakeAddArguments(const std::vector<std::string>& args, CCommandLineInfo& info)
{
    const auto it = std::find_if(args.begin(), args.end(), [](const std::string& arg) { return Lower(arg) == "--add"; });
    if (it == args.end())
        return args;
    info.m_bAddAlarm = true;
    info.m_addArguments.assign(it + 1, args.end());
    const std::vector<std::string> before(args.begin(), it);
    for (const std::string& arg : before) {
        const std::string word = Lower(arg);
        if (word != "--help" && word != "-h" && word != "--version")
            //: A command line error, after "orvane: ": %1 is what was typed before --add
            info.m_strError = FormatText(TrText("CommandLine", "%1 cannot come before --add"), {arg});
    }
    return before;
}

bool IsPrint(CCommandLineInfo::ShellCommand n)
{
    return n == CCommandLineInfo::FilePrint || n == CCommandLineInfo::FilePrintTo;
}
} // namespace

CCommandLineInfo ParseCommandLine(const std::vector<std::string>& args)
{
    CCommandLineInfo info;
    std::vector<std::string> names;
    bool bHelp = false, bVersion = false;
    for (const std::string& arg : TakeAddArguments(args, info)) {
        const std::string word = Lower(arg);
        if (word == "--help" || word == "-h")
            bHelp = true;
        else if (word == "--version")
            bVersion = true;
        else if (word == "/p" || word == "--print")
            info.m_nShellCommand = CCommandLineInfo::FilePrint;
        else if (word == "/pt" || word == "--print-to")
            info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
        else if (word == "/unregister" || word == "/unregserver" || word == "--unregister")
            info.m_nShellCommand = CCommandLineInfo::AppUnregister;
        else if (word == "--list")
            info.m_nShellCommand = CCommandLineInfo::ListAlarms;
        else
            names.push_back(arg);
    }
    if (bHelp || bVersion) {
        info.m_nShellCommand = bHelp ? CCommandLineInfo::ShowHelp : CCommandLineInfo::ShowVersion;
        return info;
    }
    std::string* const fields[] = {&info.m_strFileName, &info.m_strPrinterName, &info.m_strDriverName,
                                   &info.m_strPortName};
    const std::size_t nFields = info.m_nShellCommand == CCommandLineInfo::FilePrintTo ? 4 : 1;
    for (std::size_t i = 0; i < names.size() && i < nFields; ++i)
        *fields[i] = names[i];
    if (info.m_nShellCommand == CCommandLineInfo::FileNew && !info.m_strFileName.empty())
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
    if (IsPrint(info.m_nShellCommand) && info.m_strFileName.empty())
        //: A command line error, after "orvane: "
        info.m_strError = TrText("CommandLine", "no file to print was named");
    else if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo && info.m_strPrinterName.empty())
        //: A command line error, after "orvane: "
        info.m_strError = TrText("CommandLine", "no printer was named");
    if (!info.m_strError.empty())
        info.m_nShellCommand = CCommandLineInfo::Invalid;
    return info;
}

std::string CommandLineUsage()
{
    //: The forms of the command line, for --help: orvane and the words beginning with - or / are typed as they
    //: stand; FILE and PRINTER stand for what is typed in their place
    const std::string strForms = TrText("CommandLine",
                                        "Usage: orvane [FILE]\n"
                                        "       orvane --print FILE              (or /p FILE)\n"
                                        "       orvane --print-to FILE PRINTER   (or /pt FILE PRINTER)\n"
                                        "       orvane --unregister              (or /Unregister, /Unregserver)\n"
                                        "       orvane --list [FILE]\n"
                                        "       orvane --help | --version\n");
    //: What --help says below the forms of the command line: the words beginning with - are typed as they stand,
    //: FILE is the one of the forms
    const std::string strAbout = TrText("CommandLine",
                                        "Keeps a list of alarms and reminders and alerts you when one comes due.\n"
                                        "FILE is the data file to use (Orvane Files, *.ovd); without it the last\n"
                                        "one used is opened. --print prints its list on the default printer and\n"
                                        "--print-to on the named one; --unregister deletes the settings file;\n"
                                        "--list writes the list to standard output without opening a window.\n"
                                        "A second start only brings the running Orvane to the front.\n");
    return strForms + AddCommandForms() + "\n" + strAbout + "\n" + AddCommandAbout();
}

std::string VersionText() { return ProgramVersionLine() + "\n"; }

bool AnswerOnTerminal(const CCommandLineInfo& cmd)
{
    if (cmd.m_nShellCommand == CCommandLineInfo::ShowHelp)
        std::fputs(CommandLineUsage().c_str(), stdout);
    else if (cmd.m_nShellCommand == CCommandLineInfo::ShowVersion)
        std::fputs(VersionText().c_str(), stdout);
    else
        return false;
    std::fflush(stdout);
    return true;
}
