// SPDX-License-Identifier: GPL-3.0-or-later
// A small window with one date field and one time field, for driving the
// fields on a real window system. It reports on standard output what a
// script needs: where the calendar button, the spin and the calendar's
// first day cell are on the screen, when the calendar shows and hides, and
// each new text of the two fields.
#include "controls/CalendarButton.h"
#include "controls/CalendarWnd.h"
#include "controls/TimeEdit.h"
#include "dates/IntlDateFormat.h"
#include "dialogs/DataExchange.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/DialogTemplate.h"
#include "platform/MemoryProfile.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int IDC_DATE = 1003;
constexpr int IDC_TIME = 1004;

void Report(const QString& str)
{
    std::printf("%s\n", qPrintable(str));
    std::fflush(stdout);
}

// A rectangle of a widget in screen pixels, as xdotool and import count them.
QString Where(const QWidget* pWidget, QRect rect)
{
    const qreal r = pWidget->devicePixelRatioF();
    rect.moveTopLeft(pWidget->mapToGlobal(rect.topLeft()));
    return QStringLiteral("%1 %2 %3 %4")
        .arg(qRound(rect.x() * r)).arg(qRound(rect.y() * r)).arg(qRound(rect.width() * r)).arg(qRound(rect.height() * r));
}
QString Where(const QWidget* pWidget) { return Where(pWidget, pWidget->rect()); }

// Reports the calendar's showing and hiding, with its first cell's place.
class CPopupWatch : public QObject {
public:
    explicit CPopupWatch(CCalendarWnd* pCalendar) : m_pCalendar(pCalendar) { pCalendar->installEventFilter(this); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched == m_pCalendar && pEvent->type() == QEvent::Show) {
            const QRect cell = m_pCalendar->CellRect(0, 0).translated(m_pCalendar->ClientOrigin());
            Report(QStringLiteral("calendar shown %1 popup %2 month %3 %4")
                       .arg(Where(m_pCalendar, cell), Where(m_pCalendar))
                       .arg(m_pCalendar->m_nShownMonth).arg(m_pCalendar->m_nShownYear));
        } else if (pWatched == m_pCalendar && pEvent->type() == QEvent::Hide) {
            Report(QStringLiteral("calendar hidden"));
        }
        return false;
    }

private:
    CCalendarWnd* m_pCalendar;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MemoryProfile profile;
    SetProfile(&profile);
    const DisplayFormats formats{.nTimeFormat = 2}; // 24-hour
    g_IntlDateFormat.Build("/", "M/d/yy", "MMMM dd, yyyy");

    const auto tpl = ParseDialogTemplate(R"(300 DIALOG 0, 0, 150, 62
CAPTION "Orvane fields"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT           "&Date:", 1050, 7, 9, 30, 8
    EDITTEXT        1003, 40, 7, 81, 14, ES_AUTOHSCROLL
    LTEXT           "&Time:", 1051, 7, 27, 30, 8
    EDITTEXT        1004, 40, 25, 57, 14, ES_AUTOHSCROLL
    DEFPUSHBUTTON   "OK", 1, 50, 44, 50, 14
END
)");
    if (!tpl)
        return 2;
    QDialog dialog;
    BuildDialogControls(&dialog, *tpl);
    CDate date;
    date.m_lJulianDay = std::int32_t(CDate::MakeJulianDay(3, 15, 1999));
    date.m_nTextKind = dtkShortYY;
    CTime time(1999, 3, 15, 9, 0, 0);
    {
        CDataExchange dx(&dialog, false);
        DDX_Date(&dx, IDC_DATE, date);
        DDX_Time(&dx, IDC_TIME, time, formats);
    }
    CCalendarWnd calendar;
    calendar.CreatePopup(&dialog);
    calendar.AddDateEdit(IDC_DATE, dtkShortYY);
    CTimeEdit timeEdit;
    timeEdit.SubclassTimeEdit(IDC_TIME, &dialog, false, formats);
    CPopupWatch watch(&calendar);
    for (int nId : {IDC_DATE, IDC_TIME}) {
        auto* pEdit = FindControl<QLineEdit>(&dialog, nId);
        const QString strName = nId == IDC_DATE ? QStringLiteral("date") : QStringLiteral("time");
        QObject::connect(pEdit, &QLineEdit::textChanged, [strName](const QString& str) { Report(strName + ": " + str); });
    }
    QObject::connect(&dialog, &QDialog::finished, &app, &QApplication::quit);
    dialog.show();
    QTimer::singleShot(300, &dialog, [&] {
        Report(QStringLiteral("button ") + Where(calendar.m_buttons.front().data()));
        Report(QStringLiteral("spin ") + Where(timeEdit.GetSpin()));
        Report(QStringLiteral("dialog ") + Where(&dialog));
        Report(QStringLiteral("ready"));
    });
    return app.exec();
}
