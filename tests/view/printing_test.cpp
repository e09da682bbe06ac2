// SPDX-License-Identifier: GPL-3.0-or-later
// The printed listing: every record's line in document order, continued on
// further pages, read back from a PDF; printing without a printer.
#include "view/ListingLine.h"
#include "view/ListingPrinter.h"
#include "view/ListPrinting.h"
#include "view/OrvaneView.h"

#include "ViewTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include <chrono>

namespace {

class PrintingTest : public ViewTestBase {
protected:
    QString PdfPath() const { return m_dir.filePath(QStringLiteral("listing.pdf")); }
    std::unique_ptr<QPrinter> PdfPrinter() const
    {
        auto pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pPrinter->setOutputFormat(QPrinter::PdfFormat);
        pPrinter->setOutputFileName(PdfPath());
        pPrinter->setPageSize(QPageSize(QPageSize::A4));
        return pPrinter;
    }
    // The PDF's text, page by page (pdftotext ends each page with a form feed).
    std::vector<QStringList> PdfPages() const
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), PdfPath(), QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        std::vector<QStringList> pages;
        const QStringList chunks = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
        for (const QString& chunk : chunks) {
            QStringList lines;
            for (const QString& line : chunk.split(u'\n')) {
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed();
            }
            if (!lines.isEmpty())
                pages.push_back(lines);
        }
        return pages;
    }
};

} // namespace

TEST_F(PrintingTest, EveryRecordInDocumentOrderOverSeveralPages)
{
    // Document order differs from the order by moment once records are edited.
    std::vector<CAlarmInfo*> records;
    for (int i = 0; i < 200; ++i) {
        CAlarmInfo alarm = MakeRecord(i % 5 == 2 ? akTimer : akAlarm, CTime(2026, 4, 1, 9, 0, 0) + i * 3600,
                                      "Alarm number " + std::to_string(i), i % 7 == 0);
        alarm.m_baseTime = alarm.m_time + i;
        records.push_back(Add(alarm));
    }
    records[10]->m_time = CTime(1960, 1, 1, 0, 0, 0); // printed although never listed
    records[11]->m_strDescription = std::string(150, 'x') + std::string(150, 'y'); // printed whole
    COrvaneView view(m_pDoc.get(), Seams());
    const auto pPrinter = PdfPrinter();
    ASSERT_TRUE(PrintListing(*pPrinter, *m_pDoc));

    const std::vector<QStringList> pages = PdfPages();
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(int(pages.size()), ListingPageCount(*pPrinter, *m_pDoc));
    QStringList printed;
    for (const QStringList& page : pages)
        printed << page;
    // Every character of every record in document order; the long
    // description continues on further lines, the others take one line each.
    const DisplayFormats formats = m_pDoc->GetDisplayFormats();
    QString strExpected;
    for (const CAlarmInfo* pRecord : records)
        strExpected += QString::fromStdString(FormatListingLine(*pRecord, formats));
    EXPECT_EQ(printed.join(QString()).remove(u' ').toStdString(), strExpected.remove(u' ').toStdString());
    EXPECT_GT(printed.size(), 200);
    EXPECT_EQ(printed.last().toStdString(), FormatListingLine(*records.back(), formats));
    EXPECT_EQ(printed[0].toStdString(), "*Occurred* 09:00 04/01/2026 Alarm number 0");
    EXPECT_EQ(printed[2].toStdString(), "0 days, 0 hours, 0 minutes, 2 seconds Alarm number 2");
    for (std::size_t p = 0; p + 1 < pages.size(); ++p)
        EXPECT_EQ(pages[p].size(), pages[0].size()) << "page " << p << " is full";
}

TEST_F(PrintingTest, EveryLineOfADescriptionPrintsUnderTheFirstOverSeveralPages)
{
    Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 9, 0, 0), "Dentist appointment\r\nBring the card"));
    for (int i = 0; i < 120; ++i)
        Add(MakeRecord(akAlarm, CTime(2026, 4, 2, 9, 0, 0) + i * 60, "Item " + std::to_string(i) + "\nnote " +
                                                                          std::to_string(i) + "\rend " + std::to_string(i)));
    const auto pPrinter = PdfPrinter();
    ASSERT_TRUE(PrintListing(*pPrinter, *m_pDoc));

    const std::vector<QStringList> pages = PdfPages();
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(int(pages.size()), ListingPageCount(*pPrinter, *m_pDoc));
    QStringList printed;
    for (const QStringList& page : pages)
        printed << page;
    ASSERT_EQ(printed.size(), 2 + 3 * 120);
    EXPECT_EQ(printed[0].toStdString(), "09:00 04/01/2026 Dentist appointment");
    EXPECT_EQ(printed[1].toStdString(), "Bring the card");
    for (int i = 0; i < 120; ++i) {
        EXPECT_TRUE(printed[2 + 3 * i].endsWith(QStringLiteral(" Item %1").arg(i))) << i;
        EXPECT_EQ(printed[3 + 3 * i], QStringLiteral("note %1").arg(i));
        EXPECT_EQ(printed[4 + 3 * i], QStringLiteral("end %1").arg(i));
    }
    for (std::size_t p = 0; p + 1 < pages.size(); ++p)
        EXPECT_EQ(pages[p].size(), pages[0].size()) << "page " << p << " is full";

    // The following lines start where the first one does.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), PdfPath(), QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QStringList raw = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    auto indentOf = [&raw](const QString& strText) {
        for (const QString& line : raw) {
            if (line.trimmed().startsWith(strText))
                return line.indexOf(strText);
        }
        return qsizetype(-1);
    };
    EXPECT_GE(indentOf(QStringLiteral("Bring the card")), 0);
    EXPECT_EQ(indentOf(QStringLiteral("Bring the card")), indentOf(QStringLiteral("09:00")));
}

TEST_F(PrintingTest, APageRangePrintsOnlyThosePages)
{
    for (int i = 0; i < 200; ++i)
        Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 9, 0, 0) + i * 60, "Line " + std::to_string(i)));
    const auto pPrinter = PdfPrinter();
    pPrinter->setPrintRange(QPrinter::PageRange);
    pPrinter->setFromTo(2, 2);
    ASSERT_TRUE(PrintListing(*pPrinter, *m_pDoc));
    const std::vector<QStringList> pages = PdfPages();
    ASSERT_EQ(pages.size(), 1u);
    const int nPerPage = ListingLayoutFor(QFontMetrics(QFont(), pPrinter.get()), pPrinter->height()).nLinesPerPage;
    EXPECT_TRUE(pages[0].first().endsWith(QStringLiteral(" Line %1").arg(nPerPage))) << pages[0].first().toStdString();
    EXPECT_TRUE(pages[0].last().endsWith(QStringLiteral(" Line %1").arg(2 * nPerPage - 1)));
}

TEST_F(PrintingTest, OnDrawPlacesLinesByTheTextMetrics)
{
    Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 9, 0, 0), "first"));
    Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 10, 0, 0), "second"));
    COrvaneView view(m_pDoc.get(), Seams());
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter dc(&image);
    view.Printing().OnDraw(dc);
    const ListingLayout layout = ListingLayoutFor(dc.fontMetrics(), image.height());
    dc.end();
    // The first line's text starts at 4 character widths, 4 lines down; nothing above it.
    auto inkInRows = [&image](int nTop, int nBottom) {
        for (int y = nTop; y < nBottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    EXPECT_FALSE(inkInRows(0, 4 * layout.nLineHeight));
    EXPECT_TRUE(inkInRows(4 * layout.nLineHeight, 5 * layout.nLineHeight));
    EXPECT_TRUE(inkInRows(5 * layout.nLineHeight, 6 * layout.nLineHeight));
    EXPECT_FALSE(inkInRows(6 * layout.nLineHeight, image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < layout.nLeft - 1; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(PrintingTest, WithoutThePrinterItSaysSoAndPrintsNothing)
{
    Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 9, 0, 0), "x"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(PrintListingWithoutDialog(*m_pDoc, QStringLiteral("No Such Printer 7f3a")));
    ASSERT_EQ(m_messages.Texts(), std::vector<std::string>{
                                      "The printer \"No Such Printer 7f3a\" is not available. The alarm list was not printed."});
    EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Exclamation);
    EXPECT_EQ(m_messages.shown[0].caption, "Orvane");
    if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_FALSE(PrintListingWithoutDialog(*m_pDoc));
        ASSERT_EQ(m_messages.Texts().size(), 2u);
        EXPECT_EQ(m_messages.Texts()[1], kNoDefaultPrinter);
        COrvaneView view(m_pDoc.get(), Seams());
        view.Printing().OnFilePrintDirect(); // the printer of the print commands: none either
        ASSERT_EQ(m_messages.Texts().size(), 3u);
        EXPECT_EQ(m_messages.Texts()[2], kNoDefaultPrinter);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(PrintingTest, ThePrintDialogOffersEveryPageOfTheListing)
{
    for (int i = 0; i < 200; ++i)
        Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 9, 0, 0) + i * 60, "Line " + std::to_string(i)));
    COrvaneView view(m_pDoc.get(), Seams());
    const auto pPrinter = PdfPrinter();
    const int nPages = ListingPageCount(*pPrinter, *m_pDoc);
    ASSERT_GE(nPages, 3);
    int nMin = 0, nMax = 0;
    QTimer::singleShot(0, [&] {
        if (auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            nMin = pDialog->printer()->fromPage();
            nMax = pDialog->maxPage();
            pDialog->reject();
        }
    });
    EXPECT_FALSE(view.Printing().OnPreparePrinting(*pPrinter)); // cancelled
    EXPECT_EQ(nMin, 1);
    EXPECT_EQ(nMax, nPages);
}

TEST_F(PrintingTest, PrintPreviewShowsTheListingPages)
{
    for (int i = 0; i < 200; ++i)
        Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 9, 0, 0) + i * 60, "Line " + std::to_string(i)));
    COrvaneView view(m_pDoc.get(), Seams());
    int nPreviewPages = -1;
    QTimer::singleShot(0, [&] {
        if (QWidget* pDialog = QApplication::activeModalWidget()) {
            if (auto* pPreview = pDialog->findChild<QPrintPreviewWidget*>())
                nPreviewPages = pPreview->pageCount();
            pDialog->close();
        }
    });
    view.Printing().OnFilePrintPreview();
    EXPECT_EQ(nPreviewPages, ListingPageCount(view.Printing().GetPrinter(), *m_pDoc));
    EXPECT_GE(nPreviewPages, 3);
}

TEST_F(PrintingTest, PrintSetupOffersThePrinterChoiceAndPrintsNothing)
{
    Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 9, 0, 0), "Dentist"));
    COrvaneView view(m_pDoc.get(), Seams());
    view.Printing().GetPrinter().setOutputFileName(PdfPath());
    QStringList printers;
    QString strOK;
    QTimer::singleShot(0, [&] {
        auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->windowTitle(), QStringLiteral("Print Setup"));
        for (QComboBox* pCombo : pDialog->findChildren<QComboBox*>())
            for (int i = 0; i < pCombo->count(); ++i)
                printers << pCombo->itemText(i);
        if (auto* pButtons = pDialog->findChild<QDialogButtonBox*>())
            strOK = pButtons->button(QDialogButtonBox::Ok)->text();
        pDialog->accept();
    });
    view.Printing().OnFilePrintSetup();
    EXPECT_TRUE(printers.contains(QStringLiteral("Print to File (PDF)"))) << printers.join(u',').toStdString();
    EXPECT_EQ(strOK, QStringLiteral("OK"));
    EXPECT_FALSE(QFile::exists(PdfPath())); // nothing printed
}

TEST_F(PrintingTest, ThePrintedFileCarriesTheDocumentsTitle)
{
    Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 9, 0, 0), "Dentist"));
    m_pDoc->SetTitle("Orvane.ovd");
    const auto pPrinter = PdfPrinter();
    ASSERT_TRUE(PrintListing(*pPrinter, *m_pDoc));
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {PdfPath()});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Title:\\s+Orvane.ovd\\n"))));
}
