// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CAP, NUM and SCRL indicators of the status bar: lit while the lock is
// on. On X11 they follow the keyboard's indicators, told by the X server when
// one changes. Where nothing tells the lock state (Wayland, an X server
// without XKB) they are hidden: a guess would mislead.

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

    // The panes show what pIndicators tells from now on, and show themselves.
    void FollowIndicators(CXkbIndicators* pIndicators);

private:
    void SetPanesShown(bool bShown);

    QLabel* m_pPanes[3] = {};
};
