// SPDX-License-Identifier: GPL-3.0-or-later
// Start at login: the autostart entry written for the program's path and
// removed again, and a valid desktop entry, as desktop-file-validate says;
// links planted where its temporary goes are never written through, and
// a folder that cannot be changed fails and keeps what it holds.
#include "platform/Autostart.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScopedEnv.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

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

// The names in a folder.
std::set<std::string> Names(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

void WriteFile(const fs::path& path, const std::string& strText) { std::ofstream(path) << strText; }
} // namespace

TEST(Autostart, TheEntryStartsTheProgramByItsPathAndGoesAway)
{
    ScopedConfigHome home;
    EXPECT_EQ(AutostartEntryPath(),
              (home.Path() + QStringLiteral("/autostart/com.quillmar.orvane.desktop")).toStdString());
    EXPECT_FALSE(IsAutostartEnabled());
    ASSERT_TRUE(SetAutostart(true, "/opt/My Apps/orvane"));
    EXPECT_TRUE(IsAutostartEnabled());
    const std::string strText = ReadFile(AutostartEntryPath());
    EXPECT_NE(strText.find("\nExec=\"/opt/My Apps/orvane\"\n"), std::string::npos) << strText;
    EXPECT_NE(strText.find("\nName=Orvane\n"), std::string::npos);
    EXPECT_NE(strText.find("\nIcon=com.quillmar.orvane\n"), std::string::npos);
    EXPECT_NE(strText.find("\nX-GNOME-Autostart-enabled=true\n"), std::string::npos);
    EXPECT_EQ(Names(fs::path(AutostartEntryPath()).parent_path()),
              std::set<std::string>{"com.quillmar.orvane.desktop"});
    ASSERT_TRUE(SetAutostart(false, ""));
    EXPECT_FALSE(IsAutostartEnabled());
    EXPECT_TRUE(SetAutostart(false, "")); // removing what is gone is no failure
}

// An entry an earlier version wrote as orvane.desktop is on, and turning
// Start at login on or off leaves the one entry of today's name or none.
TEST(Autostart, AnEntryUnderTheOldNameIsOnAndIsReplacedNotDoubled)
{
    for (const bool bOn : {true, false}) {
        ScopedConfigHome home;
        const fs::path dir = home.Path().toStdString() + "/autostart";
        fs::create_directories(dir);
        WriteFile(dir / "orvane.desktop", AutostartEntryText("/opt/old/orvane"));
        EXPECT_TRUE(IsAutostartEnabled());
        ASSERT_TRUE(SetAutostart(bOn, "/usr/bin/orvane")) << bOn;
        EXPECT_EQ(IsAutostartEnabled(), bOn);
        EXPECT_EQ(Names(dir), bOn ? std::set<std::string>{"com.quillmar.orvane.desktop"} : std::set<std::string>{})
            << bOn;
    }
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
    EXPECT_EQ(Validate(QStringLiteral(ORVANE_SOURCE_DIR "/res/com.quillmar.orvane.desktop")), QString());
}

TEST(Autostart, LinksWhereTheTemporaryGoesAreNeverWrittenThrough)
{
    ScopedConfigHome home;
    const fs::path dir = home.Path().toStdString() + "/autostart";
    const fs::path outside = home.Path().toStdString() + "/outside";
    fs::create_directories(dir);
    fs::create_directories(outside);
    WriteFile(outside / "kept", "the other file\n");
    // The temporaries' names, a fixed one and this process's first tries,
    // taken by links to files outside, existing or not.
    const std::string strPid = std::to_string(::getpid());
    const std::pair<std::string, std::string> links[] = {
        {"com.quillmar.orvane.desktop.tmp", "made"},
        {".com.quillmar.orvane.desktop." + strPid + ".0.tmp", "kept"},
        {".com.quillmar.orvane.desktop." + strPid + ".1.tmp", "dangling"},
    };
    for (const auto& [strLink, strTarget] : links)
        fs::create_symlink(outside / strTarget, dir / strLink);

    ASSERT_TRUE(SetAutostart(true, "/usr/bin/orvane"));
    EXPECT_EQ(ReadFile(AutostartEntryPath()), AutostartEntryText("/usr/bin/orvane"));
    EXPECT_EQ(Names(outside), std::set<std::string>{"kept"});
    EXPECT_EQ(ReadFile((outside / "kept").string()), "the other file\n");
    std::set<std::string> expected{"com.quillmar.orvane.desktop"};
    for (const auto& [strLink, strTarget] : links) {
        EXPECT_TRUE(fs::is_symlink(dir / strLink)) << strLink;
        expected.insert(strLink);
    }
    EXPECT_EQ(Names(dir), expected); // no temporary of its own left
}

TEST(Autostart, AFolderThatCannotBeChangedFailsAndKeepsWhatItHolds)
{
    // A file where the folder should be.
    {
        ScopedConfigHome home;
        const fs::path notFolder = home.Path().toStdString() + "/autostart";
        WriteFile(notFolder, "a file\n");
        EXPECT_FALSE(SetAutostart(true, "/usr/bin/orvane"));
        EXPECT_FALSE(SetAutostart(false, ""));
        EXPECT_EQ(ReadFile(notFolder.string()), "a file\n");
        EXPECT_EQ(Names(home.Path().toStdString()), std::set<std::string>{"autostart"});
    }
    // A read-only folder with an entry for another path: neither replaced nor removed.
    ScopedConfigHome home;
    ASSERT_TRUE(SetAutostart(true, "/opt/old/orvane"));
    const fs::path dir = fs::path(AutostartEntryPath()).parent_path();
    ReadOnlyFolder readOnly(dir.string());
    if (!readOnly.Done())
        GTEST_SKIP() << "could not make " << dir << " read-only";
    EXPECT_FALSE(SetAutostart(true, "/usr/bin/orvane"));
    EXPECT_FALSE(SetAutostart(false, ""));
    EXPECT_EQ(ReadFile(AutostartEntryPath()), AutostartEntryText("/opt/old/orvane"));
    EXPECT_EQ(Names(dir), std::set<std::string>{"com.quillmar.orvane.desktop"});
}
