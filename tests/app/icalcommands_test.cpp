// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar words of the command line.
#include "app/IcalCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(IcalCommandLine, TheFormsAndTheirMistakes)
{
    const struct {
        std::vector<std::string> args;
        std::optional<IcalCommand::Kind> kind; // none: no iCalendar command
        std::string strCalendar, strData;
        bool bWithEvents;
        std::string strError;
    } cases[] = {
        {{"--export", "all.ics"}, IcalCommand::Export, "all.ics", "", false, ""},
        {{"--import", "week.ics", "--with-events", "/tmp/a.ovd"}, IcalCommand::Import, "week.ics", "/tmp/a.ovd", true, ""},
        {{"--IMPORT", "week.ics"}, IcalCommand::Import, "week.ics", "", false, ""},
        // A calendar alone, as a file manager opens one.
        {{"/home/u/Trip.ICS"}, IcalCommand::OpenedFile, "/home/u/Trip.ICS", "", false, ""},
        {{"party.ical"}, IcalCommand::OpenedFile, "party.ical", "", false, ""},
        // Other command lines are not these commands.
        {{"Orvane.ovd"}, std::nullopt, "", "", false, ""},
        {{"--list", "x.ics"}, std::nullopt, "", "", false, ""},
        {{"a.ics", "b.ics"}, std::nullopt, "", "", false, ""},
        {{"--with-events", "a.ics"}, std::nullopt, "", "", false, ""},
        {{"--import", "a.ics", "--help"}, std::nullopt, "", "", false, ""},
        {{}, std::nullopt, "", "", false, ""},
        // Mistakes.
        {{"--export"}, IcalCommand::Export, "", "", false, "no iCalendar file (.ics) was named"},
        {{"--import", "a.ics", "b.ovd", "c"}, IcalCommand::Import, "a.ics", "b.ovd", false, "too many file names"},
        {{"--export", "a.ics", "--with-events"}, IcalCommand::Export, "a.ics", "", true,
         "--with-events goes with --import"},
        {{"--import", "a.ics", "--export", "b.ics"}, IcalCommand::Export, "a.ics", "b.ics", false,
         "--import and --export go alone"},
    };
    for (const auto& c : cases) {
        std::string strArgs;
        for (const std::string& arg : c.args)
            strArgs += arg + " ";
        const std::optional<IcalCommand> cmd = ParseIcalCommand(c.args);
        ASSERT_EQ(cmd.has_value(), c.kind.has_value()) << strArgs;
        if (!cmd)
            continue;
        EXPECT_EQ(cmd->m_nKind, *c.kind) << strArgs;
        EXPECT_EQ(cmd->m_strCalendarFile, c.strCalendar) << strArgs;
        EXPECT_EQ(cmd->m_strDataFile, c.strData) << strArgs;
        EXPECT_EQ(cmd->m_bWithEvents, c.bWithEvents) << strArgs;
        EXPECT_EQ(cmd->m_strError, c.strError) << strArgs;
    }
}
