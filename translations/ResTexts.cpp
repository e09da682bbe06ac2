// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the tables in res/ (dialog templates, menus, command
// prompts) as a source that Qt Linguist's lupdate reads: each text under the
// context the program looks it up in when it loads the table, with a note
// for the translator. The build runs it; lupdate then takes the texts into
// translations/*.ts with those of src/.
//   orvane_res_texts OUTPUT.cpp

#include "dialogs/AppResources.h"
#include "dialogs/DialogTemplate.h"
#include "frame/ResourceTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <set>

namespace {

// Builds a C++ string literal that reads back as the same text: a:\b"c becomes "a:\\b\"c". Only
// backslash, quote, newline and tab are escaped; other characters, non-ASCII ones included, pass
// through unchanged.
QString Quoted(const QString& strText)
{
    QString strOut = QStringLiteral("\"");
    for (const QChar c : strText) {
        // Adds only the escaping backslash. The character itself follows through the last else
        // below, so the two ifs must stay separate.
        if (c == u'\\' || c == u'"')
            strOut += u'\\';
        if (c == u'\n')
            strOut += QStringLiteral("\\n");
        else if (c == u'\t')
            strOut += QStringLiteral("\\t");
        else
            strOut += c;
    }
    return strOut + u'"';
}

// One Writer serves dialogs, menus and prompts alike, so m_seen drops repeats across the whole
// run. It keeps a reference to the stream, which must outlive it.
class Writer {
public:
    explicit Writer(QTextStream& out) : m_out(out) {}

    // A context and text pair is written once, with the note of its first appearance; later notes
    // for the same pair are lost, so the order of calls decides which one translators see.
    void Text(const QString& strContext, const QString& strText, QString strNote)
    {
        // The \x1f between the parts keeps pairs apart that would join to the same string, such as
        // "ab" + "c" and "a" + "bc". Trimming serves only the blank test: the text goes out with
        // its spaces, as they are part of the lookup key.
        if (strText.trimmed().isEmpty() || !m_seen.insert(strContext + u'\x1f' + strText).second)
            return;
        if (strText.contains(u'&'))
            strNote += QStringLiteral(". The letter after & is typed with Alt: no two texts shown together may "
                                      "share it");
        if (strText.contains(u'%'))
            strNote += QStringLiteral(". %1 and the like stand for what the program puts in");
        // lupdate attaches a "//:" comment to the message that follows it, so the note has to
        // stand directly before its macro.
        m_out << "    //: " << strNote << "\n    QT_TRANSLATE_NOOP(" << Quoted(strContext) << ", " << Quoted(strText)
              << "),\n";
        ++m_nCount;
    }
    int Count() const { return m_nCount; }

private:
    QTextStream& m_out;
    std::set<QString> m_seen;
    int m_nCount = 0;
};

void WriteTemplates(Writer& writer)
{
    for (const QString& strName : QDir(QStringLiteral(":/dialogs")).entryList({QStringLiteral("*.dlg")})) {
        // The file name carries the id: "120.dlg" gives 120.
        const int nId = strName.section(u'.', 0, 0).toInt();
        QFile file(QStringLiteral(":/dialogs/") + strName);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // The view points into bytes without copying, so bytes has to stay alive while the parser
        // reads it.
        const auto tpl = ParseDialogTemplate(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (!tpl)
            continue;
        const QString strContext = QString::fromStdString(TemplateTextContext(nId));
        const QString strDialog = QString::fromStdString(tpl->strCaption);
        const QString strWhere = strDialog.isEmpty() ? QStringLiteral("dialog %1").arg(nId)
                                                      : QStringLiteral("dialog \"%1\"").arg(strDialog);
        writer.Text(strContext, strDialog, QStringLiteral("Title of a dialog or an Options page"));
        for (const DlgItemTemplate& item : tpl->items) {
            writer.Text(strContext, QString::fromStdString(item.strText),
                        QStringLiteral("In the %1: a %2 (control %3)")
                            .arg(strWhere, QString::fromStdString(item.strKeyword).toLower())
                            .arg(item.nId));
            for (const std::string& strItem : item.items)
                writer.Text(strContext, QString::fromStdString(strItem),
                            QStringLiteral("In the %1: an entry of the list of control %2").arg(strWhere).arg(item.nId));
        }
    }
}

// Calls itself for each popup, with strPath as the trail of menu names above the entries. It is
// empty at the top level, which the notes call the menu bar.
void WriteMenu(Writer& writer, const QString& strContext, const std::vector<MenuEntry>& entries, const QString& strPath)
{
    for (const MenuEntry& entry : entries) {
        // Drops the shortcut after the tab: "&Open\tCtrl+O" is written as "&Open".
        const QString strLabel = entry.strText.section(u'\t', 0, 0);
        if (entry.kind == MenuEntry::Kind::separator)
            continue;
        const QString strWhere = strPath.isEmpty() ? QStringLiteral("the menu bar") : QStringLiteral("menu ") + strPath;
        writer.Text(strContext, strLabel,
                    QStringLiteral("%1 in %2").arg(entry.kind == MenuEntry::Kind::popup ? "A menu" : "An item", strWhere));
        if (entry.kind == MenuEntry::Kind::popup) {
            // Only the path in the notes loses the & and the closing dots; the text to translate
            // keeps both. A popup "&Recent..." under "File" gives its children the path "File >
            // Recent".
            QString strName = strLabel;
            strName.remove(u'&');
            if (strName.endsWith(QStringLiteral("...")))
                strName.chop(3);
            WriteMenu(writer, strContext, entry.children, strPath.isEmpty() ? strName : strPath + " > " + strName);
        }
    }
}

void WriteMenus(Writer& writer)
{
    for (const QString& strName : QDir(QStringLiteral(":/menus")).entryList({QStringLiteral("menu*.txt")})) {
        // Skips the four letters of "menu": "menu7.txt" gives 7.
        const int nId = strName.mid(4).section(u'.', 0, 0).toInt();
        if (const auto entries = LoadMenuTable(nId))
            WriteMenu(writer, QString::fromLatin1(MenuTextContext(nId)), *entries, QString());
    }
    const QMap<int, CommandPrompt> prompts = LoadPromptTable();
    // QMap runs in ascending key order, so the output is stable, and a prompt shared by several
    // commands keeps the note of the lowest id.
    for (auto it = prompts.begin(); it != prompts.end(); ++it) {
        writer.Text(QString::fromLatin1(kPromptContext), it->strStatus,
                    QStringLiteral("The status bar's line while the item of command %1 is pointed at").arg(it.key()));
        writer.Text(QString::fromLatin1(kPromptContext), it->strToolTip,
                    QStringLiteral("The tooltip of the toolbar button of command %1").arg(it.key()));
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // no translation is installed: the tables read as written
    if (argc != 2) {
        std::fputs("usage: orvane_res_texts OUTPUT.cpp\n", stderr);
        return 2;
    }
    // Both calls come before the Write functions, which list and read :/dialogs and :/menus.
    InitAppResources();
    InitFrameResources();
    QString strText;
    // The source is gathered in memory, and the output file is opened and truncated only once all
    // tables have been read.
    QTextStream out(&strText);
    out << "// Written by orvane_res_texts from the tables in res/; read by lupdate only.\n"
           "#include <QtGlobal>\n\nstatic const char* const kTableTexts[][2] = {\n";
    Writer writer(out);
    WriteTemplates(writer);
    WriteMenus(writer);
    out << "};\n";
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(strText.toUtf8()) < 0) {
        std::fprintf(stderr, "orvane_res_texts: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("orvane_res_texts: %d texts\n", writer.Count());
    return 0;
}
