// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataExchange.h"

#include "controls/DateEdit.h"
#include "controls/TimeEdit.h"
#include "dates/DateParse.h"
#include "platform/MessageBox.h"
#include "platform/Translate.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <cctype>
#include <charconv>
#include <cstdio>

CDataExchange::CDataExchange(QWidget* pDialog, bool bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDialog)
{
}

QWidget* CDataExchange::PrepareCtrl(int nId)
{
    m_pLastControl = FindControl<QWidget>(m_pDlgWnd, nId);
    if (m_pLastControl == nullptr)
        FailMissing(nId);
    return m_pLastControl;
}

void CDataExchange::FailMissing(int nId)
{
    // A dialog without the control it exchanges is a build fault; it must
    // not pass as a dialog whose fields were all read.
    std::fprintf(stderr, "orvane: dialog has no control %d of the kind it exchanges\n", nId);
    if (m_bSaveAndValidate)
        m_bFailed = true;
}

void CDataExchange::Fail(const std::string& strMessage)
{
    m_bFailed = true;
    AfxMessageBox(strMessage, MbButtons::Ok, MbIcon::Stop);
    QWidget* pControl = m_pLastControl;
    if (pControl == nullptr)
        return;
    pControl->setFocus(Qt::OtherFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        pEdit->selectAll();
    else if (auto* pText = qobject_cast<QPlainTextEdit*>(pControl))
        pText->selectAll();
    else if (auto* pCombo = qobject_cast<QComboBox*>(pControl); pCombo && pCombo->lineEdit())
        pCombo->lineEdit()->selectAll();
}

std::string RangeMessage(long long nMin, long long nMax)
{
    return FormatText(TrText("CDataExchange", kRangeIntMessage), {std::to_string(nMin), std::to_string(nMax)});
}

namespace {
// The number without the blanks around it; empty when only blanks.
std::string_view Trimmed(const std::string& str)
{
    std::string_view sv(str);
    while (!sv.empty() && std::isspace(static_cast<unsigned char>(sv.front())))
        sv.remove_prefix(1);
    while (!sv.empty() && std::isspace(static_cast<unsigned char>(sv.back())))
        sv.remove_suffix(1);
    return sv;
}

template <class T> bool ParseNumber(const std::string& str, T& nValue, bool bSigned)
{
    std::string_view sv = Trimmed(str);
    if (!sv.empty() && sv.front() == '+')
        sv.remove_prefix(1);
    if (sv.empty() || sv.front() == '+' || (!bSigned && sv.front() == '-'))
        return false;
    T n{};
    const auto res = std::from_chars(sv.data(), sv.data() + sv.size(), n);
    if (res.ec != std::errc() || res.ptr != sv.data() + sv.size())
        return false;
    nValue = n;
    return true;
}

QString TextOf(QWidget* pControl)
{
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        return pEdit->text();
    if (auto* pText = qobject_cast<QPlainTextEdit*>(pControl))
        return pText->toPlainText();
    if (auto* pLabel = qobject_cast<QLabel*>(pControl))
        return pLabel->text();
    if (auto* pCombo = qobject_cast<QComboBox*>(pControl))
        return pCombo->currentText();
    if (auto* pButton = qobject_cast<QAbstractButton*>(pControl))
        return pButton->text();
    return pControl->windowTitle();
}

void SetTextOf(QWidget* pControl, const QString& str)
{
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        pEdit->setText(str);
    else if (auto* pText = qobject_cast<QPlainTextEdit*>(pControl))
        pText->setPlainText(str);
    else if (auto* pLabel = qobject_cast<QLabel*>(pControl))
        pLabel->setText(str);
    else if (auto* pCombo = qobject_cast<QComboBox*>(pControl)) {
        if (pCombo->isEditable())
            pCombo->setEditText(str);
        else
            pCombo->setCurrentIndex(pCombo->findText(str));
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pControl))
        pButton->setText(str);
    else
        pControl->setWindowTitle(str);
}

// A field whose text is a value: filled with strText(); read back with
// bParse(text), and its message (one of the exchange's texts) when that fails.
template <class Format, class Parse>
void ExchangeParsed(CDataExchange* pDX, int nId, Format strText, Parse bParse, const char* pszMessage)
{
    if (pDX->Failed())
        return;
    QWidget* pControl = pDX->PrepareEditCtrl(nId);
    if (pControl == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
        SetTextOf(pControl, strText());
    else if (!bParse(TextOf(pControl)))
        pDX->Fail(TrText("CDataExchange", pszMessage));
}

template <class T> void ExchangeNumber(CDataExchange* pDX, int nId, T& nValue, bool bSigned)
{
    ExchangeParsed(
        pDX, nId, [&] { return QString::number(nValue); },
        [&](const QString& str) { return ParseNumber(str.toStdString(), nValue, bSigned); },
        bSigned ? kParseIntMessage : kParseUIntMessage);
}

// Control nId as a T; a control of another kind fails like a missing one.
template <class T> T* PrepareAs(CDataExchange* pDX, int nId)
{
    QWidget* pControl = pDX->PrepareCtrl(nId);
    if (pControl == nullptr)
        return nullptr;
    T* p = qobject_cast<T*>(pControl);
    if (p == nullptr)
        pDX->FailMissing(nId);
    return p;
}

// The buttons of the radio group that starts with button nFirstId, in order.
QList<QAbstractButton*> RadioGroupOf(QWidget* pDialog, QAbstractButton* pFirst)
{
    for (QButtonGroup* pGroup : pDialog->findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly)) {
        const QList<QAbstractButton*> buttons = pGroup->buttons();
        if (!buttons.isEmpty() && buttons.front() == pFirst)
            return buttons;
    }
    return {pFirst};
}
} // namespace

bool ParseInt(const std::string& str, int& nValue) { return ParseNumber(str, nValue, true); }

bool ParseUInt(const std::string& str, unsigned int& nValue) { return ParseNumber(str, nValue, false); }

void DDX_Text(CDataExchange* pDX, int nId, std::string& str)
{
    if (pDX->Failed())
        return;
    QWidget* pControl = pDX->PrepareEditCtrl(nId);
    if (pControl == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        str = TextOf(pControl).toStdString();
    else
        SetTextOf(pControl, QString::fromStdString(str));
}

void DDX_Text(CDataExchange* pDX, int nId, int& nValue) { ExchangeNumber(pDX, nId, nValue, true); }

void DDX_Text(CDataExchange* pDX, int nId, unsigned int& nValue) { ExchangeNumber(pDX, nId, nValue, false); }

void DDV_MinMaxInt(CDataExchange* pDX, int nValue, int nMin, int nMax)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    if (nValue < nMin || nValue > nMax)
        pDX->Fail(RangeMessage(nMin, nMax));
}

void DDV_MinMaxUInt(CDataExchange* pDX, unsigned int nValue, unsigned int nMin, unsigned int nMax)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    if (nValue < nMin || nValue > nMax)
        pDX->Fail(RangeMessage(nMin, nMax));
}

void DDX_Radio(CDataExchange* pDX, int nFirstId, int& nIndex)
{
    if (pDX->Failed())
        return;
    auto* pFirst = PrepareAs<QAbstractButton>(pDX, nFirstId);
    if (pFirst == nullptr)
        return;
    const QList<QAbstractButton*> buttons = RadioGroupOf(pDX->m_pDlgWnd, pFirst);
    if (pDX->m_bSaveAndValidate) {
        nIndex = -1;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked()) {
                nIndex = int(i);
                break;
            }
        }
        return;
    }
    // An exclusive group keeps one button on; none may be wanted.
    QButtonGroup* pGroup = pFirst->group();
    const bool bExclusive = pGroup && pGroup->exclusive();
    if (pGroup)
        pGroup->setExclusive(false);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == nIndex);
    if (pGroup)
        pGroup->setExclusive(bExclusive);
}

void DDX_Check(CDataExchange* pDX, int nId, int& nValue)
{
    if (pDX->Failed())
        return;
    auto* pCheck = PrepareAs<QCheckBox>(pDX, nId);
    if (pCheck == nullptr)
        return;
    if (pDX->m_bSaveAndValidate) {
        switch (pCheck->checkState()) {
        case Qt::Unchecked: nValue = 0; break;
        case Qt::Checked: nValue = 1; break;
        case Qt::PartiallyChecked: nValue = 2; break;
        }
        return;
    }
    if (nValue == 2)
        pCheck->setTristate(true);
    pCheck->setCheckState(nValue == 0 ? Qt::Unchecked : nValue == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void DDX_CBIndex(CDataExchange* pDX, int nId, int& nIndex)
{
    if (pDX->Failed())
        return;
    auto* pCombo = PrepareAs<QComboBox>(pDX, nId);
    if (pCombo == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        nIndex = pCombo->currentIndex();
    else
        pCombo->setCurrentIndex(nIndex >= 0 && nIndex < pCombo->count() ? nIndex : -1);
}

void DDX_Date(CDataExchange* pDX, int nId, CDate& date)
{
    ExchangeParsed(
        pDX, nId, [&] { return FormatDateEditText(date, date.m_nTextKind); },
        [&](const QString& str) {
            long lJulianDay = 0;
            if (!ParseDateWindowText(str.toStdString(), &lJulianDay, 0))
                return false;
            date.m_lJulianDay = std::int32_t(lJulianDay);
            return true;
        },
        kInvalidDateText);
}

void DDX_Time(CDataExchange* pDX, int nId, CTime& time, const DisplayFormats& formats)
{
    ExchangeParsed(
        pDX, nId,
        [&] { return QString::fromStdString(FormatTimeForDisplay(time, formats, true, time.GetSecond() != 0)); },
        [&](const QString& str) { return ParseTimeWindowText(str, time); },
        kInvalidTimeMessage);
}
