// Start at login: the autostart entry written for the program's path and
// removed again, and a valid desktop entry, as desktop-file-validate says.
#include "platform/Autostart.h"
#include "support/ScopedEnv.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
// XDG_CONFIG_HOME in a new folder of its own.
struct ScopedConfigHome : ScopedEnv {
    ScopedConfigHome() : ScopedEnv("XDG_CONFIG_HOME") {}
};

std::string ReadFile(const std::string& strPath)
{
    std::ifstream in(strPath);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// desktop-file-validate's complaints about a file; empty when it passes.
QString Validate(const QString& strPath)
{
    QProcess process;
    process.start(QStringLiteral("desktop-file-validate"), {strPath});
    if (!process.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate did not run");
    const QString strOut = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return process.exitCode() == 0 && strOut.trimmed().isEmpty() ? QString() : strOut;
}
} // namespace

TEST(Autostart, TheEntryStartsTheProgramByItsPathAndGoesAway)
{
    ScopedConfigHome home;
    EXPECT_EQ(AutostartEntryPath(), (home.Path() + QStringLiteral("/autostart/orvane.desktop")).toStdString());
    EXPECT_FALSE(IsAutostartEnabled());
    ASSERT_TRUE(SetAutostart(true, "/opt/My Apps/orvane"));
    EXPECT_TRUE(IsAutostartEnabled());
    const std::string strText = ReadFile(AutostartEntryPath());
    EXPECT_NE(strText.find("\nExec=\"/opt/My Apps/orvane\"\n"), std::string::npos) << strText;
    EXPECT_NE(strText.find("\nName=Orvane\n"), std::string::npos);
    EXPECT_NE(strText.find("\nIcon=orvane\n"), std::string::npos);
    EXPECT_NE(strText.find("\nX-GNOME-Autostart-enabled=true\n"), std::string::npos);
    EXPECT_TRUE(ReadFile(AutostartEntryPath() + ".tmp").empty()); // nothing left beside it
    ASSERT_TRUE(SetAutostart(false, ""));
    EXPECT_FALSE(IsAutostartEnabled());
    EXPECT_TRUE(SetAutostart(false, "")); // removing what is gone is no failure
}

TEST(Autostart, ExecQuotesWhatTheShellAndTheKeyFileWouldRead)
{
    const struct {
        const char* pszPath;
        const char* pszExec;
    } cases[] = {
        {"/usr/bin/orvane", "Exec=\"/usr/bin/orvane\""},
        {"/home/a$b/100%/or`v\"ane", "Exec=\"/home/a\\\\$b/100%%/or\\\\`v\\\\\"ane\""},
        {"/x\\y/orvane", "Exec=\"/x\\\\\\\\y/orvane\""},
    };
    for (const auto& c : cases)
        EXPECT_NE(AutostartEntryText(c.pszPath).find(std::string(c.pszExec) + "\n"), std::string::npos)
            << AutostartEntryText(c.pszPath);
}

TEST(Autostart, TheEntriesAreValidDesktopEntries)
{
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
        FAIL() << "desktop-file-validate is not installed (package desktop-file-utils)";
    ScopedConfigHome home;
    ASSERT_TRUE(SetAutostart(true, "/home/a$b/100%/orvane"));
    EXPECT_EQ(Validate(QString::fromStdString(AutostartEntryPath())), QString());
    EXPECT_EQ(Validate(QStringLiteral(ORVANE_SOURCE_DIR "/res/orvane.desktop")), QString());
}
