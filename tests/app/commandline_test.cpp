// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, the recently used list and the program folder.
#include "app/CommandLine.h"
#include "app/DataPaths.h"
#include "app/RecentFileList.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

TEST(CommandLine, WordsAndFileNames)
{
    using C = CCommandLineInfo;
    const struct {
        std::vector<std::string> args;
        C::ShellCommand nCommand;
        std::string strFile, strPrinter;
    } cases[] = {
        {{}, C::FileNew, "", ""},
        {{"/home/u/alarms.ovd"}, C::FileOpen, "/home/u/alarms.ovd", ""},
        {{"a.ovd", "b.ovd"}, C::FileOpen, "a.ovd", ""},
        {{"/P", "a.ovd"}, C::FilePrint, "a.ovd", ""},
        {{"a.ovd", "--print"}, C::FilePrint, "a.ovd", ""},
        {{"/pt", "a.ovd", "Laser", "drv", "port"}, C::FilePrintTo, "a.ovd", "Laser"},
        {{"--print-to", "a.ovd", "Laser"}, C::FilePrintTo, "a.ovd", "Laser"},
        {{"/Unregserver"}, C::AppUnregister, "", ""},
        {{"/UNREGISTER"}, C::AppUnregister, "", ""},
        {{"--unregister"}, C::AppUnregister, "", ""},
        {{"a.ovd", "--help"}, C::ShowHelp, "", ""},
        {{"--version"}, C::ShowVersion, "", ""},
        {{"--list"}, C::ListAlarms, "", ""},
        {{"--LIST", "x.ovd"}, C::ListAlarms, "x.ovd", ""},
        {{"/dde"}, C::FileOpen, "/dde", ""}, // an absolute path like any other
        {{"/p"}, C::Invalid, "", ""},
        {{"/pt", "a.ovd"}, C::Invalid, "a.ovd", ""},
    };
    for (const auto& c : cases) {
        const C info = ParseCommandLine(c.args);
        const std::string strWhat = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(info.m_nShellCommand, c.nCommand) << strWhat;
        EXPECT_EQ(info.m_strFileName, c.strFile) << strWhat;
        EXPECT_EQ(info.m_strPrinterName, c.strPrinter) << strWhat;
        EXPECT_EQ(info.m_nShellCommand == C::Invalid, !info.m_strError.empty()) << strWhat;
    }
}

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostFour)
{
    TestProfile profile;
    profile.WriteProfileString(kRecentFileSection, "File1", "/a");
    profile.WriteProfileString(kRecentFileSection, "File2", "");
    profile.WriteProfileString(kRecentFileSection, "File3", "/a");
    profile.WriteProfileString(kRecentFileSection, "File4", "/b");
    CRecentFileList list;
    list.ReadList();
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/a", "/b"}));
    for (const char* psz : {"/c", "/d", "/b", "/e", ""})
        list.Add(psz);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/e", "/b", "/d", "/c"}));
    list.WriteList();
    EXPECT_EQ(profile.GetProfileString(kRecentFileSection, "File1", "?"), "/e");
    EXPECT_EQ(profile.GetProfileString(kRecentFileSection, "File4", "?"), "/c");

    CRecentFileList shorter;
    shorter.Add("/only");
    shorter.WriteList();
    EXPECT_EQ(profile.GetProfileString(kRecentFileSection, "File1", "?"), "/only");
    EXPECT_EQ(profile.GetProfileString(kRecentFileSection, "File2", "?"), "");
}

TEST(ProgramFolder, UpToAndIncludingTheLastSlash)
{
    EXPECT_EQ(ProgramDirectoryOf("/usr/bin/orvane"), "/usr/bin/");
    EXPECT_EQ(ProgramDirectoryOf("/orvane"), "/");
    EXPECT_EQ(ProgramDirectoryOf("orvane"), "");
    EXPECT_EQ(ProgramDirectoryOf(""), "");
}
