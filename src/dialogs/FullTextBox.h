// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A multi-line edit that does not scroll: it wraps its text at its width
// and refuses any edit that would take the text below its last visible
// line, as a dialog's edit box without automatic vertical scrolling does.
// A text set while the box is hidden (the dialog filling it) is kept whole.

#include <QObject>
#include <QString>

class QPlainTextEdit;

class CFullTextBox : public QObject {
    Q_OBJECT
public:
    // Watches pEdit, and is owned by it.
    explicit CFullTextBox(QPlainTextEdit* pEdit);

    // True when the whole text lies within the visible lines.
    bool TextFits() const;

private:
    void OnTextChanged();
    void Remember();

    QPlainTextEdit* m_pEdit;
    QString m_strAccepted;
    int m_nAnchor = 0;
    int m_nPosition = 0;
};
