// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ResourceTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void RegisterFrameQrc()
{
    Q_INIT_RESOURCE(frame);
}

void InitFrameResources()
{
    static const bool s_bDone = (RegisterFrameQrc(), true);
    (void)s_bDone;
}

namespace {

// The lines of a table, without blank lines and # comments; nullopt when missing.
std::optional<QStringList> ReadTableLines(const QString& strPath)
{
    InitFrameResources();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString strLine = in.readLine().trimmed();
        if (!strLine.isEmpty() && !strLine.startsWith(u'#'))
            lines << strLine;
    }
    return lines;
}

// One "popup|item "text" [number]" line: its keyword, text and number text;
// false for any other line.
bool SplitMenuLine(const QString& strLine, QStringView& keyword, QString& strText, QStringView& number)
{
    const qsizetype nSpace = strLine.indexOf(u' ');
    const qsizetype nOpen = strLine.indexOf(u'"');
    if (nSpace <= 0 || nOpen < nSpace || !strLine.mid(nSpace, nOpen - nSpace).trimmed().isEmpty())
        return false;
    keyword = QStringView(strLine).left(nSpace);
    if (keyword != u"popup" && keyword != u"item")
        return false;
    const qsizetype nClose = strLine.indexOf(u'"', nOpen + 1);
    if (nClose < 0)
        return false;
    strText = strLine.mid(nOpen + 1, nClose - nOpen - 1);
    number = QStringView(strLine).mid(nClose + 1).trimmed();
    for (QChar c : number) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Parses entries up to the matching "end" (or the end of the table).
bool ParseMenuEntries(const QStringList& lines, qsizetype& i, std::vector<MenuEntry>& entries)
{
    while (i < lines.size()) {
        const QString& strLine = lines[i++];
        if (strLine == u"end")
            return true;
        if (strLine == u"separator") {
            entries.push_back({MenuEntry::Kind::separator, {}, 0, {}});
            continue;
        }
        QStringView keyword, number;
        QString strText;
        if (!SplitMenuLine(strLine, keyword, strText, number))
            return false;
        MenuEntry entry;
        entry.strText = strText.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
        if (keyword == u"popup") {
            entry.kind = MenuEntry::Kind::popup;
            if (!ParseMenuEntries(lines, i, entry.children))
                return false;
        } else {
            entry.nCommand = number.toInt();
            if (entry.nCommand == 0)
                return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

// A menu text in the user's language; the shortcut after a tab stays as it is.
void TranslateMenuEntries(const QByteArray& context, std::vector<MenuEntry>& entries)
{
    for (MenuEntry& entry : entries) {
        if (!entry.strText.isEmpty()) {
            const qsizetype nTab = entry.strText.indexOf(u'\t');
            const QString strLabel = nTab < 0 ? entry.strText : entry.strText.left(nTab);
            const QString strShortcut = nTab < 0 ? QString() : entry.strText.mid(nTab);
            entry.strText =
                QCoreApplication::translate(context.constData(), strLabel.toUtf8().constData()) + strShortcut;
        }
        TranslateMenuEntries(context, entry.children);
    }
}

} // namespace

QByteArray MenuTextContext(int nId) { return "Menu " + QByteArray::number(nId); }

std::optional<std::vector<MenuEntry>> LoadMenuTable(int nId)
{
    const auto lines = ReadTableLines(QStringLiteral(":/menus/menu%1.txt").arg(nId));
    if (!lines)
        return std::nullopt;
    std::vector<MenuEntry> entries;
    qsizetype i = 0;
    if (!ParseMenuEntries(*lines, i, entries))
        return std::nullopt;
    TranslateMenuEntries(MenuTextContext(nId), entries);
    return entries;
}

std::vector<Accelerator> LoadAcceleratorTable(int nId)
{
    std::vector<Accelerator> table;
    for (const QString& strLine : ReadTableLines(QStringLiteral(":/menus/accel%1.txt").arg(nId)).value_or(QStringList{})) {
        const QStringList parts = strLine.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2)
            table.push_back({QKeySequence::fromString(parts[0], QKeySequence::PortableText), parts[1].toInt()});
    }
    return table;
}

std::vector<ToolbarButton> LoadToolbarTable(int nId)
{
    std::vector<ToolbarButton> table;
    for (const QString& strLine : ReadTableLines(QStringLiteral(":/menus/toolbar%1.txt").arg(nId)).value_or(QStringList{})) {
        if (strLine == u"|") {
            table.push_back({});
            continue;
        }
        const QStringList parts = strLine.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2)
            table.push_back({parts[0].toInt(), parts[1]});
    }
    return table;
}

QMap<int, CommandPrompt> LoadPromptTable()
{
    QMap<int, CommandPrompt> table;
    for (const QString& strLine : ReadTableLines(QStringLiteral(":/menus/prompts.txt")).value_or(QStringList{})) {
        const QStringList parts = strLine.split(u'|');
        if (parts.size() == 3)
            table.insert(parts[0].toInt(), {QCoreApplication::translate(kPromptContext, parts[1].toUtf8().constData()),
                                            QCoreApplication::translate(kPromptContext, parts[2].toUtf8().constData())});
    }
    return table;
}

QString ToolbarPicturePath(const QString& strPicture)
{
    return QStringLiteral(":/icons/toolbar/%1.svg").arg(strPicture);
}
