// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarWnd.h"

#include "CalendarAccessible.h"
#include "CalendarButton.h"
#include "ControlIds.h"
#include "DateEdit.h"
#include "dates/Date.h"
#include "dates/DateParse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <qdrawutil.h>

#include <algorithm>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void RegisterControlsQrc()
{
    Q_INIT_RESOURCE(controls);
}

namespace {
// The popup's raised frame around the client area.
constexpr int kFrame = 2;
// The years in which dates convert exactly; paging stops at their ends.
constexpr int kFirstShownYear = 100;
constexpr int kLastShownYear = 9999;

QRect RectLTRB(int nLeft, int nTop, int nRight, int nBottom)
{
    return QRect(nLeft, nTop, nRight - nLeft, nBottom - nTop);
}

// A header button: the style's scroll-bar arrow on a bevel, sunk while
// pressed. Tab reaches it from the grid and Space presses it; a click
// leaves the focus where it was.
class CCalendarHeaderButton : public QAbstractButton {
public:
    CCalendarHeaderButton(const QString& strText, QStyle::PrimitiveElement arrow, QWidget* pParent)
        : QAbstractButton(pParent), m_arrow(arrow)
    {
        setText(strText);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, &painter, this);
        QStyleOption arrow = opt;
        arrow.rect = rect().adjusted(2, 2, -2, -2);
        if (isDown())
            arrow.rect.translate(1, 1);
        style()->drawPrimitive(m_arrow, &arrow, &painter, this);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    QStyle::PrimitiveElement m_arrow;
};

// A face with the palette's button colours in place of the drawing's
// light grey face, white highlight, dark grey shadow and black edge.
std::unique_ptr<QSvgRenderer> LoadFace(int nResource, const QPalette& palette)
{
    QFile file(QStringLiteral(":/icons/calendar/bitmap%1.svg").arg(nResource));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray svg = file.readAll();
    const struct {
        const char* pszColour;
        QPalette::ColorRole role;
    } kMapped[] = {{"#c0c0c0", QPalette::Button}, {"#ffffff", QPalette::Light},
                   {"#808080", QPalette::Dark},   {"#000000", QPalette::Shadow}};
    for (const auto& m : kMapped)
        svg.replace(m.pszColour, palette.color(QPalette::Active, m.role).name().toLatin1());
    auto pFace = std::make_unique<QSvgRenderer>(svg);
    if (!pFace->isValid())
        return nullptr;
    return pFace;
}
} // namespace

CCalendarWnd::CCalendarWnd() : m_pDate(std::make_unique<CDate>())
{
    RegisterControlsQrc();
    InstallCalendarAccessibility();
    LoadButtonBitmaps();
}

CCalendarWnd::~CCalendarWnd()
{
    for (const QPointer<CCalendarButton>& pButton : m_buttons)
        delete pButton.data();
}

void CCalendarWnd::LoadButtonBitmaps()
{
    const QPalette pal = QApplication::palette();
    m_pBmpNormal = LoadFace(151, pal);
    m_pBmpPressed = LoadFace(153, pal);
    m_pBmpDisabled = LoadFace(152, pal);
    for (const QPointer<CCalendarButton>& pButton : m_buttons) {
        if (pButton)
            pButton->update();
    }
}

bool CCalendarWnd::CreatePopup(QWidget* pDialog)
{
    m_pDialog = pDialog;
    setParent(pDialog, Qt::Popup | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (pDialog)
        setFont(pDialog->font());
    setGeometry(11, 32, 180, 100);
    // The dialog losing the focus to another program closes the popup too.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && isVisible())
            CloseUp(false);
    });
    return LayoutFromFont() && CreateHeaderButtons();
}

bool CCalendarWnd::LayoutFromFont()
{
    const QFontMetrics fm(font());
    int nWidest = 0;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        nWidest = std::max(nWidest, fm.horizontalAdvance(QChar(c)));
    const int W = 2 * nWidest;
    const int H = fm.height();
    if (W <= 0 || H <= 0)
        return false;
    m_rcCell = QRect(0, 0, W, H);
    m_rcTitle = RectLTRB(W + 1, 0, 6 * W + 3, H);
    m_rcGrid = RectLTRB(0, 2 * H, 7 * W + 4, 8 * H + 4);
    m_ptOrigin = QPoint(2, 2 * H + 2);
    setFixedSize(ClientSize() + QSize(2 * kFrame, 2 * kFrame));
    return true;
}

QPoint CCalendarWnd::ClientOrigin() const { return {kFrame, kFrame}; }

bool CCalendarWnd::CreateHeaderButtons()
{
    const int W = m_rcCell.width();
    const int H = m_rcCell.height();
    const QPoint o = ClientOrigin();
    const struct {
        int nId;
        const char* pszText;
        const char* pszName; // what a screen reader calls it
        QStyle::PrimitiveElement arrow;
        int x;
        QAbstractButton** ppButton;
        bool bForward, bYear;
    } kButtons[] = {
        {IDC_CAL_PREV_YEAR, "\u00AB", QT_TR_NOOP("Previous year"), QStyle::PE_IndicatorArrowDown, 0, &m_pPrevYearButton,
         false, true},
        {IDC_CAL_NEXT_YEAR, "\u00BB", QT_TR_NOOP("Next year"), QStyle::PE_IndicatorArrowUp, W / 2, &m_pNextYearButton,
         true, true},
        {IDC_CAL_PREV_MONTH, "<", QT_TR_NOOP("Previous month"), QStyle::PE_IndicatorArrowLeft, 6 * W + 4,
         &m_pPrevMonthButton, false, false},
        {IDC_CAL_NEXT_MONTH, ">", QT_TR_NOOP("Next month"), QStyle::PE_IndicatorArrowRight, 6 * W + 4 + W / 2,
         &m_pNextMonthButton, true, false},
    };
    for (const auto& b : kButtons) {
        auto* pButton = new CCalendarHeaderButton(QString::fromUtf8(b.pszText), b.arrow, this);
        pButton->setObjectName(ControlName(b.nId));
        pButton->setAccessibleName(tr(b.pszName));
        pButton->setGeometry(o.x() + b.x, o.y(), W / 2, H);
        const bool bForward = b.bForward, bYear = b.bYear;
        connect(pButton, &QAbstractButton::clicked, this, [this, bForward, bYear] { Navigate(bForward, bYear); });
        *b.ppButton = pButton;
    }
    return true;
}

void CCalendarWnd::Navigate(bool bForward, bool bYear)
{
    int nMonth = m_nShownMonth;
    int nYear = m_nShownYear;
    if (bYear)
        nYear += bForward ? 1 : -1;
    else if ((nMonth += bForward ? 1 : -1) == 0)
        nMonth = 12, --nYear;
    else if (nMonth == 13)
        nMonth = 1, ++nYear;
    if (nYear < kFirstShownYear || nYear > kLastShownYear)
        return;
    ShowMonth(nMonth, nYear == m_nShownYear ? -1 : nYear);
}

bool CCalendarWnd::ShowMonth(int nMonth, int nYear)
{
    m_nShownMonth = nMonth;
    if (nYear != -1)
        m_nShownYear = nYear;
    const CDate first = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(WORD(m_nShownMonth), 1, WORD(m_nShownYear))));
    m_nFirstColumn = first.GetDayOfWeek() % 7;
    m_nDaysInMonth = CDate::DaysInMonth(first);
    m_nPrevMonthDays = CDate::FromJulianDay(first.m_lJulianDay - 1).GetDay();
    // A new month shows the calendar's date marked when it lies in it.
    m_bShowingMonth = true;
    MarkCell(nullptr, 2);
    m_bShowingMonth = false;
    update();
    NotifyCalendarMoved(this, true);
    return true;
}

QRect CCalendarWnd::CellRect(int nColumn, int nRow) const
{
    return QRect(m_ptOrigin.x() + nColumn * m_rcCell.width(), m_ptOrigin.y() + nRow * m_rcCell.height(),
                 m_rcCell.width(), m_rcCell.height());
}

QRect CCalendarWnd::CellRectOfDate(const CDate& date) const
{
    WORD wMonth = 0, wDay = 0, wYear = 0;
    date.GetMDY(wMonth, wDay, wYear);
    if (date.m_lJulianDay == 0 || wMonth != m_nShownMonth || wYear != m_nShownYear)
        return {};
    const int nCell = m_nFirstColumn + wDay - 1;
    return CellRect(nCell % 7, nCell / 7);
}

bool CCalendarWnd::HitTest(QPoint pt, int& nColumn, int& nRow) const
{
    if (!m_rcGrid.contains(pt))
        return false;
    nRow = 0;
    while (nRow < 7 && pt.y() >= m_ptOrigin.y() + (nRow + 1) * m_rcCell.height())
        ++nRow;
    nColumn = 0;
    while (nColumn < 8 && pt.x() >= m_ptOrigin.x() + (nColumn + 1) * m_rcCell.width())
        ++nColumn;
    return nColumn <= 6 && nRow <= 5;
}

CDate CCalendarWnd::DateAtCell(int nColumn, int nRow) const
{
    // Day n of the month, counted on into the months before and after.
    const int n = 7 * nRow + nColumn + 1 - m_nFirstColumn;
    const long lFirst = CDate::MakeJulianDay(WORD(m_nShownMonth), 1, WORD(m_nShownYear));
    return CDate::FromJulianDay(std::int32_t(lFirst + n - 1));
}

bool CCalendarWnd::MarkedDate(CDate& date) const
{
    int nColumn = 0, nRow = 0;
    if (m_rcMark.isEmpty() || !HitTest(m_rcMark.center(), nColumn, nRow))
        return false;
    date = DateAtCell(nColumn, nRow);
    return true;
}

void CCalendarWnd::MarkCell(const QRect* pRect, int nFlags)
{
    if (nFlags == 1)
        return;
    const QRect rectNew = pRect ? *pRect : CellRectOfDate(*m_pDate);
    // Painted from m_rcMark: one cell carries the mark at most.
    m_rcMark = (!rectNew.isEmpty() && (nFlags & 2)) ? rectNew : QRect();
    update();
    if (!m_bShowingMonth)
        NotifyCalendarMoved(this, false);
}

void CCalendarWnd::MoveMark(int nColumnStep, int nRowStep)
{
    if (m_rcMark.isEmpty()) {
        const QRect rectFirst = CellRect(0, 0);
        MarkCell(&rectFirst, 2);
        return;
    }
    int nColumn = 0, nRow = 0;
    if (!HitTest(m_rcMark.bottomRight(), nColumn, nRow))
        return;
    nColumn += nColumnStep;
    nRow += nRowStep;
    if (nColumn > 6 && nRow <= 4)
        nColumn = 0, ++nRow;
    else if (nColumn < 0 && nRow >= 1 && nRow <= 5)
        nColumn = 6, --nRow;
    if (nColumn < 0 || nColumn > 6 || nRow < 0 || nRow > 5)
        return;
    const QRect rectNew = CellRect(nColumn, nRow);
    MarkCell(&rectNew, 3);
}

void CCalendarWnd::SyncDate(const CDate* pDate)
{
    if (pDate) {
        *m_pDate = *pDate;
        return;
    }
    long lJulianDay = 0;
    const std::string strText = m_pTargetEdit ? m_pTargetEdit->text().toStdString() : std::string();
    if (ParseDateWindowText(strText, &lJulianDay, m_pDate->m_lJulianDay))
        *m_pDate = CDate::FromJulianDay(std::int32_t(lJulianDay));
    else
        *m_pDate = CDate();
}

void CCalendarWnd::DropDown(QLineEdit* pEdit, int nTextKind)
{
    m_pTargetEdit = pEdit;
    m_nTargetKind = nTextKind;
    m_bTracking = false;
    m_rcMark = QRect();
    SyncDate(nullptr);
    ShowMonth(m_pDate->GetMonth(), m_pDate->GetYear());
    if (pEdit) {
        // Under the field's bottom-left corner; above it where the screen ends below.
        QPoint pt = pEdit->mapToGlobal(QPoint(0, pEdit->height()));
        if (const QScreen* pScreen = pEdit->screen()) {
            const QRect rectScreen = pScreen->availableGeometry();
            if (pt.y() + height() > rectScreen.y() + rectScreen.height())
                pt.setY(pEdit->mapToGlobal(QPoint(0, 0)).y() - height());
            pt.setX(std::max(rectScreen.x(), std::min(pt.x(), rectScreen.x() + rectScreen.width() - width())));
        }
        move(pt);
        pEdit->setFocus(Qt::OtherFocusReason);
    }
    m_bDropped = true;
    show();
    setFocus(Qt::PopupFocusReason);
    NotifyCalendarMoved(this, false);
}

void CCalendarWnd::WriteTargetText()
{
    if (m_pTargetEdit)
        m_pTargetEdit->setText(FormatDateEditText(*m_pDate, m_nTargetKind));
}

void CCalendarWnd::OnDeactivate()
{
    // However the popup went away, the field ends with the calendar's date.
    if (!m_bDropped)
        return;
    m_bDropped = false;
    m_bTracking = false;
    WriteTargetText();
    if (m_pTargetEdit) {
        m_pTargetEdit->setFocus(Qt::OtherFocusReason);
        m_pTargetEdit->selectAll();
    }
}

void CCalendarWnd::CloseUp(bool bKeepText)
{
    hide();
    OnDeactivate();
    if (!bKeepText)
        WriteTargetText();
    if (m_pTargetEdit)
        m_pTargetEdit->selectAll();
}

void CCalendarWnd::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    OnDeactivate();
}

void CCalendarWnd::changeEvent(QEvent* pEvent)
{
    QWidget::changeEvent(pEvent);
    if (pEvent->type() == QEvent::PaletteChange)
        LoadButtonBitmaps();
}

void CCalendarWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    qDrawWinPanel(&painter, rect(), palette(), false);
    painter.translate(ClientOrigin());
    painter.setFont(font());
    DrawCalendar(painter);
    if (!m_rcMark.isEmpty())
        DrawCellMark(painter, m_rcMark);
}

void CCalendarWnd::DrawCalendar(QPainter& painter)
{
    constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;
    const QPalette& pal = palette();
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.drawText(m_rcTitle, kTextFlags, TitleText());
    const int W = m_rcCell.width(), H = m_rcCell.height();
    for (int i = 0; i < 7; ++i)
        painter.drawText(QRect(m_ptOrigin.x() + i * W, H, W, H), kTextFlags, DayLetter(i));

    painter.fillRect(m_rcGrid, pal.color(QPalette::Base));
    qDrawWinPanel(&painter, m_rcGrid, pal, true);
    painter.setPen(pal.color(QPalette::Text));
    const int nNext = DrawDays(painter, 1, m_nDaysInMonth, m_nFirstColumn, 0);
    painter.setPen(pal.color(QPalette::Disabled, QPalette::Text));
    DrawDays(painter, 1, 20, nNext % 7, nNext / 7);
    DrawDays(painter, m_nPrevMonthDays - m_nFirstColumn + 1, m_nPrevMonthDays, 0, 0);
}

QString CCalendarWnd::TitleText() const
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    //: The calendar's header, as "January 2027": %1 is the month's name, %2 the year.
    return tr("%1 %2").arg(locale.standaloneMonthName(m_nShownMonth), locale.toString(m_nShownYear));
}

QString CCalendarWnd::DayLetter(int nColumn) const
{
    // QLocale counts the days from 1 Monday to 7 Sunday.
    return QLocale().standaloneDayName(nColumn == 0 ? 7 : nColumn, QLocale::NarrowFormat);
}

int CCalendarWnd::DrawDays(QPainter& painter, int nFirst, int nLast, int nColumn, int nRow)
{
    constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;
    for (int n = nFirst; n <= nLast && nRow < 6; ++n) {
        painter.drawText(CellRect(nColumn, nRow), kTextFlags, QString::number(n));
        if (++nColumn > 6)
            nColumn = 0, ++nRow;
    }
    return 7 * nRow + nColumn;
}

void CCalendarWnd::DrawCellMark(QPainter& painter, const QRect& rect)
{
    const QPalette& pal = palette();
    painter.fillRect(rect.adjusted(1, 1, -1, -1), pal.color(QPalette::Highlight));
    int nColumn = 0, nRow = 0;
    if (HitTest(rect.center(), nColumn, nRow)) {
        painter.setPen(pal.color(QPalette::HighlightedText));
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                         QString::number(DateAtCell(nColumn, nRow).GetDay()));
    }
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    opt.rect = rect;
    opt.backgroundColor = pal.color(QPalette::Highlight);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &painter, this);
}

void CCalendarWnd::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bCtrl = pEvent->modifiers() & Qt::ControlModifier;
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        CDate date;
        if (!MarkedDate(date))
            date = CDate();
        SyncDate(&date);
        CloseUp(true);
        break;
    }
    case Qt::Key_Escape: CloseUp(false); break;
    case Qt::Key_PageUp: Navigate(true, bCtrl); break;
    case Qt::Key_PageDown: Navigate(false, bCtrl); break;
    case Qt::Key_Left: MoveMark(-1, 0); break;
    case Qt::Key_Right: MoveMark(1, 0); break;
    case Qt::Key_Up: MoveMark(0, -1); break;
    case Qt::Key_Down: MoveMark(0, 1); break;
    default: QWidget::keyPressEvent(pEvent); break;
    }
}

void CCalendarWnd::mousePressEvent(QMouseEvent* pEvent)
{
    int nColumn = 0, nRow = 0;
    if (pEvent->button() == Qt::LeftButton && HitTest(ToClient(pEvent->position().toPoint()), nColumn, nRow)) {
        m_bTracking = true;
        const QRect rectCell = CellRect(nColumn, nRow);
        MarkCell(&rectCell, 3);
        return;
    }
    QWidget::mousePressEvent(pEvent);
}

void CCalendarWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_bTracking)
        return QWidget::mouseMoveEvent(pEvent);
    int nColumn = 0, nRow = 0;
    if (HitTest(ToClient(pEvent->position().toPoint()), nColumn, nRow)) {
        const QRect rectCell = CellRect(nColumn, nRow);
        if (rectCell != m_rcMark)
            MarkCell(&rectCell, 3);
    }
}

void CCalendarWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton || !m_bTracking)
        return QWidget::mouseReleaseEvent(pEvent);
    m_bTracking = false;
    int nColumn = 0, nRow = 0;
    CDate date;
    if (HitTest(ToClient(pEvent->position().toPoint()), nColumn, nRow) && MarkedDate(date)) {
        SyncDate(&date);
        CloseUp(true);
    }
}

bool CCalendarWnd::AddDateEdit(int nEditID, int nTextKind)
{
    if (m_pDialog == nullptr)
        return false;
    auto* pLineEdit = FindControl<QLineEdit>(m_pDialog, nEditID);
    if (pLineEdit == nullptr)
        return false;
    auto pEdit = std::make_unique<CDateEdit>(nTextKind);
    pEdit->SubclassEdit(pLineEdit);
    pLineEdit->setMaxLength(kDateEditMaxChars);
    // A dialog that uses every id of added controls gets no button rather
    // than one with a taken id.
    const int nButtonID = FreeControlId(m_pDialog);
    CDateEdit* pAdded = pEdit.get();
    m_dateEdits.push_back(std::move(pEdit));
    if (nButtonID == 0)
        return false;
    auto* pButton = new CCalendarButton;
    if (!pButton->CreateButton(nButtonID, pAdded, nTextKind, this)) {
        delete pButton;
        return false;
    }
    pAdded->m_nButtonID = nButtonID;
    m_buttons.emplace_back(pButton);
    return true;
}
