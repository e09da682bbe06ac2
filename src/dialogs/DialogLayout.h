// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrangement of a dialog built from its template, kept with the dialog
// so that a control whose text needs more room than the template gives it
// grows without covering another control or leaving its frame:
//
// - A label, check box, radio button, push button or group box title that
//   does not fit grows to the right (a label of several lines grows down),
//   first into the free space before the next control of its row.
// - Where that space is too little, what stands past its edge moves right
//   (down) by the whole shortfall, keeping the template's gaps: the
//   controls of its row, those beside any of these in turn, and those
//   lined up under any of them (starting where it starts), as far as that
//   reaches. A group box never takes the gap after it: it always moves
//   what follows.
// - A group box holds the controls inside its rectangle, and a control the
//   controls drawn inside it (an up-down in its edit); what a control holds
//   moves with it. Controls move only among those of the same holder.
// - A group box grows as far as what it holds moved past its place in the
//   template, keeping the gaps of the template to its edges; a control
//   that grew may come up to the inside of the frame (or as near the edge
//   as the template already put it). The dialog (or property page) grows
//   last, in the same way, a control that grew keeping the narrowest
//   margin of the template.
//
// Nothing moves left or up, or shrinks; controls the template lays over one
// another (the panels of one group box, shown one at a time) do not push
// each other, and hidden controls take part, so that every state of the
// dialog fits.

#include <vector>

class QWidget;

// Keeps the arrangement of pDialog's controls as they stand, just built
// from the template (in tab order), and fits each control to its text.
void LayOutDialogControls(QWidget* pDialog, const std::vector<QWidget*>& controls);
// After its text changed: grows pControl, a control of a laid out dialog,
// until its text fits, as the dialog was laid out.
void FitControlToText(QWidget* pControl);
// pNew takes pOld's place in the arrangement of their dialog.
void ReplaceLaidOutControl(QWidget* pOld, QWidget* pNew);
