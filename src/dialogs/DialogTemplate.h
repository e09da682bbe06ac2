// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog templates as text, in the shape of resource scripts:
//
//   100 DIALOG 0, 0, 237, 62
//   STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
//   CAPTION "About Orvane"
//   FONT 8, "MS Sans Serif"
//   BEGIN
//       ICON          128, -1, 11, 17, 20, 20
//       DEFPUSHBUTTON "OK", 1, 180, 7, 50, 14, WS_GROUP
//       COMBOBOX      1055, 97, 160, 64, 74, CBS_DROPDOWNLIST | WS_TABSTOP
//       ITEMS         "January", "February"
//       CONTROL       "", 1036, "msctls_updown32", UDS_AUTOBUDDY | UDS_ALIGNRIGHT, 118, 161, 10, 12
//   END
//
// Controls are listed in tab order; positions and sizes are dialog units.
// Texts are in double quotes ("" inside one is a quote); // starts a comment.
// ITEMS fills the list of the control before it.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

enum class DlgControlKind { Static, Edit, PushButton, CheckBox, RadioButton, ComboBox, GroupBox, Icon, UpDown, ListBox, ListView, Custom };

struct DlgItemTemplate {
    DlgControlKind kind = DlgControlKind::Static;
    std::string strKeyword; // as written: LTEXT, DEFPUSHBUTTON, CONTROL ...
    std::string strClass;   // the window class of a CONTROL line
    std::string strText;
    int nId = -1;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::set<std::string> styles; // the keyword's own styles with those written added and NOT ones removed
    std::vector<std::string> items;

    bool Has(const std::string& strStyle) const { return styles.count(strStyle) != 0; }
};

struct CDialogTemplate {
    int nId = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::set<std::string> styles;
    std::string strCaption;
    int nPointSize = 8;
    std::string strFontFace = "MS Sans Serif";
    std::vector<DlgItemTemplate> items;

    const DlgItemTemplate* FindItem(int nId) const;
};

// Parses one template; on failure nullopt and, when pError is given, the
// line and the reason.
std::optional<CDialogTemplate> ParseDialogTemplate(std::string_view text, std::string* pError = nullptr);
// The program's template number nId from its resources (":/dialogs/<nId>.dlg"),
// its texts in the user's language (TranslateTemplate).
std::optional<CDialogTemplate> LoadDialogTemplate(int nId, std::string* pError = nullptr);
// The context of a template's texts in the translations: "Template <nId>".
std::string TemplateTextContext(int nId);
// The caption, the controls' texts and the list items in the user's language.
void TranslateTemplate(CDialogTemplate& tpl);
