// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes on QMessageBox, parented to the active window.

#include "MessageBox.h"

class CQtMessageBox : public IMessageBox {
public:
    int Show(const std::string& strText, const std::string& strCaption, MbIcon icon, MbButtons buttons) override;
};
