// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarButton.h"

#include "CalendarWnd.h"
#include "DateEdit.h"

#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>

CCalendarButton::CCalendarButton()
{
    setText(QStringLiteral("Buddy"));
    //: The name that screen readers give the button that opens the calendar of a date field.
    setAccessibleName(tr("Calendar"));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &CCalendarButton::OnClicked);
}

bool CCalendarButton::CreateButton(int nID, CDateEdit* pEdit, int nTextKind, CCalendarWnd* pCalendar)
{
    if (pCalendar == nullptr || pCalendar->m_pDialog == nullptr || pEdit == nullptr || pEdit->GetEdit() == nullptr)
        return false;
    m_pEdit = pEdit;
    m_nTextKind = nTextKind;
    m_pCalendar = pCalendar;
    QLineEdit* pLineEdit = pEdit->GetEdit();
    QWidget* pDialog = pCalendar->m_pDialog;
    const QRect rectEdit(pLineEdit->mapTo(pDialog, QPoint(0, 0)), pLineEdit->size());
    if (rectEdit.isEmpty() || pCalendar->m_pBmpNormal == nullptr)
        return false;
    // Typed text stops before the button.
    pLineEdit->setTextMargins(0, 0, kCalendarButtonSide, 0);
    const int nRight = rectEdit.x() + rectEdit.width();
    setParent(pDialog);
    setObjectName(QString::number(nID));
    setGeometry(nRight - kCalendarButtonSide - 2, rectEdit.y() + 2, kCalendarButtonSide, rectEdit.height() - 4);
    setEnabled(pLineEdit->isEnabled());
    setVisible(!pLineEdit->isHidden());
    raise();
    return true;
}

void CCalendarButton::OnClicked()
{
    if (m_pCalendar && m_pEdit && m_pEdit->GetEdit())
        m_pCalendar->DropDown(m_pEdit->GetEdit(), m_nTextKind);
}

void CCalendarButton::paintEvent(QPaintEvent*)
{
    if (m_pCalendar == nullptr || m_pCalendar->m_pBmpNormal == nullptr)
        return;
    QSvgRenderer* pFace = m_pCalendar->m_pBmpNormal.get();
    if (isDown() && m_pCalendar->m_pBmpPressed)
        pFace = m_pCalendar->m_pBmpPressed.get();
    else if (!isEnabled() && m_pCalendar->m_pBmpDisabled)
        pFace = m_pCalendar->m_pBmpDisabled.get();
    // At its own size from the top-left corner, whatever the button's size.
    QPainter painter(this);
    pFace->render(&painter, QRectF(0, 0, kCalendarButtonSide, kCalendarButtonSide));
}
