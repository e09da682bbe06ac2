// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop-down month calendar of a dialog's date fields: a frameless popup
// owned by the dialog that shows one month as six weeks (Sunday first),
// pages through months and years with its four header buttons or the
// keyboard, and writes the picked date into the field in the field's date
// text kind. The same object turns the dialog's date edits into date fields
// with calendar buttons (AddDateEdit).
//
// Client coordinates: W is twice the widest character of the font, H its
// height; the client area is 7W + 4 by 8H + 4, the title (W + 1, 0) to
// (6W + 3, H), the day letters in the row from H, the grid box (0, 2H) to
// (7W + 4, 8H + 4) and the first cell's corner at (2, 2H + 2). Rectangles
// here are Qt rectangles built from those corners (right and bottom
// exclusive in the arithmetic, as QRect(x, y, width, height)).

#include <QPoint>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class CCalendarButton;
class CDate;
class CDateEdit;
class QAbstractButton;
class QPainter;
class QSvgRenderer;

inline constexpr int IDC_CAL_PREV_YEAR = 101;
inline constexpr int IDC_CAL_PREV_MONTH = 102;
inline constexpr int IDC_CAL_NEXT_MONTH = 103;
inline constexpr int IDC_CAL_NEXT_YEAR = 104;

class CCalendarWnd : public QWidget {
    Q_OBJECT
public:
    CCalendarWnd();
    ~CCalendarWnd() override;

    // Remembers the dialog and creates the hidden popup owned by it.
    virtual bool CreatePopup(QWidget* pDialog);
    // Makes the dialog's edit nEditID a date field of kind nTextKind with a
    // calendar button; false when it gets no button (the field still works).
    virtual bool AddDateEdit(int nEditID, int nTextKind);
    // With a date, the calendar takes it; without, the target field's text
    // completed from the calendar's date, or today when it is no date of
    // 1971 to 2035.
    virtual void SyncDate(const CDate* pDate);
    // Shows month nMonth (1..12) of nYear (-1 keeps the year).
    virtual bool ShowMonth(int nMonth, int nYear);
    virtual void Navigate(bool bForward, bool bYear);
    // Opens under pEdit, for a field of kind nTextKind.
    virtual void DropDown(QLineEdit* pEdit, int nTextKind);
    // Hides the popup; the field then holds the calendar's date (written
    // here unless bKeepText, and at the close in any case) all selected.
    virtual void CloseUp(bool bKeepText);
    virtual void DrawCalendar(QPainter& painter);
    // nFlags 1 removes the old mark, 2 marks the new cell, 3 both; a null
    // pRect marks the cell of the calendar's date after a repaint.
    virtual void MarkCell(const QRect* pRect, int nFlags);
    virtual bool CreateHeaderButtons();

    // The header's text, the shown month's name and its year, and the letter
    // over column nColumn (0 Sunday .. 6 Saturday): in the user's language
    // and from the user's locale (QLocale's default, which is the system's).
    QString TitleText() const;
    QString DayLetter(int nColumn) const;
    // The day cell (column 0..6, row 0..5) at a client point; false off the cells.
    bool HitTest(QPoint pt, int& nColumn, int& nRow) const;
    CDate DateAtCell(int nColumn, int nRow) const;
    QRect CellRect(int nColumn, int nRow) const;
    // The cell of date when it lies in the displayed month, else an empty rectangle.
    QRect CellRectOfDate(const CDate& date) const;
    void MoveMark(int nColumnStep, int nRowStep);
    // The client area's size, and where it starts inside the popup's frame.
    QSize ClientSize() const { return {m_rcGrid.right() + 1, m_rcGrid.bottom() + 1}; }
    QPoint ClientOrigin() const;
    // The client point of a point of the popup window, and back.
    QPoint ToClient(QPoint pt) const { return pt - ClientOrigin(); }

    QWidget* m_pDialog = nullptr;
    QAbstractButton* m_pPrevYearButton = nullptr;
    QAbstractButton* m_pPrevMonthButton = nullptr;
    QAbstractButton* m_pNextMonthButton = nullptr;
    QAbstractButton* m_pNextYearButton = nullptr;
    QPointer<QLineEdit> m_pTargetEdit;
    int m_nTargetKind = 0;
    std::vector<QPointer<CCalendarButton>> m_buttons;
    std::vector<std::unique_ptr<CDateEdit>> m_dateEdits;
    // The button faces, in the palette's button colours.
    std::unique_ptr<QSvgRenderer> m_pBmpNormal, m_pBmpPressed, m_pBmpDisabled;
    std::unique_ptr<CDate> m_pDate;
    int m_nShownYear = 0;
    int m_nShownMonth = 0;
    int m_nDaysInMonth = 0;
    int m_nFirstColumn = 0;
    int m_nPrevMonthDays = 0;
    QRect m_rcTitle;
    QRect m_rcGrid;
    QRect m_rcCell;
    QPoint m_ptOrigin;
    bool m_bTracking = false;
    QRect m_rcMark;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void LoadButtonBitmaps();
    bool LayoutFromFont();
    void OnDeactivate();
    void WriteTargetText();
    void DrawCellMark(QPainter& painter, const QRect& rect);
    // Writes the numbers first..last into the cells from (nColumn, nRow)
    // on, within the six rows; returns the cell after the last one written
    // as 7 * row + column.
    int DrawDays(QPainter& painter, int nFirst, int nLast, int nColumn, int nRow);
    // The date of the marked cell; false when no cell is marked.
    bool MarkedDate(CDate& date) const;

    bool m_bDropped = false; // shown and not yet closed
    bool m_bShowingMonth = false; // the reader hears of the new month once
};
