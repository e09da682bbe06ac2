// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalCommands.h"

#include "AddCommand.h"
#include "CommandLine.h"
#include "DataPaths.h"
#include "ical/IcalSession.h"
#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "platform/QtMessageBox.h"
#include "platform/QtProfile.h"
#include "platform/QtSingleInstance.h"
#include "platform/QtTranslate.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

namespace {
std::string Lower(std::string str)
{
    std::transform(str.begin(), str.end(), str.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return str;
}

bool EndsWith(const std::string& str, const std::string& strEnd)
{
    return str.size() > strEnd.size() && str.compare(str.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

void Print(const std::string& str)
{
    std::fputs((str + "\n").c_str(), stdout);
    std::fflush(stdout);
}

int Export(const IcalCommand& cmd, const std::string& strDataFile)
{
    // Only read, as --list: a file a running copy works on is exported too.
    COrvaneDoc doc;
    doc.SetKeepsLock(false);
    if (!strDataFile.empty() && !doc.OnOpenDocument(strDataFile))
        return 1;
    std::vector<const CAlarmInfo*> alarms;
    for (const CAlarmInfo& alarm : doc.GetAlarmList())
        alarms.push_back(&alarm);
    const std::optional<CalendarExport> result = ExportCalendarFile(alarms, cmd.m_strCalendarFile);
    if (!result)
        return 1;
    Print(ExportSummaryText(result->nExported, result->nTimers, cmd.m_strCalendarFile));
    return 0;
}

void TellSummary(const IcalCommand& cmd, const ImportCounts& counts)
{
    const bool bWindows = cmd.m_nKind == IcalCommand::OpenedFile;
    const std::string strSummary =
        ImportSummaryText(counts, bWindows ? FileNameOf(cmd.m_strCalendarFile) : cmd.m_strCalendarFile);
    if (bWindows)
        AfxMessageBox(strSummary, MbButtons::Ok, MbIcon::Information);
    else
        Print(strSummary);
}

WithoutReminders WithoutRemindersOf(const IcalCommand& cmd)
{
    if (cmd.m_nKind == IcalCommand::OpenedFile)
        return WithoutReminders::ask;
    return cmd.m_bWithEvents ? WithoutReminders::take : WithoutReminders::leave;
}

// Whether a running program holds the lock of the data file.
bool DataFileInUse(const std::string& strDataFile)
{
    CDataFileLock lock;
    return lock.Take(FullPath(strDataFile)) == CDataFileLock::Result::inUse;
}

// The running Orvane works on the data file: each new record goes to it as
// an add-alarm request (as orvane --add sends one); what it holds already is
// read from its data file, which it saves at every change.
int ImportThroughInstance(const IcalCommand& cmd, const std::string& strDataFile)
{
    COrvaneDoc doc;
    doc.SetKeepsLock(false);
    if (!doc.OnOpenDocument(strDataFile))
        return 1;
    const std::optional<CalendarChoice> choice = ReadCalendarFile(cmd.m_strCalendarFile, WithoutRemindersOf(cmd));
    if (!choice)
        return 1;
    CQtSingleInstance instance;
    bool bReached = true;
    const ImportCounts counts =
        ImportRecords(ExportUids(doc), choice->read, choice->bWithoutReminders, [&](const CAlarmInfo& alarm) {
            std::string strAnswer;
            bReached = bReached && instance.SendAddRequest(EncodeAddRequest(alarm), strAnswer) ==
                                       ISingleInstance::Request::answered;
            return bReached && DecodeAddAnswer(strAnswer).nStatus == kAddStatusAdded;
        });
    if (!bReached && counts.nImported == 0) {
        // Nothing went: the lock's holder is no instance this one can reach.
        AfxMessageBox(FileInUseText(strDataFile));
        return 1;
    }
    TellSummary(cmd, counts);
    return 0;
}

int Import(const IcalCommand& cmd, std::string strDataFile)
{
    if (strDataFile.empty())
        strDataFile = DefaultDataPath();
    if (IsExistingFile(strDataFile) && DataFileInUse(strDataFile))
        return ImportThroughInstance(cmd, strDataFile);
    COrvaneDoc doc;
    doc.OnNewDocument();
    if (IsExistingFile(strDataFile)) {
        const CDocument::OpenResult opened = doc.OpenDocumentFile(strDataFile);
        if (opened == CDocument::OpenResult::failed || opened == CDocument::OpenResult::inUse)
            return 1;
    } else {
        // The first record added writes it.
        doc.SetPathName(strDataFile, false);
        if (doc.LockPathName() == CDataFileLock::Result::inUse)
            return 1;
    }
    const std::optional<ImportCounts> counts = ImportCalendarFile(doc, cmd.m_strCalendarFile, WithoutRemindersOf(cmd));
    if (!counts)
        return 1;
    TellSummary(cmd, *counts);
    return 0;
}
} // namespace

bool IsCalendarFileName(const std::string& strPath)
{
    const std::string str = Lower(strPath);
    return EndsWith(str, ".ics") || EndsWith(str, ".ical");
}

std::optional<IcalCommand> ParseIcalCommand(const std::vector<std::string>& args)
{
    IcalCommand cmd;
    std::vector<std::string> names;
    bool bCommand = false;
    for (const std::string& arg : args) {
        const std::string word = Lower(arg);
        if (word == "--export" || word == "--import") {
            if (bCommand)
                //: A command line error, after "orvane: "
                cmd.m_strError = TrText("IcalCommands", "--import and --export go alone");
            bCommand = true;
            cmd.m_nKind = word == "--export" ? IcalCommand::Export : IcalCommand::Import;
        } else if (word == "--with-events") {
            cmd.m_bWithEvents = true;
        } else if (!word.empty() && word[0] == '-') {
            return std::nullopt; // another command (--help ...)
        } else {
            names.push_back(arg);
        }
    }
    if (!bCommand) {
        // A calendar given alone, as a file manager opens one.
        if (names.size() != 1 || !IsCalendarFileName(names[0]) || cmd.m_bWithEvents)
            return std::nullopt;
        cmd.m_nKind = IcalCommand::OpenedFile;
    }
    if (!names.empty())
        cmd.m_strCalendarFile = names[0];
    if (names.size() > 1)
        cmd.m_strDataFile = names[1];
    if (cmd.m_strCalendarFile.empty())
        //: A command line error, after "orvane: "
        cmd.m_strError = TrText("IcalCommands", "no iCalendar file (.ics) was named");
    else if (names.size() > 2)
        //: A command line error, after "orvane: "
        cmd.m_strError = TrText("IcalCommands", "too many file names");
    else if (cmd.m_bWithEvents && cmd.m_nKind == IcalCommand::Export)
        //: A command line error, after "orvane: "
        cmd.m_strError = TrText("IcalCommands", "--with-events goes with --import");
    return cmd;
}

int RunIcalCommand(const IcalCommand& cmd, const std::string& strProgramDir)
{
    if (!cmd.m_strError.empty()) {
        std::fprintf(stderr, "orvane: %s\n%s", cmd.m_strError.c_str(), CommandLineUsage().c_str());
        return 2;
    }
    CQtProfile profile;
    SetProfile(&profile);
    const std::string strDataFile =
        cmd.m_strDataFile.empty() ? FindExistingDataFile(strProgramDir) : cmd.m_strDataFile;
    const int nStatus = cmd.m_nKind == IcalCommand::Export ? Export(cmd, strDataFile) : Import(cmd, strDataFile);
    SetProfile(nullptr);
    return nStatus;
}

int RunIcalCommandLine(const IcalCommand& cmd, int argc, char** argv)
{
    // A calendar opened from a file manager asks and tells in windows; the
    // commands answer on the terminal and need no display.
    std::unique_ptr<QCoreApplication> pApp;
    std::unique_ptr<CQtMessageBox> pBox;
    if (cmd.m_nKind == IcalCommand::OpenedFile && cmd.m_strError.empty()) {
        pApp = std::make_unique<QApplication>(argc, argv);
        pBox = std::make_unique<CQtMessageBox>();
    } else {
        pApp = std::make_unique<QCoreApplication>(argc, argv);
    }
    InstallTranslations(QLocale::system());
    if (pBox)
        SetMessageBox(pBox.get());
    const int nStatus = RunIcalCommand(cmd, ProgramDirectoryOf(QCoreApplication::applicationFilePath().toStdString()));
    SetMessageBox(nullptr);
    RemoveTranslations();
    return nStatus;
}

std::string IcalUsageForms()
{
    //: The forms of the command line for iCalendar files, for --help: orvane and the words beginning with -- are
    //: typed as they stand; FILE.ics and DATAFILE stand for what is typed in their place
    return TrText("IcalCommands",
                  "       orvane --export FILE.ics [DATAFILE]\n"
                  "       orvane --import FILE.ics [--with-events] [DATAFILE]\n");
}

std::string IcalUsageAbout()
{
    //: What --help says about the iCalendar commands
    return TrText("IcalCommands",
                  "--export writes every alarm to an iCalendar file; --import adds the alarms\n"
                  "of one (with --with-events also its events and to-dos without a reminder)\n"
                  "and says what it skipped; a FILE.ics given alone is imported the same way.\n"
                  "While Orvane runs, the imported alarms go to it.\n");
}
