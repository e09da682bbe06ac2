// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's clipboard through QClipboard: the CLIPBOARD selection, as
// UTF-8 plain text.

#include "Clipboard.h"

class CQtClipboard : public IClipboard {
public:
    ClipboardResult SetText(const std::string& strText) override;
};
