// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the calendar sync's module the first time it is wanted and makes the
// document's sync there. The module is looked for beside the program (the
// build folder) and then in the program's library folder, nowhere else; it
// stays loaded until the program ends.

#include "model/CalendarSyncModule.h"

#include <memory>

class CSyncLoader {
public:
    explicit CSyncLoader(COrvaneDoc& doc) : m_doc(doc) {}
    // The sync, loading the module the first time; nullptr when it cannot be
    // loaded (said on standard error once).
    ICalendarSync* Load();
    // The sync when it was loaded; nullptr before.
    ICalendarSync* Loaded() const { return m_pSync.get(); }
    void Unload() { m_pSync.reset(); }

private:
    COrvaneDoc& m_doc;
    std::unique_ptr<ICalendarSync> m_pSync;
    bool m_bTried = false;
};
