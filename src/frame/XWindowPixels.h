// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of an X window in screen pixels, as the X server has it: exact
// where a scaled window's own size is rounded to its logical pixels.

#include <QSize>
#include <qwindowdefs.h>

// An invalid size when the program does not run on X11 or the window is gone.
QSize XWindowPixelSize(WId window);
