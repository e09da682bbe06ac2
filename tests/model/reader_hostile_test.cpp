// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input. Data files: lengths and counts far beyond the bytes of the
// file must be refused as "Unexpected file format." before anything is
// allocated for them; each case runs in a child process whose address space
// is capped a little above what it already uses, so a large allocation kills
// the child. Settings texts: odd bytes in the date pictures must not stop
// their parser; those cases run in a child that an alarm ends if it hangs.

#include "DocTestSupport.h"
#include "dates/IntlDateFormat.h"
#include "model/Archive.h"

#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr rlim_t kHeadroomBytes = 64u << 20;

// The current size of the address space, from /proc/self/statm (in pages).
rlim_t AddressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    unsigned long long nPages = 0;
    statm >> nPages;
    return rlim_t(nPages) * rlim_t(::sysconf(_SC_PAGESIZE));
}

// In a child: from now on the address space may grow by the headroom only.
void CapAddressSpace()
{
    const rlim_t nLimit = AddressSpaceInUse() + kHeadroomBytes;
    const rlimit limit{nLimit, nLimit};
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        ::_exit(2);
}

// Runs in the child: opens bytes with the address space capped and exits 0
// when the file is refused with the one expected message and no records.
[[noreturn]] void LoadUnderLimitAndExit(const std::string& bytes)
{
    CapAddressSpace();
    RecordingMessageBox messages;
    COrvaneDoc doc;
    const bool bLoaded = doc.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (bLoaded) {
        std::fprintf(stderr, "accepted with %zu records\n", doc.m_alarmList.size());
        ::_exit(3);
    }
    if (messages.Texts() != std::vector<std::string>{"Unexpected file format."} || !doc.m_alarmList.empty()) {
        std::fprintf(stderr, "wrong report or records kept\n");
        ::_exit(4);
    }
    // _exit: the child leaves without running the parent's exit handlers.
    ::_exit(0);
}

class HostileFile : public ::testing::Test {
protected:
    TestProfile profile;
};

TEST_F(HostileFile, HugeLengthsAndCountsAreRefusedWithoutAllocating)
{
    const std::string& ok = ExampleFile();
    // ok[34] is the length byte of the first description ("Dentist"); the
    // body continues after its 7 characters at ok[42].
    const std::string head = ok.substr(0, 34);
    const std::string rest = ok.substr(42);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"4 GB string, file ends", head + Unhex("ff ff ff ff ff ff ff")},
        {"4 GB string, body follows", head + Unhex("ff ff ff ff ff ff ff") + rest},
        // A 4-byte length of FF FF FF FF is a length, not the wide-string mark.
        {"4 GB string then an empty-looking prefix", head + Unhex("ff ff ff ff ff ff ff 00") + rest},
        {"2 GB string", head + Unhex("ff ff ff 00 00 00 80") + rest},
        {"64 KB string in a short file", head + Unhex("ff fd ff") + rest},
        {"2 billion wide units", head + Unhex("ff fe ff ff ff ff ff ff ff 7f") + rest},
        {"4 billion wide units", head + Unhex("ff fe ff ff ff ff ff ff ff ff") + rest},
        {"wide mark inside the wide form", head + Unhex("ff fe ff ff fe ff 00") + rest},
        {"4 billion records", ok.substr(0, 4) + Unhex("ff ff ff ff ff ff") + ok.substr(6)},
        {"65,535 records in the long form", ok.substr(0, 4) + Unhex("ff ff ff ff 00 00") + ok.substr(6)},
        {"65,534 records in the short form", ok.substr(0, 4) + Unhex("fe ff") + ok.substr(6)},
        {"class name of 65,535 bytes", Unhex("00 00 00 00 01 00 ff ff 01 00 ff ff") + "CAlarmInfo"},
        {"4-byte tag past every number", ok.substr(0, 75) + Unhex("ff 7f ff ff ff ff") + ok.substr(77)},
    };
    for (const Case& c : cases)
        EXPECT_EXIT(LoadUnderLimitAndExit(c.bytes), ::testing::ExitedWithCode(0), "") << c.name;
}

// The cap itself works: a child that does allocate far more than its file is stopped.
TEST_F(HostileFile, TheAddressSpaceCapStopsALargeAllocation)
{
    const auto allocateBig = [] {
        CapAddressSpace();
        std::string big;
        try {
            big.resize(std::size_t(512) << 20);
        } catch (const std::bad_alloc&) {
            ::_exit(1);
        }
        ::_exit(0);
    };
    const auto stopped = [](int nStatus) { return !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0; };
    EXPECT_EXIT(allocateBig(), stopped, "");
}

// The settings file can hold a zero byte in a value ("\0"); the picture
// parser once took it for white space and looped on it for ever.
TEST(HostileSettingsText, ZeroBytesInDatePicturesDoNotStopTheParser)
{
    const auto parse = [](bool bShort, std::string strPicture) {
        ::alarm(5);
        CIntlDateFormat format;
        format.ParsePicture(bShort, strPicture);
        ::_exit(0);
    };
    using namespace std::string_literals;
    const std::string longPictures[] = {"MMMM dd\0 yyyy"s, "\0MMMM dd, yyyy"s, "MMMM dd, yyyy\0"s, "d '\0' MMMM yyyy"s};
    for (const std::string& picture : longPictures)
        EXPECT_EXIT(parse(false, picture), ::testing::ExitedWithCode(0), "") << Hex(picture);
    const std::string shortPictures[] = {"M/d/yy\0"s, "\0M/d/yy"s, "M\0d\0yy"s};
    for (const std::string& picture : shortPictures)
        EXPECT_EXIT(parse(true, picture), ::testing::ExitedWithCode(0), "") << Hex(picture);
}

} // namespace
