// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A time field as a screen reader sees it: a spin button whose value is
// the time of day it holds (seconds since midnight) and whose text is the
// field's text.

class QLineEdit;

// Makes pEdit report itself as a time field from now on.
void MarkAsTimeField(QLineEdit* pEdit);
