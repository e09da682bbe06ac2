// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrvaneApp.h"

#include "AddCommand.h"
#include "DataFileWatcher.h"
#include "DataPaths.h"
#include "ListMode.h"
#include "ReaderWatch.h"
#include "SignalQuit.h"
#include "SyncLoader.h"
#include "dates/IntlDateFormat.h"
#include "dialogs/AboutDlg.h"
#include "frame/MainFrame.h"
#include "model/AlarmListView.h"
#include "model/AppSettings.h"
#include "model/OrvaneDoc.h"
#include "model/SyncSettings.h"
#include "model/SyncState.h"
#include "platform/MessageBox.h"
#include "platform/QtProfile.h"
#include "platform/QtSingleInstance.h"
#include "view/ListingPrinter.h"
#include "view/ColumnFitter.h"
#include "view/OrvaneView.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <filesystem>

namespace {
COrvaneApp* g_pApp = nullptr;

std::vector<std::string> ArgumentsAfterProgram(const QStringList& args)
{
    std::vector<std::string> result;
    for (qsizetype i = 1; i < args.size(); ++i)
        result.push_back(args[i].toStdString());
    return result;
}
} // namespace

COrvaneApp* AfxGetApp() { return g_pApp; }

COrvaneApp::COrvaneApp(ViewSeams seams) : m_seams(seams), m_pAddRequests(std::make_unique<CAddRequests>())
{
    g_pApp = this;
}

COrvaneApp::~COrvaneApp()
{
    m_pSync.reset();
    m_pWatcher.reset();
    m_pFrame.reset();
    m_pDoc.reset();
    if (m_pInstance)
        m_pInstance->Release();
    if (m_bProfileLoaded) {
        SetDocumentHost(nullptr);
        SetProfile(nullptr);
    }
    if (g_pApp == this)
        g_pApp = nullptr;
}

void COrvaneApp::SetSingleInstance(std::unique_ptr<ISingleInstance> pInstance) { m_pInstance = std::move(pInstance); }

std::string COrvaneApp::GetProgramDirectory() const
{
    const std::string strPath =
        m_strProgramPath.empty() ? QCoreApplication::applicationFilePath().toStdString() : m_strProgramPath;
    return ProgramDirectoryOf(strPath);
}

bool COrvaneApp::InitInstance(const QStringList& args)
{
    const bool bRun = StartUp(args);
    // What start-up stored goes to the settings file in one write.
    if (m_pProfile)
        m_pProfile->Flush();
    return bRun;
}

bool COrvaneApp::StartUp(const QStringList& args)
{
    m_bOwnsInstanceAtom = false;
    m_nExitCode = 0;
    const CCommandLineInfo cmd = ParseCommandLine(ArgumentsAfterProgram(args));
    // Questions about the program itself are answered without touching a running copy.
    if (AnswerOnTerminal(cmd))
        return false;
    if (cmd.m_nShellCommand == CCommandLineInfo::ListAlarms) {
        m_nExitCode = RunListMode(cmd, GetProgramDirectory());
        return false;
    }
    if (cmd.m_bAddAlarm && cmd.m_nShellCommand != CCommandLineInfo::Invalid) {
        if (!m_pInstance)
            m_pInstance = std::make_unique<CQtSingleInstance>();
        m_nExitCode = RunAddCommand(cmd, GetProgramDirectory(), *m_pInstance);
        return false;
    }
    if (cmd.m_nShellCommand == CCommandLineInfo::Invalid) {
        std::fprintf(stderr, "orvane: %s\n%s", cmd.m_strError.c_str(), CommandLineUsage().c_str());
        m_nExitCode = 2;
        return false;
    }

    if (!m_pInstance)
        m_pInstance = std::make_unique<CQtSingleInstance>();
    switch (m_pInstance->ClaimOrWake()) {
    case ISingleInstance::Claim::woken:
        // The running copy came forward; a file named here is not opened in it.
        if (!cmd.m_strFileName.empty()) {
            //: On the terminal after "orvane: ", when a second start names a file: %1 is its name
            const std::string strNotOpened = TrText("COrvaneApp", "Orvane is already running; %1 was not opened.");
            std::fprintf(stderr, "orvane: %s\n", FormatText(strNotOpened, {cmd.m_strFileName}).c_str());
        }
        return false;
    case ISingleInstance::Claim::owner:
        m_bOwnsInstanceAtom = true;
        m_pInstance->SetWakeHandler([this](const std::string& strActivationToken) {
            if (m_pFrame)
                m_pFrame->OnActivateInstance(QString::fromStdString(strActivationToken));
        });
        m_pInstance->SetAddHandler([this](const std::string& strRequest, std::function<void(const std::string&)> answer) {
            m_pAddRequests->Receive(strRequest, std::move(answer));
        });
        break;
    case ISingleInstance::Claim::failed:
        // Without a guard the program still runs: an alarm manager that
        // refuses to start is worse than a second copy.
        std::fprintf(stderr, "orvane: %s\n",
                     TrText("COrvaneApp", "cannot tell whether Orvane is already running").c_str());
        break;
    }
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Before anything can show a dialog: a signal during start-up, even while
    // an alert or a message is open, ends the program in order too.
    m_pSignalQuit = std::make_unique<CSignalQuit>();
    connect(m_pSignalQuit.get(), &CSignalQuit::quitRequested, this, &COrvaneApp::OnSignalQuit);
    // A screen reader switched on later still finds the program.
    new CReaderWatch(this);

    m_pProfile = std::make_unique<CQtProfile>();
    SetProfile(m_pProfile.get());
    m_bProfileLoaded = true;
    g_IntlDateFormat.Load(); // the regional date pictures, read once the settings file is attached
    LoadStdProfileSettings();

    AppSettings settings;
    LoadSettings(settings);
    // Asked before the defaults are written back: a first start fits the
    // list's columns to what they show and sizes the window for the screen.
    m_bFirstStart = !WindowPosStored();
    SaveSettings(settings);
    m_bStartMinimized = settings.m_bStartMinimized;

    m_pDoc = std::make_unique<COrvaneDoc>();
    m_pDoc->OnNewDocument();
    // Printing only reads the file, also one that a running copy works on.
    const bool bPrinting =
        cmd.m_nShellCommand == CCommandLineInfo::FilePrint || cmd.m_nShellCommand == CCommandLineInfo::FilePrintTo;
    m_pDoc->SetKeepsLock(!bPrinting);
    if (!ProcessShellCommand(cmd))
        return false;
    if (cmd.m_nShellCommand == CCommandLineInfo::FileNew && !ChooseDataFile()) {
        m_nExitCode = 1;
        return false;
    }
    if (bPrinting) {
        // Printing needs the records only: no window, no timers, no alerts.
        m_nExitCode = PrintDataFile(cmd.m_strPrinterName) ? 0 : 1;
        return false;
    }
    // Asked to stop while start-up showed a message or an alert: the usual
    // shutdown follows, without the event loop.
    if (m_bQuitBySignal)
        return false;
    CreateMainFrame();
    if (m_bQuitBySignal)
        return false;
    if (!m_bStartMinimized)
        m_pFrame->ShowAtStartup();
    else
        m_pFrame->StartMinimized();
    // Alarms sent by "orvane --add" meanwhile go in now.
    m_pAddRequests->SetDocument(m_pDoc.get());
    return true;
}

void COrvaneApp::LoadStdProfileSettings()
{
    m_recentFiles.ReadList();
    m_nNumPreviewPages = GetProfile().GetProfileInt(kSectionSettings, "PreviewPages", 0);
    SetDocumentHost(&m_docHost);
}

bool COrvaneApp::ProcessShellCommand(const CCommandLineInfo& cmd)
{
    switch (cmd.m_nShellCommand) {
    case CCommandLineInfo::AppUnregister: {
        const bool bRemoved = m_pProfile->RemoveStore();
        m_bUnregistered = true;
        AfxMessageBox(TrText("COrvaneApp", bRemoved ? kUnregisterDone : kUnregisterFailed));
        m_nExitCode = bRemoved ? 0 : 1;
        return false;
    }
    case CCommandLineInfo::FileOpen:
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        switch (m_pDoc->OpenDocumentFile(cmd.m_strFileName)) {
        case CDocument::OpenResult::failed:
        case CDocument::OpenResult::inUse: m_nExitCode = 1; return false;
        case CDocument::OpenResult::opened:
        case CDocument::OpenResult::alreadyOpen: return true;
        }
        return true;
    default: return true;
    }
}

bool COrvaneApp::ChooseDataFile()
{
    // When there is no data file yet, a new document that the first save
    // writes in the data folder (never beside the program unless one is there).
    const std::string strExisting = FindExistingDataFile(GetProgramDirectory());
    if (!strExisting.empty())
        return m_pDoc->OpenDocumentFile(strExisting) != CDocument::OpenResult::inUse;
    m_pDoc->SetPathName(DefaultDataPath());
    return m_pDoc->LockPathName() != CDataFileLock::Result::inUse;
}

void COrvaneApp::CreateMainFrame()
{
    m_pFrame = std::make_unique<CMainFrame>(m_pDoc.get());
    // The calendar sync, off unless the user turned it on.
    m_pSync = std::make_unique<CSyncLoader>(*m_pDoc);
    m_seams.calendarSync = [this] { return m_pSync->Load(); };
    // The list view fills the client area and handles its own commands
    // (view ranges, printing and print setup).
    auto* pView = new COrvaneView(m_pDoc.get(), m_seams);
    pView->AttachToFrame(m_pFrame.get());
    if (m_bFirstStart)
        m_pFrame->SizeForFirstStart();
    new CColumnFitter(*pView, *m_pDoc, m_bFirstStart);
    m_pFrame->SetClientView(pView);
    connect(m_pFrame.get(), &CMainFrame::aboutRequested, this, &COrvaneApp::OnAppAbout);
    connect(m_pFrame.get(), &CMainFrame::filesDropped, this, [this](const QStringList& paths) {
        for (const QString& strPath : paths)
            OpenDataFile(strPath.toStdString());
    });
    connect(m_pFrame.get(), &CMainFrame::exitConfirmed, this, [this] {
        m_bFrameClosed = true;
        OnQuitRequested();
    });
    OnDocumentReplaced();
    // Loaded at the start when it is on, or when this data file was ever
    // synced: its changes are noted for the calendar even while it is off.
    SyncSettings sync;
    LoadSyncSettings(sync);
    const std::string strPath = m_pDoc->GetPathName();
    if (sync.bEnabled || (!strPath.empty() && std::filesystem::exists(SyncStatePath(strPath))))
        if (ICalendarSync* pSync = m_pSync->Load())
            pSync->Apply(sync, {});
}

bool COrvaneApp::PrintDataFile(const std::string& strPrinter)
{
    return PrintListingWithoutDialog(*m_pDoc, QString::fromStdString(strPrinter));
}

void COrvaneApp::OpenDataFile(const std::string& strPath)
{
    switch (m_pDoc->OpenDocumentFile(strPath)) {
    case CDocument::OpenResult::alreadyOpen:
        if (m_pFrame)
            m_pFrame->OnActivateInstance();
        return;
    case CDocument::OpenResult::opened:
    case CDocument::OpenResult::failed:
        // A failed read also leaves new contents behind (an empty document).
        OnDocumentReplaced();
        return;
    case CDocument::OpenResult::inUse: return; // reported; the open file stays
    }
}

void COrvaneApp::OnDocumentReplaced()
{
    if (!m_pWatcher)
        m_pWatcher = std::make_unique<CDataFileWatcher>(*m_pDoc);
    m_pWatcher->Follow();
    if (ICalendarSync* pSync = m_pSync ? m_pSync->Loaded() : nullptr)
        pSync->FollowDataFile();
    if (m_pDoc->m_pView)
        m_pDoc->m_pView->OnInitialUpdate();
    if (m_pFrame)
        m_pFrame->UpdateTitle();
}

void COrvaneApp::OnAppAbout()
{
    CAboutDlg dlg(m_pFrame.get());
    dlg.DoModal();
}

void COrvaneApp::OnQuitRequested()
{
    QCoreApplication::exit(0);
}

void COrvaneApp::OnSignalQuit()
{
    // Nobody may be there to answer (logout, shutdown, kill): from now on
    // messages go to standard error with their default answer, and a
    // document without a file name is not saved. Every loop ends, also those
    // of open dialogs.
    m_bQuitBySignal = true;
    SetMessageBox(nullptr);
    m_docHost.SetAskForFileNames(false);
    QCoreApplication::exit(0);
}

int COrvaneApp::ExitInstance(int nExitCode)
{
    if (m_pFrame) {
        // Asked to stop without the Exit command: keep the rectangle as Exit would.
        if (!m_bFrameClosed)
            m_pFrame->OnDestroy();
        m_pFrame.reset(); // the view saves the document as it goes
    }
    m_pSync.reset();
    m_pWatcher.reset();
    m_pAddRequests->SetDocument(nullptr);
    m_pDoc.reset();
    m_pSignalQuit.reset();
    if (m_bOwnsInstanceAtom) {
        m_pInstance->Release();
        m_bOwnsInstanceAtom = false;
    }
    if (m_bProfileLoaded && !m_bUnregistered) {
        m_recentFiles.WriteList();
        if (m_nNumPreviewPages != 0)
            GetProfile().WriteProfileInt(kSectionSettings, "PreviewPages", m_nNumPreviewPages);
    }
    if (m_pProfile)
        m_pProfile->Flush();
    return nExitCode;
}
