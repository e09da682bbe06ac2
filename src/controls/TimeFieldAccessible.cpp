// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeFieldAccessible.h"

#include "TimeEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {
constexpr char kTimeFieldProperty[] = "orvaneTimeField";
constexpr int kSecondsPerDay = 24 * 60 * 60;

QVariant SecondsOfDay(const QLineEdit* pEdit)
{
    CTime time;
    if (!ParseTimeWindowText(pEdit, time))
        return {};
    return time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond();
}

class CTimeFieldAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit CTimeFieldAccessible(QLineEdit* pEdit) : QAccessibleWidget(pEdit, QAccessible::SpinBox) {}

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        return s;
    }

    // The value: seconds since midnight.
    QVariant currentValue() const override { return SecondsOfDay(Edit()); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return kSecondsPerDay - 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 60; }

    // The text: the field's, read-only through the reader.
    void selection(int nSelection, int* pnStart, int* pnEnd) const override
    {
        *pnStart = *pnEnd = 0;
        if (nSelection == 0 && Edit()->hasSelectedText()) {
            *pnStart = Edit()->selectionStart();
            *pnEnd = *pnStart + int(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int nStart, int nEnd) override { setSelection(0, nStart, nEnd); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int nStart, int nEnd) override { Edit()->setSelection(nStart, nEnd - nStart); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int nPosition) override { Edit()->setCursorPosition(nPosition); }
    QString text(int nStart, int nEnd) const override { return Edit()->text().mid(nStart, nEnd - nStart); }
    int characterCount() const override { return int(Edit()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& pt) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(pt));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int nOffset, int* pnStart, int* pnEnd) const override
    {
        *pnStart = *pnEnd = nOffset;
        return {};
    }
};

QAccessibleInterface* TimeFieldFactory(const QString& strClass, QObject* pObject)
{
    if (strClass != QLatin1String("QLineEdit") || !pObject->property(kTimeFieldProperty).toBool())
        return nullptr;
    return new CTimeFieldAccessible(static_cast<QLineEdit*>(pObject));
}
} // namespace

void MarkAsTimeField(QLineEdit* pEdit)
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(TimeFieldFactory);
        return true;
    }();
    (void)bInstalled;
    if (pEdit->property(kTimeFieldProperty).toBool())
        return;
    pEdit->setProperty(kTimeFieldProperty, true);
    // An interface made before the field became a time field goes, so that
    // the next question gets the spin button.
    const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(pEdit));
    if (id != 0 && !dynamic_cast<CTimeFieldAccessible*>(QAccessible::accessibleInterface(id)))
        QAccessible::deleteAccessibleInterface(id);
    QObject::connect(pEdit, &QLineEdit::textChanged, pEdit, [pEdit] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(pEdit, SecondsOfDay(pEdit));
        QAccessible::updateAccessibility(&event);
    });
}
