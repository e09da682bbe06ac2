// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clipboard seam: plain text for other programs to paste. The program hands
// the desktop's clipboard to the commands that copy. Tests keep
// the text they were given and script the outcome.

#include <string>

enum class ClipboardResult {
    Placed,    // the clipboard holds the text now
    NotOpened, // there is no clipboard to write to
    NotPlaced, // the clipboard did not take the text
};

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Replaces the clipboard's content by strText (UTF-8).
    virtual ClipboardResult SetText(const std::string& strText) = 0;
};

