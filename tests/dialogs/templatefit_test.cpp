// Every dialog template at the default font: each control's text fits it,
// and no two visible controls overlap unless the template lays one over
// the other (a group box round its buttons, an up-down on its edit).
#include "dialogs/AppResources.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogBuilder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace {
QString WithoutAmpersands(QString str) { return str.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&')); }

// Why the control's text does not fit it; empty when it does.
std::string TextMisfit(const QWidget* pControl)
{
    const QSize size = pControl->size();
    QSize need;
    if (const auto* pLabel = qobject_cast<const QLabel*>(pControl)) {
        if (pLabel->text().isEmpty() || !pLabel->pixmap().isNull())
            return {};
        need = pLabel->wordWrap() ? QSize(0, pLabel->heightForWidth(size.width())) : pLabel->sizeHint();
    } else if (qobject_cast<const QCheckBox*>(pControl) || qobject_cast<const QRadioButton*>(pControl)) {
        // The whole text, beside an indicator drawn whole.
        const QStyle::PixelMetric indicator = qobject_cast<const QCheckBox*>(pControl) ? QStyle::PM_IndicatorHeight
                                                                                       : QStyle::PM_ExclusiveIndicatorHeight;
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

std::vector<int> TemplateIds()
{
    InitAppResources();
    std::vector<int> ids;
    for (const QString& strName : QDir(QStringLiteral(":/dialogs")).entryList({QStringLiteral("*.dlg")}))
        ids.push_back(strName.section(QLatin1Char('.'), 0, 0).toInt());
    return ids;
}
} // namespace

TEST(TemplateFit, EveryTextFitsAndNoControlsOverlap)
{
    const std::vector<int> ids = TemplateIds();
    ASSERT_FALSE(ids.empty());
    for (int nId : ids) {
        CDialog dlg(nId);
        ASSERT_TRUE(dlg.IsBuilt()) << nId;
        const auto tpl = LoadDialogTemplate(nId);
        ASSERT_TRUE(tpl) << nId;
        const std::vector<QWidget*>& controls = dlg.Controls();
        ASSERT_EQ(controls.size(), tpl->items.size()) << nId;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (!controls[i]->isVisibleTo(&dlg))
                continue;
            EXPECT_EQ(TextMisfit(controls[i]), "") << "dialog " << nId << " control " << tpl->items[i].nId << " \""
                                                   << tpl->items[i].strText << "\"";
            EXPECT_TRUE(dlg.rect().contains(controls[i]->geometry()))
                << "dialog " << nId << " control " << tpl->items[i].nId << " leaves the dialog";
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                if (!controls[j]->isVisibleTo(&dlg))
                    continue;
                const auto& a = tpl->items[i];
                const auto& b = tpl->items[j];
                const bool bLaidOver = QRect(a.x, a.y, a.cx, a.cy).intersects(QRect(b.x, b.y, b.cx, b.cy));
                EXPECT_TRUE(bLaidOver || !controls[i]->geometry().intersects(controls[j]->geometry()))
                    << "dialog " << nId << ": controls " << a.nId << " and " << b.nId << " overlap";
            }
        }
    }
}

TEST(TemplateFit, ATextTooLongGrowsIntoFreeSpaceOrMovesItsRowRight)
{
    // "Remind me again in:" cannot fit 20 units; a wide gap follows the
    // first check box, none the radio button, whose edit and spin move right
    // with it, the group box round them and the dialog widening to match.
    const auto tpl = ParseDialogTemplate(R"(900 DIALOG 0, 0, 150, 60
BEGIN
    AUTOCHECKBOX    "Remind me again in:", 1001, 7, 7, 20, 10
    GROUPBOX        "Again", 1002, 4, 20, 142, 30
    AUTORADIOBUTTON "Remind me again in:", 1003, 7, 32, 20, 10
    EDITTEXT        1004, 27, 31, 40, 12
    CONTROL         "", 1005, "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY, 58, 31, 9, 12
    LTEXT           "units", 1006, 110, 33, 30, 8
END
)");
    ASSERT_TRUE(tpl);
    QDialog dlg;
    const std::vector<QWidget*> controls = BuildDialogControls(&dlg, *tpl);
    const DialogBaseUnits units = BaseUnitsOf(dlg.font());
    auto px = [&](int x, int y, int cx, int cy) { return MapDialogRect(QRect(x, y, cx, cy), units); };
    QWidget* pCheck = controls[0];
    QWidget* pGroup = controls[1];
    QWidget* pRadio = controls[2];
    QWidget* pEdit = controls[3];
    QWidget* pSpin = controls[4];
    QWidget* pUnits = controls[5];

    EXPECT_EQ(pCheck->width(), pCheck->sizeHint().width());
    EXPECT_EQ(pCheck->pos(), px(7, 7, 20, 10).topLeft());
    EXPECT_EQ(pRadio->width(), pRadio->sizeHint().width());
    // The row moves by the whole shortfall, keeping the gap the template has (none here).
    const int nShift = pRadio->width() - px(7, 32, 20, 10).width();
    ASSERT_GT(nShift, 0);
    EXPECT_EQ(pEdit->x(), px(27, 31, 40, 12).x() + nShift);
    EXPECT_FALSE(pRadio->geometry().intersects(pEdit->geometry()));
    EXPECT_TRUE(pEdit->geometry().contains(pSpin->geometry()));
    EXPECT_EQ(pUnits->x(), px(110, 33, 30, 8).x() + nShift);
    // The group box and the dialog keep their right margins.
    EXPECT_EQ(pGroup->width(), px(4, 20, 142, 30).width() + nShift);
    EXPECT_EQ(dlg.width() - (pUnits->geometry().right() + 1), px(0, 0, 150, 60).width() - px(110, 33, 30, 8).right() - 1);
}
