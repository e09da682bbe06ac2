#include "frame/KeyStatePanes.h"

#include "frame/XkbIndicators.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr const char* kPaneTexts[3] = {"CAP", "NUM", "SCRL"};

} // namespace

CKeyStatePanes::CKeyStatePanes(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        m_pPanes[i] = new QLabel(QString::fromLatin1(kPaneTexts[i]), this);
        m_pPanes[i]->setFrameShape(QFrame::Panel);
        m_pPanes[i]->setFrameShadow(QFrame::Sunken);
        m_pPanes[i]->setAlignment(Qt::AlignCenter);
        m_pPanes[i]->setMinimumWidth(m_pPanes[i]->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
        pLayout->addWidget(m_pPanes[i]);
    }
    SetStates(false, false, false);
    if (CXkbIndicators* pIndicators = CXkbIndicators::Create(this)) {
        FollowIndicators(pIndicators);
    } else {
        m_bCountsKeys = true;
        qApp->installEventFilter(this);
    }
}

void CKeyStatePanes::FollowIndicators(CXkbIndicators* pIndicators)
{
    if (m_bCountsKeys) {
        m_bCountsKeys = false;
        qApp->removeEventFilter(this);
    }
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

bool CKeyStatePanes::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_bCountsKeys && pEvent->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(pEvent)->isAutoRepeat()
        && pWatched->isWindowType()) {
        switch (static_cast<QKeyEvent*>(pEvent)->key()) {
        case Qt::Key_CapsLock:
            SetStates(!IsCapsOn(), IsNumOn(), IsScrollOn());
            break;
        case Qt::Key_NumLock:
            SetStates(IsCapsOn(), !IsNumOn(), IsScrollOn());
            break;
        case Qt::Key_ScrollLock:
            SetStates(IsCapsOn(), IsNumOn(), !IsScrollOn());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}
