// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The up-down control of a time field. It steps the hours, minutes or
// seconds under the field's caret, and turns each click into one press of
// an arrow key in the field: one step per click, however long it is held.

#include "SpinButtonCtrl.h"

#include <QEvent>

class CTimeEdit;

class CTimeSpin : public CSpinButtonCtrl {
    Q_OBJECT
public:
    // A child of pParent that steps the field of pTimeEdit.
    CTimeSpin(CTimeEdit* pTimeEdit, QWidget* pParent);

protected:
    bool OnDeltapos(int nDelta) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    // Up in the upper half of the control, else Down.
    Qt::Key KeyAt(int y) const;
    void PostKey(QEvent::Type type, Qt::Key key);
    // Puts strText in the place of all of the buddy's text.
    void ReplaceBuddyText(const QString& strText);

    CTimeEdit* m_pTimeEdit;
};
