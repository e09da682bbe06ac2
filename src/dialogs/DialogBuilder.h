// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds a dialog's controls from its template: each control placed by its
// dialog units mapped through the dialog font, named by its id (objectName),
// in tab order; then each grown to fit its text (DialogLayout.h).

#include "DialogTemplate.h"
#include "controls/ControlIds.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// The average character width and the line height of a font, the base of
// dialog units: x units are x * width / 4 pixels, y units y * height / 8.
struct DialogBaseUnits {
    int cx = 0;
    int cy = 0;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);
QRect MapDialogRect(const QRect& rectUnits, const DialogBaseUnits& units);
// The font a template asks for: its point size (or the desktop's when that
// is larger) in the desktop's face when it names a Windows dialog face.
QFont DialogFontOf(const CDialogTemplate& tpl);

// Makes the widget of a CONTROL line whose window class is not built in.
using DialogControlFactory = std::function<QWidget*(QWidget* pParent, const DlgItemTemplate& item)>;
void RegisterDialogControlClass(const std::string& strClass, DialogControlFactory factory);

// Creates the template's controls as children of pDialog (which gets the
// caption, the font and the fixed size); returns them in tab order.
std::vector<QWidget*> BuildDialogControls(QWidget* pDialog, const CDialogTemplate& tpl);
// Chains the controls that take the focus in the given order.
void SetDialogTabOrder(const std::vector<QWidget*>& controls);
