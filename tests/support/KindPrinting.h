// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kinds and rule types in test messages, by their stored numbers.

#include "model/AlarmInfo.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& os, AlarmKind nKind) { return os << int(nKind); }
inline std::ostream& operator<<(std::ostream& os, RecurType nType) { return os << int(nType); }
