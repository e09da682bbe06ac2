// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window rectangle is stored in screen pixels, whatever scale factor the
// desktop uses; Qt places windows in its own (scaled) pixels. Each screen
// keeps its top-left corner in both; inside it, lengths scale by its ratio.

#include <QRect>

// A rectangle in screen pixels as Qt's pixels, moved and cut down to fit the
// available area of a screen when it lies off every screen or is larger.
QRect FittedFromScreenPixels(const QRect& rectPixels);
// Qt's pixels of a rectangle as screen pixels.
QRect ToScreenPixels(const QRect& rect);
