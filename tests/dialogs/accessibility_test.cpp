// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the dialogs built from templates: their
// radio buttons are radio buttons of a named group, controls without a text
// of their own take the name of the label beside or above them, and the
// alert announces its due line and description.
#include "dialogs/AlarmAlertDlg.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogAccessible.h"
#include "support/Fakes.h"

#include <QAccessible>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
QAccessibleInterface* Iface(QWidget* pWidget) { return QAccessible::queryAccessibleInterface(pWidget); }
} // namespace

TEST(DialogAccessibility, RadioButtonsAreRadioButtonsOfTheirGroup)
{
    CDialog dlg(131);
    ASSERT_TRUE(dlg.IsBuilt());
    const auto radios = dlg.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 6);
    for (QRadioButton* pRadio : radios) {
        QAccessibleInterface* pIface = Iface(pRadio);
        ASSERT_NE(pIface, nullptr);
        EXPECT_EQ(pIface->role(), QAccessible::RadioButton) << pRadio->text().toStdString();
        EXPECT_TRUE(pIface->state().checkable);
    }
    auto* pDaily = dlg.GetDlgItem<QRadioButton>(1015);
    auto* pWeekly = dlg.GetDlgItem<QRadioButton>(1016);
    EXPECT_EQ(Iface(pDaily)->text(QAccessible::Name), QStringLiteral("Daily"));
    EXPECT_EQ(Iface(pDaily)->text(QAccessible::Description), QStringLiteral("When"));
    // The design's behaviour stays: none on at first, one at most after.
    EXPECT_FALSE(Iface(pDaily)->state().checked);
    pDaily->click();
    pWeekly->click();
    EXPECT_FALSE(pDaily->isChecked());
    EXPECT_TRUE(Iface(pWeekly)->state().checked);
    EXPECT_FALSE(Iface(pDaily)->state().checked);
}

TEST(DialogAccessibility, ControlsWithoutTextAreNamedByTheirLabel)
{
    const struct {
        int nDialog, nControl;
        const char* pszName;
    } kCases[] = {
        {131, 1003, "Date"},                 // a mnemonic label to the left
        {131, 1035, "Every"},                // a label without mnemonic
        {131, 1086, "day"},                  // the radio button before it
        {131, 1005, "Description"},          // the label above
        {131, 1059, "Recurring Description"}, // the label after it in the template
        {131, 1055, "Every"},                // a combo box, named though it shows a month
        {140, 1019, "Remind me again in"},
        {140, 1020, "Remind me again in"},   // the alert's unit combo
        {145, 1030, "Remind me in"},
        {149, 1101, "The alarm plays"},      // the sound file, label above
    };
    for (const auto& c : kCases) {
        CDialog dlg(c.nDialog);
        ASSERT_TRUE(dlg.IsBuilt()) << c.nDialog;
        QWidget* pControl = dlg.GetDlgItem(c.nControl);
        ASSERT_NE(pControl, nullptr) << c.nDialog << "/" << c.nControl;
        EXPECT_EQ(Iface(pControl)->text(QAccessible::Name).toStdString(), c.pszName)
            << c.nDialog << "/" << c.nControl;
    }
}

TEST(DialogAccessibility, NameFromLabel)
{
    EXPECT_EQ(AccessibleNameFromLabel(QStringLiteral("&Remind me again in:")), QStringLiteral("Remind me again in"));
    EXPECT_EQ(AccessibleNameFromLabel(QStringLiteral("Salt && pepper :")), QStringLiteral("Salt & pepper"));
    EXPECT_EQ(AccessibleNameFromLabel(QStringLiteral("week(s) on")), QStringLiteral("week(s) on"));
}

TEST(DialogAccessibility, AlertAnnouncesDueLineAndDescription)
{
    TestProfile profile;
    RecordingMessageBox messages;
    CAlarmAlertDlg dlg;
    dlg.m_nKeyGuardMs = 0;
    dlg.m_strDateTime = "8:30 AM 03/11/2026";
    dlg.m_strDescription = "Dentist";
    QAccessible::Role role = QAccessible::NoRole;
    QString strAnnounced, strFocus;
    QTimer::singleShot(0, &dlg, [&] {
        QAccessibleInterface* pIface = Iface(&dlg);
        role = pIface->role();
        strAnnounced = pIface->text(QAccessible::Name) + QLatin1Char('|') + pIface->text(QAccessible::Description);
        if (QWidget* pFocus = dlg.focusWidget())
            strFocus = Iface(pFocus)->text(QAccessible::Name);
        dlg.done(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(strAnnounced, QStringLiteral("Alarm|8:30 AM 03/11/2026\nDentist"));
    EXPECT_EQ(strFocus, QStringLiteral("OK"));
    EXPECT_EQ(Iface(dlg.GetDlgItem(IDC_ALERT_DESCRIPTION))->text(QAccessible::Name), QStringLiteral("Description"));
}
