// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: start-up with the single-instance guard, the
// settings store and the choice of the data file, the About command, and
// the orderly shutdown.

#include "AppDocumentHost.h"
#include "CommandLine.h"
#include "RecentFileList.h"
#include "platform/Translate.h"
#include "view/OrvaneView.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <string>

class CAddRequests;
class CSyncLoader;
class CDataFileWatcher;
class CMainFrame;
class COrvaneDoc;
class CQtProfile;
class CSignalQuit;
class ISingleInstance;

// The answers of --unregister, shown in context COrvaneApp.
inline constexpr const char* kUnregisterDone = ORVANE_TR_NOOP(
    "COrvaneApp", "System registry entries have been removed and the INI file (if any) was deleted.");
inline constexpr const char* kUnregisterFailed =
    ORVANE_TR_NOOP("COrvaneApp", "Not all of the system registry entries (or INI file) were removed.");

class COrvaneApp : public QObject {
    Q_OBJECT
public:
    // seams: what the list, its engine, alerts and commands run on.
    explicit COrvaneApp(ViewSeams seams);
    ~COrvaneApp() override;
    COrvaneApp(const COrvaneApp&) = delete;
    COrvaneApp& operator=(const COrvaneApp&) = delete;

    // args as QCoreApplication::arguments() gives them (program first).
    // False ends the program at once with ExitCode().
    bool InitInstance(const QStringList& args);
    // Closes the frame and the document, gives the marker up and writes the
    // recently used file list; returns nExitCode.
    int ExitInstance(int nExitCode);
    int ExitCode() const { return m_nExitCode; }

    void OnAppAbout();
    // Opens strPath as the data file in place of the current one; the file
    // already open only brings the window forward.
    void OpenDataFile(const std::string& strPath);

    // The program's folder with its trailing '/'.
    std::string GetProgramDirectory() const;

    COrvaneDoc* GetDocument() const { return m_pDoc.get(); }
    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    const CRecentFileList& RecentFiles() const { return m_recentFiles; }

    // For tests: the guard to use and the program file to assume.
    void SetSingleInstance(std::unique_ptr<ISingleInstance> pInstance);
    void SetProgramPath(const std::string& strPath) { m_strProgramPath = strPath; }

    bool m_bOwnsInstanceAtom = false;
    bool m_bStartMinimized = false;
    bool m_bFirstStart = false; // no window rectangle or column width was stored before this start

private:
    // InitInstance without writing the settings file.
    bool StartUp(const QStringList& args);
    void LoadStdProfileSettings();
    bool ProcessShellCommand(const CCommandLineInfo& cmd);
    // False when the data file is in use by another running Orvane.
    bool ChooseDataFile();
    void CreateMainFrame();
    // Prints the data file's list without a dialog (the default printer when
    // strPrinter is empty); false when it was not printed.
    bool PrintDataFile(const std::string& strPrinter);
    void OnDocumentReplaced();
    void OnQuitRequested();
    // SIGTERM, SIGINT or SIGHUP: quits without asking anything.
    void OnSignalQuit();

    ViewSeams m_seams;
    std::unique_ptr<ISingleInstance> m_pInstance;
    std::unique_ptr<CQtProfile> m_pProfile;
    CRecentFileList m_recentFiles{4};
    CAppDocumentHost m_docHost{m_recentFiles};
    std::unique_ptr<COrvaneDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CDataFileWatcher> m_pWatcher;
    std::unique_ptr<CSyncLoader> m_pSync; // the calendar sync, loaded once wanted
    std::unique_ptr<CAddRequests> m_pAddRequests; // what "orvane --add" sends while this one runs
    std::unique_ptr<CSignalQuit> m_pSignalQuit;
    std::string m_strProgramPath;
    int m_nExitCode = 0;
    int m_nNumPreviewPages = 0;
    bool m_bProfileLoaded = false;
    bool m_bUnregistered = false;
    bool m_bFrameClosed = false;
    bool m_bQuitBySignal = false;
};

// The running application object (nullptr when there is none).
COrvaneApp* AfxGetApp();
