// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown against a sandboxed settings file and data folder:
// the first start's defaults, the choice of the data file, the command line,
// the second instance, removing the settings and the recently used list.
#include "AppTestSupport.h"

#include "app/ListMode.h"
#include "frame/MainFrame.h"
#include "platform/SingleInstance.h"
#include "support/SpinUntil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
std::map<QString, QString> IniValues(const QString& strFile)
{
    QSettings ini(strFile, QSettings::IniFormat);
    std::map<QString, QString> values;
    for (const QString& strKey : ini.allKeys())
        values[strKey] = ini.value(strKey).toString();
    return values;
}

QStringList Args(std::initializer_list<const char*> args)
{
    QStringList list{QStringLiteral("orvane")};
    for (const char* psz : args)
        list << QString::fromUtf8(psz);
    return list;
}
} // namespace

using StartupTest = AppSandbox;

TEST_F(StartupTest, FirstStartWritesEveryDefaultAndNamesTheDocumentAfterTheDefaultPath)
{
    auto pApp = NewApp();
    ASSERT_TRUE(pApp->InitInstance(Args({})));
    const std::map<QString, QString> expected = {
        {"Settings/StartMinimized", "0"}, {"Settings/NumAlarms", "0"},      {"Settings/AutoDelete", "0"},
        {"Settings/CycleSound", "0"},     {"Settings/AutoMinimize", "0"},   {"Settings/DefRemindAmt", "5"},
        {"Settings/DefRemindUnits", "0"}, {"Settings/DefCountdownAmt", "5"}, {"Settings/DefCountdownUnits", "0"},
        {"Settings/DateFormat", "0"},     {"Settings/TimeFormat", "0"},     {"WindowPos/Col1Width", "100"},
        {"WindowPos/Col2Width", "100"},   {"WindowPos/Col3Width", "100"},   {"WindowPos/Left", "50"},
        {"WindowPos/Top", "50"},          {"WindowPos/Right", "450"},       {"WindowPos/Bottom", "300"},
    };
    const auto values = IniValues(IniFile());
    for (const auto& [strKey, strValue] : expected) {
        ASSERT_TRUE(values.count(strKey)) << strKey.toStdString();
        EXPECT_EQ(values.at(strKey), strValue) << strKey.toStdString();
    }
    COrvaneDoc* pDoc = pApp->GetDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->GetAlarmList().empty());
    EXPECT_EQ(pDoc->GetPathName(), DefaultData());
    EXPECT_EQ(pDoc->GetTitle(), "Orvane.ovd");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(DefaultData())));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(BesideProgram()))); // nothing next to the program
    ASSERT_NE(pApp->GetMainFrame(), nullptr);
    EXPECT_TRUE(pApp->GetMainFrame()->isVisible());
    EXPECT_TRUE(pApp->m_bOwnsInstanceAtom);
    EXPECT_TRUE(m_messages.shown.empty());

    EXPECT_EQ(pApp->ExitInstance(0), 0);
    EXPECT_FALSE(pApp->m_bOwnsInstanceAtom);
    const auto after = IniValues(IniFile());
    EXPECT_EQ(after.at("Recent File List/File1"), QString::fromStdString(DefaultData()));
    // No widths were stored before this start: the columns were fitted to
    // what they show (the system's long date) and those widths are kept.
    const int nDateWidth = after.at("WindowPos/Col1Width").toInt();
    const QString strLongDate = QLocale().toString(QDate(2026, 9, 23), QLocale::LongFormat);
    EXPECT_GT(nDateWidth, QFontMetrics(QApplication::font()).horizontalAdvance(strLongDate)) << nDateWidth;
    // The marker is gone; only the lock that starts take turns with stays.
    QStringList left = QDir(Dir("rt")).entryList(QDir::System | QDir::Files);
    left.removeIf([](const QString& strName) { return strName.endsWith(QLatin1String(".flock")); });
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
    // Nothing changed: no data file was written.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(DefaultData())));
}

TEST_F(StartupTest, StartAndExitWriteTheSettingsFileOnceEach)
{
    WriteIni("[Settings]\nAutoDelete=0\n");
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    const QByteArray folder = QFile::encodeName(QFileInfo(IniFile()).absolutePath());
    // The temporaries' own names keep the kernel from folding the renames together.
    ASSERT_GE(::inotify_add_watch(fd, folder.constData(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    // Writes of the file since the last call: each is a new file renamed over it.
    const auto writes = [fd] {
        int n = 0;
        alignas(inotify_event) char buf[4096];
        for (ssize_t nRead; (nRead = ::read(fd, buf, sizeof buf)) > 0;) {
            for (char* p = buf; p < buf + nRead;) {
                const auto* pEvent = reinterpret_cast<const inotify_event*>(p);
                if ((pEvent->mask & IN_MOVED_TO) && pEvent->len > 0 && std::strcmp(pEvent->name, "Orvane.ini") == 0)
                    ++n;
                p += sizeof(inotify_event) + pEvent->len;
            }
        }
        return n;
    };

    auto pApp = NewApp();
    ASSERT_TRUE(pApp->InitInstance(Args({})));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(); // what the event loop does first
    EXPECT_EQ(writes(), 1) << "start";
    pApp->ExitInstance(0);
    EXPECT_EQ(writes(), 1) << "exit";
    pApp.reset();
    EXPECT_EQ(writes(), 0) << "after the exit";
    ::close(fd);
}

TEST_F(StartupTest, PrintCommandOpensTheFileAndEndsWithoutAWindow)
{
    const std::string strFile = Path(QStringLiteral("files/print.ovd"));
    WriteDataFile(strFile, "to print");
    auto pApp = NewApp();
    EXPECT_FALSE(pApp->InitInstance(Args({"/pt", strFile.c_str(), "No Such Printer", "driver", "port"})));
    EXPECT_EQ(pApp->ExitCode(), 1);
    EXPECT_EQ(pApp->GetMainFrame(), nullptr);
    EXPECT_EQ(pApp->GetDocument()->GetPathName(), strFile);
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_NE(m_messages.shown[0].text.find("\"No Such Printer\""), std::string::npos) << m_messages.shown[0].text;
    pApp->ExitInstance(pApp->ExitCode());
    EXPECT_EQ(IniValues(IniFile()).at("Recent File List/File1"), QString::fromStdString(strFile));
}

TEST_F(StartupTest, TheDataFileIsTheRecentOneElseBesideTheProgramElseTheDataFolder)
{
    const std::string strRecent = Path(QStringLiteral("files/recent.ovd"));
    WriteDataFile(DefaultData(), "in the data folder");
    WriteDataFile(BesideProgram(), "beside the program");
    WriteDataFile(strRecent, "recent");
    const struct {
        std::string strFile1;
        bool bRemoveBeside;
        std::string strExpected, strDescription;
    } cases[] = {
        {strRecent, false, strRecent, "recent"},
        {Path(QStringLiteral("files/deleted.ovd")), false, BesideProgram(), "beside the program"},
        {"", false, BesideProgram(), "beside the program"},
        {Path(QStringLiteral("files/deleted.ovd")), true, DefaultData(), "in the data folder"},
        {Path(QStringLiteral("files")), true, DefaultData(), "in the data folder"}, // a folder is no file
    };
    for (const auto& c : cases) {
        if (c.bRemoveBeside)
            QFile::remove(QString::fromStdString(BesideProgram()));
        WriteIni("[Recent%20File%20List]\nFile1=" + QByteArray::fromStdString(c.strFile1) + "\n");
        auto pApp = NewApp();
        ASSERT_TRUE(pApp->InitInstance(Args({})));
        EXPECT_EQ(pApp->GetDocument()->GetPathName(), c.strExpected) << c.strFile1;
        ASSERT_EQ(pApp->GetDocument()->GetAlarmList().size(), 1u);
        EXPECT_EQ(pApp->GetDocument()->GetAlarmList().front().GetDescription(), c.strDescription);
        pApp->ExitInstance(0);
        EXPECT_EQ(IniValues(IniFile()).at("Recent File List/File1"), QString::fromStdString(c.strExpected));
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(StartupTest, FileOnTheCommandLineIsOpenedInsteadOfTheRecentOne)
{
    const std::string strRecent = Path(QStringLiteral("files/recent.ovd"));
    const std::string strNamed = Path(QStringLiteral("files/named.ovd"));
    WriteDataFile(strRecent, "recent");
    WriteDataFile(strNamed, "named");
    WriteIni("[Recent%20File%20List]\nFile1=" + QByteArray::fromStdString(strRecent) + "\n");
    auto pApp = NewApp();
    ASSERT_TRUE(pApp->InitInstance(Args({strNamed.c_str()})));
    EXPECT_EQ(pApp->GetDocument()->GetPathName(), strNamed);
    EXPECT_EQ(pApp->GetDocument()->GetAlarmList().front().GetDescription(), "named");
    pApp->ExitInstance(0);
    const auto values = IniValues(IniFile());
    EXPECT_EQ(values.at("Recent File List/File1"), QString::fromStdString(strNamed));
    EXPECT_EQ(values.at("Recent File List/File2"), QString::fromStdString(strRecent));
}

TEST_F(StartupTest, UnreadableFileOnTheCommandLineEndsTheProgram)
{
    const std::string strMissing = Path(QStringLiteral("files/missing.ovd"));
    auto pApp = NewApp();
    EXPECT_FALSE(pApp->InitInstance(Args({strMissing.c_str()})));
    EXPECT_EQ(pApp->ExitCode(), 1);
    EXPECT_EQ(pApp->GetMainFrame(), nullptr);
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{strMissing + " was not found."}));
    pApp->ExitInstance(pApp->ExitCode());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(strMissing)));
}

TEST_F(StartupTest, SecondStartWakesTheFirstAndEndsWithoutTouchingAnything)
{
    WriteIni("[Settings]\nStartMinimized=1\n");
    auto pFirst = NewApp();
    ASSERT_TRUE(pFirst->InitInstance(Args({})));
    EXPECT_TRUE(pFirst->m_bStartMinimized);
    CMainFrame* pFrame = pFirst->GetMainFrame();
    // No notification area here: started minimized, so there is a window to click.
    EXPECT_TRUE(pFrame->isMinimized());
    const QByteArray iniBefore = [&] {
        QFile f(IniFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    {
        const std::string strOther = Path(QStringLiteral("files/other.ovd"));
        WriteDataFile(strOther, "other");
        COrvaneApp second(Seams());
        EXPECT_FALSE(second.InitInstance(Args({strOther.c_str()})));
        EXPECT_EQ(second.ExitCode(), 0);
        EXPECT_FALSE(second.m_bOwnsInstanceAtom);
        EXPECT_EQ(second.GetDocument(), nullptr);
        EXPECT_EQ(second.GetMainFrame(), nullptr);
        second.ExitInstance(0);
    }
    EXPECT_TRUE(SpinUntil([&] { return pFrame->isVisible() && !pFrame->isMinimized(); }));
    EXPECT_EQ(pFirst->GetDocument()->GetPathName(), DefaultData());
    QFile f(IniFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), iniBefore);
    pFirst->ExitInstance(0);
}

// A guard that could not be had, as where no private folder is left for it.
class UnavailableGuard : public ISingleInstance {
public:
    Claim ClaimOrWake() override { return Claim::failed; }
    void Release() override {}
    bool OwnsMarker() const override { return false; }
    void SetWakeHandler(std::function<void(const std::string&)>) override {}
};

TEST_F(StartupTest, WithoutTheGuardASecondCopyRefusesTheDataFileTheFirstWorksOn)
{
    WriteDataFile(DefaultData(), "first");
    auto pFirst = NewApp();
    ASSERT_TRUE(pFirst->InitInstance(Args({})));
    ASSERT_EQ(pFirst->GetDocument()->GetPathName(), DefaultData());
    const std::string strInUse = "The data file " + DefaultData() + " is in use by a running Orvane.";
    for (const bool bNamed : {false, true}) {
        SCOPED_TRACE(bNamed ? "named on the command line" : "the data file found");
        m_messages.shown.clear();
        auto pSecond = NewApp();
        pSecond->SetSingleInstance(std::make_unique<UnavailableGuard>());
        EXPECT_FALSE(pSecond->InitInstance(bNamed ? Args({DefaultData().c_str()}) : Args({})));
        EXPECT_EQ(pSecond->ExitCode(), 1);
        EXPECT_EQ(pSecond->GetMainFrame(), nullptr);
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{strInUse});
        pSecond->ExitInstance(pSecond->ExitCode());
    }
    pFirst->ExitInstance(0);
}

TEST_F(StartupTest, UnregisterRemovesTheSettingsFileAndReportsIt)
{
    {
        auto pApp = NewApp();
        ASSERT_TRUE(pApp->InitInstance(Args({})));
        pApp->ExitInstance(0);
    }
    ASSERT_TRUE(QFile::exists(IniFile()));
    for (const char* pszWord : {"/UnRegister", "/unregserver", "--unregister"}) {
        auto pApp = NewApp();
        EXPECT_FALSE(pApp->InitInstance(Args({pszWord})));
        EXPECT_EQ(pApp->ExitCode(), 0);
        EXPECT_EQ(pApp->ExitInstance(0), 0);
        EXPECT_FALSE(QFile::exists(IniFile())) << pszWord; // nor written again at exit
    }
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>(3, kUnregisterDone));
}

TEST_F(StartupTest, OpeningFilesInTurnKeepsTheLastAndTheOpenOneOnlyComesForward)
{
    const std::string strA = Path(QStringLiteral("files/a.ovd"));
    const std::string strB = Path(QStringLiteral("files/b.ovd"));
    WriteDataFile(strA, "a");
    WriteDataFile(strB, "b");
    WriteIni("[Settings]\nStartMinimized=1\n");
    auto pApp = NewApp();
    ASSERT_TRUE(pApp->InitInstance(Args({strA.c_str()})));
    CMainFrame* pFrame = pApp->GetMainFrame();
    emit pFrame->filesDropped({QString::fromStdString(strB), QString::fromStdString(Path("files/none.ovd"))});
    // b opened; the missing one was reported and left b in place.
    EXPECT_EQ(pApp->GetDocument()->GetPathName(), strB);
    EXPECT_EQ(pApp->GetDocument()->GetAlarmList().front().GetDescription(), "b");
    EXPECT_TRUE(pFrame->windowTitle().contains(QStringLiteral("b.ovd")));
    ASSERT_EQ(m_messages.shown.size(), 1u);

    EXPECT_TRUE(pFrame->isMinimized()); // no notification area here
    QCoreApplication::processEvents(); // start-up is over: activations are carried out
    pApp->OpenDataFile(strB);
    EXPECT_TRUE(pFrame->isVisible());
    EXPECT_FALSE(pFrame->isMinimized());
    EXPECT_EQ(m_messages.shown.size(), 1u);
    pApp->ExitInstance(0);
    const auto values = IniValues(IniFile());
    EXPECT_EQ(values.at("Recent File List/File1"), QString::fromStdString(strB));
    EXPECT_EQ(values.at("Recent File List/File2"), QString::fromStdString(strA));
}

TEST_F(StartupTest, DamagedSettingsFileDoesNotStopTheStart)
{
    WriteIni(QByteArray("\x00\x01[Settings\nStartMinimized=\xff\xfe\n[WindowPos]\nLeft=-4\nRight=99999\n", 50));
    auto pApp = NewApp();
    ASSERT_TRUE(pApp->InitInstance(Args({})));
    EXPECT_FALSE(pApp->m_bStartMinimized);
    const auto values = IniValues(IniFile());
    EXPECT_EQ(values.at("Settings/DefRemindAmt"), QStringLiteral("5"));
    EXPECT_EQ(values.at("Settings/StartMinimized"), QStringLiteral("0"));
    EXPECT_EQ(values.at("WindowPos/Left"), QStringLiteral("50"));
    EXPECT_EQ(values.at("WindowPos/Right"), QStringLiteral("450"));
    pApp->ExitInstance(0);
}

TEST_F(StartupTest, HelpVersionAndBadCommandLinesEndBeforeTheGuard)
{
    const struct {
        std::initializer_list<const char*> args;
        int nExitCode;
    } cases[] = {{{"--help"}, 0}, {{"--version"}, 0}, {{"/p"}, 2}, {{"--print-to", "x.ovd"}, 2}};
    for (const auto& c : cases) {
        auto pApp = NewApp();
        EXPECT_FALSE(pApp->InitInstance(Args(c.args)));
        EXPECT_EQ(pApp->ExitCode(), c.nExitCode);
        EXPECT_FALSE(pApp->m_bOwnsInstanceAtom);
        pApp->ExitInstance(pApp->ExitCode());
    }
    EXPECT_FALSE(QFile::exists(IniFile()));
}

TEST_F(StartupTest, ListWritesTheLinesWithoutAWindowOrTheMarker)
{
    const std::string strRecent = Path(QStringLiteral("files/recent.ovd"));
    WriteDataFile(strRecent, "Stopwatch one");
    WriteIni("[Recent%20File%20List]\nFile1=" + QByteArray::fromStdString(strRecent) + "\n");
    const struct {
        std::vector<std::string> args;
        int nStatus;
        bool bListed;
    } cases[] = {
        {{"--list"}, 0, true},
        {{"--list", strRecent}, 0, true},
        {{"--list", Path(QStringLiteral("files/missing.ovd"))}, 1, false},
    };
    for (const auto& c : cases) {
        std::FILE* pOut = std::tmpfile();
        ASSERT_NE(pOut, nullptr);
        EXPECT_EQ(RunListMode(ParseCommandLine(c.args), Path(QStringLiteral("bin/")), pOut), c.nStatus);
        std::rewind(pOut);
        char buf[256] = {};
        const std::string strOut(buf, std::fread(buf, 1, sizeof buf - 1, pOut));
        std::fclose(pOut);
        EXPECT_EQ(strOut.find("Stopwatch one") != std::string::npos, c.bListed) << strOut;
        EXPECT_EQ(std::count(strOut.begin(), strOut.end(), '\n'), c.bListed ? 1 : 0);
    }
    EXPECT_TRUE(QDir(Dir("rt")).entryList(QDir::System | QDir::Files).isEmpty());

    auto pApp = NewApp(); // the same through the application object
    EXPECT_FALSE(pApp->InitInstance(Args({"--list", Path(QStringLiteral("files/missing.ovd")).c_str()})));
    EXPECT_EQ(pApp->ExitCode(), 1);
    EXPECT_EQ(pApp->GetMainFrame(), nullptr);
    EXPECT_FALSE(pApp->m_bOwnsInstanceAtom);
}
