// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resources of res/app.qrc (dialog templates, the program icon) live in
// a static library; this registers them once before first use.

void InitAppResources();
