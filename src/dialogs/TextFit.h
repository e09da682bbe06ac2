// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much room a dialog control's text needs beyond what the control has:
// the whole text of a label, check box, radio button or push button, or a
// group box's title, in the control's font and style.

#include <QString>

class QWidget;

// What the control's text is short of: width for a text of one line (and
// for buttons and group box titles), height for a label of several lines,
// which wraps its text in its width; 0 where the text fits, and for
// controls whose text is not measured (pictures, edits, lists).
struct TextShortfall {
    int cx = 0;
    int cy = 0;
};

TextShortfall TextShortfallOf(const QWidget* pControl);

// A text as it shows with its mnemonic: the marker of the underlined letter
// gone, "&&" a plain '&'.
QString WithoutMnemonicMarkers(const QString& str);
