// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark palette the calendar stays legible: its title, the days of
// the month, the greyed days of the months around it and the marked day
// each stand out from what they are painted on by 3:1 at least.
#include "DateFieldTestSupport.h"

#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
double Luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The strongest contrast of a pixel of the region with the colour behind it.
double InkContrast(const QImage& image, const QRect& rect, const QColor& background)
{
    const double lb = Luminance(background);
    double best = 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const double l = Luminance(image.pixelColor(x, y));
            best = std::max(best, (std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05));
        }
    return best;
}

QPalette DarkPalette()
{
    QPalette pal;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a);
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::Button, window);
    pal.setColor(QPalette::ButtonText, Qt::white);
    pal.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    pal.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
    pal.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    pal.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    return pal;
}

class DarkPaletteTest : public DateFieldTest {};
} // namespace

TEST_F(DarkPaletteTest, CalendarStaysLegible)
{
    const QPalette pal = DarkPalette();
    m_calendar.setPalette(pal);
    Edit()->setText("6/10/99"); // June 1999: 1 June on Tuesday, 4 July in the last row
    Edit()->setFocus();
    QTest::keyClick(Edit(), Qt::Key_F4);
    ASSERT_TRUE(m_calendar.isVisible());
    const QImage image = m_calendar.grab().toImage();
    auto cell = [&](int nColumn, int nRow) {
        return m_calendar.CellRect(nColumn, nRow).translated(m_calendar.ClientOrigin()).adjusted(1, 1, -1, -1);
    };
    const QRect title = m_calendar.m_rcTitle.translated(m_calendar.ClientOrigin());
    EXPECT_GE(InkContrast(image, title, pal.color(QPalette::Button)), 3.0) << "the title";
    EXPECT_GE(InkContrast(image, cell(3, 0), pal.color(QPalette::Base)), 3.0) << "2 June";
    EXPECT_GE(InkContrast(image, cell(0, 0), pal.color(QPalette::Base)), 3.0) << "30 May, greyed";
    EXPECT_GE(InkContrast(image, cell(4, 1), pal.color(QPalette::Highlight)), 3.0) << "10 June, marked";
}
