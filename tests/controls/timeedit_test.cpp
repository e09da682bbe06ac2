// SPDX-License-Identifier: GPL-3.0-or-later
// Time fields: typed times rewritten when the focus leaves, read back by
// the data exchange, and stepped by the arrow keys and the spin's clicks.
#include "controls/TimeEdit.h"
#include "dialogs/DataExchange.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/DialogTemplate.h"
#include "support/JuneTenth.h"

#include <QDialog>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {
constexpr int IDC_TIME = 1004;         // without seconds
constexpr int IDC_TIME_SECONDS = 1005; // with seconds
constexpr int IDC_OTHER = 1006;
constexpr int IDC_LABEL = 1007;

constexpr const char* kTemplate = R"(
901 DIALOG 0, 0, 160, 90
CAPTION "Times"
BEGIN
    LTEXT           "Time:", 1007, 5, 22, 40, 9
    EDITTEXT        1004, 50, 20, 60, 14, ES_AUTOHSCROLL
    EDITTEXT        1005, 50, 40, 60, 14, ES_AUTOHSCROLL
    EDITTEXT        1006, 50, 60, 60, 14, ES_AUTOHSCROLL
END
)";

CTime Today(int nHour, int nMin, int nSec) { return CTime(1999, 6, 10, nHour, nMin, nSec); }

class TimeEditTest : public JuneTenth1999 {
protected:
    void SetUp() override
    {
        std::string strError;
        const auto tpl = ParseDialogTemplate(kTemplate, &strError);
        ASSERT_TRUE(tpl) << strError;
        BuildDialogControls(&m_dialog, *tpl);
    }

    // Opens the dialog as a dialog's initialisation does: the exchange
    // fills the fields, then they are taken over.
    void Open(CTime time = Today(10, 0, 0), CTime timeSeconds = Today(10, 0, 0))
    {
        CDataExchange dx(&m_dialog, false);
        DDX_Time(&dx, IDC_TIME, time, m_formats);
        DDX_Time(&dx, IDC_TIME_SECONDS, timeSeconds, m_formats);
        ASSERT_TRUE(m_time.SubclassTimeEdit(IDC_TIME, &m_dialog, false, m_formats));
        ASSERT_TRUE(m_timeSeconds.SubclassTimeEdit(IDC_TIME_SECONDS, &m_dialog, true, m_formats));
        m_dialog.show();
        m_dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    }

    // Both fields write their times in TimeFormat nFormat from now on.
    void UseTimeFormat(int nFormat)
    {
        m_formats.nTimeFormat = nFormat;
        m_time.SetFormats(m_formats);
        m_timeSeconds.SetFormats(m_formats);
    }

    QLineEdit* Edit(int nId) { return FindControl<QLineEdit>(&m_dialog, nId); }
    QString Text(int nId) { return Edit(nId)->text(); }

    // Types strText over the whole text of field nId.
    void Type(int nId, const char* pszText)
    {
        QLineEdit* pEdit = Edit(nId);
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_Backspace);
        QTest::keyClicks(pEdit, QString::fromUtf8(pszText));
    }
    void TypeAndTab(int nId, const char* pszText)
    {
        Type(nId, pszText);
        QTest::keyClick(Edit(nId), Qt::Key_Tab);
    }
    // The field's text as the exchange reads it on OK.
    bool Read(int nId, CTime& time)
    {
        CDataExchange dx(&m_dialog, true);
        DDX_Time(&dx, nId, time, m_formats);
        return dx.Succeeded();
    }
    // The mouse goes to the dialog's window, which hands it to whatever
    // lies under the point of the spin, as a real click does.
    void Press(CTimeSpin* pSpin, bool bUpper)
    {
        QTest::mousePress(m_dialog.windowHandle(), Qt::LeftButton, {}, PointOf(pSpin, bUpper));
    }
    void Release(CTimeSpin* pSpin, bool bUpper)
    {
        QTest::mouseRelease(m_dialog.windowHandle(), Qt::LeftButton, {}, PointOf(pSpin, bUpper));
        QCoreApplication::processEvents();
    }
    // A click on the upper or lower half of a spin, with the arrow key it
    // posts delivered.
    void Click(CTimeSpin* pSpin, bool bUpper)
    {
        Press(pSpin, bUpper);
        Release(pSpin, bUpper);
    }
    QPoint PointOf(CTimeSpin* pSpin, bool bUpper) const
    {
        const QPoint pt(pSpin->width() / 2, bUpper ? pSpin->height() / 4 : pSpin->height() * 3 / 4);
        return pSpin->mapTo(&m_dialog, pt);
    }

    TestProfile m_profile;
    RecordingMessageBox m_messages;
    DisplayFormats m_formats{.nTimeFormat = 2};
    QDialog m_dialog;
    CTimeEdit m_time;
    CTimeEdit m_timeSeconds;
};
} // namespace

TEST_F(TimeEditTest, TypedTimesAreRewrittenOnLeavingAndReadBack)
{
    struct Case {
        const char* pszTyped;
        int nId;
        const char* pszShown; // after Tab; nullptr: refused, stays as typed
        int nHour, nMin, nSec;
    };
    const Case cases[] = {
        {"5:30 pm", IDC_TIME, "17:30", 17, 30, 0},
        {"5:30PM", IDC_TIME, "17:30", 17, 30, 0},
        {"17:30", IDC_TIME, "17:30", 17, 30, 0},
        {"17:30.05", IDC_TIME_SECONDS, "17:30.05", 17, 30, 5},
        {"5:30 pm", IDC_TIME_SECONDS, "17:30.00", 17, 30, 0},
        {"5.30 p", IDC_TIME, "17:00", 17, 0, 0},
        {"5pm", IDC_TIME, "17:00", 17, 0, 0},
        {"12 am", IDC_TIME, "00:00", 0, 0, 0},
        {"12 pm", IDC_TIME, "12:00", 12, 0, 0},
        {"0 pm", IDC_TIME, "12:00", 12, 0, 0},
        {"13 pm", IDC_TIME, "13:00", 13, 0, 0},
        {"24:00", IDC_TIME, "00:00", 0, 0, 0},
        {"", IDC_TIME, "00:00", 0, 0, 0},
        {"x:y", IDC_TIME, "00:00", 0, 0, 0},
        {"25:00", IDC_TIME, nullptr, 0, 0, 0},
        {"10:60", IDC_TIME, nullptr, 0, 0, 0},
        {"10:00.60", IDC_TIME_SECONDS, nullptr, 0, 0, 0},
        {"1700", IDC_TIME, nullptr, 0, 0, 0},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        m_messages.shown.clear();
        TypeAndTab(c.nId, c.pszTyped);
        EXPECT_FALSE(Edit(c.nId)->hasFocus());
        CTime time = Today(9, 9, 9);
        if (c.pszShown == nullptr) {
            EXPECT_EQ(Text(c.nId), QString::fromUtf8(c.pszTyped));
            EXPECT_TRUE(m_messages.shown.empty()) << "leaving the field shows no message";
            EXPECT_FALSE(Read(c.nId, time));
            EXPECT_EQ(time, Today(9, 9, 9));
            ASSERT_EQ(m_messages.shown.size(), 1u);
            EXPECT_EQ(m_messages.shown[0].text, "Invalid Time Format.");
            EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Stop);
            EXPECT_TRUE(Edit(c.nId)->hasFocus());
            continue;
        }
        EXPECT_EQ(Text(c.nId), QString::fromUtf8(c.pszShown));
        ASSERT_TRUE(Read(c.nId, time));
        EXPECT_EQ(time.GetHour(), c.nHour);
        EXPECT_EQ(time.GetMinute(), c.nMin);
        EXPECT_EQ(time.GetSecond(), c.nSec);
        EXPECT_TRUE(m_messages.shown.empty());
    }
}

TEST_F(TimeEditTest, RewriteFollowsTheTimeFormatWithAColonEvenFor24HourWithoutOne)
{
    struct Case {
        int nFormat, nId;
        const char* pszTyped;
        const char* pszShown;
    };
    const Case cases[] = {
        {1, IDC_TIME, "5:30 pm", "05:30 PM"},
        {1, IDC_TIME_SECONDS, "17:30.05", "05:30.05 PM"},
        {3, IDC_TIME, "5:30 pm", "17:30"},
        {3, IDC_TIME_SECONDS, "5:30:05 pm", "17:30.00"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        UseTimeFormat(c.nFormat);
        TypeAndTab(c.nId, c.pszTyped);
        EXPECT_EQ(Text(c.nId), QString::fromUtf8(c.pszShown));
    }
}

TEST_F(TimeEditTest, ArrowKeysStepThePartUnderTheCaretAndKeepTheCaretThere)
{
    struct Case {
        int nFormat, nId;
        const char* pszText;
        int nStart, nEnd; // caret or selection before and after
        Qt::Key key;
        int nPresses;
        const char* pszAfter;
    };
    const Case cases[] = {
        {2, IDC_TIME, "10:30", 1, 1, Qt::Key_Up, 2, "12:30"},
        {2, IDC_TIME, "10:30", 2, 2, Qt::Key_Up, 1, "11:30"}, // just before the colon
        {2, IDC_TIME, "10:30", 0, 5, Qt::Key_Up, 1, "11:30"}, // all selected: starts in the hours
        {2, IDC_TIME, "10:30", 3, 3, Qt::Key_Up, 1, "10:31"},
        {2, IDC_TIME, "10:30", 5, 5, Qt::Key_Up, 1, "10:31"}, // at the end, no seconds
        {2, IDC_TIME, "10:30", 3, 5, Qt::Key_Up, 3, "10:33"},
        {2, IDC_TIME, "10:30", 1, 1, Qt::Key_Down, 2, "08:30"},
        {2, IDC_TIME, "23:59", 4, 4, Qt::Key_Up, 1, "00:00"},
        {2, IDC_TIME, "00:00", 1, 1, Qt::Key_Down, 1, "23:00"},
        {2, IDC_TIME_SECONDS, "10:30.15", 5, 5, Qt::Key_Up, 1, "10:31.15"}, // just before the full stop
        {2, IDC_TIME_SECONDS, "10:30.15", 6, 6, Qt::Key_Up, 3, "10:30.18"},
        {2, IDC_TIME_SECONDS, "10:30.59", 8, 8, Qt::Key_Up, 1, "10:31.00"},
        {2, IDC_TIME_SECONDS, "10:30.00", 7, 7, Qt::Key_Down, 1, "10:29.59"},
        {1, IDC_TIME, "11:30 PM", 1, 1, Qt::Key_Up, 1, "12:30 AM"},
        {1, IDC_TIME, "11:30 PM", 7, 7, Qt::Key_Up, 1, "11:31 PM"}, // in the marker
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszText << " at " << c.nStart << ".." << c.nEnd);
        UseTimeFormat(c.nFormat);
        QLineEdit* pEdit = Edit(c.nId);
        pEdit->setFocus();
        pEdit->setText(QString::fromUtf8(c.pszText));
        pEdit->setSelection(c.nStart, c.nEnd - c.nStart);
        for (int i = 0; i < c.nPresses; ++i)
            QTest::keyClick(pEdit, c.key);
        EXPECT_EQ(pEdit->text(), QString::fromUtf8(c.pszAfter));
        if (c.nEnd > c.nStart) {
            EXPECT_EQ(pEdit->selectionStart(), c.nStart);
            EXPECT_EQ(pEdit->selectionEnd(), c.nEnd);
        } else {
            EXPECT_FALSE(pEdit->hasSelectedText());
            EXPECT_EQ(pEdit->cursorPosition(), c.nStart);
        }
    }
}

TEST_F(TimeEditTest, SpinClickStepsOnceInTheFieldItGivesTheFocusTo)
{
    Open(Today(10, 30, 0));
    CTimeSpin* pSpin = m_time.GetSpin();
    ASSERT_NE(pSpin, nullptr);
    Edit(IDC_OTHER)->setFocus();
    Edit(IDC_TIME)->setCursorPosition(1);

    Click(pSpin, true);
    EXPECT_TRUE(Edit(IDC_TIME)->hasFocus());
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("11:30"));
    EXPECT_EQ(Edit(IDC_TIME)->cursorPosition(), 1);
    Click(pSpin, false);
    Click(pSpin, false);
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("09:30"));

    // Held for a second: still a single step.
    Press(pSpin, true);
    QTest::qWait(1000);
    Release(pSpin, true);
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("10:30"));
}

TEST_F(TimeEditTest, SpinOnTextThatIsNoTimePutsBackTheOpeningTimeWithoutSeconds)
{
    Open(Today(10, 0, 0), Today(8, 15, 30));
    ASSERT_EQ(Text(IDC_TIME_SECONDS), QStringLiteral("08:15.30"));
    CTimeSpin* pSpin = m_timeSeconds.GetSpin();
    ASSERT_NE(pSpin, nullptr);
    Edit(IDC_TIME_SECONDS)->setFocus();
    Edit(IDC_TIME_SECONDS)->setCursorPosition(1);
    Click(pSpin, true);
    ASSERT_EQ(Text(IDC_TIME_SECONDS), QStringLiteral("09:15.30"));

    for (bool bUpper : {true, false}) {
        Type(IDC_TIME_SECONDS, "tomorrow");
        Click(pSpin, bUpper);
        EXPECT_EQ(Text(IDC_TIME_SECONDS), QStringLiteral("08:15")) << "the time it opened with, not the stepped one";
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(TimeEditTest, FieldWithoutSecondsShowsThemUntilTheFocusHasLeftIt)
{
    Open(Today(10, 30, 45));
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("10:30.45"));
    CTime time;
    ASSERT_TRUE(Read(IDC_TIME, time));
    EXPECT_EQ(time, Today(10, 30, 45));

    Edit(IDC_TIME)->setFocus();
    Edit(IDC_OTHER)->setFocus();
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("10:30"));
    ASSERT_TRUE(Read(IDC_TIME, time));
    EXPECT_EQ(time, Today(10, 30, 0));
}

TEST_F(TimeEditTest, SpinTakesTheFieldsRightEndAndTheHighestFreeId)
{
    const QRect rectTime = Edit(IDC_TIME)->geometry();
    Open();
    CTimeSpin* pSpin = m_time.GetSpin();
    ASSERT_NE(pSpin, nullptr);
    EXPECT_TRUE(pSpin->isVisible());
    EXPECT_EQ(pSpin->parentWidget(), &m_dialog);
    EXPECT_EQ(pSpin->objectName(), ControlName(0x6FFF));
    EXPECT_EQ(m_timeSeconds.GetSpin()->objectName(), ControlName(0x6FFE)) << "the next field takes the next id down";
    EXPECT_GT(pSpin->width(), 0);
    // Inside the field's frame at its right end; the typed text stops before it.
    QLineEdit* pEdit = Edit(IDC_TIME);
    const int nFrame = pEdit->hasFrame() ? pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    EXPECT_EQ(pEdit->geometry(), rectTime);
    EXPECT_EQ(pSpin->geometry(), rectTime.adjusted(rectTime.width() - nFrame - pSpin->width(), nFrame, -nFrame, -nFrame));
    EXPECT_EQ(pEdit->textMargins().right(), pSpin->width());
}

TEST_F(TimeEditTest, DialogWithEveryAddedIdInUseGetsNoSpinButTheFieldStillWorks)
{
    for (int nId = kLastAddedControlId; nId <= kFirstAddedControlId; ++nId)
        (new QWidget(&m_dialog))->setObjectName(ControlName(nId));
    Open();
    EXPECT_EQ(m_time.GetSpin(), nullptr);
    EXPECT_TRUE(m_dialog.findChildren<CTimeSpin*>().isEmpty());

    TypeAndTab(IDC_TIME, "5pm");
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("17:00"));
    Edit(IDC_TIME)->setFocus();
    Edit(IDC_TIME)->setCursorPosition(1);
    QTest::keyClick(Edit(IDC_TIME), Qt::Key_Up);
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("17:00")) << "without a spin the arrows do not step";
}

TEST_F(TimeEditTest, TakeOverNeedsALineEditAndHappensOnce)
{
    CTimeEdit edit;
    EXPECT_FALSE(edit.SubclassTimeEdit(999, &m_dialog, false, m_formats));
    EXPECT_FALSE(edit.SubclassTimeEdit(IDC_LABEL, &m_dialog, false, m_formats));
    EXPECT_EQ(edit.GetEdit(), nullptr);
    EXPECT_TRUE(m_dialog.findChildren<CTimeSpin*>().isEmpty());

    ASSERT_TRUE(edit.SubclassTimeEdit(IDC_OTHER, &m_dialog, false, m_formats));
    EXPECT_EQ(edit.GetEdit(), Edit(IDC_OTHER));
    EXPECT_FALSE(edit.SubclassTimeEdit(IDC_TIME, &m_dialog, false, m_formats));
    EXPECT_EQ(m_dialog.findChildren<CTimeSpin*>().size(), 1);
}

TEST_F(TimeEditTest, TimeEditAndDialogMayEndInEitherOrder)
{
    Open();
    {
        CTimeEdit edit;
        ASSERT_TRUE(edit.SubclassTimeEdit(IDC_OTHER, &m_dialog, false, m_formats));
        ASSERT_NE(edit.GetSpin(), nullptr);
    }
    EXPECT_EQ(m_dialog.findChildren<CTimeSpin*>().size(), 2) << "the ended time edit took its spin along";
    TypeAndTab(IDC_OTHER, "5pm");
    EXPECT_EQ(Text(IDC_OTHER), QStringLiteral("5pm")) << "a plain field again";

    auto* pDialog = new QDialog;
    BuildDialogControls(pDialog, *ParseDialogTemplate(kTemplate));
    CTimeEdit edit;
    ASSERT_TRUE(edit.SubclassTimeEdit(IDC_TIME, pDialog, true, m_formats));
    delete pDialog;
    EXPECT_EQ(edit.GetEdit(), nullptr);
    EXPECT_EQ(edit.GetSpin(), nullptr);
}
