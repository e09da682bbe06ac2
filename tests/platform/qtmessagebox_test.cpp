// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes on QMessageBox: icons, buttons, the default and Esc answers,
// and texts shown as they are.
#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString strTitle, strText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::TextFormat format = Qt::AutoText;
};

// Shows one box, notes what it looks like and answers it with fnAnswer.
int ShowAndAnswer(MbIcon icon, MbButtons buttons, Seen& seen, std::function<void(QMessageBox*)> fnAnswer,
                  const std::string& strText = "<b>Text</b>")
{
    std::function<void()> poll;
    poll = [&] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox)
            return QTimer::singleShot(5, poll);
        seen = {pBox->icon(), pBox->windowTitle(), pBox->text(), pBox->standardButtons(),
                pBox->defaultButton() ? pBox->standardButton(pBox->defaultButton()) : QMessageBox::NoButton,
                pBox->textFormat()};
        fnAnswer(pBox);
    };
    QTimer::singleShot(0, poll);
    CQtMessageBox box;
    return box.Show(strText, "Caption", icon, buttons);
}

void PressEscape(QMessageBox* pBox)
{
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pBox, &esc);
}
} // namespace

TEST(QtMessageBox, IconsAndButtonsMapOntoQMessageBox)
{
    const struct {
        MbIcon icon;
        MbButtons buttons;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButtons qtButtons;
        QMessageBox::StandardButton click;
        int nResult;
    } cases[] = {
        {MbIcon::Stop, MbButtons::Ok, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        {MbIcon::Question, MbButtons::YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes, IDYES},
        {MbIcon::Exclamation, MbButtons::OkCancel, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Cancel, IDCANCEL},
        {MbIcon::Information, MbButtons::YesNoCancel, QMessageBox::Information,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No, IDNO},
    };
    for (const auto& c : cases) {
        Seen seen;
        const int nResult = ShowAndAnswer(c.icon, c.buttons, seen, [&](QMessageBox* p) { p->button(c.click)->click(); });
        EXPECT_EQ(nResult, c.nResult);
        EXPECT_EQ(seen.icon, c.qtIcon);
        EXPECT_EQ(seen.buttons, c.qtButtons);
        EXPECT_EQ(seen.strTitle, QStringLiteral("Caption"));
        EXPECT_EQ(seen.strText, QStringLiteral("<b>Text</b>"));
        EXPECT_EQ(seen.format, Qt::PlainText);
    }
}

TEST(QtMessageBox, NoCanBeTheDefaultAndEscAnswersNo)
{
    Seen seen;
    EXPECT_EQ(ShowAndAnswer(MbIcon::Stop, MbButtons::YesNoDefaultNo, seen, PressEscape), IDNO);
    EXPECT_EQ(seen.defaultButton, QMessageBox::No);
    EXPECT_EQ(ShowAndAnswer(MbIcon::Question, MbButtons::YesNo, seen, PressEscape), IDNO);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    EXPECT_EQ(ShowAndAnswer(MbIcon::Exclamation, MbButtons::OkCancel, seen, PressEscape), IDCANCEL);
}

// Two questions in a row: when the second comes no window is active yet
// (the window manager gives the focus back later); it stands over the window
// the first stood over, not in the middle of the screen.
TEST(QtMessageBox, ASecondBoxGoesOverTheWindowOfTheFirst)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    CQtMessageBox box;
    QWidget* pParents[3] = {};
    auto answer = [&](int n, bool bDeactivate) {
        std::function<void()> poll;
        poll = [&, n, bDeactivate] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!pBox)
                return QTimer::singleShot(5, poll);
            pParents[n] = pBox->parentWidget();
            pBox->button(QMessageBox::Yes)->click();
            if (bDeactivate)
                QApplication::setActiveWindow(nullptr);
        };
        QTimer::singleShot(0, poll);
        box.Show("Question", "Caption", MbIcon::Question, MbButtons::YesNo);
    };
    answer(0, true);
    answer(1, true);
    EXPECT_EQ(pParents[0], &window);
    EXPECT_EQ(pParents[1], &window);
    // A window no longer shown is no parent.
    window.hide();
    answer(2, false);
    EXPECT_EQ(pParents[2], nullptr);
}
