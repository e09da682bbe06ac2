// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's and the list's texts in the user's language: with a translator
// installed, every text on screen is the one it gives, also those of the
// menus from res/ and the counted ones in their plural form.
#include "frame/FrameTestSupport.h"
#include "platform/QtTranslate.h"
#include "view/AlarmCommands.h"
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"

#include "SchedulerTestSupport.h"

#include <QMenuBar>
#include <QTranslator>

#include <map>

namespace {

// A translation of every text: "T:" and its English. Keeps the count each
// text was looked up with (-1 for none).
class TaggingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* pszSource, const char*, int n) const override
    {
        counts[pszSource] = n;
        return QStringLiteral("T:") + QString::fromUtf8(pszSource);
    }
    bool isEmpty() const override { return false; }

    mutable std::map<std::string, int> counts;
};

// The translator in place, as the program installs its translations, for
// the life of the object.
class ScopedTranslator {
public:
    ScopedTranslator()
    {
        InstallTranslations(QLocale::c());
        QCoreApplication::installTranslator(&translator);
    }
    ~ScopedTranslator()
    {
        QCoreApplication::removeTranslator(&translator);
        RemoveTranslations();
    }

    TaggingTranslator translator;
};

class FrameTranslationTest : public FrameTest {
protected:
    ScopedTranslator m_translations;
};

class ListTranslationTest : public SchedulerTestBase {
protected:
    // The view inside a main frame whose tray is recorded.
    void MakeFrame()
    {
        m_pTray = std::make_unique<FakeTrayHost>(true);
        m_pFrame = std::make_unique<CMainFrame>(m_pDoc.get());
        m_pView = std::make_unique<ScriptedView>(m_pDoc.get(), Seams(), m_messages);
        m_pFrame->SetClientView(m_pView.get());
        Flush();
    }
    void TearDown() override
    {
        m_pView.release(); // the frame owns its client view
        m_pFrame.reset();
        m_pTray.reset();
    }

    ScopedTranslator m_translations;
    std::unique_ptr<FakeTrayHost> m_pTray;
    std::unique_ptr<CMainFrame> m_pFrame;
};

} // namespace

TEST_F(FrameTranslationTest, TheWindowTitleAndTheMenusFromTheTables)
{
    MakeFrame();
    // The pattern and the name of a document without a file, both translated.
    EXPECT_EQ(frame->windowTitle().toStdString(), "T:T:Untitled - Orvane");
    const QList<QAction*> menus = frame->menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.front()->text().toStdString(), "T:&File");
}

TEST_F(ListTranslationTest, ColumnHeaderDeleteQuestionAndTrayTip)
{
    MakeFrame();
    View().OnInitialUpdate();
    EXPECT_EQ(View().model()->headerData(lcDescription, Qt::Horizontal).toString().toStdString(), "T:Description");

    // The tray names the next alarm in the translated pattern, its due text
    // (time and date) in its own.
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 12, 0, 0), "Dentist"));
    EXPECT_EQ(m_pTray->shown.szTip.toStdString(), "T:Orvane - next: T:12:00 03/11/2026 Dentist");

    // The question for several alarms is a plural form looked up with their count.
    Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "a"));
    Add(MakeRecord(akCountdown, CTime(2026, 3, 12, 9, 0, 0), "b"));
    View().RefillList(kNoRecord);
    View().selectAll();
    m_messages.answers = {IDNO};
    View().Commands().OnDelete();
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "T:Are you sure you want to delete these 3 alarms?");
    EXPECT_EQ(m_messages.shown[0].caption, "T:Delete Alarm");
    EXPECT_EQ(m_translations.translator.counts["Are you sure you want to delete these %n alarms?"], 3);
    EXPECT_EQ(m_pDoc->GetAlarmList().size(), 3u);
}
