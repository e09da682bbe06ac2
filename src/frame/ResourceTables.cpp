#include "frame/ResourceTables.h"

#include <QFile>
#include <QRegularExpression>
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

// Parses entries up to the matching "end" (or the end of the table).
bool ParseMenuEntries(const QStringList& lines, qsizetype& i, std::vector<MenuEntry>& entries)
{
    static const QRegularExpression reEntry(QString::fromLatin1(R"re(^(popup|item)\s+"([^"]*)"\s*(\d*)$)re"));
    while (i < lines.size()) {
        const QString& strLine = lines[i++];
        if (strLine == u"end")
            return true;
        if (strLine == u"separator") {
            entries.push_back({MenuEntry::Kind::separator, {}, 0, {}});
            continue;
        }
        const auto match = reEntry.match(strLine);
        if (!match.hasMatch())
            return false;
        MenuEntry entry;
        entry.strText = match.captured(2).replace(QStringLiteral("\\t"), QStringLiteral("\t"));
        if (match.captured(1) == u"popup") {
            entry.kind = MenuEntry::Kind::popup;
            if (!ParseMenuEntries(lines, i, entry.children))
                return false;
        } else {
            entry.nCommand = match.captured(3).toInt();
            if (entry.nCommand == 0)
                return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

} // namespace

std::optional<std::vector<MenuEntry>> LoadMenuTable(int nId)
{
    const auto lines = ReadTableLines(QStringLiteral(":/menus/menu%1.txt").arg(nId));
    if (!lines)
        return std::nullopt;
    std::vector<MenuEntry> entries;
    qsizetype i = 0;
    if (!ParseMenuEntries(*lines, i, entries))
        return std::nullopt;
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
            table.insert(parts[0].toInt(), {parts[1], parts[2]});
    }
    return table;
}

QString ToolbarPicturePath(const QString& strPicture)
{
    return QStringLiteral(":/icons/toolbar/%1.svg").arg(strPicture);
}
