// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarAccessible.h"

#include "CalendarWnd.h"
#include "dates/Date.h"
#include "platform/RegionalSettings.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QWindow>

#include <array>

namespace {
constexpr int kCells = 42;

class CCalendarAccessible;

// One day cell, column nIndex % 7 of row nIndex / 7.
class CCalendarCellAccessible : public QAccessibleInterface {
public:
    CCalendarCellAccessible(CCalendarWnd* pCalendar, int nIndex) : m_pCalendar(pCalendar), m_nIndex(nIndex) {}

    bool isValid() const override { return !m_pCalendar.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pCalendar ? m_pCalendar->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pCalendar); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !m_pCalendar)
            return {};
        return AccessibleDayName(m_pCalendar->DateAtCell(m_nIndex % 7, m_nIndex / 7));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_pCalendar)
            return {};
        const QRect rc = m_pCalendar->CellRect(m_nIndex % 7, m_nIndex / 7).translated(m_pCalendar->ClientOrigin());
        return QRect(m_pCalendar->mapToGlobal(rc.topLeft()), rc.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_pCalendar) {
            s.invalid = true;
            return s;
        }
        s.focusable = s.selectable = true;
        const bool bMarked = IsMarked();
        s.selected = bMarked;
        s.focused = bMarked && m_pCalendar->hasFocus();
        s.invisible = !m_pCalendar->isVisible();
        return s;
    }
    bool IsMarked() const
    {
        return m_pCalendar && m_pCalendar->m_rcMark == m_pCalendar->CellRect(m_nIndex % 7, m_nIndex / 7);
    }

private:
    QPointer<CCalendarWnd> m_pCalendar;
    int m_nIndex;
};

class CCalendarAccessible : public QAccessibleWidget {
public:
    explicit CCalendarAccessible(CCalendarWnd* pCalendar) : QAccessibleWidget(pCalendar, QAccessible::Table)
    {
        for (int i = 0; i < kCells; ++i) {
            m_cells[std::size_t(i)] = new CCalendarCellAccessible(pCalendar, i);
            m_ids[std::size_t(i)] = QAccessible::registerAccessibleInterface(m_cells[std::size_t(i)]);
        }
    }
    ~CCalendarAccessible() override
    {
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    CCalendarWnd* Calendar() const { return static_cast<CCalendarWnd*>(widget()); }
    QAccessibleInterface* Cell(int nIndex) const { return m_cells[std::size_t(nIndex)]; }
    int MarkedCell() const
    {
        for (int i = 0; i < kCells; ++i)
            if (m_cells[std::size_t(i)]->IsMarked())
                return i;
        return -1;
    }

    QAccessibleInterface* parent() const override
    {
        if (QWidget* pDialog = Calendar()->m_pDialog)
            return QAccessible::queryAccessibleInterface(pDialog);
        return QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Calendar()->TitleText();
        if (t == QAccessible::Description)
            //: What a screen reader says of the calendar popup's keys
            return QCoreApplication::translate("CCalendarWnd",
                                               "Arrow keys choose the day, Page Up and Page Down the month, "
                                               "with Ctrl the year; Enter takes the day, Esc closes.");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return QAccessibleWidget::childCount() + kCells; }
    QAccessibleInterface* child(int nIndex) const override
    {
        const int nButtons = QAccessibleWidget::childCount();
        if (nIndex >= nButtons && nIndex < nButtons + kCells)
            return Cell(nIndex - nButtons);
        return QAccessibleWidget::child(nIndex);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        for (int i = 0; i < kCells; ++i)
            if (m_cells[std::size_t(i)] == pChild)
                return QAccessibleWidget::childCount() + i;
        return QAccessibleWidget::indexOfChild(pChild);
    }
    QAccessibleInterface* focusChild() const override
    {
        const int nMarked = MarkedCell();
        return nMarked >= 0 ? Cell(nMarked) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        int nColumn = 0, nRow = 0;
        if (Calendar()->HitTest(Calendar()->ToClient(Calendar()->mapFromGlobal(QPoint(x, y))), nColumn, nRow))
            return Cell(7 * nRow + nColumn);
        return QAccessibleWidget::childAt(x, y);
    }

private:
    std::array<CCalendarCellAccessible*, kCells> m_cells{};
    std::array<QAccessible::Id, kCells> m_ids{};
};

QAccessibleInterface* CalendarFactory(const QString& strClass, QObject* pObject)
{
    if (strClass == QLatin1String("CCalendarWnd"))
        return new CCalendarAccessible(static_cast<CCalendarWnd*>(pObject));
    return nullptr;
}
} // namespace

void InstallCalendarAccessibility()
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(CalendarFactory);
        return true;
    }();
    (void)bInstalled;
}

QString AccessibleDayName(const CDate& date)
{
    IRegionalSettings& regional = GetRegionalSettings();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    //: A day of the calendar as a screen reader says it, as "Sunday, 3 January 2027": %1 is the
    //: weekday's name, %2 the day of the month, %3 the month's name, %4 the year.
    return QCoreApplication::translate("CCalendarWnd", "%1, %2 %3 %4")
        .arg(QString::fromStdString(regional.DayName(date.GetDayOfWeek() % 7, NameLength::Long)),
             QString::number(date.GetDay()),
             QString::fromStdString(regional.MonthName(date.GetMonth(), NameLength::Long)),
             locale.toString(date.GetYear()));
}

void NotifyCalendarMoved(CCalendarWnd* pCalendar, bool bMonthChanged)
{
    if (!QAccessible::isActive() || !pCalendar->isVisible())
        return;
    auto* pIface = dynamic_cast<CCalendarAccessible*>(QAccessible::queryAccessibleInterface(pCalendar));
    if (pIface == nullptr)
        return;
    if (bMonthChanged) {
        QAccessibleEvent named(pCalendar, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    const int nMarked = pIface->MarkedCell();
    if (nMarked < 0) {
        QAccessibleEvent focus(pCalendar, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        return;
    }
    QAccessibleEvent focus(pIface->Cell(nMarked), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(pIface->Cell(nMarked), QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
}
