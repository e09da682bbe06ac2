// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message-box seam. The GUI installs a QMessageBox implementation; without
// one, messages go to standard error. Tests record them and script answers.

#include <string>

enum class MbIcon { None, Stop, Question, Exclamation, Information };
// YesNoDefaultNo: Yes and No with No as the default button.
enum class MbButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum MbResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual int Show(const std::string& strText, const std::string& strCaption, MbIcon icon, MbButtons buttons) = 0;
};

IMessageBox& GetMessageBox();
// nullptr restores the standard-error implementation.
void SetMessageBox(IMessageBox* pBox);

inline constexpr const char* kAppName = "Orvane";

// A message box with the program's caption unless one is given.
int AfxMessageBox(const std::string& strText, MbButtons buttons = MbButtons::Ok, MbIcon icon = MbIcon::Exclamation,
                  const std::string& strCaption = kAppName);
