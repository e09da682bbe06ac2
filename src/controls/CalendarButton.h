// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small button showing a calendar page over the right end of a date
// field; a click opens the dialog's calendar under the field. It is a child
// of the dialog, drawn over the edit, with the calendar's three faces.

#include <QAbstractButton>

class CCalendarWnd;
class CDateEdit;

// The side of a face, in pixels at scale 1.
inline constexpr int kCalendarButtonSide = 19;

class CCalendarButton : public QAbstractButton {
    Q_OBJECT
public:
    CCalendarButton();

    // Creates the button for pEdit with control id nID; false when the
    // calendar has no dialog or faces, or the edit has no place.
    bool CreateButton(int nID, CDateEdit* pEdit, int nTextKind, CCalendarWnd* pCalendar);

    CDateEdit* m_pEdit = nullptr;
    int m_nTextKind = 0;
    CCalendarWnd* m_pCalendar = nullptr;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    QSize sizeHint() const override { return {kCalendarButtonSide, kCalendarButtonSide}; }

private:
    void OnClicked();
};
