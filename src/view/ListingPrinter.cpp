#include "view/ListingPrinter.h"

#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "view/ListingLine.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

ListingLayout ListingLayoutFor(const QFontMetrics& metrics, int nPageHeight)
{
    ListingLayout layout;
    layout.nLeft = 4 * metrics.maxWidth();
    layout.nLineHeight = std::max(1, metrics.height());
    layout.nAscent = metrics.ascent();
    layout.nLinesPerPage = std::max(1, nPageHeight / layout.nLineHeight - 4);
    return layout;
}

int ListingPageCount(const ListingLayout& layout, std::size_t nLines)
{
    if (nLines == 0)
        return 1;
    const std::size_t nPerPage = std::size_t(layout.nLinesPerPage);
    return int((nLines + nPerPage - 1) / nPerPage);
}

std::vector<CString> ListingLines(const COrvaneDoc& doc)
{
    std::vector<CString> lines;
    lines.reserve(doc.GetAlarmList().size());
    for (const CAlarmInfo& alarm : doc.GetAlarmList())
        lines.push_back(FormatListingLine(alarm));
    return lines;
}

void DrawListing(QPainter& dc, const std::vector<CString>& lines, int nFromPage, int nToPage)
{
    QPaintDevice* pDevice = dc.device();
    auto* pPaged = dynamic_cast<QPagedPaintDevice*>(pDevice);
    const int nPageHeight = pDevice ? pDevice->height() : 0;
    const ListingLayout layout = ListingLayoutFor(QFontMetrics(dc.font(), pDevice), nPageHeight);
    const int nPages = ListingPageCount(layout, lines.size());
    const int nFirst = nFromPage > 0 ? nFromPage : 1;
    const int nLast = nToPage > 0 ? std::min(nToPage, nPages) : nPages;
    bool bStartedPage = false;
    for (int nPage = nFirst; nPage <= nLast; ++nPage) {
        if (bStartedPage && pPaged)
            pPaged->newPage();
        bStartedPage = true;
        const std::size_t nBegin = std::size_t(nPage - 1) * std::size_t(layout.nLinesPerPage);
        const std::size_t nEnd = std::min(lines.size(), nBegin + std::size_t(layout.nLinesPerPage));
        for (std::size_t i = nBegin; i < nEnd; ++i) {
            const int nTop = (4 + int(i - nBegin)) * layout.nLineHeight;
            dc.drawText(layout.nLeft, nTop + layout.nAscent, QString::fromStdString(lines[i]));
        }
        if (!pPaged)
            break; // a device without pages shows the first one
    }
}

int ListingPageCount(QPrinter& printer, const COrvaneDoc& doc)
{
    const QFontMetrics metrics(QFont(), &printer);
    return ListingPageCount(ListingLayoutFor(metrics, printer.height()), doc.GetAlarmList().size());
}

bool PrintListing(QPrinter& printer, const COrvaneDoc& doc)
{
    const std::vector<CString> lines = ListingLines(doc);
    QPainter dc;
    if (!dc.begin(&printer))
        return false;
    const bool bRange = printer.printRange() == QPrinter::PageRange;
    DrawListing(dc, lines, bRange ? printer.fromPage() : 0, bRange ? printer.toPage() : 0);
    return dc.end();
}

bool PrintListingWithoutDialog(const COrvaneDoc& doc, QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.isValid()) {
        AfxMessageBox(kNoDefaultPrinter);
        return false;
    }
    if (!PrintListing(printer, doc)) {
        AfxMessageBox(QString::fromUtf8(kPrintFailed).arg(printer.printerName()).toStdString());
        return false;
    }
    return true;
}

bool PrintListingWithoutDialog(const COrvaneDoc& doc, const QString& strPrinterName)
{
    const QPrinterInfo info = strPrinterName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                       : QPrinterInfo::printerInfo(strPrinterName);
    if (info.isNull()) {
        AfxMessageBox(strPrinterName.isEmpty() ? std::string(kNoDefaultPrinter)
                                               : QString::fromUtf8(kPrinterNotFound).arg(strPrinterName).toStdString());
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    return PrintListingWithoutDialog(doc, printer);
}
