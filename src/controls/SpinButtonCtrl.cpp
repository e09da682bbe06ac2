// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinButtonCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* pParent)
    : QWidget(pParent), m_pUp(new QToolButton(this)), m_pDown(new QToolButton(this))
{
    for (QToolButton* pButton : {m_pUp, m_pDown}) {
        pButton->setAutoRepeat(true);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown->setArrowType(Qt::DownArrow);
    connect(m_pUp, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
    setFocusPolicy(Qt::NoFocus);
}

void CSpinButtonCtrl::SetRange(int nLower, int nUpper)
{
    m_nLower = std::min(nLower, nUpper);
    m_nUpper = std::max(nLower, nUpper);
    m_nPos = std::clamp(m_nPos, m_nLower, m_nUpper);
}

int CSpinButtonCtrl::GetPos() const
{
    if (m_pBuddy && m_bSetBuddyInt) {
        bool bOk = false;
        const int n = m_pBuddy->text().trimmed().toInt(&bOk);
        if (bOk)
            return n;
    }
    return m_nPos;
}

void CSpinButtonCtrl::SetPos(int nPos)
{
    m_nPos = std::clamp(nPos, m_nLower, m_nUpper);
    WriteBuddy();
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* pBuddy, bool bSetInt, bool bArrowKeys)
{
    if (m_pBuddy)
        m_pBuddy->removeEventFilter(this);
    m_pBuddy = pBuddy;
    m_bSetBuddyInt = bSetInt;
    if (m_pBuddy && bArrowKeys)
        m_pBuddy->installEventFilter(this);
}

void CSpinButtonCtrl::Step(int nDelta)
{
    if (!isEnabled())
        return;
    if (OnDeltapos(nDelta))
        return;
    const int nPos = GetPos();
    int nNew = nPos + nDelta;
    if (nNew > m_nUpper)
        nNew = m_bWrap ? m_nLower : m_nUpper;
    else if (nNew < m_nLower)
        nNew = m_bWrap ? m_nUpper : m_nLower;
    m_nPos = nNew;
    WriteBuddy();
    emit positionChanged(m_nPos);
}

bool CSpinButtonCtrl::OnDeltapos(int) { return false; }

void CSpinButtonCtrl::SetArrowButtonsTakeMouse(bool bTake)
{
    for (QToolButton* pButton : {m_pUp, m_pDown}) {
        pButton->setAttribute(Qt::WA_TransparentForMouseEvents, !bTake);
        pButton->setAutoRepeat(bTake);
    }
}

void CSpinButtonCtrl::AlignToBuddy(bool bRight)
{
    if (!m_pBuddy)
        return;
    // Inside the buddy's frame at that end; the buddy's text stops before it.
    const QRect rectBuddy = m_pBuddy->geometry();
    const int nFrame = m_pBuddy->hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_pBuddy) : 0;
    const int nWidth = width();
    const int x = bRight ? rectBuddy.x() + rectBuddy.width() - nFrame - nWidth : rectBuddy.x() + nFrame;
    setGeometry(x, rectBuddy.y() + nFrame, nWidth, rectBuddy.height() - 2 * nFrame);
    QMargins margins = m_pBuddy->textMargins();
    if (bRight)
        margins.setRight(nWidth);
    else
        margins.setLeft(nWidth);
    m_pBuddy->setTextMargins(margins);
    raise();
}

void CSpinButtonCtrl::WriteBuddy()
{
    if (m_pBuddy && m_bSetBuddyInt)
        m_pBuddy->setText(QString::number(m_nPos));
}

bool CSpinButtonCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pBuddy && pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Up || nKey == Qt::Key_Down) {
            Step(nKey == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CSpinButtonCtrl::resizeEvent(QResizeEvent*)
{
    const int nHalf = height() / 2;
    m_pUp->setGeometry(0, 0, width(), nHalf);
    m_pDown->setGeometry(0, nHalf, width(), height() - nHalf);
}
