// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application object on a QApplication.
#include "AddCommand.h"
#include "CommandLine.h"
#include "DataPaths.h"
#include "IcalCommands.h"
#include "ListMode.h"
#include "OrvaneApp.h"
#include "controls/SvgIcon.h"
#include "dialogs/AppResources.h"
#include "frame/FrameStyle.h"
#include "platform/AppId.h"
#include "platform/CanberraSound.h"
#include "platform/Clock.h"
#include "platform/QtClipboard.h"
#include "platform/QtMessageBox.h"
#include "platform/QtNotifications.h"
#include "platform/QtRegionalSettings.h"
#include "platform/QtSingleInstance.h"
#include "platform/QtTranslate.h"
#include "platform/QtWakeUp.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Import and export of iCalendar files run alone, without the main window.
    if (const std::optional<IcalCommand> ical = ParseIcalCommand(args))
        return RunIcalCommandLine(*ical, argc, argv);
    const CCommandLineInfo cmd = ParseCommandLine(args);
    // The System date and time forms follow the user's locale (LC_ALL, LC_TIME, LANG).
    QtRegionalSettings regional;
    SetRegionalSettings(&regional);
    struct RegionalReset {
        ~RegionalReset() { SetRegionalSettings(nullptr); }
    } regionalReset;
    // --help, --version, --list and --add need no display: they answer on
    // the terminal, in the user's language. Messages of the document
    // framework go to standard error here.
    const bool bAdd = cmd.m_bAddAlarm;
    if (cmd.m_nShellCommand == CCommandLineInfo::ShowHelp || cmd.m_nShellCommand == CCommandLineInfo::ShowVersion ||
        cmd.m_nShellCommand == CCommandLineInfo::ListAlarms || bAdd) {
        QCoreApplication app(argc, argv);
        InstallTranslations(QLocale::system());
        const std::string strProgramDir = ProgramDirectoryOf(QCoreApplication::applicationFilePath().toStdString());
        int nStatus = 0;
        if (AnswerOnTerminal(cmd)) {
        } else if (bAdd && cmd.m_nShellCommand == CCommandLineInfo::Invalid) {
            std::fprintf(stderr, "orvane: %s\n", cmd.m_strError.c_str());
            nStatus = 2;
        } else if (bAdd) {
            CQtSingleInstance instance; // to send the alarm to a running Orvane
            nStatus = RunAddCommand(cmd, strProgramDir, instance);
        } else {
            nStatus = RunListMode(cmd, strProgramDir);
        }
        RemoveTranslations();
        return nStatus;
    }

    QApplication app(argc, argv);
    // Every text in the user's language, Qt's own buttons and dialogs too.
    InstallTranslations(QLocale::system());
    struct TranslationsReset {
        ~TranslationsReset() { RemoveTranslations(); }
    } translationsReset;
    QApplication::setOrganizationName(QStringLiteral("Quillmar"));
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    QApplication::setStyle(new CFrameStyle(QApplication::style()->name()));
    InitAppResources();
    QApplication::setWindowIcon(LoadSvgIcon(QStringLiteral(":/icons/orvane.svg")));

    CQtMessageBox messageBox;
    SetMessageBox(&messageBox);
    // The alarm sound through the desktop's sound server.
    CCanberraSound sound;
    // A desktop notification for every alert, where a notification service runs.
    CQtNotifications notifications;
    // Copy and Cut write the CLIPBOARD selection.
    CQtClipboard clipboard;
    // The scheduler's wake-up at the moment the next alarm comes due.
    CTimerFdWakeUp wakeUp;
    int nExitCode = 0;
    {
        COrvaneApp theApp({GetClock(), &wakeUp, sound, notifications, clipboard});
        nExitCode = theApp.InitInstance(QApplication::arguments()) ? QApplication::exec() : theApp.ExitCode();
        nExitCode = theApp.ExitInstance(nExitCode);
    }
    SetMessageBox(nullptr);
    return nExitCode;
}
