// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: values round-trip as decimal integers and texts under
// their section names; a missing, unreadable or damaged file gives defaults;
// the message of a sound that cannot be played names the file.
#include "model/AppSettings.h"
#include "platform/QtProfile.h"
#include "platform/Sound.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
class ProfileFileTest : public ::testing::Test {
protected:
    QString FilePath() const { return m_dir.filePath(QStringLiteral("Orvane.ini")); }
    void WriteRaw(const QByteArray& bytes) const
    {
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadRaw() const
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(ProfileFileTest, IntegersAndTextsRoundTripAsPlainIniValues)
{
    {
        CQtProfile profile(FilePath());
        profile.WriteProfileInt("Settings", "DefRemindAmt", -17);
        profile.WriteProfileInt("WindowPos", "Left", 3000);
        profile.WriteProfileString("Recent File List", "File1", "/home/u/a, b/Orvane.ovd");
    }
    const QString text = QString::fromUtf8(ReadRaw());
    EXPECT_TRUE(text.contains(QStringLiteral("[Settings]\nDefRemindAmt=-17\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Left=3000"))) << text.toStdString();

    CQtProfile again(FilePath());
    EXPECT_EQ(again.GetProfileInt("Settings", "DefRemindAmt", 5), -17);
    EXPECT_EQ(again.GetProfileInt("WindowPos", "Left", 50), 3000);
    EXPECT_EQ(again.GetProfileString("Recent File List", "File1", ""), "/home/u/a, b/Orvane.ovd");
}

TEST_F(ProfileFileTest, UnreadableValuesGiveTheirDefaults)
{
    WriteRaw("[Settings]\nDefRemindAmt=abc\nDateFormat=0x10\nTimeFormat=1,2\nNumAlarms=99999999999\n"
             "CycleSound=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QPoint\\0\\0\\0\\0\\0\\0\\0\\0)\nAutoDelete= 1 \n");
    CQtProfile profile(FilePath());
    EXPECT_EQ(profile.GetProfileInt("Settings", "DefRemindAmt", 5), 5);
    EXPECT_EQ(profile.GetProfileInt("Settings", "DateFormat", 0), 0);
    EXPECT_EQ(profile.GetProfileInt("Settings", "TimeFormat", 7), 7);
    EXPECT_EQ(profile.GetProfileInt("Settings", "NumAlarms", 0), 0);
    EXPECT_EQ(profile.GetProfileInt("Settings", "CycleSound", 0), 0);
    EXPECT_EQ(profile.GetProfileInt("Settings", "AutoDelete", 0), 1);
    EXPECT_EQ(profile.GetProfileInt("Settings", "Missing", 42), 42);
    EXPECT_EQ(profile.GetProfileString("Settings", "Missing", "x"), "x");
}

TEST_F(ProfileFileTest, DamagedFileGivesDefaultsAndIsWritable)
{
    const QByteArray garbage[] = {
        QByteArray("\x00\xff\xfe[[[=\n\x01\x02]]\n=\n[Settings\nStartMinimized", 40),
        QByteArray(5000, '['),
        QByteArray("[WindowPos]\nLeft=-4\nTop=10\nRight=800\nBottom=600\n"),
    };
    for (const QByteArray& bytes : garbage) {
        WriteRaw(bytes);
        CQtProfile profile(FilePath());
        SetProfile(&profile);
        AppSettings settings;
        LoadSettings(settings);
        EXPECT_EQ(settings.m_nDefRemindAmt, 5);
        EXPECT_FALSE(settings.m_bStartMinimized);
        EXPECT_EQ(settings.m_rectWindow, (CRect{50, 50, 450, 300}));
        settings.m_nDefCountdownAmt = 12;
        SaveSettings(settings);
        SetProfile(nullptr);
        EXPECT_EQ(CQtProfile(FilePath()).GetProfileInt("Settings", "DefCountdownAmt", 0), 12);
    }
}

TEST_F(ProfileFileTest, SettingsFileThatIsNotAPlainFileIsLeftAlone)
{
    // Opening a pipe would wait for a writer for ever: end the test instead.
    ::alarm(20);
    const QString strLink = m_dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), strLink));
    const QString strPipe = m_dir.filePath(QStringLiteral("pipe.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(strPipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Orvane.ini")));
    for (const QString& strFile : {FilePath(), strPipe, strLink}) {
        testing::internal::CaptureStderr();
        {
            CQtProfile profile(strFile);
            EXPECT_EQ(profile.GetProfileInt("Settings", "ViewRange", kDefaultViewRange), kDefaultViewRange);
            // Kept for the run, never written to the file.
            profile.WriteProfileInt("Settings", "AutoDelete", 1);
            profile.Flush();
            EXPECT_EQ(profile.GetProfileInt("Settings", "AutoDelete", 0), 1);
        }
        const std::string strSaid = testing::internal::GetCapturedStderr();
        EXPECT_EQ(strSaid, "orvane: " + strFile.toStdString() +
                               " is not a plain file: the settings start from their defaults and are not saved\n");
    }
    ::alarm(0);
    EXPECT_TRUE(QFileInfo(FilePath()).isDir());
    EXPECT_EQ(QFileInfo(strPipe).isFile(), false);
    EXPECT_EQ(QFileInfo(strLink).symLinkTarget(), QStringLiteral("/dev/null"));
    QStringList names = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Orvane.ini"), QStringLiteral("link.ini"), QStringLiteral("pipe.ini")}));
}

TEST_F(ProfileFileTest, RemoveStoreDeletesTheFileForGood)
{
    {
        CQtProfile profile(FilePath());
        profile.WriteProfileInt("Settings", "AutoDelete", 1);
        profile.Flush();
        ASSERT_TRUE(QFile::exists(FilePath()));
        EXPECT_TRUE(profile.RemoveStore());
        profile.WriteProfileInt("Settings", "AutoDelete", 1);
    }
    EXPECT_FALSE(QFile::exists(FilePath()));
    CQtProfile missing(m_dir.filePath(QStringLiteral("none.ini")));
    EXPECT_TRUE(missing.RemoveStore());
}

TEST_F(ProfileFileTest, WindowRectangleIsCheckedOnTheWayInAndOut)
{
    const CRect kDefault{50, 50, 450, 300};
    const struct {
        CRect stored, read;
    } cases[] = {
        {{-4, 10, 800, 600}, kDefault},
        {{0, 0, 3000, 3000}, {0, 0, 3000, 3000}},
        {{10, 10, 10, 10}, {10, 10, 10, 10}}, // empty is allowed
        {{10, 20, 9, 30}, kDefault},           // right before left
        {{10, 20, 30, 19}, kDefault},          // bottom above top
        {{0, 0, 3001, 100}, kDefault},
        {{100, 100, 400, 300}, {100, 100, 400, 300}},
    };
    CQtProfile profile(FilePath());
    SetProfile(&profile);
    for (const auto& c : cases) {
        for (const auto& [pszEntry, nValue] :
             {std::pair{"Left", c.stored.left}, {"Top", c.stored.top}, {"Right", c.stored.right}, {"Bottom", c.stored.bottom}})
            profile.WriteProfileInt(kSectionWindowPos, pszEntry, nValue);
        CRect rect;
        LoadWindowRect(rect);
        EXPECT_EQ(rect, c.read) << c.stored.left << "," << c.stored.top << "," << c.stored.right << "," << c.stored.bottom;
        SaveWindowRect(c.stored);
        EXPECT_EQ(profile.GetProfileInt(kSectionWindowPos, "Left", 0), c.read.left);
        EXPECT_EQ(profile.GetProfileInt(kSectionWindowPos, "Bottom", 0), c.read.bottom);
    }
    SetProfile(nullptr);
}

TEST(ProfileStore, TheSoundMessageNamesTheSettingsFileWhereXdgConfigHomePutsIt)
{
    const std::string strStart = "Unable to play sound specified for Alarm. Check to insure the sound chosen for your "
                                 "alarms is valid: the Alarm entry of the [Sounds] section in Orvane's settings file";
    EXPECT_EQ(SoundFailedText(), strStart + "."); // the values live in memory
    ScopedEnv configHome("XDG_CONFIG_HOME");
    const std::string strFile = configHome.Path().toStdString() + "/Quillmar/Orvane.ini";
    CQtProfile profile;
    EXPECT_EQ(profile.FileName(), strFile);
    SetProfile(&profile);
    EXPECT_EQ(SoundFailedText(), strStart + ", " + strFile + ".");
    SetProfile(nullptr);
}
