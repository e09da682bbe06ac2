// SPDX-License-Identifier: GPL-3.0-or-later
// The Sync page of Options: off until the user turns it on, the address
// and user name it refuses, what OK stores ([Sync] in the settings, the
// password in the secret store and nowhere else), what Cancel leaves, and a
// refused certificate trusted once by its fingerprint.
#include "dialogs/OptionsSheet.h"
#include "model/SyncSettings.h"
#include "platform/SecretStore.h"
#include "support/Fakes.h"
#include "support/ScopedEnv.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

constexpr int kSyncTab = 4;
constexpr int kStillOpen = 99;

class SyncPageTest : public ::testing::Test {
protected:
    int Run(COptionsSheet& sheet, const std::function<void()>& script)
    {
        sheet.SetValues(AppSettings{}); // the other pages as they start out
        QTimer::singleShot(0, &sheet, [&sheet, script] {
            sheet.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
            QTabBar* pBar = sheet.GetTabControl()->tabBar();
            QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(kSyncTab).center());
            EXPECT_EQ(sheet.GetTabControl()->currentIndex(), kSyncTab);
            script();
            if (sheet.isVisible())
                sheet.done(kStillOpen);
        });
        return sheet.DoModal();
    }
    static void Set(COptionsSheet& sheet, int nId, const QString& str)
    {
        sheet.m_syncPage.GetDlgItem<QLineEdit>(nId)->setText(str);
    }
    static std::optional<std::string> Password(const std::string& strUser)
    {
        std::optional<std::string> got;
        GetSecretStore().ReadSecret(kSyncSecretService, strUser, [&](bool bFound, const std::string& s) {
            if (bFound)
                got = s;
        });
        return got;
    }

    ScopedEnv m_configHome{"XDG_CONFIG_HOME"};
    TestProfile m_profile;
    RecordingMessageBox m_messages;
    FakeSound m_sound;
};

TEST_F(SyncPageTest, OffUntilTurnedOnAndWhatOkStores)
{
    COptionsSheet sheet(m_sound);
    const int nResult = Run(sheet, [&] {
        auto* pOn = sheet.m_syncPage.GetDlgItem<QCheckBox>(IDC_SYNC_ENABLED);
        EXPECT_FALSE(pOn->isChecked());
        EXPECT_FALSE(sheet.m_syncPage.GetDlgItem(IDC_SYNC_URL)->isEnabled());
        EXPECT_FALSE(sheet.m_syncPage.GetDlgItem(IDC_SYNC_TRUST)->isVisible()); // no certificate refused
        EXPECT_EQ(sheet.m_syncPage.GetDlgItem<QLineEdit>(IDC_SYNC_MINUTES)->text(), QStringLiteral("5"));
        EXPECT_EQ(sheet.m_syncPage.GetDlgItem<QLineEdit>(IDC_SYNC_PASSWORD)->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(sheet.m_syncPage.GetDlgItem<QLineEdit>(IDC_SYNC_PASSWORD)->placeholderText().isEmpty());
        pOn->setChecked(true);
        EXPECT_TRUE(sheet.m_syncPage.GetDlgItem(IDC_SYNC_URL)->isEnabled());
        Set(sheet, IDC_SYNC_URL, QStringLiteral("https://dav.example/cal/alice/work/"));
        Set(sheet, IDC_SYNC_USER, QStringLiteral("alice"));
        Set(sheet, IDC_SYNC_PASSWORD, QStringLiteral("s3cret"));
        Set(sheet, IDC_SYNC_MINUTES, QStringLiteral("15"));
        sheet.GetOKButton()->click();
    });
    ASSERT_EQ(nResult, IDOK);
    SyncSettings stored;
    LoadSyncSettings(stored);
    EXPECT_EQ(stored, (SyncSettings{"https://dav.example/cal/alice/work/", "alice", true, 15, ""}));
    EXPECT_EQ(sheet.GetSyncSettings(), stored);
    EXPECT_EQ(Password("alice"), std::optional<std::string>("s3cret"));
    for (const char* entry : {"Url", "User", "Certificate", "Password"})
        EXPECT_EQ(m_profile.GetProfileString(kSectionSync, entry, "").find("s3cret"), std::string::npos) << entry;
    EXPECT_TRUE(m_messages.shown.empty());

    // Opened again, the empty field says where the password is.
    COptionsSheet again(m_sound);
    Run(again, [&] {
        EXPECT_EQ(again.m_syncPage.GetDlgItem<QLineEdit>(IDC_SYNC_USER)->text(), QStringLiteral("alice"));
        EXPECT_EQ(again.m_syncPage.GetDlgItem<QLineEdit>(IDC_SYNC_PASSWORD)->placeholderText(),
                  QStringLiteral("kept in the keyring"));
    });
}

TEST_F(SyncPageTest, AddressesAndUserNamesRefused)
{
    struct Row {
        const char* url;
        const char* user;
        bool bTaken;
    };
    const Row rows[] = {
        {"https://dav.example/", "alice", true},
        {"http://localhost:5232/", "alice", true},
        {"http://127.0.0.1:5232/alice/", "alice", true},
        {"http://dav.example/", "alice", false}, // plain HTTP elsewhere
        {"ftp://dav.example/", "alice", false},
        {"dav.example", "alice", false},
        {"https://", "alice", false},
        {"https://dav.example/", "  ", false},
    };
    for (const Row& row : rows) {
        m_messages.shown.clear();
        COptionsSheet sheet(m_sound);
        const int nResult = Run(sheet, [&] {
            sheet.m_syncPage.GetDlgItem<QCheckBox>(IDC_SYNC_ENABLED)->setChecked(true);
            Set(sheet, IDC_SYNC_URL, QString::fromLatin1(row.url));
            Set(sheet, IDC_SYNC_USER, QString::fromLatin1(row.user));
            sheet.GetOKButton()->click();
        });
        EXPECT_EQ(nResult == IDOK, row.bTaken) << row.url << " " << row.user;
        EXPECT_EQ(m_messages.shown.size(), row.bTaken ? 0u : 1u) << row.url;
    }
    // Off, nothing is asked of the fields.
    COptionsSheet sheet(m_sound);
    EXPECT_EQ(Run(sheet, [&] {
                  sheet.m_syncPage.GetDlgItem<QCheckBox>(IDC_SYNC_ENABLED)->setChecked(false);
                  Set(sheet, IDC_SYNC_URL, QStringLiteral("not an address"));
                  sheet.GetOKButton()->click();
              }),
              IDOK);
}

TEST_F(SyncPageTest, ARefusedCertificateIsTrustedOnlyWhenTicked)
{
    SyncSettings before{"https://dav.example/", "alice", true, 5, ""};
    SaveSyncSettings(before);
    const std::string fingerprint = "ab01cd";
    for (const bool bTick : {false, true}) {
        COptionsSheet sheet(m_sound);
        sheet.SetSyncStatus("", fingerprint);
        ASSERT_EQ(Run(sheet, [&] {
                      auto* pTrust = sheet.m_syncPage.GetDlgItem<QCheckBox>(IDC_SYNC_TRUST);
                      EXPECT_TRUE(pTrust->isVisible());
                      EXPECT_TRUE(sheet.m_syncPage.GetDlgItem<QLabel>(IDC_SYNC_STATUS)->text().contains(
                          QStringLiteral("AB:01:CD")));
                      pTrust->setChecked(bTick);
                      sheet.GetOKButton()->click();
                  }),
                  IDOK);
        SyncSettings stored;
        LoadSyncSettings(stored);
        EXPECT_EQ(stored.strCertificate, bTick ? fingerprint : "") << bTick;
    }
    // Cancel stores nothing.
    COptionsSheet sheet(m_sound);
    Run(sheet, [&] {
        Set(sheet, IDC_SYNC_USER, QStringLiteral("bob"));
        sheet.GetCancelButton()->click();
    });
    SyncSettings stored;
    LoadSyncSettings(stored);
    EXPECT_EQ(stored.strUser, "alice");
    EXPECT_EQ(sheet.m_syncPage.m_strUser, "alice");
}

} // namespace
