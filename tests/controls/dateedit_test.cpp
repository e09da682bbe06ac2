// SPDX-License-Identifier: GPL-3.0-or-later
// Date fields: the rewrite when the focus leaves, and the calendar button
// placed over the field, following its state and opening the calendar.
#include "DateFieldTestSupport.h"

#include "dialogs/DataExchange.h"
#include "support/Fakes.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {
class DateEditTest : public DateFieldTest {};

class LongDateEditTest : public DateFieldTest {
protected:
    LongDateEditTest() : DateFieldTest(dtkLong) {}
};

// The darkest pixel of a region of an image.
int DarkestIn(const QImage& image, const QRect& rect)
{
    int nDarkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            nDarkest = std::min(nDarkest, image.pixelColor(x, y).lightness());
    return nDarkest;
}
} // namespace

TEST_F(DateEditTest, LeavingTheFieldRewritesAValidDateOnly)
{
    RecordingMessageBox messages;
    const struct {
        const char* pszTyped;
        const char* pszShown;
    } cases[] = {
        {"3-15-1999", "3/15/99"}, {"today", "6/10/99"},  {"15", "6/15/99"},
        {"2/30/99", "2/30/99"},   {"3/15/2040", "3/15/2040"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypeAndLeave(c.pszTyped), c.pszShown) << c.pszTyped;
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LongDateEditTest, LeavingTheFieldWritesTheLongForm)
{
    EXPECT_EQ(TypeAndLeave("3-15-1999"), "March 15, 1999");
}

TEST_F(DateEditTest, ButtonSitsOverTheFieldsRightEnd)
{
    ASSERT_TRUE(m_bButton);
    QLineEdit* pEdit = Edit();
    CCalendarButton* pButton = Button();
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->parentWidget(), &m_dialog);
    EXPECT_EQ(pButton->objectName(), "28671"); // 0x6FFF, the first free id
    const QRect rectEdit = pEdit->geometry();
    EXPECT_EQ(pButton->geometry(),
              QRect(rectEdit.x() + rectEdit.width() - 21, rectEdit.y() + 2, 19, rectEdit.height() - 4));
    EXPECT_EQ(pEdit->maxLength(), 79);

    // Typed text stops before the button: the field's own picture stays
    // clear under the button however long the text.
    pEdit->setText(QString(40, QLatin1Char('W')));
    pEdit->setCursorPosition(40);
    const QImage image = pEdit->grab().toImage();
    const QRect under(rectEdit.width() - 21, 4, 19, rectEdit.height() - 8);
    const QRect text(4, 4, rectEdit.width() - 30, rectEdit.height() - 8);
    EXPECT_LT(DarkestIn(image, text), 128);
    EXPECT_GT(DarkestIn(image, under), 200);
}

TEST_F(DateEditTest, ButtonFollowsTheFieldsStateAndFaces)
{
    CCalendarButton* pButton = Button();
    ASSERT_NE(pButton, nullptr);
    const QImage normal = pButton->grab().toImage();
    pButton->setDown(true);
    const QImage pressed = pButton->grab().toImage();
    pButton->setDown(false);

    Edit()->setEnabled(false);
    EXPECT_FALSE(pButton->isEnabled());
    const QImage greyed = pButton->grab().toImage();
    EXPECT_NE(normal, pressed);
    EXPECT_NE(normal, greyed);
    EXPECT_NE(pressed, greyed);
    QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(m_calendar.isVisible());
    Edit()->setEnabled(true);
    EXPECT_TRUE(pButton->isEnabled());

    Edit()->hide();
    EXPECT_FALSE(pButton->isVisible());
    Edit()->show();
    EXPECT_TRUE(pButton->isVisible());
    // A dialog hidden and shown again brings its field's button back.
    m_dialog.hide();
    m_dialog.show();
    EXPECT_TRUE(pButton->isVisible());
}

TEST_F(DateEditTest, ButtonOrF4OpensTheCalendarUnderTheField)
{
    Edit()->setText("3/15/99");
    Button()->setFocus(); // a click leaves the focus in the field
    Open();
    EXPECT_EQ(m_calendar.m_pTargetEdit, Edit());
    EXPECT_EQ(m_calendar.m_nShownMonth, 3);
    QTest::keyClick(&m_calendar, Qt::Key_Escape);
    EXPECT_TRUE(Edit()->hasFocus());
    QTest::keyClick(Edit(), Qt::Key_F4);
    EXPECT_TRUE(m_calendar.isVisible());
    QTest::keyClick(&m_calendar, Qt::Key_Escape);
    QTest::keyClick(Edit(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(m_calendar.isVisible());
}

class DateEditFullDialog : public JuneTenth1999 {};

TEST_F(DateEditFullDialog, GetsNoButtonWhenEveryAddedIdIsTaken)
{
    g_IntlDateFormat.Build("/", "M/d/yy", "MMMM dd, yyyy");
    QWidget dialog;
    auto* pEdit = new QLineEdit(&dialog);
    pEdit->setObjectName(ControlName(1003));
    pEdit->setGeometry(10, 10, 120, 24);
    auto* pOther = new QLineEdit(&dialog);
    for (int nId = kLastAddedControlId; nId <= kFirstAddedControlId; ++nId)
        (new QWidget(&dialog))->setObjectName(ControlName(nId));
    CCalendarWnd calendar;
    calendar.CreatePopup(&dialog);
    EXPECT_FALSE(calendar.AddDateEdit(1003, dtkShortYY));
    EXPECT_TRUE(calendar.m_buttons.empty());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    pEdit->setFocus();
    pEdit->setText("3-15-1999");
    pOther->setFocus();
    EXPECT_EQ(pEdit->text(), "3/15/99");
}

TEST_F(DateEditTest, ExchangeWritesInTheDatesKindAndRefusesDatesOutOfRange)
{
    RecordingMessageBox messages;
    CDate date = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(3, 15, 1999)));
    date.m_nTextKind = dtkLong;
    {
        CDataExchange dx(&m_dialog, false);
        DDX_Date(&dx, IDC_TEST_DATE, date);
    }
    EXPECT_EQ(Edit()->text(), "March 15, 1999");

    const struct {
        const char* pszText;
        bool bAccepted;
        const char* pszDate; // what date holds afterwards
    } cases[] = {
        {"4/1/99", true, "1999-04-01"}, {"15", true, "1999-06-15"},      {"1/1/71", true, "1971-01-01"},
        {"12/31/70", false, "1999-03-15"}, {"3/15/2040", false, "1999-03-15"}, {"2/30/99", false, "1999-03-15"},
    };
    for (const auto& c : cases) {
        CDate read = date;
        messages.shown.clear();
        Edit(IDC_TEST_OTHER)->setFocus();
        Edit()->setText(c.pszText);
        CDataExchange dx(&m_dialog, true);
        DDX_Date(&dx, IDC_TEST_DATE, read);
        EXPECT_EQ(dx.Succeeded(), c.bAccepted) << c.pszText;
        WORD m = 0, d = 0, y = 0;
        read.GetMDY(m, d, y);
        EXPECT_EQ(QString::asprintf("%04d-%02d-%02d", y, m, d).toStdString(), c.pszDate) << c.pszText;
        if (c.bAccepted) {
            EXPECT_TRUE(messages.shown.empty()) << c.pszText;
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u) << c.pszText;
        EXPECT_EQ(messages.shown[0].text,
                  "Invalid Date Format or Date out of range. Valid dates must be with 1971 and 2035.");
        EXPECT_EQ(messages.shown[0].icon, MbIcon::Stop);
        EXPECT_TRUE(Edit()->hasFocus()) << c.pszText;
        EXPECT_EQ(Edit()->selectedText(), c.pszText);
    }
}
