// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog template at the default font: each control's text fits it,
// and no two visible controls overlap unless the template lays one over
// the other (a group box round its buttons, an up-down on its edit). How a
// control grows for a longer text: into free space, moving what follows
// it, growing its group box and the dialog; and the German texts of the
// alarm editor and the General page that once left their frames.
#include "DialogStates.h"
#include "LayoutChecks.h"

#include "dialogs/Dialog.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/PropertyPage.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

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

namespace {
// A dialog built from a template written out in the test.
class BuiltDialog {
public:
    explicit BuiltDialog(const char* pszTemplate) : m_tpl(ParseDialogTemplate(pszTemplate))
    {
        if (m_tpl)
            BuildDialogControls(&dlg, *m_tpl);
        m_units = BaseUnitsOf(dlg.font());
    }
    bool IsBuilt() const { return m_tpl.has_value(); }
    QWidget* operator()(int nId) const { return FindControl<QWidget>(&dlg, nId); }
    // Where the template puts a rectangle.
    QRect Px(int x, int y, int cx, int cy) const { return MapDialogRect(QRect(x, y, cx, cy), m_units); }

    QDialog dlg;

private:
    std::optional<CDialogTemplate> m_tpl;
    DialogBaseUnits m_units;
};

// The texts of a translation, by context and English text.
class CDictionaryTranslator : public QTranslator {
public:
    explicit CDictionaryTranslator(std::map<std::pair<std::string, std::string>, QString> texts)
        : m_texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~CDictionaryTranslator() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* pszContext, const char* pszText, const char* = nullptr, int = -1) const override
    {
        const auto it = m_texts.find({pszContext, pszText});
        return it == m_texts.end() ? QString() : it->second;
    }
    bool isEmpty() const override { return false; }

private:
    std::map<std::pair<std::string, std::string>, QString> m_texts;
};
} // namespace

TEST(TemplateFit, AGrowingGroupBoxMovesTheGroupBoxAfterItWithAllItHolds)
{
    // The first box's radio button grows past the box's frame, so the box
    // grows and the second box, beside it, moves right with its grid.
    BuiltDialog built(R"(900 DIALOG 0, 0, 150, 70
BEGIN
    GROUPBOX        "When", 1001, 4, 4, 40, 60
    AUTORADIOBUTTON "Every other fortnight", 1002, 8, 16, 32, 10
    GROUPBOX        "Days", 1003, 50, 4, 96, 60
    AUTOCHECKBOX    "Mo", 1004, 54, 16, 20, 10
    AUTOCHECKBOX    "Tu", 1005, 54, 28, 20, 10
    AUTOCHECKBOX    "Th", 1006, 80, 16, 20, 10
    AUTOCHECKBOX    "Fr", 1007, 80, 28, 20, 10
END
)");
    ASSERT_TRUE(built.IsBuilt());
    QWidget* pWhen = built(1001);
    QWidget* pRadio = built(1002);
    QWidget* pDays = built(1003);
    EXPECT_EQ(pRadio->width(), pRadio->sizeHint().width());
    EXPECT_TRUE(pWhen->geometry().contains(pRadio->geometry()));
    const int nGrowth = pWhen->width() - built.Px(4, 4, 40, 60).width();
    ASSERT_GT(nGrowth, 0);
    // The gap between the boxes stays; the days keep their places in theirs.
    EXPECT_EQ(pDays->x(), built.Px(50, 4, 96, 60).x() + nGrowth);
    const struct {
        int nId, x, y;
    } days[] = {{1004, 54, 16}, {1005, 54, 28}, {1006, 80, 16}, {1007, 80, 28}};
    for (const auto& day : days) {
        EXPECT_EQ(built(day.nId)->pos(), built.Px(day.x, day.y, 20, 10).topLeft() + QPoint(nGrowth, 0)) << day.nId;
        EXPECT_TRUE(pDays->geometry().contains(built(day.nId)->geometry())) << day.nId;
    }
    EXPECT_EQ(built.dlg.width(), built.Px(0, 0, 150, 70).width() + nGrowth);
}

TEST(TemplateFit, ControlsInLineWithAMovedOneMoveWithItButNotThoseLaidOverThem)
{
    // The label's row moves right: the edit with its up-down, OK, and Cancel
    // under OK. Under the row, "Thursday" grows into "Sat" and moves it and
    // "Sun" under it, but not the list laid over "Sun" (another panel).
    BuiltDialog built(R"(900 DIALOG 0, 0, 150, 80
BEGIN
    LTEXT           "Remind me in:", -1, 7, 8, 20, 9
    EDITTEXT        1001, 30, 7, 30, 12
    CONTROL         "", 1002, "msctls_updown32", UDS_AUTOBUDDY | UDS_ALIGNRIGHT, 50, 7, 9, 12
    DEFPUSHBUTTON   "OK", 1, 100, 7, 40, 14
    PUSHBUTTON      "Cancel", 2, 100, 24, 40, 14
    AUTOCHECKBOX    "Thursday", 1010, 7, 44, 20, 10
    AUTOCHECKBOX    "Sat", 1011, 34, 44, 24, 10
    AUTOCHECKBOX    "Sun", 1012, 34, 56, 24, 10
    COMBOBOX        1013, 32, 60, 40, 40, CBS_DROPDOWNLIST | NOT WS_VISIBLE
END
)");
    ASSERT_TRUE(built.IsBuilt());
    const int nShift = built(-1)->width() - built.Px(7, 8, 20, 9).width();
    ASSERT_GT(nShift, 0);
    const std::pair<int, QRect> moved[] = {
        {1001, built.Px(30, 7, 30, 12)}, {IDOK, built.Px(100, 7, 40, 14)}, {IDCANCEL, built.Px(100, 24, 40, 14)}};
    for (const auto& [nId, rect] : moved)
        EXPECT_EQ(built(nId)->x(), rect.x() + nShift) << nId;
    EXPECT_TRUE(built(1001)->geometry().contains(built(1002)->geometry()));

    const int nDayShift = built(1010)->width() - built.Px(7, 44, 20, 10).width();
    ASSERT_GT(nDayShift, 0);
    EXPECT_EQ(built(1011)->x(), built.Px(34, 44, 24, 10).x() + nDayShift);
    EXPECT_EQ(built(1012)->x(), built(1011)->x());
    EXPECT_EQ(built(1013)->x(), built.Px(32, 60, 40, 40).x());
}

TEST(TemplateFit, ALabelOfSeveralLinesGrowsDownAndMovesWhatIsUnderIt)
{
    BuiltDialog built(R"(900 DIALOG 0, 0, 100, 50
BEGIN
    LTEXT           "A text of many words, more than two lines of its label hold", 1001, 7, 7, 60, 18
    PUSHBUTTON      "OK", 1, 7, 29, 40, 14
    PUSHBUTTON      "Details", 2, 70, 7, 24, 14
END
)");
    ASSERT_TRUE(built.IsBuilt());
    const auto* pLabel = qobject_cast<QLabel*>(built(1001));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->width(), built.Px(7, 7, 60, 18).width());
    EXPECT_EQ(pLabel->height(), pLabel->heightForWidth(pLabel->width()));
    const int nGrowth = pLabel->height() - built.Px(7, 7, 60, 18).height();
    ASSERT_GT(nGrowth, 0);
    EXPECT_EQ(built(IDOK)->y(), built.Px(7, 29, 40, 14).y() + nGrowth);
    EXPECT_EQ(built(IDCANCEL)->y(), built.Px(70, 7, 24, 14).y());
    EXPECT_EQ(built.dlg.height(), built.Px(0, 0, 100, 50).height() + nGrowth);
}

TEST(TemplateFit, AButtonAndAGroupBoxGrowForTheirTextsAndAControlAtTheEdgeWidensTheDialog)
{
    BuiltDialog built(R"(900 DIALOG 0, 0, 100, 60
BEGIN
    PUSHBUTTON      "A much longer caption", 1, 7, 7, 20, 14
    PUSHBUTTON      "Next", 2, 30, 7, 20, 14
    GROUPBOX        "A title longer than its box", 1003, 7, 26, 20, 20
    AUTOCHECKBOX    "Start at login", 1004, 60, 30, 33, 10
END
)");
    ASSERT_TRUE(built.IsBuilt());
    for (int nId : {1, 2, 1003, 1004})
        EXPECT_EQ(TextMisfit(built(nId)), "") << nId;
    const int nShift = built(IDOK)->width() - built.Px(7, 7, 20, 14).width();
    ASSERT_GT(nShift, 0);
    EXPECT_EQ(built(IDCANCEL)->x(), built.Px(30, 7, 20, 14).x() + nShift);
    EXPECT_FALSE(built(1003)->geometry().intersects(built(1004)->geometry()));
    // Every control keeps at least the narrowest margin the template has (7 units).
    const int nMargin = built.Px(0, 0, 100, 60).width() - built.Px(60, 30, 33, 10).right() - 1;
    for (int nId : {1, 2, 1003, 1004})
        EXPECT_GE(built.dlg.width() - built(nId)->geometry().right() - 1, nMargin) << nId;
}

TEST(TemplateFit, AControlWhoseTextChangesGrowsAsWhenItWasBuilt)
{
    // The countdown's amount row, its edit replaced as the time fields
    // replace theirs.
    CDialog dlg(145);
    ASSERT_TRUE(dlg.IsBuilt());
    auto* pEdit = new QLineEdit;
    ASSERT_EQ(dlg.SubclassDlgItem(1029, pEdit), pEdit);
    auto* pLabel = qobject_cast<QLabel*>(dlg.Controls().front());
    ASSERT_NE(pLabel, nullptr);
    const QRect label = pLabel->geometry(), edit = pEdit->geometry(), units = dlg.GetDlgItem(1030)->geometry(),
                spin = dlg.GetDlgItem(1028)->geometry();
    const int nWidth = dlg.width();
    pLabel->setText(QStringLiteral("&Remind me once more and not before:"));
    FitControlToText(pLabel);
    const int nShift = pLabel->width() - label.width();
    ASSERT_GT(nShift, 0);
    EXPECT_EQ(TextMisfit(pLabel), "");
    EXPECT_EQ(pEdit->geometry(), edit.translated(nShift, 0));
    EXPECT_EQ(dlg.GetDlgItem(1028)->geometry(), spin.translated(nShift, 0));
    EXPECT_EQ(dlg.GetDlgItem(1030)->geometry(), units.translated(nShift, 0));
    EXPECT_GT(dlg.width(), nWidth);
    // A shorter text takes nothing back.
    pLabel->setText(QStringLiteral("In:"));
    FitControlToText(pLabel);
    EXPECT_EQ(pLabel->width(), label.width() + nShift);
}

TEST(TemplateFit, GermanTextsStayInTheirGroupBoxesAndOnTheirPage)
{
    // The alarm editor's recurrence and the General page of Options in German.
    const auto de = [](int nTemplate, const char* pszText, const char* pszGerman) {
        return std::pair{std::pair{TemplateTextContext(nTemplate), std::string(pszText)}, QString::fromUtf8(pszGerman)};
    };
    CDictionaryTranslator german({
        de(131, "&When", "W&ann"), de(131, "Daily", "Täglich"), de(131, "Weekly", "Wöchentlich"),
        de(131, "Monthly", "Monatlich"), de(131, "Yearly", "Jährlich"), de(131, "Every:", "Alle:"),
        de(131, "week(s) on", "Woche(n) am"), de(131, "Mon.", "Mo."), de(131, "Tues.", "Di."), de(131, "Wed.", "Mi."),
        de(131, "Thurs.", "Do."), de(131, "Fri.", "Fr."), de(131, "Sat.", "Sa."), de(131, "Sun.", "So."),
        de(131, "day", "Tag"), de(131, "the", "am"), de(131, "on", "am"), de(131, "Cancel", "Abbrechen"),
        de(102, "&Start minimized", "&Minimiert starten"), de(102, "Cycle alarm sound", "Alarmton wiederholen"),
        de(102, "Auto &minimize after alarm", "Nach Alarm automatisch mi&nimieren"),
        de(102, "Auto &delete past alarms", "Vergangene Alarme automatisch &löschen"),
        de(102, "Start at &login", "Bei der &Anmeldung starten"),
    });
    CDialog alarm(131);
    ASSERT_TRUE(alarm.IsBuilt());
    const QRect when = alarm.GetDlgItem(1046)->geometry(), panel = alarm.GetDlgItem(1047)->geometry();
    EXPECT_FALSE(when.intersects(panel));
    for (int nId = 1015; nId <= 1018; ++nId) {
        EXPECT_TRUE(when.contains(alarm.GetDlgItem(nId)->geometry())) << nId;
        EXPECT_EQ(TextMisfit(alarm.GetDlgItem(nId)), "") << nId;
    }
    for (int nId = 1038; nId <= 1044; ++nId)
        EXPECT_TRUE(panel.contains(alarm.GetDlgItem(nId)->geometry())) << nId;
    EXPECT_TRUE(alarm.rect().contains(panel));

    CPropertyPage page(102);
    ASSERT_TRUE(page.IsBuilt());
    for (QWidget* pControl : page.Controls()) {
        EXPECT_TRUE(page.rect().contains(pControl->geometry())) << pControl->objectName().toStdString();
        EXPECT_EQ(TextMisfit(pControl), "") << pControl->objectName().toStdString();
    }
}
