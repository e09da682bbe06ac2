// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed listing of every alarm: one line per record in document order,
// placed by the device's text metrics. Nothing is lost off the paper: the
// lines continue on further pages, and a line wider than the page continues
// on the next line.

#include "model/AlarmInfo.h"
#include "platform/Translate.h"

#include <QString>
#include <QStringList>

#include <vector>

class COrvaneDoc;
class QFont;
class QFontMetrics;
class QPaintDevice;
class QPainter;
class QPrinter;

// Where the lines go on a page: line j of a page at x = 4 x the widest
// character and y = (4 + j) x the character height (top of the text).
struct ListingLayout {
    int nLeft = 0;
    int nLineHeight = 1;
    int nAscent = 0;
    int nLinesPerPage = 1; // at least one, however small the page
};
ListingLayout ListingLayoutFor(const QFontMetrics& metrics, int nPageHeight);
int ListingPageCount(const ListingLayout& layout, qsizetype nLines);

// The lines of the document's records (FormatListingLine) in its display
// formats, in document order.
std::vector<CString> ListingLines(const COrvaneDoc& doc);
// The lines as drawn in a font on a device whose pages are nWidth wide from
// the layout's left edge: each line, broken at its own line breaks (a
// description of several lines) and after a blank where possible (anywhere
// else when a word alone is too wide) wherever it would not fit.
QStringList FitListingLines(const std::vector<CString>& lines, const QFont& font, QPaintDevice* pDevice,
                            int nWidth);

// Draws the lines on an active painter; a new page of the painter's device
// starts whenever a page is full. Pages nFromPage..nToPage (from 1; 0 for
// either end means no limit) are drawn, the others skipped.
void DrawListing(QPainter& dc, const std::vector<CString>& lines, int nFromPage = 0, int nToPage = 0);
// The page count of the document's listing on a printer.
int ListingPageCount(QPrinter& printer, const COrvaneDoc& doc);
// Prints the document's listing on the printer as it is set up, honouring
// its page range; false when printing cannot start.
bool PrintListing(QPrinter& printer, const COrvaneDoc& doc);

// Printing from the command line (/p and /pt) and the print command that
// takes no dialog: the named printer, or the default one when the name is
// empty. Without that printer it shows why and prints nothing. True when
// the listing went to the printer.
bool PrintListingWithoutDialog(const COrvaneDoc& doc, const QString& strPrinterName = {});
bool PrintListingWithoutDialog(const COrvaneDoc& doc, QPrinter& printer);

// Messages of printing without a dialog, in context kListingPrinterContext;
// %1 is the printer's name.
inline constexpr const char* kListingPrinterContext = "ListingPrinter";
inline constexpr const char* kNoDefaultPrinter =
    ORVANE_TR_NOOP("ListingPrinter", "There is no default printer. The alarm list was not printed.");
inline constexpr const char* kPrinterNotFound =
    ORVANE_TR_NOOP("ListingPrinter", "The printer \"%1\" is not available. The alarm list was not printed.");
inline constexpr const char* kPrintFailed =
    ORVANE_TR_NOOP("ListingPrinter", "The alarm list could not be printed on \"%1\".");
