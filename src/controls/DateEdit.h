// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A date field: a dialog's line edit taken over (its events watched) so
// that a valid typed date is rewritten in the dialog's date text kind when
// the focus leaves it, and its calendar button is enabled, shown and hidden
// with it. F4 or Alt+Down opens the calendar from the keyboard.

#include <QObject>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include "dates/IntlDateFormat.h"


// The text of a date in a date text kind, as every date field writes it.
QString FormatDateEditText(const CDate& date, int nTextKind);

// The most characters a date field takes.
inline constexpr int kDateEditMaxChars = 79;

class CDateEdit : public QObject {
    Q_OBJECT
public:
    explicit CDateEdit(int nTextKind = dtkShort);

    // Watches pEdit from now on; false when there is none.
    bool SubclassEdit(QLineEdit* pEdit);
    QLineEdit* GetEdit() const { return m_pEdit; }

    int m_nTextKind;
    int m_nButtonID = 0; // the calendar button's control id, 0 for none

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnKillFocus();
    QWidget* Button() const;

    QPointer<QLineEdit> m_pEdit;
};
