// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes on QMessageBox, parented to the active window; when no
// window is active, to the window the previous box stood over while it is
// still shown.

#include "MessageBox.h"

#include <QPointer>
#include <QWidget>

class CQtMessageBox : public IMessageBox {
public:
    int Show(const std::string& strText, const std::string& strCaption, MbIcon icon, MbButtons buttons) override;

private:
    QPointer<QWidget> m_pLastParent;
};
