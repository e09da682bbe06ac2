// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogAccessible.h"

#include "TextFit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// A radio button of a template's group: Qt reports a radio button that is
// not auto-exclusive as a check box.
class CRadioAccessible : public QAccessibleWidget {
public:
    explicit CRadioAccessible(QRadioButton* pRadio) : QAccessibleWidget(pRadio, QAccessible::RadioButton)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QRadioButton* Radio() const { return static_cast<QRadioButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return WithoutMnemonicMarkers(Radio()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Radio()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& strAction) override
    {
        if (strAction == pressAction() || strAction == toggleAction())
            Radio()->click();
        else
            QAccessibleWidget::doAction(strAction);
    }
};

// A combo box named by its label (Qt names one by its item on Linux); its
// value is the item it shows, and the open list is its child.
class CNamedComboAccessible : public QAccessibleWidget {
public:
    explicit CNamedComboAccessible(QComboBox* pCombo) : QAccessibleWidget(pCombo, QAccessible::ComboBox) {}

    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString strValue = Combo()->isEditable() && Combo()->lineEdit() ? Combo()->lineEdit()->text()
                                                                               : Combo()->currentText();
        if (t == QAccessible::Value)
            return strValue;
        // Without a name of its own, what Qt gives on Linux: its item.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return strValue;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view() && Combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    // The open list, and the edit of an editable one.
    QWidget* Part(int nIndex) const
    {
        if (nIndex == 0)
            return Combo()->view() ? Combo()->view()->parentWidget() : nullptr;
        return nIndex == 1 && Combo()->isEditable() ? Combo()->lineEdit() : nullptr;
    }
    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int nIndex) const override
    {
        QWidget* pPart = Part(nIndex);
        return pPart ? QAccessible::queryAccessibleInterface(pPart) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        for (int i = 0; i < 2; ++i)
            if (pChild && Part(i) && pChild->object() == Part(i))
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override { return Combo()->isEditable() ? child(1) : nullptr; }
    QStringList actionNames() const override { return {showMenuAction(), pressAction(), setFocusAction()}; }
    void doAction(const QString& strAction) override
    {
        if (strAction == showMenuAction() || strAction == pressAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(strAction);
    }
};

// The popups a dialog owns are windows of their own, which Qt leaves out
// of the dialog's children; while one shows, it is the dialog's last child.
class CDialogAccessible : public QAccessibleWidget {
public:
    CDialogAccessible(QWidget* pDialog, QAccessible::Role role) : QAccessibleWidget(pDialog, role) {}

    QWidget* ShownPopup() const
    {
        for (QWidget* pChild : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (pChild->isWindow() && pChild->windowType() == Qt::Popup && pChild->isVisible())
                return pChild;
        }
        return nullptr;
    }
    int childCount() const override { return QAccessibleWidget::childCount() + (ShownPopup() ? 1 : 0); }
    QAccessibleInterface* child(int nIndex) const override
    {
        const int nOwn = QAccessibleWidget::childCount();
        if (nIndex == nOwn) {
            if (QWidget* pPopup = ShownPopup())
                return QAccessible::queryAccessibleInterface(pPopup);
        }
        return QAccessibleWidget::child(nIndex);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        if (QWidget* pPopup = ShownPopup(); pPopup && pChild && pChild->object() == pPopup)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(pChild);
    }
};

QAccessibleInterface* DialogFactory(const QString& strClass, QObject* pObject)
{
    // Asked while the widget is still being made, before the builder has
    // set it up: so every radio button and every combo box of the program.
    if (strClass == QLatin1String("QRadioButton")) {
        if (auto* pRadio = qobject_cast<QRadioButton*>(pObject))
            return new CRadioAccessible(pRadio);
    } else if (strClass == QLatin1String("QComboBox")) {
        if (auto* pCombo = qobject_cast<QComboBox*>(pObject))
            return new CNamedComboAccessible(pCombo);
    } else if (strClass == QLatin1String("CAlarmAlertDlg")) {
        return new CDialogAccessible(static_cast<QWidget*>(pObject), QAccessible::AlertMessage);
    } else if (strClass == QLatin1String("QDialog")) {
        return new CDialogAccessible(static_cast<QWidget*>(pObject), QAccessible::Dialog);
    }
    return nullptr;
}
} // namespace

void InstallDialogAccessibility()
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(DialogFactory);
        return true;
    }();
    (void)bInstalled;
}

QString AccessibleNameFromLabel(const QString& strLabel)
{
    QString str = WithoutMnemonicMarkers(strLabel).simplified();
    while (str.endsWith(QLatin1Char(':')))
        str.chop(1);
    return str.trimmed();
}
