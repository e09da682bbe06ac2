// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import and File > Export on the list: the question about items
// without a reminder, the summary, the rows, and the selected records alone.
#include "frame/CommandIds.h"
#include "view/AlarmListModel.h"
#include "view/CalendarCommands.h"

#include "SchedulerTestSupport.h"

#include <QItemSelectionModel>

#include <fstream>
#include <iterator>

namespace {
class CalendarCommandsTest : public ViewTestBase {
protected:
    ScriptedView& View()
    {
        if (!m_pView) {
            m_pView = std::make_unique<ScriptedView>(m_pDoc.get(), Seams(), m_messages);
            m_pView->RefillList(kNoRecord);
        }
        return *m_pView;
    }
    void TearDown() override { m_pView.reset(); }
    std::unique_ptr<ScriptedView> m_pView;
};

std::string FileText(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST_F(CalendarCommandsTest, ImportAsksAboutItemsWithoutAReminderAndTellsWhatItDid)
{
    const std::string strFile = std::string(ORVANE_SOURCE_DIR) + "/tests/ical/data/python-reminders.ics";
    m_messages.answers = {IDYES, IDOK};
    View().Calendar().ImportFile(strFile);
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[0].text,
              "python-reminders.ics holds 1 event(s) or to-do(s) without a reminder.\n\n"
              "Import them too, each as an alarm at its start?");
    EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Question);
    EXPECT_EQ(m_messages.shown[0].buttons, MbButtons::YesNo);
    EXPECT_EQ(m_messages.shown[1].icon, MbIcon::Information);
    EXPECT_EQ(m_messages.shown[1].text.substr(0, 50), "8 alarm(s) imported from python-reminders.ics.\n1 o");
    EXPECT_EQ(View().GetListModel()->rowCount(), 8);

    // Again: nothing to ask about, nothing added.
    m_messages.shown.clear();
    View().Calendar().ImportFile(strFile);
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[1].text.substr(0, 47), "0 alarm(s) imported from python-reminders.ics.\n");
    EXPECT_EQ(View().GetListModel()->rowCount(), 8);

    // A file that cannot be read: its message alone.
    m_messages.shown.clear();
    View().Calendar().ImportFile(m_dir.filePath(QStringLiteral("none.ics")).toStdString());
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Exclamation);
    EXPECT_EQ(View().GetListModel()->rowCount(), 8);
}

TEST_F(CalendarCommandsTest, ExportWritesTheSelectedRecordsAndLeavesTimersOut)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 9, 0, 0), "Dentist"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 13, 9, 0, 0), "Plumber"));
    Add(MakeRecord(akTimer, CTime(2026, 3, 11, 9, 0, 0), "Stopwatch"));
    const std::string strPath = m_dir.filePath(QStringLiteral("out.ics")).toStdString();

    View().Calendar().ExportFile(strPath, {});
    ASSERT_EQ(m_messages.Texts(), std::vector<std::string>{"2 alarm(s) exported to out.ics.\n"
                                                           "1 timer(s) left out: a timer is no calendar item."});
    const std::string all = FileText(strPath);
    EXPECT_NE(all.find("SUMMARY:Dentist"), std::string::npos);
    EXPECT_NE(all.find("SUMMARY:Plumber"), std::string::npos);

    m_messages.shown.clear();
    const int nRow = View().GetListModel()->RowOf(m_pDoc->IdOf(*std::next(m_pDoc->GetAlarmList().begin(), 2)));
    ASSERT_GE(nRow, 0);
    View().Calendar().ExportFile(strPath, {m_pDoc->IdOf(*std::next(m_pDoc->GetAlarmList().begin(), 2))});
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"1 alarm(s) exported to out.ics."});
    const std::string one = FileText(strPath);
    EXPECT_EQ(one.find("SUMMARY:Dentist"), std::string::npos);
    EXPECT_NE(one.find("SUMMARY:Plumber"), std::string::npos);
}
