// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time fields of the dialogs: a dialog's line edit taken over by a
// CTimeEdit reads typed times in several forms, rewrites a valid entry in
// the edit form of its dialog's time format when the focus leaves it, and
// carries a CTimeSpin at its right edge that steps the part of the time
// under the caret.

#include "TimeSpin.h"
#include "dates/DisplayFormats.h"
#include "dates/Time.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// ParseTimeText of the first 29 characters of a line edit's text; false
// for a widget that is not a line edit.
bool ParseTimeWindowText(const QWidget* pWindow, CTime& out);
// The same for a field's text.
bool ParseTimeWindowText(const QString& strText, CTime& out);

// A member of its dialog, taken over in OnInitDialog once the data exchange
// has filled the text.
class CTimeEdit : public QObject {
    Q_OBJECT
public:
    CTimeEdit() = default;
    ~CTimeEdit() override;

    // Takes over the line edit nId of pParent and puts a spin at its right
    // edge (none when the dialog has no free control id left); the field
    // writes its times in the time format of formats. False when pParent
    // has no line edit nId, or this time edit already has a field.
    bool SubclassTimeEdit(int nId, QWidget* pParent, bool bWithSeconds, const DisplayFormats& formats);
    // The formats the field writes its times in from now on.
    void SetFormats(const DisplayFormats& formats) { m_formats = formats; }

    // The field, or nullptr before the take-over or once it is gone.
    QLineEdit* GetEdit() const { return m_pEdit; }
    // The spin, or nullptr when there is none.
    CTimeSpin* GetSpin() const { return m_spin; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    friend class CTimeSpin;

    void OnKillFocus();
    // A time as the field writes it.
    QString EditText(const CTime& time, bool bWithSeconds) const;

    QPointer<QLineEdit> m_pEdit;
    QWidget* m_pParent = nullptr;
    QPointer<CTimeSpin> m_spin;
    CTime m_timeInitial;
    bool m_bWithSeconds = false;
    DisplayFormats m_formats;
    bool m_bInDefaultFocusOut = false;
};
