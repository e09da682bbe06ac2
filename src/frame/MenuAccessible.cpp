// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/MenuAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QWindow>

namespace {
class CMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit CMenuItemAccessible(QAction* pAction) : m_pAction(pAction) {}

    // The menu or menu bar that shows the item: the open one when there is one.
    QWidget* Owner() const
    {
        if (!m_pAction)
            return nullptr;
        QWidget* pFirst = nullptr;
        for (QObject* pObject : m_pAction->associatedObjects()) {
            auto* pWidget = qobject_cast<QWidget*>(pObject);
            if (!qobject_cast<QMenu*>(pWidget) && !qobject_cast<QMenuBar*>(pWidget))
                continue;
            if (pWidget->isVisible() && qobject_cast<QMenu*>(pWidget))
                return pWidget;
            if (!pFirst || (qobject_cast<QMenuBar*>(pWidget) && pWidget->isVisible()))
                pFirst = pWidget;
        }
        return pFirst;
    }

    bool isValid() const override { return m_pAction && Owner(); }
    QObject* object() const override { return m_pAction; }
    QWindow* window() const override
    {
        QWidget* pOwner = Owner();
        return pOwner ? pOwner->window()->windowHandle() : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner()); }
    QAccessibleInterface* child(int nIndex) const override
    {
        return nIndex == 0 && m_pAction && m_pAction->menu() ? QAccessible::queryAccessibleInterface(m_pAction->menu())
                                                             : nullptr;
    }
    int childCount() const override { return m_pAction && m_pAction->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        return m_pAction && m_pAction->menu() && pChild && pChild->object() == m_pAction->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!m_pAction)
            return {};
        if (t == QAccessible::Name)
            return AccessibleCommandName(m_pAction->text());
        if (t == QAccessible::Accelerator) {
            if (!m_pAction->shortcut().isEmpty())
                return m_pAction->shortcut().toString(QKeySequence::NativeText);
            return m_pAction->text().section(QLatin1Char('\t'), 1);
        }
        if (t == QAccessible::Help || t == QAccessible::Description)
            return m_pAction->statusTip().trimmed();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QWidget* pOwner = Owner();
        QRect rc;
        if (auto* pMenu = qobject_cast<QMenu*>(pOwner))
            rc = pMenu->actionGeometry(m_pAction);
        else if (auto* pBar = qobject_cast<QMenuBar*>(pOwner))
            rc = pBar->actionGeometry(m_pAction);
        if (!pOwner || rc.isNull())
            return {};
        return QRect(pOwner->mapToGlobal(rc.topLeft()), rc.size());
    }
    QAccessible::Role role() const override
    {
        return m_pAction && m_pAction->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget* pOwner = Owner();
        if (!m_pAction || !pOwner) {
            s.invalid = true;
            return s;
        }
        QAction* pActive = nullptr;
        if (auto* pMenu = qobject_cast<QMenu*>(pOwner))
            pActive = pMenu->activeAction();
        else if (auto* pBar = qobject_cast<QMenuBar*>(pOwner))
            pActive = pBar->activeAction();
        s.disabled = !m_pAction->isEnabled();
        s.focusable = m_pAction->isEnabled() && !m_pAction->isSeparator();
        s.focused = s.focusable && pActive == m_pAction;
        s.selected = s.focused;
        s.invisible = !m_pAction->isVisible() || !pOwner->isVisible();
        s.checkable = m_pAction->isCheckable();
        s.checked = m_pAction->isChecked();
        s.hasPopup = m_pAction->menu() != nullptr;
        return s;
    }

    QStringList actionNames() const override
    {
        if (!m_pAction || !m_pAction->isEnabled() || m_pAction->isSeparator())
            return {};
        return {m_pAction->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& strAction) override
    {
        if (!m_pAction || !m_pAction->isEnabled())
            return;
        if (strAction == showMenuAction() && m_pAction->menu()) {
            if (auto* pBar = qobject_cast<QMenuBar*>(Owner()))
                pBar->setActiveAction(m_pAction);
            else if (auto* pMenu = qobject_cast<QMenu*>(Owner()))
                pMenu->setActiveAction(m_pAction);
        } else if (strAction == pressAction()) {
            if (auto* pMenu = qobject_cast<QMenu*>(Owner()))
                pMenu->hide();
            m_pAction->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override
    {
        if (!m_pAction || m_pAction->shortcut().isEmpty())
            return {};
        return {m_pAction->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QAction> m_pAction;
};

QAccessibleInterface* MenuFactory(const QString& strClass, QObject* pObject)
{
    if (strClass == QLatin1String("QAction"))
        return new CMenuItemAccessible(static_cast<QAction*>(pObject));
    return nullptr;
}
} // namespace

void InstallMenuAccessibility()
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(MenuFactory);
        return true;
    }();
    (void)bInstalled;
}

QString AccessibleCommandName(const QString& strText)
{
    QString str = strText.section(QLatin1Char('\t'), 0, 0);
    QString strOut;
    for (qsizetype i = 0; i < str.size(); ++i) {
        if (str[i] == QLatin1Char('&') && i + 1 < str.size())
            ++i;
        strOut += str[i];
    }
    return strOut.trimmed();
}

void NameToolBarButtons(QToolBar* pToolBar)
{
    for (QAction* pAction : pToolBar->actions()) {
        QWidget* pButton = pToolBar->widgetForAction(pAction);
        if (pButton == nullptr || pAction->isSeparator())
            continue;
        auto name = [pButton, pAction] { pButton->setAccessibleName(AccessibleCommandName(pAction->text())); };
        name();
        QObject::connect(pAction, &QAction::changed, pButton, name);
    }
}
