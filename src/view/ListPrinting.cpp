// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ListPrinting.h"

#include "frame/CommandIds.h"
#include "model/OrvaneDoc.h"
#include "view/ListingPrinter.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

CListPrinting::CListPrinting(const COrvaneDoc& doc, QWidget* pParent)
    : QObject(pParent), m_doc(doc), m_pParent(pParent)
{
}

CListPrinting::~CListPrinting() = default;

void CListPrinting::AttachCommands(const std::function<QAction*(int nCommandId)>& lookup)
{
    const std::pair<int, void (CListPrinting::*)()> commands[] = {
        {ID_FILE_PRINT, &CListPrinting::OnFilePrint},
        {ID_FILE_PRINT_DIRECT, &CListPrinting::OnFilePrintDirect},
        {ID_FILE_PRINT_PREVIEW, &CListPrinting::OnFilePrintPreview},
        {ID_FILE_PRINT_SETUP, &CListPrinting::OnFilePrintSetup},
    };
    for (const auto& [nId, pHandler] : commands) {
        if (QAction* pAction = lookup ? lookup(nId) : nullptr) {
            pAction->setEnabled(true);
            connect(pAction, &QAction::triggered, this, [this, pHandler] { (this->*pHandler)(); });
        }
    }
}

void CListPrinting::OnDraw(QPainter& dc)
{
    DrawListing(dc, ListingLines(m_doc));
}

bool CListPrinting::OnPreparePrinting(QPrinter& printer)
{
    const int nPages = ListingPageCount(printer, m_doc);
    QPrintDialog dialog(&printer, m_pParent);
    dialog.setMinMax(1, nPages);
    dialog.setFromTo(1, nPages);
    return dialog.exec() == QDialog::Accepted;
}

QPrinter& CListPrinting::GetPrinter()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

void CListPrinting::OnFilePrint()
{
    QPrinter& printer = GetPrinter();
    if (OnPreparePrinting(printer))
        PrintListing(printer, m_doc);
}

void CListPrinting::OnFilePrintDirect()
{
    PrintListingWithoutDialog(m_doc, GetPrinter());
}

void CListPrinting::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(&GetPrinter(), m_pParent);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* pPrinter) { PrintListing(*pPrinter, m_doc); });
    dialog.exec();
}

void CListPrinting::OnFilePrintSetup()
{
    // The printer choice with its page settings (Properties); confirming it
    // only keeps the choice for the next print.
    QPrintDialog dialog(&GetPrinter(), m_pParent);
    //: The title of the print dialog that only chooses the printer
    dialog.setWindowTitle(tr("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (auto* pButtons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* pOK = pButtons->button(QDialogButtonBox::Ok))
            //: The button that keeps the printer chosen in Print Setup
            pOK->setText(tr("OK"));
    }
    dialog.exec();
}
