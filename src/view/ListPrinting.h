// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list's print commands: Print (57607, with the print dialog), the print
// without a dialog (57608), Print Preview (57609) and Print Setup (57606),
// all on one printer kept for the run.

#include <QObject>

#include <functional>
#include <memory>

class COrvaneDoc;
class QAction;
class QPainter;
class QPrinter;
class QWidget;

// Prints the listing without the print dialog (no menu item of its own).
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;

class CListPrinting : public QObject {
    Q_OBJECT
public:
    // pParent: the window the dialogs belong to.
    CListPrinting(const COrvaneDoc& doc, QWidget* pParent);
    ~CListPrinting() override;

    // Connects the print commands to the actions a lookup gives and enables them.
    void AttachCommands(const std::function<QAction*(int nCommandId)>& lookup);

    // OnDraw writes the listing of every record on the painter's device,
    // page after page; OnPreparePrinting runs the print dialog with the page
    // count of the listing and is false when it is cancelled.
    void OnDraw(QPainter& dc);
    bool OnPreparePrinting(QPrinter& printer);
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    // The printer the print commands use (created on first use).
    QPrinter& GetPrinter();

private:
    const COrvaneDoc& m_doc;
    QWidget* m_pParent;
    std::unique_ptr<QPrinter> m_pPrinter;
};
