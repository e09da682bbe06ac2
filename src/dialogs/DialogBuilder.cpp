// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogBuilder.h"

#include "AppResources.h"
#include "DialogAccessible.h"
#include "DialogLayout.h"
#include "RadioTabStop.h"
#include "TextFit.h"
#include "controls/SpinButtonCtrl.h"
#include "controls/SvgIcon.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include <cmath>
#include <map>
#include <set>

namespace {
std::map<std::string, DialogControlFactory>& Factories()
{
    static std::map<std::string, DialogControlFactory> factories;
    return factories;
}

int MulDiv(int n, int nMul, int nDiv) { return int(std::lround(double(n) * nMul / nDiv)); }

QString Text(const DlgItemTemplate& item) { return QString::fromStdString(item.strText); }

bool HasMnemonic(const QString& str)
{
    for (qsizetype i = 0; i + 1 < str.size(); ++i) {
        if (str[i] == QLatin1Char('&')) {
            if (str[i + 1] != QLatin1Char('&'))
                return true;
            ++i;
        }
    }
    return false;
}

// A radio button as a dialog's: one of a group is on at most, and none may
// be; an automatic one turns itself on when chosen (never off), a plain one
// leaves that to the dialog; the arrow keys move through its group.
class CDlgRadioButton : public QRadioButton {
public:
    CDlgRadioButton(const QString& strText, bool bAuto, QWidget* pParent) : QRadioButton(strText, pParent), m_bAuto(bAuto)
    {
        setAutoExclusive(false); // the template's groups decide
    }

protected:
    void nextCheckState() override
    {
        if (m_bAuto)
            setChecked(true);
    }
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        const int nKey = pEvent->key();
        const bool bNext = nKey == Qt::Key_Down || nKey == Qt::Key_Right;
        if (!group() || !(bNext || nKey == Qt::Key_Up || nKey == Qt::Key_Left))
            return QRadioButton::keyPressEvent(pEvent);
        const QList<QAbstractButton*> buttons = group()->buttons();
        const qsizetype nCount = buttons.size();
        qsizetype n = buttons.indexOf(this);
        for (qsizetype nStep = 1; nStep < nCount; ++nStep) {
            QAbstractButton* pButton = buttons[((n + (bNext ? nStep : -nStep)) % nCount + nCount) % nCount];
            if (pButton->isEnabled() && pButton->isVisibleTo(parentWidget())) {
                pButton->setFocus(Qt::TabFocusReason);
                pButton->click();
                return;
            }
        }
    }

private:
    bool m_bAuto;
};

// A multi-line edit as a dialog's: Tab moves on; without ES_WANTRETURN,
// Enter presses the default button and Ctrl+Enter starts a new line.
class CDlgMultiLineEdit : public QPlainTextEdit {
public:
    CDlgMultiLineEdit(const QString& strText, bool bWantReturn, QWidget* pParent)
        : QPlainTextEdit(strText, pParent), m_bWantReturn(bWantReturn)
    {
        setTabChangesFocus(true);
    }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        const bool bEnter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
        if (!bEnter || m_bWantReturn)
            return QPlainTextEdit::keyPressEvent(pEvent);
        if (pEvent->modifiers() & Qt::ControlModifier) {
            if (!isReadOnly())
                insertPlainText(QStringLiteral("\n"));
            return;
        }
        for (QPushButton* pButton : window()->findChildren<QPushButton*>()) {
            if (pButton->isDefault() && pButton->isEnabled() && pButton->isVisible()) {
                pButton->click();
                return;
            }
        }
    }

private:
    bool m_bWantReturn;
};

// Where the focus goes for a control: a radio button of a group hands it
// to the group's Tab stop, the button that is on.
QWidget* FocusTargetOf(QWidget* pControl)
{
    auto* pRadio = qobject_cast<QRadioButton*>(pControl);
    if (pRadio == nullptr || pRadio->group() == nullptr)
        return pControl;
    for (QAbstractButton* pButton : pRadio->group()->buttons()) {
        if (pButton->focusPolicy() & Qt::TabFocus)
            return pButton;
    }
    return pControl;
}

// A group box whose mnemonic leads to the control after it in the tab
// order, as a label's does (the controls it frames are its siblings).
class CDlgGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    QWidget* m_pNext = nullptr;

protected:
    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Shortcut && m_pNext) {
            QWidget* pTarget = FocusTargetOf(m_pNext);
            if (pTarget->isEnabled() && pTarget->isVisible())
                pTarget->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return QGroupBox::event(pEvent);
    }
};

QWidget* MakeStatic(QWidget* pParent, const DlgItemTemplate& item)
{
    auto* pLabel = new QLabel(Text(item), pParent);
    pLabel->setTextFormat(Qt::PlainText);
    Qt::Alignment align = Qt::AlignLeft;
    if (item.Has("SS_RIGHT"))
        align = Qt::AlignRight;
    else if (item.Has("SS_CENTER"))
        align = Qt::AlignHCenter;
    pLabel->setAlignment(align | (item.Has("SS_CENTERIMAGE") ? Qt::AlignVCenter : Qt::AlignTop));
    pLabel->setWordWrap(!item.Has("SS_LEFTNOWORDWRAP"));
    if (item.Has("SS_SUNKEN"))
        pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return pLabel;
}

QWidget* MakeEdit(QWidget* pParent, const DlgItemTemplate& item)
{
    if (item.Has("ES_MULTILINE")) {
        auto* pEdit = new CDlgMultiLineEdit(Text(item), item.Has("ES_WANTRETURN"), pParent);
        pEdit->setReadOnly(item.Has("ES_READONLY"));
        // Where Enter is the default button, the box says how a line is begun.
        if (!item.Has("ES_WANTRETURN") && !pEdit->isReadOnly()) {
            //: The tooltip and status prompt of a multi-line box in which Enter presses the default button.
            const QString strHint = QString::fromStdString(TrText("CDlgMultiLineEdit", "Ctrl+Enter starts a new line"));
            pEdit->setToolTip(strHint);
            pEdit->setStatusTip(strHint);
        }
        return pEdit;
    }
    auto* pEdit = new QLineEdit(Text(item), pParent);
    pEdit->setReadOnly(item.Has("ES_READONLY"));
    pEdit->setFrame(item.Has("WS_BORDER"));
    if (item.Has("ES_PASSWORD"))
        pEdit->setEchoMode(QLineEdit::Password);
    if (item.Has("ES_NUMBER"))
        pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
    if (item.Has("ES_RIGHT"))
        pEdit->setAlignment(Qt::AlignRight);
    else if (item.Has("ES_CENTER"))
        pEdit->setAlignment(Qt::AlignHCenter);
    return pEdit;
}

QWidget* MakeCombo(QWidget* pParent, const DlgItemTemplate& item)
{
    auto* pCombo = new QComboBox(pParent);
    pCombo->setEditable(!item.Has("CBS_DROPDOWNLIST"));
    for (const std::string& str : item.items)
        pCombo->addItem(QString::fromStdString(str));
    pCombo->setCurrentIndex(-1);
    return pCombo;
}

QWidget* MakeIcon(QWidget* pParent, const DlgItemTemplate& item, const QRect& rect)
{
    InitAppResources();
    auto* pLabel = new QLabel(pParent);
    const QIcon icon = LoadSvgIcon(QStringLiteral(":/icons/%1.svg").arg(Text(item)));
    const int nSide = std::min(rect.width(), rect.height());
    if (!icon.isNull() && nSide > 0)
        pLabel->setPixmap(icon.pixmap(QSize(nSide, nSide), pLabel->devicePixelRatioF()));
    pLabel->setAlignment(Qt::AlignCenter);
    return pLabel;
}

QWidget* MakeListView(QWidget* pParent)
{
    auto* pList = new QTreeWidget(pParent);
    pList->setRootIsDecorated(false);
    pList->setUniformRowHeights(true);
    pList->setHeaderHidden(false);
    return pList;
}

QWidget* MakeControl(QWidget* pParent, const DlgItemTemplate& item, const QRect& rect)
{
    if (const auto it = Factories().find(item.strClass); !item.strClass.empty() && it != Factories().end())
        return it->second(pParent, item);
    switch (item.kind) {
    case DlgControlKind::Static: return MakeStatic(pParent, item);
    case DlgControlKind::Edit: return MakeEdit(pParent, item);
    case DlgControlKind::PushButton: {
        auto* pButton = new QPushButton(Text(item), pParent);
        pButton->setDefault(item.Has("BS_DEFPUSHBUTTON"));
        pButton->setAutoDefault(false);
        return pButton;
    }
    case DlgControlKind::CheckBox: return new QCheckBox(Text(item), pParent);
    case DlgControlKind::RadioButton:
        return new CDlgRadioButton(Text(item), item.Has("BS_AUTORADIOBUTTON"), pParent);
    case DlgControlKind::ComboBox: return MakeCombo(pParent, item);
    case DlgControlKind::GroupBox: return new CDlgGroupBox(Text(item), pParent);
    case DlgControlKind::Icon: return MakeIcon(pParent, item, rect);
    case DlgControlKind::UpDown: return new CSpinButtonCtrl(pParent);
    case DlgControlKind::ListBox: return new QListWidget(pParent);
    case DlgControlKind::ListView: return MakeListView(pParent);
    case DlgControlKind::Custom: break;
    }
    return new QWidget(pParent); // a place holder the dialog replaces
}

bool TakesFocus(const DlgItemTemplate& item)
{
    switch (item.kind) {
    case DlgControlKind::Static:
    case DlgControlKind::GroupBox:
    case DlgControlKind::Icon:
    case DlgControlKind::UpDown: return false;
    default: return true;
    }
}

// Attaches an up-down control to the control before it.
void AttachUpDown(CSpinButtonCtrl* pSpin, QWidget* pPrevious, const DlgItemTemplate& item)
{
    auto* pBuddy = qobject_cast<QLineEdit*>(pPrevious);
    if (!pBuddy || !item.Has("UDS_AUTOBUDDY"))
        return;
    pSpin->SetBuddy(pBuddy, item.Has("UDS_SETBUDDYINT"), item.Has("UDS_ARROWKEYS"));
    pSpin->SetWrap(item.Has("UDS_WRAP"));
    if (item.Has("UDS_ALIGNRIGHT") || item.Has("UDS_ALIGNLEFT"))
        pSpin->AlignToBuddy(item.Has("UDS_ALIGNRIGHT"));
}


// A control without a text of its own (an edit, a combo box, a list) is
// named by the text that labels it on the screen: the nearest text on its
// row to its left, else the nearest text above it; a label that follows it
// in the template with a mnemonic that leads nowhere labels it too.
bool LabelsOthers(const DlgItemTemplate& item)
{
    switch (item.kind) {
    case DlgControlKind::Static: return !item.strText.empty() && !item.Has("SS_ICON");
    case DlgControlKind::RadioButton:
    case DlgControlKind::CheckBox: return !item.strText.empty();
    default: return false;
    }
}

bool NamedByLabel(const DlgItemTemplate& item)
{
    switch (item.kind) {
    case DlgControlKind::Edit:
    case DlgControlKind::ComboBox:
    case DlgControlKind::ListBox:
    case DlgControlKind::ListView:
    case DlgControlKind::Custom: return true;
    default: return false;
    }
}

const DlgItemTemplate* LabelOf(const CDialogTemplate& tpl, std::size_t nControl, const std::vector<QWidget*>& controls)
{
    DlgItemTemplate c = tpl.items[nControl];
    if (c.kind == DlgControlKind::ComboBox) // the template's height is the open list's
        c.cy = std::min(c.cy, 14);
    for (std::size_t i = 0; i < tpl.items.size(); ++i) {
        auto* pLabel = qobject_cast<QLabel*>(controls[i]);
        if (pLabel && pLabel->buddy() == controls[nControl])
            return &tpl.items[i];
    }
    const DlgItemTemplate* pLeft = nullptr;
    const DlgItemTemplate* pAbove = nullptr;
    for (const DlgItemTemplate& l : tpl.items) {
        if (&l == &tpl.items[nControl] || !LabelsOthers(l))
            continue;
        const int nMiddle = l.y + l.cy / 2;
        if (nMiddle >= c.y && nMiddle < c.y + c.cy && l.x + l.cx <= c.x + 2) {
            if (!pLeft || l.x + l.cx > pLeft->x + pLeft->cx)
                pLeft = &l;
        } else if (l.y + l.cy <= c.y + 2 && l.x < c.x + c.cx && l.x + l.cx > c.x) {
            if (!pAbove || l.y + l.cy > pAbove->y + pAbove->cy
                || (l.y + l.cy == pAbove->y + pAbove->cy && std::abs(l.x - c.x) < std::abs(pAbove->x - c.x)))
                pAbove = &l;
        }
    }
    if (pLeft)
        return pLeft;
    if (nControl + 1 < tpl.items.size()) {
        const DlgItemTemplate& next = tpl.items[nControl + 1];
        auto* pNext = qobject_cast<QLabel*>(controls[nControl + 1]);
        if (next.kind == DlgControlKind::Static && pNext && !pNext->buddy() && HasMnemonic(Text(next)))
            return &next;
    }
    return pAbove;
}

// A radio button tells its group by the title of the group box around it,
// or by the label left of the group's first button.
QString GroupNameOf(const CDialogTemplate& tpl, std::size_t nRadio, std::size_t nFirstOfGroup)
{
    const DlgItemTemplate& r = tpl.items[nRadio];
    const DlgItemTemplate* pBox = nullptr;
    for (const DlgItemTemplate& g : tpl.items) {
        if (g.kind == DlgControlKind::GroupBox && !g.strText.empty() && r.x >= g.x && r.y >= g.y
            && r.x + r.cx <= g.x + g.cx && r.y + r.cy <= g.y + g.cy && (!pBox || g.cx * g.cy < pBox->cx * pBox->cy))
            pBox = &g;
    }
    if (pBox)
        return AccessibleNameFromLabel(Text(*pBox));
    const DlgItemTemplate& first = tpl.items[nFirstOfGroup];
    for (const DlgItemTemplate& l : tpl.items) {
        const int nMiddle = l.y + l.cy / 2;
        if (l.kind == DlgControlKind::Static && !l.strText.empty() && nMiddle >= first.y
            && nMiddle < first.y + first.cy && l.x + l.cx <= first.x + 2)
            return AccessibleNameFromLabel(Text(l));
    }
    return {};
}

void NameControlsForReaders(const CDialogTemplate& tpl, const std::vector<QWidget*>& controls)
{
    // Groups as the builder makes them: from a radio button to the next
    // control that starts a group.
    std::size_t nFirstOfGroup = 0;
    bool bInGroup = false;
    for (std::size_t i = 0; i < tpl.items.size(); ++i) {
        const DlgItemTemplate& item = tpl.items[i];
        if (item.Has("WS_GROUP"))
            bInGroup = false;
        if (item.kind == DlgControlKind::RadioButton) {
            if (!bInGroup)
                nFirstOfGroup = i, bInGroup = true;
            controls[i]->setAccessibleDescription(GroupNameOf(tpl, i, nFirstOfGroup));
        }
        if (!NamedByLabel(item) || !controls[i]->accessibleName().isEmpty())
            continue;
        if (const DlgItemTemplate* pLabel = LabelOf(tpl, i, controls))
            controls[i]->setAccessibleName(AccessibleNameFromLabel(Text(*pLabel)));
    }
}
} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics fm(font);
    const int nAlphabet = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(nAlphabet / 26 + 1) / 2, fm.height()};
}

QRect MapDialogRect(const QRect& r, const DialogBaseUnits& u)
{
    // Each edge on its own, so that controls that touch in the template touch on the screen.
    const int nLeft = MulDiv(r.x(), u.cx, 4), nTop = MulDiv(r.y(), u.cy, 8);
    return QRect(nLeft, nTop, MulDiv(r.x() + r.width(), u.cx, 4) - nLeft, MulDiv(r.y() + r.height(), u.cy, 8) - nTop);
}

QFont DialogFontOf(const CDialogTemplate& tpl)
{
    static const std::set<std::string> kDialogFaces = {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2",
                                                        "Microsoft Sans Serif", "Tahoma", "Segoe UI"};
    QFont font = QApplication::font();
    if (!kDialogFaces.count(tpl.strFontFace))
        font.setFamily(QString::fromStdString(tpl.strFontFace));
    if (tpl.nPointSize > 0 && (font.pointSize() <= 0 || tpl.nPointSize > font.pointSize()))
        font.setPointSize(tpl.nPointSize);
    return font;
}

void RegisterDialogControlClass(const std::string& strClass, DialogControlFactory factory)
{
    Factories()[strClass] = std::move(factory);
}

std::vector<QWidget*> BuildDialogControls(QWidget* pDialog, const CDialogTemplate& tpl)
{
    // Before the first control: Qt keeps the interface it first made for one.
    InstallDialogAccessibility();
    pDialog->setFont(DialogFontOf(tpl));
    pDialog->setWindowTitle(QString::fromStdString(tpl.strCaption));
    const DialogBaseUnits units = BaseUnitsOf(pDialog->font());
    pDialog->setFixedSize(MapDialogRect(QRect(0, 0, tpl.cx, tpl.cy), units).size());

    std::vector<QWidget*> controls;
    QButtonGroup* pRadioGroup = nullptr;
    for (const DlgItemTemplate& item : tpl.items) {
        const QRect rect = MapDialogRect(QRect(item.x, item.y, item.cx, item.cy), units);
        QWidget* pControl = MakeControl(pDialog, item, rect);
        pControl->setObjectName(ControlName(item.nId));
        pControl->setGeometry(rect);
        if (item.kind == DlgControlKind::ComboBox) // the template's height is the open list's
            pControl->resize(rect.width(), pControl->sizeHint().height());
        // A group runs to the next control that starts one; other controls
        // may stand between its buttons (an amount edit beside its choice).
        if (item.Has("WS_GROUP"))
            pRadioGroup = nullptr;
        if (auto* pRadio = qobject_cast<QRadioButton*>(pControl)) {
            if (!pRadioGroup) {
                pRadioGroup = new QButtonGroup(pDialog);
                pRadioGroup->setObjectName(ControlName(item.nId) + QStringLiteral("-group"));
                pRadioGroup->setExclusive(false); // so that none may be on
            }
            pRadioGroup->addButton(pRadio);
            QObject::connect(pRadio, &QAbstractButton::toggled, pRadioGroup, [pRadioGroup, pRadio](bool bOn) {
                if (!bOn)
                    return;
                for (QAbstractButton* pOther : pRadioGroup->buttons())
                    if (pOther != pRadio)
                        pOther->setChecked(false);
            });
        }
        if (auto* pSpin = qobject_cast<CSpinButtonCtrl*>(pControl))
            AttachUpDown(pSpin, controls.empty() ? nullptr : controls.back(), item);
        if (!TakesFocus(item))
            pControl->setFocusPolicy(Qt::NoFocus);
        else if (!item.Has("WS_TABSTOP") && item.kind != DlgControlKind::RadioButton)
            pControl->setFocusPolicy(Qt::ClickFocus);
        pControl->setEnabled(!item.Has("WS_DISABLED"));
        if (!item.Has("WS_VISIBLE"))
            pControl->hide();
        controls.push_back(pControl);
    }
    // Texts with a mnemonic lead to the next control that takes the focus.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* pBuddy = nullptr;
        for (std::size_t j = i + 1; j < controls.size() && !pBuddy; ++j)
            if (TakesFocus(tpl.items[j]))
                pBuddy = controls[j];
        if (auto* pGroup = dynamic_cast<CDlgGroupBox*>(controls[i]))
            pGroup->m_pNext = pBuddy;
        auto* pLabel = qobject_cast<QLabel*>(controls[i]);
        if (!pLabel || tpl.items[i].kind != DlgControlKind::Static)
            continue;
        if (pBuddy && HasMnemonic(pLabel->text()) && !tpl.items[i].Has("SS_NOPREFIX"))
            pLabel->setBuddy(pBuddy);
        else if (!tpl.items[i].Has("SS_NOPREFIX")) // a mnemonic only works with a buddy
            pLabel->setText(WithoutMnemonicMarkers(pLabel->text()));
    }
    NameControlsForReaders(tpl, controls);
    LayOutDialogControls(pDialog, controls);
    // A radio group is one Tab stop, on its button that is on.
    for (QButtonGroup* pGroup : pDialog->findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly))
        FollowCheckedRadio(pGroup);
    SetDialogTabOrder(controls);
    return controls;
}

void SetDialogTabOrder(const std::vector<QWidget*>& controls)
{
    QWidget* pPrevious = nullptr;
    for (QWidget* pControl : controls) {
        if (pControl->focusPolicy() == Qt::NoFocus)
            continue;
        if (pPrevious)
            QWidget::setTabOrder(pPrevious, pControl);
        pPrevious = pControl;
    }
}
