// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmDlg.h"

#include "DataExchange.h"
#include "DialogBuilder.h"
#include "DialogLayout.h"
#include "controls/SpinButtonCtrl.h"
#include "dates/DateParse.h"
#include "dates/DisplayFormats.h"
#include "dates/IntlDateFormat.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {
constexpr int kWhenCount = 4;
constexpr int kWeekdayCount = 7;

// The details of each When choice, Daily .. Yearly.
const std::array<std::vector<int>, kWhenCount>& WhenPanels()
{
    static const std::array<std::vector<int>, kWhenCount> panels = {{
        {IDC_ALARM_EVERY, IDC_ALARM_EVERY_SPIN, IDC_ALARM_UNITS},
        {IDC_ALARM_EVERY, IDC_ALARM_EVERY_SPIN, IDC_ALARM_UNITS, IDC_ALARM_MON, IDC_ALARM_TUE, IDC_ALARM_WED,
         IDC_ALARM_THU, IDC_ALARM_FRI, IDC_ALARM_SAT, IDC_ALARM_SUN},
        {IDC_ALARM_EVERY, IDC_ALARM_EVERY_SPIN, IDC_ALARM_UNITS, IDC_ALARM_DAY_RADIO, IDC_ALARM_DAY_OF_MONTH,
         IDC_ALARM_DAY_SPIN, IDC_ALARM_THE_RADIO, IDC_ALARM_ORDINAL, IDC_ALARM_WEEKDAY},
        {IDC_ALARM_MONTH, IDC_ALARM_MONTH_ON, IDC_ALARM_DAY_RADIO, IDC_ALARM_DAY_OF_MONTH, IDC_ALARM_DAY_SPIN,
         IDC_ALARM_THE_RADIO, IDC_ALARM_ORDINAL, IDC_ALARM_WEEKDAY},
    }};
    return panels;
}

// The label after the interval of each When choice (Yearly has none), and
// the title of its panel; shown through tr().
constexpr const char* kUnitsTexts[kWhenCount] = {
    //: After the interval of a daily alarm: every N day(s).
    ORVANE_TR_NOOP("CAlarmDlg", "day(s)"),
    //: After the interval of a weekly alarm, before the weekday boxes: every N week(s) on Mon. Tue. ...
    ORVANE_TR_NOOP("CAlarmDlg", "week(s) on"),
    //: After the interval of a monthly alarm, before the day: every N month(s) on day 15 / on the first Monday.
    ORVANE_TR_NOOP("CAlarmDlg", "month(s) on"),
    nullptr,
};
constexpr const char* kPanelTitles[kWhenCount] = {
    //: The title of the recurrence panel of an alarm that recurs daily.
    ORVANE_TR_NOOP("CAlarmDlg", "Daily"),
    //: The title of the recurrence panel of an alarm that recurs weekly.
    ORVANE_TR_NOOP("CAlarmDlg", "Weekly"),
    //: The title of the recurrence panel of an alarm that recurs monthly.
    ORVANE_TR_NOOP("CAlarmDlg", "Monthly"),
    //: The title of the recurrence panel of an alarm that recurs yearly.
    ORVANE_TR_NOOP("CAlarmDlg", "Yearly"),
};

// The weekday boxes' members by weekday, 0 Sunday .. 6 Saturday.
constexpr int CAlarmDlg::* kWeekdayMembers[kWeekdayCount] = {
    &CAlarmDlg::m_bSun, &CAlarmDlg::m_bMon, &CAlarmDlg::m_bTue, &CAlarmDlg::m_bWed,
    &CAlarmDlg::m_bThu, &CAlarmDlg::m_bFri, &CAlarmDlg::m_bSat,
};

// The weekday boxes' ids by weekday, 0 Sunday .. 6 Saturday.
constexpr int kWeekdayIds[kWeekdayCount] = {IDC_ALARM_SUN, IDC_ALARM_MON, IDC_ALARM_TUE, IDC_ALARM_WED,
                                            IDC_ALARM_THU, IDC_ALARM_FRI, IDC_ALARM_SAT};

bool IsWhen(int nWhen) { return nWhen >= 0 && nWhen < kWhenCount; }
} // namespace

CAlarmDlg::CAlarmDlg(QWidget* pParent) : CDialog(IDD_ALARM, pParent)
{
    for (int n = 0; n < kWhenCount; ++n) {
        if (auto* pRadio = GetDlgItem<QRadioButton>(IDC_ALARM_DAILY + n))
            connect(pRadio, &QRadioButton::clicked, this, [this, n] { OnWhen(n); });
    }
    if (auto* pDay = GetDlgItem<QRadioButton>(IDC_ALARM_DAY_RADIO))
        connect(pDay, &QRadioButton::clicked, this, &CAlarmDlg::OnDayRadio);
    if (auto* pThe = GetDlgItem<QRadioButton>(IDC_ALARM_THE_RADIO))
        connect(pThe, &QRadioButton::clicked, this, &CAlarmDlg::OnTheRadio);
    if (auto* pNever = GetDlgItem<QCheckBox>(IDC_ALARM_NEVER))
        connect(pNever, &QCheckBox::clicked, this, &CAlarmDlg::OnNever);
    for (int nId = IDC_ALARM_MON; nId <= IDC_ALARM_SUN; ++nId) {
        if (auto* pBox = GetDlgItem<QCheckBox>(nId))
            connect(pBox, &QCheckBox::clicked, this, [this, nId] { OnWeekdayCheck(nId); });
    }
    // The date leads the recurrence choices until the user sets one of them.
    if (auto* pDate = GetDlgItem<QLineEdit>(IDC_ALARM_DATE))
        connect(pDate, &QLineEdit::textChanged, this, &CAlarmDlg::FollowDate);
    const auto setByUser = [this] { m_bRuleFollowsDate = false; };
    for (int nId : {IDC_ALARM_ORDINAL, IDC_ALARM_WEEKDAY, IDC_ALARM_MONTH}) {
        if (auto* pCombo = GetDlgItem<QComboBox>(nId))
            connect(pCombo, &QComboBox::activated, this, setByUser);
    }
    if (auto* pDay = GetDlgItem<QLineEdit>(IDC_ALARM_DAY_OF_MONTH))
        connect(pDay, &QLineEdit::textEdited, this, setByUser);
    if (auto* pDaySpin = GetDlgItem<CSpinButtonCtrl>(IDC_ALARM_DAY_SPIN))
        connect(pDaySpin, &CSpinButtonCtrl::positionChanged, this, setByUser);
}

int& CAlarmDlg::WeekdayCheck(int nWeekday) { return this->*kWeekdayMembers[nWeekday]; }

int CAlarmDlg::WeekdayCheck(int nWeekday) const { return this->*kWeekdayMembers[nWeekday]; }

bool CAlarmDlg::IsExpanded() const { return m_nKind == akRecurring || m_nKind == akRemindAgain; }

bool CAlarmDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Control(&dx, IDC_ALARM_EVERY, m_everyEdit);
    DDX_Control(&dx, IDC_ALARM_UNITS, m_unitsLabel);
    DDX_Control(&dx, IDC_ALARM_DAY_SPIN, m_daySpin);
    DDX_Control(&dx, IDC_ALARM_EVERY_SPIN, m_everySpin);
    DDX_Control(&dx, IDC_ALARM_RECURRING, m_recurringButton);
    DDX_Text(&dx, IDC_ALARM_DESCRIPTION, m_strDescription);
    DDX_Radio(&dx, IDC_ALARM_DAILY, m_nWhen);
    DDX_Check(&dx, IDC_ALARM_MON, m_bMon);
    DDX_Check(&dx, IDC_ALARM_SUN, m_bSun);
    DDX_Check(&dx, IDC_ALARM_WED, m_bWed);
    DDX_Radio(&dx, IDC_ALARM_DAY_RADIO, m_nDayOrThe);
    DDX_Check(&dx, IDC_ALARM_FRI, m_bFri);
    DDX_CBIndex(&dx, IDC_ALARM_WEEKDAY, m_nWeekday);
    DDX_CBIndex(&dx, IDC_ALARM_ORDINAL, m_nOrdinal);
    DDX_CBIndex(&dx, IDC_ALARM_MONTH, m_nMonth);
    DDX_Check(&dx, IDC_ALARM_SAT, m_bSat);
    // A recurring alarm steps only with an interval of at least 1 and a day
    // of 1 to 31; a one-time alarm keeps whatever the hidden fields hold.
    DDX_Text(&dx, IDC_ALARM_EVERY, m_nEvery);
    if (IsExpanded() && (m_nWhen == int(rtDaily) || m_nWhen == int(rtWeekly) || m_nWhen == int(rtMonthly)))
        DDV_MinMaxUInt(&dx, m_nEvery, 1, 99);
    DDX_Text(&dx, IDC_ALARM_DAY_OF_MONTH, m_nDayOfMonth);
    if (IsExpanded() && (m_nWhen == int(rtMonthly) || m_nWhen == int(rtYearly)) && m_nDayOrThe == 0)
        DDV_MinMaxUInt(&dx, m_nDayOfMonth, 1, 31);
    DDX_Check(&dx, IDC_ALARM_NEVER, m_bNever);
    DDX_Check(&dx, IDC_ALARM_THU, m_bThu);
    DDX_Check(&dx, IDC_ALARM_TUE, m_bTue);
    DDX_Date(&dx, IDC_ALARM_END_DATE, m_endDate);
    DDX_Time(&dx, IDC_ALARM_TIME, m_time, m_formats);
    DDX_Date(&dx, IDC_ALARM_DATE, m_date);
    DDX_Text(&dx, IDC_ALARM_RECURRING_DESCRIPTION, m_strRecurringDescription);
    return dx.Succeeded();
}

bool CAlarmDlg::OnInitDialog()
{
    const int nTextKind = DateTextKindForSetting(m_formats.nDateFormat);
    m_date.m_nTextKind = nTextKind;
    m_endDate.m_nTextKind = nTextKind;

    CDialog::OnInitDialog();
    if (!m_strCaption.empty())
        setWindowTitle(QString::fromStdString(m_strCaption));
    if (m_nFullHeight == 0) // a second DoModal finds the dialog as the first left it
        m_nFullHeight = height();
    if (m_everySpin)
        m_everySpin->SetRange(1, 99);
    if (m_daySpin)
        m_daySpin->SetRange(1, 31);
    if (m_calendar.m_pDialog == nullptr) {
        m_calendar.CreatePopup(this);
        m_calendar.AddDateEdit(IDC_ALARM_DATE, nTextKind);
        m_calendar.AddDateEdit(IDC_ALARM_END_DATE, nTextKind);
    }
    m_timeEdit.SubclassTimeEdit(IDC_ALARM_TIME, this, false, m_formats);

    ShowRecurring(false);
    if (IsExpanded())
        ShowRecurring(true);
    ShowRecurringDescription(m_bShowRecurringDescription);
    OnNever();
    FollowDate();
    return true;
}

void CAlarmDlg::OnCommand(int nId)
{
    if (nId == IDC_ALARM_RECURRING)
        OnRecurring();
    else
        CDialog::OnCommand(nId);
}

void CAlarmDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    const CTime now = CTime::GetCurrentTime();
    const CTime due = CombineDateAndTime(m_date, m_time);
    // A recurring alarm starts at the first occurrence its rule allows that
    // is still ahead; it has passed only when no occurrence is left.
    CTime first = due;
    const bool bAhead = m_nKind == akRecurring ? FirstDueOfAlarmDlg(*this, now, first) : now < due;
    if (!bAhead) {
        AfxMessageBox(TrText("CAlarmDlg", kTimePassedMessage), MbButtons::Ok, MbIcon::Stop,
                      TrText("CAlarmDlg", kTimePassedCaption));
        return;
    }
    const CDate firstDate = LocalDateOf(first);
    if (firstDate != m_date) {
        const CString strDay = FormatDateForDisplay(first, DisplayFormats{.nDateFormat = 0});
        const QString strQuestion = tr(kFirstAlarmQuestion).arg(QString::fromStdString(strDay));
        if (AfxMessageBox(strQuestion.toStdString(), MbButtons::OkCancel, MbIcon::Question) != IDOK)
            return;
        m_date = firstDate; // keeps its text kind
    }
    m_time = first;
    EndDialog(IDOK);
}

void CAlarmDlg::OnRecurring()
{
    if (IsExpanded()) {
        m_nKind = akAlarm;
        ShowRecurring(false);
    } else {
        m_nKind = akRecurring;
        FollowDate();
        ShowRecurring(true);
    }
}

void CAlarmDlg::OnWhen(int nWhen)
{
    if (IsWhen(m_nWhen))
        ShowWhenPanel(m_nWhen, false);
    ShowWhenPanel(nWhen, true);
    // The When choice comes before every field that can fail, so it is
    // recorded even when a field shows its message.
    UpdateData(true);
}

void CAlarmDlg::OnDayRadio()
{
    m_bRuleFollowsDate = false;
    EnableDayOrThe(true);
}

void CAlarmDlg::OnTheRadio()
{
    m_bRuleFollowsDate = false;
    EnableDayOrThe(false);
}

void CAlarmDlg::OnNever()
{
    const auto* pNever = GetDlgItem<QCheckBox>(IDC_ALARM_NEVER);
    const bool bEnable = !(pNever && pNever->isChecked());
    EnableItem(IDC_ALARM_END_LABEL, bEnable);
    EnableItem(IDC_ALARM_END_DATE, bEnable); // its calendar button follows
}

void CAlarmDlg::OnWeekdayCheck(int nId)
{
    m_bWeekdaysFollowDate = false;
    for (int nOther = IDC_ALARM_MON; nOther <= IDC_ALARM_SUN; ++nOther) {
        const auto* pBox = GetDlgItem<QCheckBox>(nOther);
        if (nOther != nId && pBox && pBox->isChecked())
            return;
    }
    if (auto* pBox = GetDlgItem<QCheckBox>(nId))
        pBox->setChecked(true);
}

void CAlarmDlg::showEvent(QShowEvent* pEvent)
{
    CDialog::showEvent(pEvent);
    if (pEvent->spontaneous() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        height() >= m_nFullHeight || !screen() || !windowHandle())
        return;
    // The compositor centres a dialog (so assumed); grown, would it still fit?
    const QRect rcFree = screen()->availableGeometry();
    const int nExtra = frameGeometry().height() - height();
    const int nTop = rcFree.top() + (rcFree.height() - height() - nExtra) / 2;
    if (nTop + m_nFullHeight + nExtra <= rcFree.bottom() + 1)
        return;
    m_nCollapsedHeight = height();
    setFixedHeight(m_nFullHeight);
    if (!m_bCollapseOnExpose)
        windowHandle()->installEventFilter(this);
    m_bCollapseOnExpose = true;
}

bool CAlarmDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_bCollapseOnExpose && pWatched == windowHandle() && pEvent->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        m_bCollapseOnExpose = false;
        windowHandle()->removeEventFilter(this);
        // After the first frame at the full height has gone to the compositor.
        QTimer::singleShot(0, this, [this] {
            const QWidget* pWhen = GetDlgItem<QWidget>(IDC_ALARM_WHEN_GROUP);
            if (pWhen && pWhen->isHidden()) // the user did not open the area meanwhile
                setFixedHeight(m_nCollapsedHeight);
        });
    }
    return CDialog::eventFilter(pWatched, pEvent);
}

void CAlarmDlg::FollowDate()
{
    const auto* pEdit = GetDlgItem<QLineEdit>(IDC_ALARM_DATE);
    long lJulianDay = 0;
    if ((!m_bRuleFollowsDate && !m_bWeekdaysFollowDate) || !IsExpanded() || !pEdit ||
        !ParseDateWindowText(pEdit->text().toStdString(), &lJulianDay, 0))
        return;
    const CDate date = CDate::FromJulianDay(std::int32_t(lJulianDay));
    const int nWeekday = date.GetDayOfWeek() % kWeekdayCount; // 0 Sunday .. 6 Saturday
    if (m_bWeekdaysFollowDate) {
        for (int n = 0; n < kWeekdayCount; ++n) {
            if (auto* pBox = GetDlgItem<QCheckBox>(kWeekdayIds[n]))
                pBox->setChecked(n == nWeekday);
        }
    }
    if (!m_bRuleFollowsDate)
        return;
    const int nDay = date.GetDay();
    if (auto* pDayRadio = GetDlgItem<QRadioButton>(IDC_ALARM_DAY_RADIO))
        pDayRadio->setChecked(true);
    EnableDayOrThe(true);
    if (auto* pDay = GetDlgItem<QLineEdit>(IDC_ALARM_DAY_OF_MONTH))
        pDay->setText(QString::number(nDay));
    // Days 29 to 31 are always the last such weekday of their month.
    const std::pair<int, int> combos[] = {
        {IDC_ALARM_MONTH, date.GetMonth() - 1}, {IDC_ALARM_ORDINAL, (nDay - 1) / 7}, {IDC_ALARM_WEEKDAY, nWeekday}};
    for (const auto& [nId, nIndex] : combos) {
        if (auto* pCombo = GetDlgItem<QComboBox>(nId))
            pCombo->setCurrentIndex(nIndex);
    }
}

void CAlarmDlg::ShowRecurring(bool bShow)
{
    if (m_recurringButton) {
        //: The button that closes the recurrence area; & marks the same mnemonic as in "&Recurring >>".
        const QString strClose = tr("<< &Recurring");
        //: The button that opens the recurrence area (the text it opens with in the dialog's template).
        const QString strOpen = tr("&Recurring >>");
        m_recurringButton->setText(bShow ? strClose : strOpen);
    }
    if (bShow) {
        setFixedHeight(m_nFullHeight);
        // Grown past the bottom of the screen's free area, the dialog moves
        // up until it fits (a dialog not shown yet is placed when it shows).
        if (isVisible() && screen()) {
            const QRect rcFree = screen()->availableGeometry();
            const QRect rcFrame = frameGeometry();
            if (rcFrame.bottom() > rcFree.bottom())
                move(rcFrame.x(), std::max(rcFree.top(), rcFree.bottom() + 1 - rcFrame.height()));
        }
    } else if (m_recurringButton) {
        // The bottom edge seven vertical dialog units below the button.
        const int nStep = BaseUnitsOf(font()).cy / 8;
        const QRect rcButton = m_recurringButton->geometry();
        setFixedHeight(rcButton.y() + rcButton.height() + 7 * nStep);
    }
    for (int nId : {IDC_ALARM_WHEN_GROUP, IDC_ALARM_PANEL_GROUP, IDC_ALARM_EVERY_LABEL})
        ShowItem(nId, bShow);
    if (bShow) {
        if (IsWhen(m_nWhen))
            ShowWhenPanel(m_nWhen, true);
    } else {
        for (int n = 0; n < kWhenCount; ++n)
            ShowWhenPanel(n, false);
    }
    for (int nId : {IDC_ALARM_DAILY, IDC_ALARM_WEEKLY, IDC_ALARM_MONTHLY, IDC_ALARM_YEARLY, IDC_ALARM_END_LABEL,
                    IDC_ALARM_END_DATE, IDC_ALARM_NEVER})
        ShowItem(nId, bShow);
    if (m_recurringButton)
        FitControlToText(m_recurringButton);
}

void CAlarmDlg::ShowWhenPanel(int nWhen, bool bShow)
{
    if (!IsWhen(nWhen))
        return;
    for (int nId : WhenPanels()[std::size_t(nWhen)])
        ShowItem(nId, bShow);
    if (!bShow)
        return;
    auto* pGroup = GetDlgItem<QGroupBox>(IDC_ALARM_PANEL_GROUP);
    if (pGroup)
        pGroup->setTitle(tr(kPanelTitles[nWhen]));
    if (m_unitsLabel && kUnitsTexts[nWhen]) {
        m_unitsLabel->setText(tr(kUnitsTexts[nWhen]));
        FitControlToText(m_unitsLabel); // it widens for its longest text
    }
    if (pGroup)
        FitControlToText(pGroup);
    if (nWhen == int(rtMonthly) || nWhen == int(rtYearly)) {
        const auto* pDay = GetDlgItem<QRadioButton>(IDC_ALARM_DAY_RADIO);
        EnableDayOrThe(pDay && pDay->isChecked());
    }
}

void CAlarmDlg::EnableDayOrThe(bool bDay)
{
    EnableItem(IDC_ALARM_DAY_OF_MONTH, bDay);
    if (m_daySpin)
        m_daySpin->setEnabled(bDay);
    EnableItem(IDC_ALARM_ORDINAL, !bDay);
    EnableItem(IDC_ALARM_WEEKDAY, !bDay);
}

void CAlarmDlg::ShowRecurringDescription(bool bShow)
{
    QWidget* pDescription = GetDlgItem(IDC_ALARM_DESCRIPTION);
    QWidget* pRecurring = GetDlgItem(IDC_ALARM_RECURRING_DESCRIPTION);
    QWidget* pLabel = GetDlgItem(IDC_ALARM_RECURRING_DESCRIPTION_LABEL);
    if (!pDescription || !pRecurring || !pLabel)
        return;
    const int nLeft = pDescription->x();
    const int nRight = pRecurring->x() + pRecurring->width();
    const int nHalf = (nRight - nLeft) / 2;
    if (bShow) {
        pDescription->resize(nHalf, pDescription->height());
        pRecurring->setGeometry(nRight - nHalf, pRecurring->y(), nHalf, pRecurring->height());
        pLabel->move(nLeft + nHalf, pLabel->y());
    } else {
        pDescription->resize(nRight - nLeft, pDescription->height());
    }
    pRecurring->setVisible(bShow);
    pLabel->setVisible(bShow);
}

void CAlarmDlg::ShowItem(int nId, bool bShow)
{
    if (QWidget* pControl = GetDlgItem(nId))
        pControl->setVisible(bShow);
}

void CAlarmDlg::EnableItem(int nId, bool bEnable)
{
    if (QWidget* pControl = GetDlgItem(nId))
        pControl->setEnabled(bEnable);
}
