// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ListingPrinter.h"

#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "view/ListingLine.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTextLayout>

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

int ListingPageCount(const ListingLayout& layout, qsizetype nLines)
{
    if (nLines <= 0)
        return 1;
    return int((nLines + layout.nLinesPerPage - 1) / layout.nLinesPerPage);
}

std::vector<CString> ListingLines(const COrvaneDoc& doc)
{
    const DisplayFormats formats = doc.GetDisplayFormats();
    std::vector<CString> lines;
    lines.reserve(doc.GetAlarmList().size());
    for (const CAlarmInfo& alarm : doc.GetAlarmList())
        lines.push_back(FormatListingLine(alarm, formats));
    return lines;
}

namespace {

// One line of text, broken where it would not fit nWidth.
void FitListingLine(const QString& text, const QFont& font, const QFontMetrics& metrics, QPaintDevice* pDevice,
                    int nWidth, QStringList& fitted)
{
    if (nWidth <= 0 || metrics.horizontalAdvance(text) <= nWidth) {
        fitted << text;
        return;
    }
    QTextLayout layout(text, font, pDevice);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(nWidth);
        fitted << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
}

} // namespace

QStringList FitListingLines(const std::vector<CString>& lines, const QFont& font, QPaintDevice* pDevice, int nWidth)
{
    QStringList fitted;
    fitted.reserve(qsizetype(lines.size()));
    const QFontMetrics metrics(font, pDevice);
    // A description of several lines prints each of them under the first.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const CString& strLine : lines) {
        for (const QString& text : QString::fromStdString(strLine).split(lineBreak))
            FitListingLine(text, font, metrics, pDevice, nWidth, fitted);
    }
    return fitted;
}

namespace {

struct PagedListing {
    ListingLayout layout;
    QStringList lines;
    int nPages = 1;
};

PagedListing PaginateListing(const std::vector<CString>& lines, const QFont& font, QPaintDevice* pDevice)
{
    PagedListing paged;
    paged.layout = ListingLayoutFor(QFontMetrics(font, pDevice), pDevice ? pDevice->height() : 0);
    const int nWidth = pDevice ? pDevice->width() - paged.layout.nLeft : 0;
    paged.lines = FitListingLines(lines, font, pDevice, nWidth);
    paged.nPages = ListingPageCount(paged.layout, paged.lines.size());
    return paged;
}

} // namespace

void DrawListing(QPainter& dc, const std::vector<CString>& lines, int nFromPage, int nToPage)
{
    auto* pPaged = dynamic_cast<QPagedPaintDevice*>(dc.device());
    const PagedListing paged = PaginateListing(lines, dc.font(), dc.device());
    const ListingLayout& layout = paged.layout;
    const int nFirst = nFromPage > 0 ? nFromPage : 1;
    const int nLast = nToPage > 0 ? std::min(nToPage, paged.nPages) : paged.nPages;
    for (int nPage = nFirst; nPage <= nLast; ++nPage) {
        if (nPage > nFirst) {
            if (pPaged == nullptr)
                break; // a device without pages shows the first one
            pPaged->newPage();
        }
        const qsizetype nBegin = qsizetype(nPage - 1) * layout.nLinesPerPage;
        const qsizetype nEnd = std::min(paged.lines.size(), nBegin + layout.nLinesPerPage);
        for (qsizetype i = nBegin; i < nEnd; ++i) {
            const int nTop = (4 + int(i - nBegin)) * layout.nLineHeight;
            dc.drawText(layout.nLeft, nTop + layout.nAscent, paged.lines[i]);
        }
    }
}

int ListingPageCount(QPrinter& printer, const COrvaneDoc& doc)
{
    return PaginateListing(ListingLines(doc), QFont(), &printer).nPages;
}

bool PrintListing(QPrinter& printer, const COrvaneDoc& doc)
{
    const std::vector<CString> lines = ListingLines(doc);
    printer.setDocName(QString::fromStdString(doc.GetTitle())); // the job's and the PDF's title
    QPainter dc;
    if (!dc.begin(&printer))
        return false;
    const bool bRange = printer.printRange() == QPrinter::PageRange;
    DrawListing(dc, lines, bRange ? printer.fromPage() : 0, bRange ? printer.toPage() : 0);
    return dc.end();
}

bool PrintListingWithoutDialog(const COrvaneDoc& doc, QPrinter& printer)
{
    // Without any printer installed, Qt falls back to PDF output with no file.
    const bool bNoPrinter = printer.outputFormat() == QPrinter::PdfFormat
                                ? printer.outputFileName().isEmpty()
                                : printer.printerName().isEmpty() || !printer.isValid();
    if (bNoPrinter) {
        AfxMessageBox(TrText(kListingPrinterContext, kNoDefaultPrinter));
        return false;
    }
    if (!PrintListing(printer, doc)) {
        AfxMessageBox(FormatText(TrText(kListingPrinterContext, kPrintFailed), {printer.printerName().toStdString()}));
        return false;
    }
    return true;
}

bool PrintListingWithoutDialog(const COrvaneDoc& doc, const QString& strPrinterName)
{
    const QPrinterInfo info = strPrinterName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                       : QPrinterInfo::printerInfo(strPrinterName);
    if (info.isNull()) {
        AfxMessageBox(strPrinterName.isEmpty() ? TrText(kListingPrinterContext, kNoDefaultPrinter)
                                               : FormatText(TrText(kListingPrinterContext, kPrinterNotFound),
                                                            {strPrinterName.toStdString()}));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    return PrintListingWithoutDialog(doc, printer);
}
