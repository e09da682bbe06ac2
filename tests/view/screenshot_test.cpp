// SPDX-License-Identifier: GPL-3.0-or-later
// One record of every kind and state: each row shows its own picture. With
// ORVANE_LIST_SCREENSHOT=file.png the list is also saved as an image.
#include "view/AlarmListModel.h"
#include "view/OrvaneView.h"

#include "ViewTestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>

#include <cstdlib>

class ListPicturesTest : public ViewTestBase {};

TEST_F(ListPicturesTest, EveryKindAndStateHasItsPicture)
{
    m_profile.WriteProfileInt("WindowPos", "Col1Width", 110);
    m_profile.WriteProfileInt("WindowPos", "Col2Width", 80);
    m_profile.WriteProfileInt("WindowPos", "Col3Width", 250);
    const CTime now = CTime::GetCurrentTime();
    const struct {
        AlarmKind nKind;
        bool bOccurred;
        int nOffset;
        const char* pszDescription;
    } records[] = {
        {akAlarm, false, 3600, "Dentist"},
        {akCountdown, false, 1505, "Tea is ready"},
        {akTimer, false, -176707, "Sourdough rising"},
        {akRecurring, false, 86400, "Weekly staff meeting"},
        {akRemindAgain, false, 7200, "Staff meeting (reminder)"},
        {akAlarm, true, -7200, "Call the plumber"},
        {akCountdown, true, -3000, "Parking meter"},
        {akTimer, true, -90000, "Running (stopped)"},
        {akRecurring, true, -86400, "Last series meeting"},
        {akRemindAgain, true, -4000, "Take medicine (reminder)"},
    };
    CAlarmInfo* pSelected = nullptr;
    for (const auto& r : records) {
        CAlarmInfo alarm = MakeRecord(r.nKind, now + r.nOffset, r.pszDescription, r.bOccurred);
        if (r.nKind == akTimer)
            alarm.m_baseTime = r.bOccurred ? now - 3723 : now;
        CAlarmInfo* pAdded = Add(alarm);
        if (r.nKind == akAlarm && !r.bOccurred)
            pSelected = pAdded;
    }
    COrvaneView view(m_pDoc.get(), Seams());
    view.resize(470, 250);
    view.RefillList(Id(pSelected));
    view.show();
    QApplication::processEvents();

    ASSERT_EQ(view.model()->rowCount(), 10);
    for (int nRow = 0; nRow < 10; ++nRow) {
        const CAlarmInfo* pAlarm = view.GetListModel()->RecordAt(nRow);
        const QIcon icon = view.model()->index(nRow, 0).data(Qt::DecorationRole).value<QIcon>();
        const int nImage = int(pAlarm->m_nKind) + (pAlarm->m_bOccurred ? 5 : 0);
        EXPECT_EQ(icon.pixmap(16, 16).toImage(), view.GetListModel()->Images()[nImage].pixmap(16, 16).toImage()) << nRow;
    }
    // Pending and occurred pictures differ for every kind.
    for (int nKind = 0; nKind < 5; ++nKind) {
        EXPECT_NE(view.GetListModel()->Images()[nKind].pixmap(16, 16).toImage(),
                  view.GetListModel()->Images()[nKind + 5].pixmap(16, 16).toImage())
            << nKind;
    }

    const QPixmap shot = view.grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* pszFile = std::getenv("ORVANE_LIST_SCREENSHOT")) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(pszFile)));
    }
}
