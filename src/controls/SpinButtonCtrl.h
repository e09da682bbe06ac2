// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An up-down control: two arrow buttons that step a position within a range,
// usually attached to the edit in front of it ("buddy"), into which it writes
// the position as a plain number and whose arrow keys it also answers.

#include <QWidget>

class QLineEdit;
class QToolButton;

class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonCtrl(QWidget* pParent = nullptr);

    void SetRange(int nLower, int nUpper);
    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }
    // The position; with a buddy that writes numbers, the buddy's number when it holds one.
    int GetPos() const;
    void SetPos(int nPos);
    // bSetInt: write the position into the buddy; bArrowKeys: step on its Up and Down keys.
    void SetBuddy(QLineEdit* pBuddy, bool bSetInt = true, bool bArrowKeys = true);
    QLineEdit* GetBuddy() const { return m_pBuddy; }
    void SetWrap(bool bWrap) { m_bWrap = bWrap; }
    // Places the control inside its buddy's frame at the right (or left)
    // end, at the buddy's height; the buddy's text stops before it.
    void AlignToBuddy(bool bRight = true);
    // Moves by nDelta steps as the arrows do (+1 up, -1 down).
    void Step(int nDelta);

signals:
    void positionChanged(int nPos);

protected:
    // Before a step, with the step (+1 up, -1 down). True when the control
    // has handled the step itself, so that its position does not change.
    virtual bool OnDeltapos(int nDelta);
    // For a control that answers the mouse itself: false leaves the arrow
    // buttons painting only, with no clicks, repeat or pressed look.
    void SetArrowButtonsTakeMouse(bool bTake);
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void WriteBuddy();

    QToolButton* m_pUp;
    QToolButton* m_pDown;
    QLineEdit* m_pBuddy = nullptr;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    bool m_bSetBuddyInt = false;
    bool m_bWrap = false;
};
