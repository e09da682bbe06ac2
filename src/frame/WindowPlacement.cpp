// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/WindowPlacement.h"

#include <QGuiApplication>

namespace {
std::optional<bool> g_bPlacesOverride;
} // namespace

bool ProgramPlacesWindows()
{
    if (g_bPlacesOverride)
        return *g_bPlacesOverride;
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetProgramPlacesWindows(std::optional<bool> bPlaces)
{
    g_bPlacesOverride = bPlaces;
}
