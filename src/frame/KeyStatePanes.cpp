// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/KeyStatePanes.h"

#include "frame/XkbIndicators.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

CKeyStatePanes::CKeyStatePanes(QWidget* pParent) : QWidget(pParent)
{
    const QString texts[3] = {
        //: Status bar pane lit while Caps Lock is on: an abbreviation of Caps Lock
        tr("CAP"),
        //: Status bar pane lit while Num Lock is on: an abbreviation of Num Lock
        tr("NUM"),
        //: Status bar pane lit while Scroll Lock is on: an abbreviation of Scroll Lock
        tr("SCRL"),
    };
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // Every pane as wide as the widest text, so that they line up.
    int nWidest = 0;
    for (const QString& strText : texts)
        nWidest = std::max(nWidest, fontMetrics().horizontalAdvance(strText));
    for (int i = 0; i < 3; ++i) {
        m_pPanes[i] = new QLabel(texts[i], this);
        m_pPanes[i]->setFrameShape(QFrame::Panel);
        m_pPanes[i]->setFrameShadow(QFrame::Sunken);
        m_pPanes[i]->setAlignment(Qt::AlignCenter);
        m_pPanes[i]->setMinimumWidth(nWidest + 8);
        pLayout->addWidget(m_pPanes[i]);
    }
    SetStates(false, false, false);
    if (CXkbIndicators* pIndicators = CXkbIndicators::Create(this))
        FollowIndicators(pIndicators);
    else
        SetPanesShown(false);
}

void CKeyStatePanes::SetPanesShown(bool bShown)
{
    for (QLabel* pPane : m_pPanes)
        pPane->setVisible(bShown);
}

void CKeyStatePanes::FollowIndicators(CXkbIndicators* pIndicators)
{
    SetPanesShown(true);
    SetStates(pIndicators->IsOn(CXkbIndicators::kCaps), pIndicators->IsOn(CXkbIndicators::kNum),
              pIndicators->IsOn(CXkbIndicators::kScroll));
    connect(pIndicators, &CXkbIndicators::changed, this, &CKeyStatePanes::SetStates);
}

void CKeyStatePanes::SetStates(bool bCaps, bool bNum, bool bScroll)
{
    m_pPanes[0]->setEnabled(bCaps);
    m_pPanes[1]->setEnabled(bNum);
    m_pPanes[2]->setEnabled(bScroll);
}

bool CKeyStatePanes::IsCapsOn() const { return m_pPanes[0]->isEnabled(); }
bool CKeyStatePanes::IsNumOn() const { return m_pPanes[1]->isEnabled(); }
bool CKeyStatePanes::IsScrollOn() const { return m_pPanes[2]->isEnabled(); }
