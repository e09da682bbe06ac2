// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a user would see wrong in a dialog as it shows: a text that needs
// more room than its control has, a control leaving its dialog (page) or
// its group box, two controls over one another, and the mnemonics shown.
// Measured apart from the builder's own fitting, in each control's font and
// style.

#include "controls/SpinButtonCtrl.h"
#include "dialogs/DialogTemplate.h"
#include "support/Mnemonics.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

#include <cstdlib>
#include <string>
#include <vector>

inline QString WithoutAmpersands(QString str)
{
    return str.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The size of what a widget paints: the box round the pixels unlike its
// background.
inline QSize InkSize(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const int nBackground = qGray(widget.palette().color(widget.backgroundRole()).rgb());
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - nBackground) > 64)
                box |= QRect(x, y, 1, 1);
    return box.size();
}

// Whether a label of one line paints its whole text: the same as it would
// with room to spare, neither wrapped nor cut. Painting lays out a
// mnemonic's underlined letter apart from the rest, and so may need a
// pixel more than the label's own measure.
inline bool PaintsWholeLine(const QLabel* pLabel)
{
    QWidget parent;
    QLabel copy(pLabel->text(), &parent);
    QWidget buddy(&parent);
    copy.setFont(pLabel->font());
    copy.setTextFormat(pLabel->textFormat());
    copy.setWordWrap(pLabel->wordWrap());
    copy.setAlignment(pLabel->alignment());
    copy.setMargin(pLabel->margin());
    copy.setIndent(pLabel->indent());
    copy.setContentsMargins(pLabel->contentsMargins());
    if (pLabel->buddy())
        copy.setBuddy(&buddy);
    copy.resize(pLabel->size());
    const QSize ink = InkSize(copy);
    copy.resize(pLabel->width() + 1000, pLabel->height());
    return InkSize(copy) == ink;
}

// Why the control's text does not fit it; empty when it does.
inline std::string TextMisfit(const QWidget* pControl)
{
    const QSize size = pControl->size();
    QSize need;
    if (const auto* pLabel = qobject_cast<const QLabel*>(pControl)) {
        if (pLabel->text().isEmpty() || !pLabel->pixmap().isNull())
            return {};
        need = pLabel->wordWrap() ? QSize(0, pLabel->heightForWidth(size.width())) : pLabel->sizeHint();
        const bool bOneLine = !pLabel->wordWrap() || size.height() < 2 * pLabel->fontMetrics().height();
        if (bOneLine && need.width() <= size.width() && need.height() <= size.height() && !PaintsWholeLine(pLabel))
            return "paints its text wrapped or cut";
    } else if (qobject_cast<const QCheckBox*>(pControl) || qobject_cast<const QRadioButton*>(pControl)) {
        // The whole text, beside an indicator drawn whole.
        const QStyle::PixelMetric indicator =
            qobject_cast<const QCheckBox*>(pControl) ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight;
        need = QSize(pControl->sizeHint().width(),
                     std::max(pControl->fontMetrics().height(), pControl->style()->pixelMetric(indicator)));
    } else if (const auto* pButton = qobject_cast<const QPushButton*>(pControl)) {
        // The text within the part of the button the style writes it in.
        QStyleOptionButton opt;
        opt.initFrom(pButton);
        const QRect rectText = pButton->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, pButton);
        need = QSize(pButton->fontMetrics().horizontalAdvance(WithoutAmpersands(pButton->text())),
                     pButton->fontMetrics().height()) + size - rectText.size();
    } else if (const auto* pGroup = qobject_cast<const QGroupBox*>(pControl)) {
        need = QSize(pGroup->fontMetrics().horizontalAdvance(WithoutAmpersands(pGroup->title())) + 16, 0);
    } else {
        return {};
    }
    if (need.width() <= size.width() && need.height() <= size.height())
        return {};
    return QStringLiteral("needs %1 x %2, has %3 x %4")
        .arg(need.width()).arg(need.height()).arg(size.width()).arg(size.height()).toStdString();
}

inline std::string Describe(const QWidget* pControl, const DlgItemTemplate* pItem)
{
    if (pItem)
        return "control " + std::to_string(pItem->nId) + " \"" + pItem->strText + "\"";
    return "control " + pControl->objectName().toStdString() + " (" + pControl->metaObject()->className() + ")";
}

// The group box of the template that holds control n: the smallest whose
// rectangle holds its top edge (a combo box's is its open list's height).
inline int TemplateGroupOf(const CDialogTemplate& tpl, std::size_t n)
{
    const DlgItemTemplate& item = tpl.items[n];
    int nGroup = -1;
    for (std::size_t g = 0; g < tpl.items.size(); ++g) {
        const DlgItemTemplate& group = tpl.items[g];
        const QRect rect(group.x, group.y, group.cx, group.cy);
        if (g == n || group.kind != DlgControlKind::GroupBox || !rect.contains(QPoint(item.x, item.y)) ||
            !rect.contains(QPoint(item.x + item.cx - 1, item.y)))
            continue;
        if (nGroup < 0 || group.cx * group.cy < tpl.items[std::size_t(nGroup)].cx * tpl.items[std::size_t(nGroup)].cy)
            nGroup = int(g);
    }
    return nGroup;
}

// A control drawn on another: an up-down or a button inside its field.
inline bool DrawnOn(const QWidget* pInner, const QWidget* pOuter)
{
    return qobject_cast<const QLineEdit*>(pOuter) &&
           (qobject_cast<const CSpinButtonCtrl*>(pInner) || qobject_cast<const QAbstractButton*>(pInner));
}

// The faults of pForm, a dialog or property page built from tpl, as it
// shows: controls are the template's in its order; controls added to the
// form at run time are checked for overlaps too.
inline std::vector<std::string> LayoutFaults(const QWidget* pForm, const std::vector<QWidget*>& controls,
                                             const CDialogTemplate& tpl)
{
    std::vector<std::string> faults;
    if (controls.size() != tpl.items.size())
        return {"the form has " + std::to_string(controls.size()) + " controls, its template " +
                std::to_string(tpl.items.size())};
    auto itemOf = [&](const QWidget* p) -> const DlgItemTemplate* {
        for (std::size_t n = 0; n < controls.size(); ++n)
            if (controls[n] == p)
                return &tpl.items[n];
        return nullptr;
    };
    for (std::size_t n = 0; n < controls.size(); ++n) {
        const QWidget* pControl = controls[n];
        if (!pControl->isVisibleTo(pForm))
            continue;
        const std::string strName = Describe(pControl, &tpl.items[n]);
        if (const std::string strMisfit = TextMisfit(pControl); !strMisfit.empty())
            faults.push_back(strName + " cuts its text: " + strMisfit);
        if (!pForm->rect().contains(pControl->geometry()))
            faults.push_back(strName + " leaves the dialog");
        const int nGroup = TemplateGroupOf(tpl, n);
        if (nGroup >= 0 && controls[std::size_t(nGroup)]->isVisibleTo(pForm) &&
            !controls[std::size_t(nGroup)]->geometry().contains(pControl->geometry()))
            faults.push_back(strName + " leaves its group box " + std::to_string(tpl.items[std::size_t(nGroup)].nId));
    }
    std::vector<const QWidget*> shown;
    for (const QWidget* pChild : pForm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!pChild->isWindow() && pChild->isVisibleTo(pForm))
            shown.push_back(pChild);
    for (std::size_t a = 0; a < shown.size(); ++a) {
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const QRect ra = shown[a]->geometry(), rb = shown[b]->geometry();
            if (!ra.intersects(rb))
                continue;
            const QWidget* pOuter = ra.contains(rb) ? shown[a] : rb.contains(ra) ? shown[b] : nullptr;
            const QWidget* pInner = pOuter == shown[a] ? shown[b] : shown[a];
            if (pOuter && (qobject_cast<const QGroupBox*>(pOuter) || DrawnOn(pInner, pOuter)))
                continue;
            faults.push_back(Describe(shown[a], itemOf(shown[a])) + " and " + Describe(shown[b], itemOf(shown[b])) +
                             " overlap");
        }
    }
    return faults;
}

// Where pWidget is cut by a widget it lies in, up to pWindow; empty when
// it shows whole.
inline std::string CutByParents(const QWidget* pWidget, const QWidget* pWindow)
{
    for (const QWidget* p = pWidget; p != pWindow && p->parentWidget(); p = p->parentWidget()) {
        const QWidget* pParent = p->parentWidget();
        if (!pParent->rect().contains(QRect(pWidget->mapTo(pParent, QPoint(0, 0)), pWidget->size())))
            return "cut by its " + std::string(pParent->metaObject()->className());
    }
    return {};
}

// The texts with a mnemonic that pWindow shows (labels that lead to a
// control, buttons, group boxes, tabs), keyed by the control they belong to.
inline std::vector<MnemonicText> ShownMnemonics(const QWidget* pWindow)
{
    std::vector<MnemonicText> texts;
    int nUnnamed = 0; // a message box's buttons, in their order
    auto keyOf = [&nUnnamed](const QWidget* p) {
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(p->metaObject()->className()),
                                           p->objectName().isEmpty() ? QString::number(nUnnamed++) : p->objectName());
    };
    for (const QWidget* pWidget : pWindow->findChildren<QWidget*>()) {
        if (pWidget->isWindow() || !pWidget->isVisibleTo(pWindow))
            continue;
        if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget); pLabel && pLabel->buddy())
            texts.push_back({QStringLiteral("label of ") + keyOf(pLabel->buddy()), pLabel->text()});
        else if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
            texts.push_back({keyOf(pButton), pButton->text()});
        else if (const auto* pGroup = qobject_cast<const QGroupBox*>(pWidget))
            texts.push_back({keyOf(pGroup), pGroup->title()});
        else if (const auto* pTabs = qobject_cast<const QTabBar*>(pWidget))
            for (int i = 0; i < pTabs->count(); ++i)
                texts.push_back({QStringLiteral("tab %1").arg(i), pTabs->tabText(i)});
    }
    return texts;
}
