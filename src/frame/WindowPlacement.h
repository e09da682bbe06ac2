// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the window system lets a program put its top-level windows where
// it wants. A Wayland compositor places them itself and tells no program
// where they are: there a window's stored size still counts, its position
// is the compositor's.

#include <optional>

bool ProgramPlacesWindows();
// Answers for the platform from now on (tests); std::nullopt asks it again.
void SetProgramPlacesWindows(std::optional<bool> bPlaces);
