// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTemplate.h"

#include "AppResources.h"

#include <QCoreApplication>
#include <QFile>

#include <cctype>
#include <charconv>
#include <map>

namespace {
enum class TokKind { Word, Number, Text, Comma, Bar, End };

struct Token {
    TokKind kind = TokKind::End;
    std::string text;
    int nValue = 0;
};

// One line cut into tokens.
class LineLexer {
public:
    explicit LineLexer(std::string_view line) : m_line(line) {}

    bool Next(Token& tok, std::string& strError)
    {
        while (m_nPos < m_line.size() && std::isspace(static_cast<unsigned char>(m_line[m_nPos])))
            ++m_nPos;
        tok = Token{};
        if (m_nPos >= m_line.size() || m_line.substr(m_nPos, 2) == "//")
            return true;
        const char c = m_line[m_nPos];
        if (c == ',' || c == '|') {
            tok.kind = c == ',' ? TokKind::Comma : TokKind::Bar;
            ++m_nPos;
            return true;
        }
        if (c == '"') {
            tok.kind = TokKind::Text;
            for (++m_nPos;; ++m_nPos) {
                if (m_nPos >= m_line.size()) {
                    strError = "unterminated text";
                    return false;
                }
                if (m_line[m_nPos] == '"') {
                    if (m_nPos + 1 < m_line.size() && m_line[m_nPos + 1] == '"') {
                        tok.text += '"';
                        ++m_nPos;
                        continue;
                    }
                    ++m_nPos;
                    return true;
                }
                tok.text += m_line[m_nPos];
            }
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            const char* pBegin = m_line.data() + m_nPos;
            const auto res = std::from_chars(pBegin, m_line.data() + m_line.size(), tok.nValue);
            if (res.ec != std::errc()) {
                strError = "bad number";
                return false;
            }
            tok.kind = TokKind::Number;
            m_nPos += std::size_t(res.ptr - pBegin);
            return true;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t nStart = m_nPos;
            while (m_nPos < m_line.size() &&
                   (std::isalnum(static_cast<unsigned char>(m_line[m_nPos])) || m_line[m_nPos] == '_'))
                ++m_nPos;
            tok.kind = TokKind::Word;
            tok.text = std::string(m_line.substr(nStart, m_nPos - nStart));
            return true;
        }
        strError = std::string("unexpected character '") + c + "'";
        return false;
    }

private:
    std::string_view m_line;
    std::size_t m_nPos = 0;
};

// The fields of a line after its keyword, separated by commas: a field is a
// number, a text, or style words joined by '|' (each perhaps after NOT).
struct Field {
    TokKind kind = TokKind::End;
    std::string text;
    int nValue = 0;
    std::set<std::string> add, remove;
};

bool ReadFields(LineLexer& lexer, std::vector<Field>& fields, std::string& strError)
{
    Token tok;
    if (!lexer.Next(tok, strError))
        return false;
    while (tok.kind != TokKind::End) {
        Field field;
        if (tok.kind == TokKind::Number || tok.kind == TokKind::Text) {
            field.kind = tok.kind;
            field.text = tok.text;
            field.nValue = tok.nValue;
            if (!lexer.Next(tok, strError))
                return false;
        } else if (tok.kind == TokKind::Word) {
            field.kind = TokKind::Word;
            for (;;) {
                bool bNot = false;
                if (tok.kind == TokKind::Word && tok.text == "NOT") {
                    bNot = true;
                    if (!lexer.Next(tok, strError))
                        return false;
                }
                if (tok.kind != TokKind::Word) {
                    strError = "style name expected";
                    return false;
                }
                (bNot ? field.remove : field.add).insert(tok.text);
                if (!lexer.Next(tok, strError))
                    return false;
                if (tok.kind != TokKind::Bar)
                    break;
                if (!lexer.Next(tok, strError))
                    return false;
            }
        } else {
            strError = "value expected";
            return false;
        }
        fields.push_back(std::move(field));
        if (tok.kind == TokKind::End)
            break;
        if (tok.kind != TokKind::Comma) {
            strError = "',' expected";
            return false;
        }
        if (!lexer.Next(tok, strError))
            return false;
        if (tok.kind == TokKind::End) {
            strError = "value expected after ','";
            return false;
        }
    }
    return true;
}

struct KeywordInfo {
    DlgControlKind kind;
    bool bHasText;
    std::set<std::string> styles; // the styles the keyword brings
};

const std::map<std::string, KeywordInfo>& Keywords()
{
    static const std::map<std::string, KeywordInfo> keywords = {
        {"LTEXT", {DlgControlKind::Static, true, {"SS_LEFT", "WS_GROUP"}}},
        {"RTEXT", {DlgControlKind::Static, true, {"SS_RIGHT", "WS_GROUP"}}},
        {"CTEXT", {DlgControlKind::Static, true, {"SS_CENTER", "WS_GROUP"}}},
        {"EDITTEXT", {DlgControlKind::Edit, false, {"ES_LEFT", "WS_BORDER", "WS_TABSTOP"}}},
        {"PUSHBUTTON", {DlgControlKind::PushButton, true, {"BS_PUSHBUTTON", "WS_TABSTOP"}}},
        {"DEFPUSHBUTTON", {DlgControlKind::PushButton, true, {"BS_DEFPUSHBUTTON", "WS_TABSTOP"}}},
        {"CHECKBOX", {DlgControlKind::CheckBox, true, {"BS_CHECKBOX", "WS_TABSTOP"}}},
        {"AUTOCHECKBOX", {DlgControlKind::CheckBox, true, {"BS_AUTOCHECKBOX", "WS_TABSTOP"}}},
        {"RADIOBUTTON", {DlgControlKind::RadioButton, true, {"BS_RADIOBUTTON"}}},
        {"AUTORADIOBUTTON", {DlgControlKind::RadioButton, true, {"BS_AUTORADIOBUTTON"}}},
        {"GROUPBOX", {DlgControlKind::GroupBox, true, {"BS_GROUPBOX"}}},
        {"COMBOBOX", {DlgControlKind::ComboBox, false, {"CBS_SIMPLE", "WS_TABSTOP"}}},
        {"LISTBOX", {DlgControlKind::ListBox, false, {"LBS_NOTIFY", "WS_BORDER", "WS_TABSTOP"}}},
        {"ICON", {DlgControlKind::Icon, true, {"SS_ICON"}}},
        {"CONTROL", {DlgControlKind::Custom, true, {}}},
    };
    return keywords;
}

// The kind of a CONTROL line from its window class and styles.
DlgControlKind KindOfClass(const std::string& strClass, const std::set<std::string>& styles)
{
    if (strClass == "Static")
        return styles.count("SS_ICON") ? DlgControlKind::Icon : DlgControlKind::Static;
    if (strClass == "Edit")
        return DlgControlKind::Edit;
    if (strClass == "ComboBox")
        return DlgControlKind::ComboBox;
    if (strClass == "ListBox")
        return DlgControlKind::ListBox;
    if (strClass == "msctls_updown32")
        return DlgControlKind::UpDown;
    if (strClass == "SysListView32")
        return DlgControlKind::ListView;
    if (strClass == "Button") {
        for (const char* psz : {"BS_AUTOCHECKBOX", "BS_CHECKBOX", "BS_AUTO3STATE", "BS_3STATE"})
            if (styles.count(psz))
                return DlgControlKind::CheckBox;
        if (styles.count("BS_AUTORADIOBUTTON") || styles.count("BS_RADIOBUTTON"))
            return DlgControlKind::RadioButton;
        if (styles.count("BS_GROUPBOX"))
            return DlgControlKind::GroupBox;
        return DlgControlKind::PushButton;
    }
    return DlgControlKind::Custom;
}

bool IsNumber(const Field& f) { return f.kind == TokKind::Number; }

void ApplyStyles(std::set<std::string>& styles, const Field& field)
{
    styles.insert(field.add.begin(), field.add.end());
    for (const std::string& str : field.remove)
        styles.erase(str);
}

bool ParseItem(const std::string& strKeyword, const std::vector<Field>& f, DlgItemTemplate& item, std::string& strError)
{
    const KeywordInfo& info = Keywords().at(strKeyword);
    item.strKeyword = strKeyword;
    item.kind = info.kind;
    item.styles = info.styles;
    item.styles.insert("WS_VISIBLE"); // NOT WS_VISIBLE starts a control hidden
    std::size_t i = 0;
    if (info.bHasText) {
        if (f.empty() || (f[0].kind != TokKind::Text && f[0].kind != TokKind::Number)) {
            strError = "text expected";
            return false;
        }
        item.strText = f[0].kind == TokKind::Text ? f[0].text : std::to_string(f[0].nValue);
        i = 1;
    }
    if (i >= f.size() || !IsNumber(f[i])) {
        strError = "control id expected";
        return false;
    }
    item.nId = f[i++].nValue;
    if (strKeyword == "CONTROL") {
        if (i + 1 >= f.size() || f[i].kind != TokKind::Text || f[i + 1].kind != TokKind::Word) {
            strError = "window class and style expected";
            return false;
        }
        item.strClass = f[i].text;
        ApplyStyles(item.styles, f[i + 1]);
        item.kind = KindOfClass(item.strClass, item.styles);
        i += 2;
    }
    int* const geometry[] = {&item.x, &item.y, &item.cx, &item.cy};
    const std::size_t nNeeded = strKeyword == "ICON" ? 2 : 4; // an icon takes its own size
    for (std::size_t n = 0; n < 4; ++n) {
        if (i >= f.size() || !IsNumber(f[i])) {
            if (n >= nNeeded)
                break;
            strError = "position and size expected";
            return false;
        }
        *geometry[n] = f[i++].nValue;
    }
    for (; i < f.size(); ++i) {
        if (f[i].kind != TokKind::Word) {
            strError = "style expected";
            return false;
        }
        ApplyStyles(item.styles, f[i]);
    }
    if (item.Has("BS_DEFPUSHBUTTON"))
        item.styles.erase("BS_PUSHBUTTON");
    return true;
}
} // namespace

const DlgItemTemplate* CDialogTemplate::FindItem(int nItemId) const
{
    for (const DlgItemTemplate& item : items)
        if (item.nId == nItemId)
            return &item;
    return nullptr;
}

std::optional<CDialogTemplate> ParseDialogTemplate(std::string_view text, std::string* pError)
{
    CDialogTemplate tpl;
    enum { header, options, body, done } state = header;
    int nLine = 0;
    std::string strError;
    auto fail = [&](const std::string& strWhy) -> std::optional<CDialogTemplate> {
        if (pError)
            *pError = "line " + std::to_string(nLine) + ": " + strWhy;
        return std::nullopt;
    };
    while (!text.empty()) {
        const std::size_t nEnd = text.find('\n');
        std::string_view line = text.substr(0, nEnd);
        text = nEnd == std::string_view::npos ? std::string_view() : text.substr(nEnd + 1);
        ++nLine;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        LineLexer lexer(line);
        Token first;
        if (!lexer.Next(first, strError))
            return fail(strError);
        if (first.kind == TokKind::End)
            continue;
        if (state == done)
            return fail("text after END");
        if (state == header) {
            Token keyword;
            if (first.kind != TokKind::Number || !lexer.Next(keyword, strError) || keyword.kind != TokKind::Word ||
                (keyword.text != "DIALOG" && keyword.text != "DIALOGEX"))
                return fail(strError.empty() ? "'<number> DIALOG x, y, cx, cy' expected" : strError);
            std::vector<Field> f;
            if (!ReadFields(lexer, f, strError))
                return fail(strError);
            if (f.size() < 4 || !IsNumber(f[0]) || !IsNumber(f[1]) || !IsNumber(f[2]) || !IsNumber(f[3]))
                return fail("dialog position and size expected");
            tpl.nId = first.nValue;
            tpl.x = f[0].nValue, tpl.y = f[1].nValue, tpl.cx = f[2].nValue, tpl.cy = f[3].nValue;
            state = options;
            continue;
        }
        if (first.kind != TokKind::Word)
            return fail("keyword expected");
        std::vector<Field> f;
        if (!ReadFields(lexer, f, strError))
            return fail(strError);
        const std::string& kw = first.text;
        if (state == options) {
            if (kw == "BEGIN") {
                state = body;
            } else if (kw == "CAPTION") {
                if (f.size() != 1 || f[0].kind != TokKind::Text)
                    return fail("caption text expected");
                tpl.strCaption = f[0].text;
            } else if (kw == "FONT") {
                if (f.size() < 2 || !IsNumber(f[0]) || f[1].kind != TokKind::Text)
                    return fail("font size and face expected");
                tpl.nPointSize = f[0].nValue;
                tpl.strFontFace = f[1].text;
            } else if (kw == "STYLE") {
                if (f.size() != 1 || f[0].kind != TokKind::Word)
                    return fail("styles expected");
                ApplyStyles(tpl.styles, f[0]);
            } else {
                return fail("unknown option " + kw);
            }
            continue;
        }
        if (kw == "END") {
            state = done;
        } else if (kw == "ITEMS") {
            if (tpl.items.empty())
                return fail("ITEMS without a control");
            for (const Field& field : f) {
                if (field.kind != TokKind::Text)
                    return fail("item text expected");
                tpl.items.back().items.push_back(field.text);
            }
        } else if (Keywords().count(kw)) {
            DlgItemTemplate item;
            if (!ParseItem(kw, f, item, strError))
                return fail(kw + ": " + strError);
            tpl.items.push_back(std::move(item));
        } else {
            return fail("unknown control " + kw);
        }
    }
    if (state != done)
        return fail("END expected");
    return tpl;
}

std::string TemplateTextContext(int nId) { return "Template " + std::to_string(nId); }

void TranslateTemplate(CDialogTemplate& tpl)
{
    const std::string strContext = TemplateTextContext(tpl.nId);
    const auto translate = [&strContext](std::string& strText) {
        if (!strText.empty())
            strText = QCoreApplication::translate(strContext.c_str(), strText.c_str()).toStdString();
    };
    translate(tpl.strCaption);
    for (DlgItemTemplate& item : tpl.items) {
        translate(item.strText);
        for (std::string& strItem : item.items)
            translate(strItem);
    }
}

std::optional<CDialogTemplate> LoadDialogTemplate(int nId, std::string* pError)
{
    InitAppResources();
    QFile file(QStringLiteral(":/dialogs/%1.dlg").arg(nId));
    if (!file.open(QIODevice::ReadOnly)) {
        if (pError)
            *pError = "no dialog template " + std::to_string(nId);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    auto tpl = ParseDialogTemplate(std::string_view(bytes.constData(), std::size_t(bytes.size())), pError);
    if (tpl && tpl->nId != nId) {
        if (pError)
            *pError = "dialog template " + std::to_string(nId) + " is numbered " + std::to_string(tpl->nId);
        return std::nullopt;
    }
    if (tpl)
        TranslateTemplate(*tpl);
    return tpl;
}
