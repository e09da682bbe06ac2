// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the dialogs put on screen from their code go through the
// translations: under a translator that tags every text it is asked for,
// the data exchange's messages, the unit names, the recurrence panel, the
// missed alarms' list, the Options sheet and the calendar's header come out
// tagged, patterns translated before their values are filled in, and the
// templates' own texts tagged once.
#include "dialogs/AlarmDlg.h"
#include "dialogs/DataExchange.h"
#include "dialogs/MissedAlarmsDlg.h"
#include "dialogs/OptionsSheet.h"
#include "controls/ControlIds.h"
#include "platform/QtTranslate.h"
#include "support/JuneTenth.h"
#include "support/ScopedDefaultLocale.h"
#include "support/ScopedEnv.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// DoModal's result when the script left the dialog open.
constexpr int kStillOpen = 99;

// "«text»": what the tagging translator makes of a text.
QString Tag(const QString& strText) { return u'«' + strText + u'»'; }
std::string Tag(const std::string& strText) { return Tag(QString::fromStdString(strText)).toStdString(); }

// Answers every lookup, Qt's own included, with the source text tagged.
class TaggingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* pszText, const char*, int) const override
    {
        return Tag(QString::fromUtf8(pszText));
    }
    bool isEmpty() const override { return false; }
};

// The program's translations in place for English (the text seam through
// Qt's lookup, nothing of its own), then the tagging translator in front.
class TranslatedTextsTest : public JuneTenth1999 {
protected:
    TranslatedTextsTest()
    {
        InstallTranslations(QLocale(QLocale::English));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~TranslatedTextsTest() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        RemoveTranslations();
    }

    // Runs dlg; script acts on it once it is open. A dialog the script did
    // not close is closed with kStillOpen.
    template <class Dialog> static int Run(Dialog& dlg, const std::function<void()>& script)
    {
        QTimer::singleShot(0, &dlg, [&dlg, script] {
            script();
            if (dlg.isVisible())
                dlg.done(kStillOpen);
        });
        return dlg.DoModal();
    }
    static void ExpectTaggedUnits(const QComboBox* pUnits)
    {
        ASSERT_NE(pUnits, nullptr);
        ASSERT_EQ(pUnits->count(), 3);
        EXPECT_EQ(pUnits->itemText(0), Tag(QStringLiteral("minute(s)")));
        EXPECT_EQ(pUnits->itemText(1), Tag(QStringLiteral("hour(s)")));
        EXPECT_EQ(pUnits->itemText(2), Tag(QStringLiteral("day(s)")));
    }

    TaggingTranslator m_translator;
    TestProfile m_profile;
    RecordingMessageBox m_messages;
};
} // namespace

TEST_F(TranslatedTextsTest, ExchangeMessagesAreTranslatedBeforeTheBoundsAreFilledIn)
{
    constexpr int kId = 1001;
    const struct {
        const char* pszTyped;
        void (*exchange)(CDataExchange*);
        std::string strShown;
    } cases[] = {
        {"x", [](CDataExchange* pDX) { int n = 0; DDX_Text(pDX, kId, n); }, Tag(std::string(kParseIntMessage))},
        {"-1", [](CDataExchange* pDX) { unsigned n = 0; DDX_Text(pDX, kId, n); },
         Tag(std::string(kParseUIntMessage))},
        {"0",
         [](CDataExchange* pDX) {
             unsigned n = 0;
             DDX_Text(pDX, kId, n);
             DDV_MinMaxUInt(pDX, n, 1, 99);
         },
         Tag(std::string("Please enter an integer between 1 and 99."))},
        {"2/30/99", [](CDataExchange* pDX) { CDate date; DDX_Date(pDX, kId, date); },
         Tag(std::string(kInvalidDateMessage))},
        {"25:99", [](CDataExchange* pDX) { CTime time; DDX_Time(pDX, kId, time, DisplayFormats{}); },
         Tag(std::string(kInvalidTimeMessage))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        QWidget dialog;
        auto* pEdit = new QLineEdit(QString::fromLatin1(c.pszTyped), &dialog);
        pEdit->setObjectName(ControlName(kId));
        m_messages.shown.clear();
        CDataExchange dx(&dialog, true);
        c.exchange(&dx);
        EXPECT_TRUE(dx.Failed());
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, c.strShown);
    }
}

TEST_F(TranslatedTextsTest, MissedAlarmsListCountsUnitsAndColumns)
{
    CMissedAlarmsDlg dlg;
    dlg.m_nKeyGuardMs = 0;
    dlg.m_entries = {{"8:30 6/10/99", "Dentist", 3}, {"9:00 6/10/99", "Call Ann", 1}};
    Run(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), Tag(QStringLiteral("Missed Alarms"))); // the template's, tagged once
        const QTreeWidgetItem* pHeader = dlg.m_list->headerItem();
        EXPECT_EQ(pHeader->text(0), Tag(QStringLiteral("Due")));
        EXPECT_EQ(pHeader->text(1), Tag(QStringLiteral("Description")));
        // The count goes into the translated plural form; once is no text at all.
        EXPECT_EQ(dlg.m_list->topLevelItem(0)->text(2), Tag(QStringLiteral("missed 3 times")));
        EXPECT_EQ(dlg.m_list->topLevelItem(1)->text(2), QString());
        ExpectTaggedUnits(dlg.m_unitsCombo);
    });
}

TEST_F(TranslatedTextsTest, AlarmDialogRecurrenceTimePassedAndCalendar)
{
    CAlarmDlg dlg;
    dlg.m_formats = {.nDateFormat = 5, .nTimeFormat = 2};
    const CTime due(1999, 6, 10, 12, 0, 0); // now: already passed
    FillAlarmDlg(dlg, CAlarmInfo(LocalDateOf(due), due, "Dentist", akRecurring));
    const ScopedDefaultLocale french(QLocale(QLocale::French, QLocale::France));
    Run(dlg, [&] {
        const auto* pPanel = dlg.GetDlgItem<QGroupBox>(IDC_ALARM_PANEL_GROUP);
        EXPECT_EQ(pPanel->title(), Tag(QStringLiteral("Daily")));
        EXPECT_EQ(dlg.m_unitsLabel->text(), Tag(QStringLiteral("day(s)")));
        EXPECT_EQ(dlg.m_recurringButton->text(), Tag(QStringLiteral("<< &Recurring")));
        dlg.GetDlgItem<QRadioButton>(IDC_ALARM_WEEKLY)->click();
        EXPECT_EQ(pPanel->title(), Tag(QStringLiteral("Weekly")));
        EXPECT_EQ(dlg.m_unitsLabel->text(), Tag(QStringLiteral("week(s) on")));
        dlg.m_recurringButton->click();
        EXPECT_EQ(dlg.m_recurringButton->text(), Tag(QStringLiteral("&Recurring >>")));

        // The header's pattern is translated and filled with the locale's
        // month name; the letters are the locale's own.
        dlg.m_calendar.ShowMonth(1, 2027);
        EXPECT_EQ(dlg.m_calendar.TitleText(), Tag(QStringLiteral("janvier 2027")));
        QString strLetters;
        for (int i = 0; i < 7; ++i)
            strLetters += dlg.m_calendar.DayLetter(i);
        EXPECT_EQ(strLetters, QStringLiteral("DLMMJVS"));

        dlg.GetDlgItem<QPushButton>(IDOK)->click();
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, Tag(std::string(kTimePassedMessage)));
        EXPECT_EQ(m_messages.shown[0].caption, Tag(std::string(kTimePassedCaption)));
    });
}

TEST_F(TranslatedTextsTest, OptionsSheetItsButtonsAndTheSoundPage)
{
    ScopedEnv configHome("XDG_CONFIG_HOME");
    m_profile.WriteProfileString("Sounds", "Alarm", ""); // silence
    FakeSound sound;
    sound.undecodable["/home/me/notes.txt"] = "it is damaged";
    COptionsSheet sheet(sound);
    sheet.SetValues(AppSettings{});
    sheet.m_soundPage.m_chooseFile = [](QWidget*, const QString&) { return QStringLiteral("/home/me/notes.txt"); };
    Run(sheet, [&] {
        EXPECT_EQ(sheet.windowTitle(), Tag(QStringLiteral("Options")));
        EXPECT_EQ(sheet.GetTabControl()->tabText(0), Tag(QStringLiteral("General")));
        // Qt's standard buttons, in Qt's translations.
        EXPECT_EQ(sheet.GetOKButton()->text(), Tag(QStringLiteral("OK")));
        EXPECT_EQ(sheet.GetCancelButton()->text(), Tag(QStringLiteral("Cancel")));
        ExpectTaggedUnits(sheet.m_generalPage.m_remindUnitsCombo);

        sheet.SetActivePage(3);
        CSoundPage& page = sheet.m_soundPage;
        EXPECT_EQ(page.GetDlgItem<QLabel>(IDC_SOUND_NOTE)->text(), Tag(QString::fromLatin1(kSilenceNote)));
        page.GetDlgItem<QPushButton>(IDC_SOUND_BROWSE)->click();
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text,
                  Tag(std::string("The sound file /home/me/notes.txt cannot be played: it is damaged. Choose a WAV "
                                  "file of 8- or 16-bit samples, or an Ogg Vorbis file (.ogg, .oga).")));
        sheet.GetCancelButton()->click();
    });
}
