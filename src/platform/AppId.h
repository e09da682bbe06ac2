// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's application id: the name of its desktop entry, of its icon
// and of its AppStream metainfo, and what the desktop's services (Wayland,
// notifications, the sound server) know it by.
inline constexpr const char* kAppId = "com.quillmar.orvane";
