// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The identity of a stored record, for as long as it is stored: what the
// rows, the selection, an open alert and the document's observer hold
// instead of the record's address. Ids live in memory only (the data file has
// no field for them) and are never handed out twice in a run, so an id kept
// past its record's removal finds nothing instead of another record.

#include <cstdint>

enum class RecordId : std::uint64_t {};

inline constexpr RecordId kNoRecord{};
