// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The once-a-second refresh of running times: running timers counted up to
// now and the Time column of the countdowns and timers on screen repainted.
// It ticks only while the list is shown and something ticks (a timer runs or
// a countdown is pending); what ran on while the list was hidden is brought
// up to now when it is shown again, and by the document before it saves.

#include <QObject>

class COrvaneView;

class CRefreshTicker : public QObject {
    Q_OBJECT
public:
    // Follows the list's show and hide; its timer is the list's 1026.
    explicit CRefreshTicker(COrvaneView& list);

    // Creates the refresh timer (each time a document is set up); false
    // when it cannot run.
    bool Create();
    // Whether a timer runs or a countdown is pending.
    void SetNeeded(bool bNeeded);
    // A tick of the timer.
    void Tick();
    // True while the timer was created but does not tick (the list hidden,
    // or nothing ticking): running timers are then counted up to now on save.
    bool IsWaiting() const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Update();

    COrvaneView& m_list;
    bool m_bCreated = false;
    bool m_bNeeded = false;
    bool m_bShown = false;
};
