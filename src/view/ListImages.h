// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the alarm list's rows, from the SVG drawings in
// res/icons/list (crisp at any scale).

#include <QIcon>
#include <QList>

// Ten pictures by image index (AlarmImageIndex): the five kinds pending,
// then the five kinds occurred (a timer: stopped).
QList<QIcon> LoadListImages();
// The resource path of the picture of an image index; empty outside 0..9.
QString ListImagePath(int nImage);
