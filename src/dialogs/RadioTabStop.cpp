// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioTabStop.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {
void PlaceTabStop(const QButtonGroup* pGroup)
{
    const QList<QAbstractButton*> buttons = pGroup->buttons();
    QAbstractButton* pStop = buttons.isEmpty() ? nullptr : buttons.front();
    for (QAbstractButton* pButton : buttons) {
        if (pButton->isChecked()) {
            pStop = pButton;
            break;
        }
    }
    for (QAbstractButton* pButton : buttons) {
        const Qt::FocusPolicy policy = pButton->focusPolicy();
        if (policy == Qt::NoFocus)
            continue;
        pButton->setFocusPolicy(pButton == pStop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                 : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}
} // namespace

void FollowCheckedRadio(QButtonGroup* pGroup)
{
    if (pGroup == nullptr)
        return;
    PlaceTabStop(pGroup);
    QObject::connect(pGroup, &QButtonGroup::buttonToggled, pGroup,
                     [pGroup](QAbstractButton*, bool) { PlaceTabStop(pGroup); });
}
