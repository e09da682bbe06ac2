// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An activation token asked of the Wayland compositor (xdg_activation_v1),
// for a window to ask for the focus with when the program was handed none
// (a second start from a terminal, a notification server that sends no
// token) and does not have the focus: Qt 6.4 then makes no activation
// request at all. The token names no input event, so the compositor decides
// what to do with it: bring the window forward, or mark it as wanting
// attention. Asked on a connection of its own, opened for the request and
// closed after it (a token outlives the connection that asked for it).

#include <string>

// How long the compositor may take to answer.
inline constexpr int kWaylandTokenTimeoutMs = 500;

// The token, or empty where there is no Wayland session, the compositor has
// no xdg_activation_v1, or it did not answer in time.
std::string RequestWaylandActivationToken(const std::string& strAppId);
