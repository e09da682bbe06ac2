// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar sync as the program sees it. It lives in a module of its own
// (orvane-sync.so, with Qt's network classes and QtKeychain), which the
// program loads only once the sync is wanted: a start without it maps
// neither. The module's one entry, kCreateCalendarSync, makes the sync of a
// document and installs the Secret Service store for the run.

#include "SyncSettings.h"

#include <string>

class COrvaneDoc;

class ICalendarSync {
public:
    virtual ~ICalendarSync() = default;
    // The side file follows the document's data file (after an open or a new file).
    virtual void FollowDataFile() = 0;
    // Takes these options: off stops it; on syncs with strNewPassword, or
    // when it is empty with the password the Secret Service keeps.
    virtual void Apply(const SyncSettings& settings, const std::string& strNewPassword) = 0;
    // What the last sync said, for the Sync page; empty before the first.
    virtual std::string StatusText() const = 0;
    // The fingerprint of a certificate the last sync refused; empty: none.
    virtual std::string RefusedCertificate() const = 0;
};

inline constexpr const char* kCalendarSyncModule = "orvane-sync.so";
inline constexpr const char* kCreateCalendarSync = "OrvaneCreateCalendarSync";
using CreateCalendarSyncFn = ICalendarSync* (*)(COrvaneDoc& doc);
