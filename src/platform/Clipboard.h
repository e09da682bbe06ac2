#pragma once
// Clipboard seam: plain text for other programs to paste. The GUI installs
// the desktop's clipboard; without one nothing can be placed. Tests keep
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

IClipboard& GetClipboard();
// nullptr restores the clipboard that takes nothing.
void SetClipboard(IClipboard* pClipboard);
