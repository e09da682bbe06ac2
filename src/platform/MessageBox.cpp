// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <cstdio>

namespace {
class StderrMessageBox final : public IMessageBox {
public:
    int Show(const std::string& strText, const std::string& strCaption, MbIcon, MbButtons buttons) override
    {
        std::fprintf(stderr, "%s: %s\n", strCaption.c_str(), strText.c_str());
        switch (buttons) {
        case MbButtons::Ok: return IDOK;
        case MbButtons::OkCancel:
        case MbButtons::YesNoCancel: return IDCANCEL;
        case MbButtons::YesNo:
        case MbButtons::YesNoDefaultNo: return IDNO;
        }
        return IDCANCEL;
    }
};

StderrMessageBox g_stderrBox;
IMessageBox* g_pBox = &g_stderrBox;
} // namespace

IMessageBox& GetMessageBox() { return *g_pBox; }

void SetMessageBox(IMessageBox* pBox) { g_pBox = pBox ? pBox : &g_stderrBox; }

int AfxMessageBox(const std::string& strText, MbButtons buttons, MbIcon icon, const std::string& strCaption)
{
    return g_pBox->Show(strText, strCaption, icon, buttons);
}
