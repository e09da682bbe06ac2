// The program: the application object on a QApplication.
#include "CommandLine.h"
#include "OrvaneApp.h"
#include "dialogs/AppResources.h"
#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // --help and --version need no display.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (AnswerOnTerminal(ParseCommandLine(args)))
        return 0;

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillmar"));
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setDesktopFileName(QStringLiteral("orvane"));
    InitAppResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/orvane.svg")));

    CQtMessageBox messageBox;
    SetMessageBox(&messageBox);
    int nExitCode = 0;
    {
        COrvaneApp theApp;
        nExitCode = theApp.InitInstance(QApplication::arguments()) ? QApplication::exec() : theApp.ExitCode();
        nExitCode = theApp.ExitInstance(nExitCode);
    }
    SetMessageBox(nullptr);
    return nExitCode;
}
