// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs' data exchange: one pass over a dialog's fields in its field
// order, copying members into controls when it opens and controls into
// members on OK. When saving, the first field that fails shows its message
// with the stop icon, takes the focus with its text selected, and every
// later field of the pass is skipped.
//
//   bool CMyDlg::DoDataExchange(bool bSaveAndValidate)
//   {
//       CDataExchange dx(this, bSaveAndValidate);
//       DDX_Text(&dx, IDC_AMOUNT, m_nAmount);
//       DDV_MinMaxUInt(&dx, m_nAmount, 1, 99);
//       DDX_CBIndex(&dx, IDC_UNITS, m_nUnits);
//       return dx.Succeeded();
//   }

#include "DialogBuilder.h"

#include "dates/Date.h"
#include "dates/DateParse.h"
#include "dates/DisplayFormats.h"
#include "dates/Time.h"
#include "platform/Translate.h"

#include <string>
#include <string_view>

class QWidget;

// The messages of the exchange, in English; a failing field shows them in
// the user's language (TrText with the context "CDataExchange").
inline constexpr const char* kParseIntMessage = ORVANE_TR_NOOP("CDataExchange", "Please enter an integer.");
inline constexpr const char* kParseUIntMessage = ORVANE_TR_NOOP("CDataExchange", "Please enter a positive integer.");
//: %1 and %2 are the lower and upper bound.
inline constexpr const char* kRangeIntMessage =
    ORVANE_TR_NOOP("CDataExchange", "Please enter an integer between %1 and %2.");
inline constexpr const char* kInvalidTimeMessage = ORVANE_TR_NOOP("CDataExchange", "Invalid Time Format.");
// The date message of the date reader (dates/DateParse.h), marked for the
// translations where the exchange shows it.
inline constexpr const char* kInvalidDateText = ORVANE_TR_NOOP(
    "CDataExchange", "Invalid Date Format or Date out of range. Valid dates must be with 1971 and 2035.");
static_assert(std::string_view(kInvalidDateText) == kInvalidDateMessage);

class CDataExchange {
public:
    CDataExchange(QWidget* pDialog, bool bSaveAndValidate);

    const bool m_bSaveAndValidate;
    QWidget* const m_pDlgWnd;

    // Control nId, remembered as the field a failure concerns; nullptr when
    // the dialog has none (a failure of the pass when saving).
    QWidget* PrepareCtrl(int nId);
    // The same for a text field, whose text a failure selects.
    QWidget* PrepareEditCtrl(int nId) { return PrepareCtrl(nId); }
    // The field of the last PrepareCtrl fails: its message with the stop
    // icon, the focus and its text selected; the rest of the pass is skipped.
    void Fail(const std::string& strMessage);
    // Control nId is missing or of another kind: reported on standard
    // error; when saving, the pass fails.
    void FailMissing(int nId);

    // True once a field failed: the DDX_ and DDV_ functions then do nothing.
    bool Failed() const { return m_bFailed; }
    bool Succeeded() const { return !m_bFailed; }
    QWidget* LastControl() const { return m_pLastControl; }

private:
    QWidget* m_pLastControl = nullptr;
    bool m_bFailed = false;
};

// "Please enter an integer between %1 and %2." in the user's language with
// the bounds filled in.
std::string RangeMessage(long long nMin, long long nMax);
// A whole number as the exchange reads it: optional blanks around it, an
// optional minus sign only when bSigned; false for anything else or a value
// outside the type.
bool ParseInt(const std::string& str, int& nValue);
bool ParseUInt(const std::string& str, unsigned int& nValue);

// Text of a line edit, multi-line edit, static text, editable combo box or button.
void DDX_Text(CDataExchange* pDX, int nId, std::string& str);
// Numbers in a text field; a text that is no number fails with the parse message.
void DDX_Text(CDataExchange* pDX, int nId, int& nValue);
void DDX_Text(CDataExchange* pDX, int nId, unsigned int& nValue);
// Range tests of the value just exchanged, applied when saving only.
void DDV_MinMaxInt(CDataExchange* pDX, int nValue, int nMin, int nMax);
void DDV_MinMaxUInt(CDataExchange* pDX, unsigned int nValue, unsigned int nMin, unsigned int nMax);
// A radio group given by its first button: the index of the button that is
// on, -1 when none is.
void DDX_Radio(CDataExchange* pDX, int nFirstId, int& nIndex);
// A check box: 0 off, 1 on, 2 undetermined.
void DDX_Check(CDataExchange* pDX, int nId, int& nValue);
// The selected index of a combo box, -1 when none is selected.
void DDX_CBIndex(CDataExchange* pDX, int nId, int& nIndex);

// A date field: filled with the date in its own text kind; read back as a
// date of 1971 to 2035 (partial dates completed from today), else the date
// message and the date keeps its value.
void DDX_Date(CDataExchange* pDX, int nId, CDate& date);
// A time field: filled in the edit form of the time format of formats, with
// seconds when the value has them; read back as a typed time, else
// "Invalid Time Format.".
void DDX_Time(CDataExchange* pDX, int nId, CTime& time, const DisplayFormats& formats);

// Binds a member pointer to control nId of its class (once, whichever way
// the pass runs); a missing control or one of another class fails the pass.
template <class T> void DDX_Control(CDataExchange* pDX, int nId, T*& pControl)
{
    if (pDX->Failed() || pControl != nullptr)
        return;
    pControl = FindControl<T>(pDX->m_pDlgWnd, nId);
    if (pControl == nullptr)
        pDX->FailMissing(nId);
}
