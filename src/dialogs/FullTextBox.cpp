// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

CFullTextBox::CFullTextBox(QPlainTextEdit* pEdit) : QObject(pEdit), m_pEdit(pEdit)
{
    pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Remember();
    connect(pEdit, &QPlainTextEdit::textChanged, this, &CFullTextBox::OnTextChanged);
    connect(pEdit, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (m_pEdit->toPlainText() == m_strAccepted)
            Remember();
    });
}

bool CFullTextBox::TextFits() const
{
    const QTextDocument* pDoc = m_pEdit->document();
    const QAbstractTextDocumentLayout* pLayout = pDoc->documentLayout();
    // Block rectangles lay their block out as needed; the first block
    // starts one document margin down, the last one's rectangle includes
    // the bottom margin.
    qreal dHeight = pDoc->documentMargin();
    for (QTextBlock block = pDoc->begin(); block.isValid(); block = block.next())
        dHeight += pLayout->blockBoundingRect(block).height();
    return dHeight <= m_pEdit->viewport()->height();
}

void CFullTextBox::Remember()
{
    m_strAccepted = m_pEdit->toPlainText();
    const QTextCursor cursor = m_pEdit->textCursor();
    m_nAnchor = cursor.anchor();
    m_nPosition = cursor.position();
}

void CFullTextBox::OnTextChanged()
{
    if (!m_pEdit->isVisible() || TextFits()) {
        Remember();
        return;
    }
    // The edit is undone: the text and the caret as they were before it.
    {
        const QSignalBlocker blocker(m_pEdit);
        m_pEdit->setPlainText(m_strAccepted);
        QTextCursor cursor = m_pEdit->textCursor();
        cursor.setPosition(m_nAnchor);
        cursor.setPosition(m_nPosition, QTextCursor::KeepAnchor);
        m_pEdit->setTextCursor(cursor);
        m_pEdit->verticalScrollBar()->setValue(0);
    }
    QApplication::beep();
}
