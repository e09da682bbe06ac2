// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told about the dialogs built from templates:
// their radio buttons are radio buttons (they are not auto-exclusive, since
// the template's groups decide and none of a group need be on, which Qt's
// own interface would report as check boxes); a combo box says the name its
// label gives it, not only the item it shows; a dialog counts the popups it
// owns (the calendar) among its children; the alert is an alert whose
// description holds what it announces.

#include <QString>

class QWidget;

// Installs the interfaces once; every dialog calls it.
void InstallDialogAccessibility();

// A label's text as a control's name: without its mnemonic marker, trimmed,
// and without the colon that ends it.
QString AccessibleNameFromLabel(const QString& strLabel);
