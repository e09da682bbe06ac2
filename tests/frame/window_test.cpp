// SPDX-License-Identifier: GPL-3.0-or-later
// Hiding, showing, the exit confirmation and the window rectangle of the main frame.
#include "FrameTestSupport.h"

#include "frame/CommandIds.h"
#include "frame/HelpManual.h"
#include "frame/WindowPlacement.h"
#include "model/AppSettings.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <functional>

namespace {

const std::string kExitQuestion = "Alarms will NOT be displayed if you exit. Are you sure you want to exit?";

// The close box: the window is asked to close, as the window system does.
void ClickCloseBox(CMainFrame& frame)
{
    frame.windowHandle()->close();
    Flush();
}

} // namespace

TEST_F(FrameTest, CreatedHiddenAtTheStoredRectangle)
{
    SaveWindowRect({120, 80, 720, 480});
    MakeFrame();
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(frame->geometry(), QRect(120, 80, 600, 400));
    EXPECT_EQ(frame->windowTitle(), "Untitled - Orvane");
    doc.SetPathName("/tmp/Orvane.ovd", false);
    frame->UpdateTitle();
    EXPECT_EQ(frame->windowTitle(), "Orvane.ovd - Orvane");
}

TEST_F(FrameTest, CloseBoxAndMinimizeOnlyHideTheWindow)
{
    MakeFrame();
    int nExits = 0;
    QObject::connect(frame.get(), &CMainFrame::exitConfirmed, [&] { ++nExits; });
    frame->ShowAtStartup();
    Flush();
    ClickCloseBox(*frame);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(nExits, 0);
    EXPECT_TRUE(tray->bShown);

    frame->OnActivateInstance();
    EXPECT_TRUE(frame->isVisible());
    frame->showMinimized();
    Flush();
    EXPECT_TRUE(frame->isHidden());

    // The next activation brings it back restored.
    frame->OnActivateInstance();
    Flush();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->isMinimized());
}

TEST_F(FrameTest, WithoutANotificationAreaClosingMinimizesInsteadOfHiding)
{
    MakeFrame(false);
    EXPECT_FALSE(frame->CanHide());
    const auto* pNote = frame->findChild<QLabel*>("noTrayPane");
    ASSERT_NE(pNote, nullptr);
    EXPECT_FALSE(pNote->isHidden());
    frame->ShowAtStartup();
    Flush();
    EXPECT_TRUE(pNote->isVisible());
    ClickCloseBox(*frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMinimized());
    EXPECT_TRUE(box.shown.empty());
    frame->OnActivateInstance();
    Flush();
    EXPECT_FALSE(frame->isMinimized());
    frame->showMinimized();
    Flush();
    EXPECT_TRUE(frame->isVisible());
}

// Counts the times a widget is hidden.
class HideCounter : public QObject {
public:
    int nHides = 0;
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        nHides += pEvent->type() == QEvent::Hide;
        return false;
    }
};

// The environment's activation token as it was, put back at the end.
struct ActivationTokenKept {
    ActivationTokenKept() : bHad(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")), saved(qgetenv("XDG_ACTIVATION_TOKEN"))
    {
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }
    ~ActivationTokenKept()
    {
        if (bHad)
            qputenv("XDG_ACTIVATION_TOKEN", saved);
        else
            qunsetenv("XDG_ACTIVATION_TOKEN");
    }
    bool bHad;
    QByteArray saved;
};

TEST_F(FrameTest, WhereActivationTakesATokenTheWindowOnScreenIsNeverMappedAgain)
{
    ActivationTokenKept kept;
    MakeFrame(false);
    frame->SetActivatesByToken(true);
    frame->ShowAtStartup();
    Flush();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    HideCounter hides;
    frame->installEventFilter(&hides);
    QWindow* pSurface = frame->windowHandle();

    // A second start and an alert bring the window forward as it is; the
    // second start's token goes to the window system with the request.
    frame->OnActivateInstance("token-of-the-second-start");
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), "token-of-the-second-start");
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    frame->ActivateFrame(CMainFrame::kSwShowNormal);
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    EXPECT_EQ(hides.nHides, 0);
    EXPECT_EQ(frame->windowHandle(), pSurface);
    frame->removeEventFilter(&hides);

    // Where the variable is not read, it is not set.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    frame->SetActivatesByToken(false);
    frame->OnActivateInstance("token-nobody-reads");
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

TEST_F(FrameTest, BringingUpGivesTheFocusToTheModalDialogOverTheWindow)
{
    for (const bool bByToken : {false, true}) {
        SCOPED_TRACE(bByToken ? "activation by token" : "activation by request");
        ActivationTokenKept kept;
        frame.reset();
        tray.reset();
        MakeFrame();
        frame->SetActivatesByToken(bByToken);
        frame->ShowAtStartup();
        Flush();
        QDialog dialog(frame.get());
        dialog.setModal(true);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

        frame->OnActivateInstance("token");
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(QApplication::activeWindow(), &dialog);
    }
}

TEST_F(FrameTest, WithoutANotificationAreaOrMinimizingTheCloseBoxAsksToExit)
{
    MakeFrame(false);
    frame->SetActivatesByToken(true);
    int nExits = 0;
    QObject::connect(frame.get(), &CMainFrame::exitConfirmed, [&] { ++nExits; });
    frame->ShowAtStartup();
    Flush();
    const auto* pNote = frame->findChild<QLabel*>("noTrayPane");
    ASSERT_NE(pNote, nullptr);
    EXPECT_TRUE(pNote->isVisible());
    EXPECT_EQ(pNote->text(), "No notification area: alarms need this window, so closing it asks whether to exit.");

    box.answers = {IDNO};
    ClickCloseBox(*frame);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, kExitQuestion);
    EXPECT_EQ(box.shown[0].caption, "Exit");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(nExits, 0);

    box.answers = {IDYES};
    ClickCloseBox(*frame);
    EXPECT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(nExits, 1);
    EXPECT_TRUE(frame->isHidden());

    // With a notification area the close box only hides, asking nothing.
    frame.reset();
    tray.reset(); // (a tray host made while another lives is unset when that one goes)
    MakeFrame();
    frame->SetActivatesByToken(true);
    frame->ShowAtStartup();
    Flush();
    ClickCloseBox(*frame);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(box.shown.size(), 2u);
}

TEST_F(FrameTest, StartMinimizedHidesOnlyWhenTheTrayIsThere)
{
    MakeFrame();
    frame->StartMinimized();
    Flush();
    EXPECT_TRUE(frame->isHidden());

    // Without a notification area there must be a window to click.
    MakeFrame(false);
    frame->StartMinimized();
    Flush();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMinimized());
    frame->OnActivateInstance();
    Flush();
    EXPECT_FALSE(frame->isMinimized());
}

TEST_F(FrameTest, ExitAnsweredNoKeepsEverything)
{
    SaveWindowRect({100, 100, 500, 400});
    MakeFrame();
    int nExits = 0;
    QObject::connect(frame.get(), &CMainFrame::exitConfirmed, [&] { ++nExits; });
    frame->ShowAtStartup();
    frame->setGeometry(200, 150, 640, 480);
    box.answers = {IDNO};
    EXPECT_TRUE(frame->OnCommand(ID_APP_EXIT));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, kExitQuestion);
    EXPECT_EQ(box.shown[0].caption, "Exit");
    EXPECT_EQ(box.shown[0].icon, MbIcon::Stop);
    EXPECT_EQ(box.shown[0].buttons, MbButtons::YesNoDefaultNo);
    EXPECT_EQ(nExits, 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(tray->bShown);
    CRect stored;
    LoadWindowRect(stored);
    EXPECT_EQ(stored, (CRect{100, 100, 500, 400}));
}

TEST_F(FrameTest, ExitAnsweredYesStoresTheRectangleRemovesTheIconAndEnds)
{
    MakeFrame();
    int nExits = 0;
    QObject::connect(frame.get(), &CMainFrame::exitConfirmed, [&] {
        ++nExits;
        // The program then closes its window, with no second question.
        frame->close();
    });
    frame->ShowAtStartup();
    frame->setGeometry(210, 160, 640, 480);
    Flush();
    box.answers = {IDYES};
    EXPECT_TRUE(frame->OnClose());
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(nExits, 1);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_FALSE(tray->bShown);
    const QRect outer = frame->frameGeometry();
    CRect stored;
    LoadWindowRect(stored);
    EXPECT_EQ(stored, (CRect{outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()}));
}

TEST_F(FrameTest, TheStoredRectangleIsTheOuterOneAtTheNextStartToo)
{
    SaveWindowRect({100, 90, 700, 510});
    MakeFrame();
    frame->ShowAtStartup();
    Flush();
    EXPECT_EQ(frame->frameGeometry(), QRect(100, 90, 600, 420));
    frame->OnDestroy();
    CRect stored;
    LoadWindowRect(stored);
    EXPECT_EQ(stored, (CRect{100, 90, 700, 510}));
}

TEST_F(FrameTest, WhereTheCompositorPlacesWindowsOnlyTheSizeIsRestoredAndStored)
{
    struct PlacedByCompositor {
        PlacedByCompositor() { SetProgramPlacesWindows(false); }
        ~PlacedByCompositor() { SetProgramPlacesWindows(std::nullopt); }
    } placed;
    SaveWindowRect({120, 80, 720, 480});
    MakeFrame();
    EXPECT_EQ(frame->size(), QSize(600, 400));
    EXPECT_NE(frame->pos(), QPoint(120, 80)) << "the position is the compositor's";
    // The user resized the window; where it is nobody says: the stored
    // position is kept for a session that places windows.
    frame->move(7, 9);
    frame->resize(500, 300);
    frame->OnDestroy();
    CRect stored;
    LoadWindowRect(stored);
    EXPECT_EQ(stored, (CRect{120, 80, 620, 380}));
}

TEST_F(FrameTest, FirstTwoActivationsOfStartUpStayHidden)
{
    tray = std::make_unique<FakeTrayHost>();
    frame = std::make_unique<CMainFrame>(&doc);
    EXPECT_EQ(frame->HiddenActivations(), 2);
    frame->ActivateFrame();
    frame->ActivateFrame();
    EXPECT_TRUE(frame->isHidden());
    frame->ActivateFrame();
    EXPECT_TRUE(frame->isVisible());

    // Start-up that asked for no activations still leaves later ones working.
    frame = std::make_unique<CMainFrame>(&doc);
    Flush();
    EXPECT_EQ(frame->HiddenActivations(), 0);
    frame->OnActivateInstance();
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(FrameTest, DroppedFilesAreHandedOnInOrder)
{
    MakeFrame();
    frame->ShowAtStartup();
    QStringList got;
    QObject::connect(frame.get(), &CMainFrame::filesDropped, [&](const QStringList& paths) { got = paths; });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/b.ovd"), QUrl("https://example.org/x"), QUrl::fromLocalFile("/tmp/a.ovd")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    EXPECT_EQ(got, QStringList({"/tmp/b.ovd", "/tmp/a.ovd"}));
}

namespace {

// xdg-open for the length of a test: a shell script of the given body alone
// on PATH, or no xdg-open at all for an empty body.
class FakeOpener {
public:
    explicit FakeOpener(const QString& strBody = {}) : m_strOldPath(qgetenv("PATH"))
    {
        if (!strBody.isEmpty()) {
            QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(strBody.toUtf8());
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    ~FakeOpener() { qputenv("PATH", m_strOldPath); }
    QString FilePath(const QString& strName) const { return m_dir.filePath(strName); }

private:
    QTemporaryDir m_dir;
    QByteArray m_strOldPath;
};

// Runs the event loop until the condition holds, for ten seconds at most.
bool WaitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

} // namespace

TEST_F(FrameTest, HelpCommandsOpenTheManual)
{
    MakeFrame();
    QTemporaryDir log;
    const QString strLog = log.filePath(QStringLiteral("opened"));
    const FakeOpener opener(QStringLiteral("#!/bin/sh\necho \"$1\" >>'%1'\n").arg(strLog));
    for (int nId : {ID_HELP_INDEX, ID_HELP, ID_HELP_FINDER, ID_DEFAULT_HELP})
        EXPECT_TRUE(frame->OnCommand(nId)) << nId;
    QStringList urls;
    ASSERT_TRUE(WaitFor([&] {
        QFile file(strLog);
        urls = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                              : QStringList();
        return urls.size() == 4;
    }));
    Flush();
    EXPECT_TRUE(box.shown.empty());
    QFile manual(QUrl(urls[0]).toLocalFile());
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QByteArray text = manual.readAll();
    EXPECT_TRUE(text.contains("Orvane"));
    EXPECT_TRUE(text.contains("E<u>x</u>it") || text.contains("Exit"));
    // Every picture it shows lies beside it.
    const QDir dir = QFileInfo(manual.fileName()).dir();
    int nPictures = 0;
    for (auto it = QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(QString::fromUtf8(text));
         it.hasNext(); ++nPictures) {
        const QString strPicture = it.next().captured(1);
        EXPECT_TRUE(QFileInfo(dir.filePath(strPicture)).size() > 0) << strPicture.toStdString();
    }
    EXPECT_GT(nPictures, 0);
}

TEST_F(FrameTest, HelpWithoutABrowserSaysWhereTheManualIs)
{
    MakeFrame();
    const std::string strExpected = std::string(kManualElsewhereMessage) + "\n" + HelpManualPath().toStdString();
    // No xdg-open, and the offscreen platform starts no browser of its own.
    {
        const FakeOpener none;
        EXPECT_TRUE(frame->OnCommand(ID_HELP_INDEX));
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, strExpected);
        EXPECT_EQ(box.shown[0].icon, MbIcon::Information);
        EXPECT_TRUE(QFile::exists(HelpManualPath()));
    }
    // An xdg-open that finds no browser, one that cannot be started, one that
    // is killed: the same message once it has ended, the window working meanwhile.
    for (const char* pszOpener : {"#!/bin/sh\nexit 1\n", "#!/no/such/shell\n", "#!/bin/sh\nkill -9 $$\n"}) {
        box.shown.clear();
        const FakeOpener failing(QString::fromLatin1(pszOpener));
        EXPECT_TRUE(frame->OnCommand(ID_HELP_INDEX));
        EXPECT_TRUE(box.shown.empty()) << pszOpener;
        ASSERT_TRUE(WaitFor([&] { return !box.shown.empty(); })) << pszOpener;
        Flush();
        ASSERT_EQ(box.shown.size(), 1u) << pszOpener;
        EXPECT_EQ(box.shown[0].text, strExpected) << pszOpener;
        EXPECT_EQ(box.shown[0].icon, MbIcon::Information);
    }
}

