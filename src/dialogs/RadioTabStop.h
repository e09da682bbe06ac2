// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A radio group is one stop of the Tab key, on the button that is on (on
// the first when none is), as in every dialog: the arrow keys then move
// through the group.

class QButtonGroup;

// Keeps the group's Tab stop on its button that is on from now on.
void FollowCheckedRadio(QButtonGroup* pGroup);
