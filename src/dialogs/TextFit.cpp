// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>

namespace {
// The width a text of one line takes as the control paints it: its
// mnemonic marker gone and the letter after it underlined (an underlined
// letter is laid out apart, which may take a pixel more), whole pixels up.
int ShownWidth(const QFont& font, const QString& strText, bool bMnemonic)
{
    QString strShown = strText;
    int nUnderlined = -1;
    if (bMnemonic) {
        strShown.clear();
        for (qsizetype i = 0; i < strText.size(); ++i) {
            if (strText[i] == QLatin1Char('&') && i + 1 < strText.size()) {
                ++i;
                if (nUnderlined < 0 && strText[i] != QLatin1Char('&'))
                    nUnderlined = int(strShown.size());
            }
            strShown += strText[i];
        }
    }
    QTextLayout layout(strShown, font);
    if (nUnderlined >= 0) {
        QTextLayout::FormatRange range;
        range.start = nUnderlined;
        range.length = 1;
        range.format.setFontUnderline(true);
        layout.setFormats({range});
    }
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1 << 20);
    layout.endLayout();
    return int(std::ceil(std::max(line.naturalTextWidth(), QFontMetricsF(font).horizontalAdvance(strShown))));
}

TextShortfall LabelShortfall(const QLabel* pLabel)
{
    if (pLabel->text().isEmpty() || !pLabel->pixmap().isNull())
        return {};
    // A text of several lines wraps in its box.
    if (pLabel->wordWrap() && pLabel->height() >= 2 * QFontMetricsF(pLabel->font()).height())
        return {0, pLabel->heightForWidth(pLabel->width()) - pLabel->height()};
    // Only a label with a buddy shows a mnemonic; any other shows its text as it is.
    const QMargins m = pLabel->contentsMargins();
    const int nNeeded = ShownWidth(pLabel->font(), pLabel->text(), pLabel->buddy() != nullptr) + m.left() + m.right() +
                        2 * pLabel->margin();
    return {nNeeded - pLabel->width(), 0};
}

// The text within the part of the button the style writes it in.
TextShortfall PushButtonShortfall(const QPushButton* pButton)
{
    QStyleOptionButton opt;
    opt.initFrom(pButton);
    const QRect rectText = pButton->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, pButton);
    return {ShownWidth(pButton->font(), pButton->text(), true) - rectText.width(), 0};
}

// The title with the style's frame round it, as the group box itself asks.
TextShortfall GroupBoxShortfall(const QGroupBox* pGroup)
{
    if (pGroup->title().isEmpty())
        return {};
    return {pGroup->minimumSizeHint().width() - pGroup->width(), 0};
}
} // namespace

QString WithoutMnemonicMarkers(const QString& str)
{
    QString result;
    for (qsizetype i = 0; i < str.size(); ++i) {
        if (str[i] == QLatin1Char('&') && i + 1 < str.size())
            ++i;
        result += str[i];
    }
    return result;
}

TextShortfall TextShortfallOf(const QWidget* pControl)
{
    TextShortfall shortfall;
    if (const auto* pLabel = qobject_cast<const QLabel*>(pControl))
        shortfall = LabelShortfall(pLabel);
    else if (qobject_cast<const QCheckBox*>(pControl) || qobject_cast<const QRadioButton*>(pControl))
        shortfall = {pControl->sizeHint().width() - pControl->width(), 0};
    else if (const auto* pButton = qobject_cast<const QPushButton*>(pControl))
        shortfall = PushButtonShortfall(pButton);
    else if (const auto* pGroup = qobject_cast<const QGroupBox*>(pControl))
        shortfall = GroupBoxShortfall(pGroup);
    return {std::max(0, shortfall.cx), std::max(0, shortfall.cy)};
}
