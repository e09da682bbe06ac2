// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls of a dialog are named by their ids (objectName), so that code
// and tests find them by id.

#include <QString>
#include <QWidget>

// The object name of control nId.
inline QString ControlName(int nId) { return QString::number(nId); }

// Control nId of a dialog, or nullptr.
template <class T> T* FindControl(const QWidget* pDialog, int nId)
{
    return pDialog->findChild<T*>(ControlName(nId), Qt::FindDirectChildrenOnly);
}

// The ids that controls added to a dialog at run time take (calendar
// buttons, time spins), from the highest down.
inline constexpr int kFirstAddedControlId = 0x6FFF;
inline constexpr int kLastAddedControlId = 0x6E00;

// The highest id from 0x6FFF down to 0x6E00 that no control of pDialog
// uses; 0 when the dialog uses them all.
int FreeControlId(const QWidget* pDialog);
