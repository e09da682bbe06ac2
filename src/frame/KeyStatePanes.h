#pragma once
// The CAP, NUM and SCRL indicators of the status bar: lit while the lock is
// on. On X11 they follow the keyboard's indicators, told by the X server when
// one changes; elsewhere presses of the lock keys are counted (once each, at
// the window) from the state seen at start (all off).

#include <QWidget>

class CXkbIndicators;
class QLabel;

class CKeyStatePanes : public QWidget {
    Q_OBJECT
public:
    explicit CKeyStatePanes(QWidget* pParent = nullptr);

    void SetStates(bool bCaps, bool bNum, bool bScroll);
    bool IsCapsOn() const;
    bool IsNumOn() const;
    bool IsScrollOn() const;
    QLabel* Pane(int nIndex) const { return m_pPanes[nIndex]; }

    // The panes show what pIndicators tells from now on, instead of
    // counting key presses.
    void FollowIndicators(CXkbIndicators* pIndicators);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QLabel* m_pPanes[3] = {};
    bool m_bCountsKeys = false;
};
