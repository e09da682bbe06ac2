// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down calendar: month layouts cell by cell, paging, the keyboard
// and the mouse, and every way it closes writing its date into the field.
#include "DateFieldTestSupport.h"
#include "support/ScopedDefaultLocale.h"

#include <QFontMetrics>
#include <QImage>
#include <QLocale>

#include <gtest/gtest.h>

namespace {
class CalendarTest : public DateFieldTest {
protected:
    void ShowMarch1999()
    {
        Edit()->setText("3/20/99");
        Open();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&m_calendar, key, modifiers); }
    QString Title() const { return QStringLiteral("%1 %2").arg(m_calendar.m_nShownMonth).arg(m_calendar.m_nShownYear); }
    // Column and row of the marked cell; (-1, -1) when none is marked.
    std::pair<int, int> Mark() const
    {
        int nColumn = -1, nRow = -1;
        if (m_calendar.m_rcMark.isEmpty() || !m_calendar.HitTest(m_calendar.m_rcMark.center(), nColumn, nRow))
            return {-1, -1};
        return {nColumn, nRow};
    }
    void MarkAt(int nColumn, int nRow)
    {
        const QRect rect = m_calendar.CellRect(nColumn, nRow);
        m_calendar.MarkCell(&rect, 3);
    }
    // The darkest pixel of a cell as painted: the colour of its number.
    QColor Ink(const QImage& image, int nColumn, int nRow) const
    {
        const QRect rect = m_calendar.CellRect(nColumn, nRow).translated(m_calendar.ClientOrigin());
        QColor darkest = Qt::white;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (const QColor c = image.pixelColor(x, y); c.lightness() < darkest.lightness())
                    darkest = c;
        return darkest;
    }
};

std::string IsoDate(const CDate& date)
{
    WORD m = 0, d = 0, y = 0;
    date.GetMDY(m, d, y);
    char sz[32];
    std::snprintf(sz, sizeof sz, "%04d-%02d-%02d", y, m, d);
    return sz;
}
} // namespace

TEST_F(CalendarTest, MonthLayoutsCellByCell)
{
    const struct {
        int nMonth, nYear;
        const char* pszFirstCell;  // (0, 0)
        const char* pszLastCell;   // (6, 5)
        int nFirstColumn, nDaysInMonth, nPrevMonthDays;
        std::pair<int, int> lastDay; // cell of the month's last day
    } cases[] = {
        // The 1st a Monday: 28 February in the Sunday column, 31 March in
        // column 3 of row 4, then April 1 to 10.
        {3, 1999, "1999-02-28", "1999-04-10", 1, 31, 28, {3, 4}},
        // 28 days from a Sunday: rows 0 to 3 exactly, then March 1 to 14.
        {2, 2015, "2015-02-01", "2015-03-14", 0, 28, 31, {6, 3}},
    };
    for (const auto& c : cases) {
        m_calendar.ShowMonth(c.nMonth, c.nYear);
        EXPECT_EQ(m_calendar.m_nFirstColumn, c.nFirstColumn) << c.nYear;
        EXPECT_EQ(m_calendar.m_nDaysInMonth, c.nDaysInMonth) << c.nYear;
        EXPECT_EQ(m_calendar.m_nPrevMonthDays, c.nPrevMonthDays) << c.nYear;
        EXPECT_EQ(IsoDate(m_calendar.DateAtCell(0, 0)), c.pszFirstCell);
        EXPECT_EQ(IsoDate(m_calendar.DateAtCell(6, 5)), c.pszLastCell);
        const CDate first = m_calendar.DateAtCell(0, 0);
        for (int nCell = 0; nCell < 42; ++nCell) // consecutive days across all 42 cells
            EXPECT_EQ(m_calendar.DateAtCell(nCell % 7, nCell / 7).m_lJulianDay, first.m_lJulianDay + nCell);
        const CDate last = m_calendar.DateAtCell(c.lastDay.first, c.lastDay.second);
        EXPECT_EQ(last.GetMonth(), c.nMonth);
        EXPECT_EQ(last.GetDay(), c.nDaysInMonth);
        EXPECT_EQ(m_calendar.CellRectOfDate(last), m_calendar.CellRect(c.lastDay.first, c.lastDay.second));
        EXPECT_TRUE(m_calendar.CellRectOfDate(m_calendar.DateAtCell(0, 5)).isEmpty()); // not of this month
    }
}

TEST_F(CalendarTest, HeaderAndDayLettersComeFromTheUsersLocale)
{
    ShowMarch1999();
    const struct {
        QLocale locale;
        const char* pszTitle;
        const char* pszLetters; // Sunday first
    } cases[] = {
        {QLocale::c(), "March 1999", "SMTWTFS"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "March 1999", "SMTWTFS"},
        {QLocale(QLocale::German, QLocale::Germany), "M\u00E4rz 1999", "SMDMDFS"},
    };
    QImage english;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const ScopedDefaultLocale scoped(c.locale);
        EXPECT_EQ(m_calendar.TitleText(), QString::fromUtf8(c.pszTitle));
        QString strLetters;
        for (int i = 0; i < 7; ++i)
            strLetters += m_calendar.DayLetter(i);
        EXPECT_EQ(strLetters, QString::fromLatin1(c.pszLetters));
        // What is painted above the grid is what the locale says.
        const QRect rectHeader(m_calendar.ClientOrigin(),
                               QSize(m_calendar.ClientSize().width(), 2 * m_calendar.CellRect(0, 0).height()));
        const QImage header = m_calendar.grab(rectHeader).toImage();
        if (english.isNull())
            english = header;
        else
            EXPECT_EQ(header == english, c.locale.language() != QLocale::German);
    }
}

TEST_F(CalendarTest, OtherMonthsDaysAreGrey)
{
    ShowMarch1999();
    const QImage image = m_calendar.grab().toImage();
    const QColor text = m_calendar.palette().color(QPalette::Text);
    const QColor grey = m_calendar.palette().color(QPalette::Disabled, QPalette::Text);
    ASSERT_NE(text, grey);
    auto near = [](const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()) < 40; };
    for (auto [nColumn, nRow] : {std::pair{0, 0}, {4, 4}, {6, 5}}) // 28 Feb, 1 and 10 Apr
        EXPECT_TRUE(near(Ink(image, nColumn, nRow), grey)) << nColumn << "," << nRow;
    for (auto [nColumn, nRow] : {std::pair{1, 0}, {2, 1}, {3, 4}}) // 1, 9 and 31 Mar (20 Mar is marked)
        EXPECT_TRUE(near(Ink(image, nColumn, nRow), text)) << nColumn << "," << nRow;
}

TEST_F(CalendarTest, GeometryFollowsTheFont)
{
    const QFontMetrics fm(m_calendar.font());
    int nWidest = 0;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        nWidest = std::max(nWidest, fm.horizontalAdvance(QChar(c)));
    const int W = 2 * nWidest, H = fm.height();
    EXPECT_EQ(m_calendar.ClientSize(), QSize(7 * W + 4, 8 * H + 4));
    EXPECT_EQ(m_calendar.CellRect(0, 0), QRect(2, 2 * H + 2, W, H));
    EXPECT_EQ(m_calendar.m_pPrevYearButton->geometry().topLeft(), m_calendar.ClientOrigin());
    EXPECT_EQ(m_calendar.m_pNextMonthButton->geometry(),
              QRect(m_calendar.ClientOrigin() + QPoint(6 * W + 4 + W / 2, 0), QSize(W / 2, H)));
    // The grid's text must fit a cell at this font.
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("30")), W);
}

TEST_F(CalendarTest, PagingByButtonsAndKeys)
{
    Edit()->setText("1/15/99");
    Open();
    QTest::mouseClick(m_calendar.m_pPrevMonthButton, Qt::LeftButton);
    EXPECT_EQ(Title(), "12 1998");
    QTest::mouseClick(m_calendar.m_pNextMonthButton, Qt::LeftButton);
    QTest::mouseClick(m_calendar.m_pNextYearButton, Qt::LeftButton);
    EXPECT_EQ(Title(), "1 2000");
    QTest::mouseClick(m_calendar.m_pPrevYearButton, Qt::LeftButton);
    EXPECT_EQ(Title(), "1 1999");
    EXPECT_TRUE(m_calendar.hasFocus() || QApplication::activePopupWidget() == &m_calendar);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* pszTitle;
    } keys[] = {
        {Qt::Key_PageDown, {}, "12 1998"},           {Qt::Key_PageUp, {}, "1 1999"},
        {Qt::Key_PageUp, Qt::ControlModifier, "1 2000"}, {Qt::Key_PageDown, Qt::ControlModifier, "1 1999"},
    };
    for (const auto& k : keys) {
        Key(k.key, k.modifiers);
        EXPECT_EQ(Title(), k.pszTitle);
    }
    m_calendar.ShowMonth(12, 1999);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Title(), "1 2000");
    // Years page freely, up to the ends of the calendar the dates keep.
    m_calendar.ShowMonth(6, 9999);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Title(), "6 9999");
    m_calendar.ShowMonth(6, 2100);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Title(), "6 2101");
}

TEST_F(CalendarTest, EscapeWithAnEmptyFieldWritesToday)
{
    Edit()->clear();
    Open();
    EXPECT_EQ(Title(), "6 1999");
    EXPECT_EQ(m_calendar.m_rcMark, m_calendar.CellRectOfDate(CDate())); // today marked
    // Under the field's bottom-left corner.
    EXPECT_EQ(m_calendar.pos(), Edit()->mapToGlobal(QPoint(0, Edit()->height())));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(m_calendar.isVisible());
    EXPECT_EQ(Edit()->text(), "6/10/99");
    EXPECT_EQ(Edit()->selectedText(), "6/10/99");
}

TEST_F(CalendarTest, PartialDateCompletesFromTheCalendarsLastDate)
{
    clock.Set(CTime(2026, 12, 22, 12, 0, 0));
    const CDate june = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(6, 3, 1999)));
    m_calendar.SyncDate(&june);
    Edit()->setText("15");
    Open();
    EXPECT_EQ(IsoDate(*m_calendar.m_pDate), "1999-06-15");
    EXPECT_EQ(Title(), "6 1999");
    // A date out of range starts at today.
    Key(Qt::Key_Escape);
    Edit()->setText("3/15/2040");
    Open();
    EXPECT_EQ(IsoDate(*m_calendar.m_pDate), "2026-12-22");
}

TEST_F(CalendarTest, ArrowsMoveTheMarkWithTheirWrapRules)
{
    ShowMarch1999();
    const struct {
        std::pair<int, int> from;
        Qt::Key key;
        std::pair<int, int> to;
    } moves[] = {
        {{6, 5}, Qt::Key_Right, {6, 5}}, {{6, 2}, Qt::Key_Right, {0, 3}}, {{3, 0}, Qt::Key_Up, {3, 0}},
        {{0, 1}, Qt::Key_Left, {6, 0}},  {{0, 0}, Qt::Key_Left, {0, 0}},  {{2, 5}, Qt::Key_Down, {2, 5}},
        {{2, 3}, Qt::Key_Down, {2, 4}},  {{2, 3}, Qt::Key_Up, {2, 2}},    {{4, 1}, Qt::Key_Right, {5, 1}},
    };
    for (const auto& m : moves) {
        MarkAt(m.from.first, m.from.second);
        Key(m.key);
        EXPECT_EQ(Mark(), m.to) << m.from.first << "," << m.from.second << " key " << m.key;
    }
    // Without a mark, an arrow marks the top-left cell.
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Mark(), std::make_pair(-1, -1));
    Key(Qt::Key_Down);
    EXPECT_EQ(Mark(), std::make_pair(0, 0));
    Key(Qt::Key_Return);
    EXPECT_EQ(Edit()->text(), "3/28/99"); // the top-left cell of April 1999
}

TEST_F(CalendarTest, EnterWithoutAMarkPicksToday)
{
    ShowMarch1999();
    Key(Qt::Key_PageUp); // April: 20 March is not shown, nothing is marked
    Key(Qt::Key_Enter);
    EXPECT_FALSE(m_calendar.isVisible());
    EXPECT_EQ(Edit()->text(), "6/10/99");
}

TEST_F(CalendarTest, ClickingAGreyDayPicksItInTheNextMonth)
{
    ShowMarch1999();
    QTest::mouseClick(&m_calendar, Qt::LeftButton, {}, CellCentre(4, 4));
    EXPECT_FALSE(m_calendar.isVisible());
    EXPECT_EQ(Edit()->text(), "4/1/99");
    EXPECT_TRUE(Edit()->hasFocus());
}

TEST_F(CalendarTest, PressDragReleasePicksTheSecondDay)
{
    ShowMarch1999();
    QTest::mousePress(&m_calendar, Qt::LeftButton, {}, CellCentre(1, 1));
    QTest::mouseMove(&m_calendar, CellCentre(2, 1));
    QTest::mouseMove(&m_calendar, CellCentre(3, 2));
    EXPECT_EQ(Mark(), std::make_pair(3, 2));
    QTest::mouseRelease(&m_calendar, Qt::LeftButton, {}, CellCentre(3, 2));
    EXPECT_FALSE(m_calendar.isVisible());
    EXPECT_EQ(Edit()->text(), "3/17/99");
}

TEST_F(CalendarTest, ReleaseOutsideTheGridKeepsThePopupOpen)
{
    ShowMarch1999();
    QTest::mousePress(&m_calendar, Qt::LeftButton, {}, CellCentre(1, 1));
    QTest::mouseMove(&m_calendar, CellCentre(2, 1));
    const QPoint title = m_calendar.m_rcTitle.center() + m_calendar.ClientOrigin();
    QTest::mouseMove(&m_calendar, title);
    QTest::mouseRelease(&m_calendar, Qt::LeftButton, {}, title);
    EXPECT_TRUE(m_calendar.isVisible());
    EXPECT_EQ(Mark(), std::make_pair(2, 1));
    Key(Qt::Key_Return);
    EXPECT_EQ(Edit()->text(), "3/9/99");
}

TEST_F(CalendarTest, AClickOutsideClosesWithTheDateTakenFromTheField)
{
    Edit()->setText("3-15-1999");
    Open();
    MarkAt(5, 2); // marked, not picked
    // A press outside the popup, routed as the window system delivers it.
    const QPoint outside = m_calendar.mapFromGlobal(m_dialog.mapToGlobal(QPoint(5, m_dialog.height() - 5)));
    QTest::mouseClick(&m_calendar, Qt::LeftButton, {}, outside);
    EXPECT_FALSE(m_calendar.isVisible());
    EXPECT_EQ(Edit()->text(), "3/15/99");
    // Hidden by anything else (the dialog closing), the field is written all the same.
    Edit()->setText("garbage");
    Open();
    m_calendar.hide();
    EXPECT_EQ(Edit()->text(), "6/10/99");
}
