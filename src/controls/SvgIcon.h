// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icons: SVG drawings, drawn at whatever size and scale they
// are shown at. Unlike Qt's own SVG icons, one is not read and parsed when it
// is made (to check it) but only when it is first drawn, and each size is
// drawn once; a start thus reads only the icons it shows.
#include <QIcon>
#include <QString>

// The icon drawn from the SVG file at strPath (a resource path as a rule);
// a null icon when there is no such file. A file that is no SVG drawing
// draws nothing.
QIcon LoadSvgIcon(const QString& strPath);
