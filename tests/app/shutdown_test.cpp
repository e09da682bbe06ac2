// SPDX-License-Identifier: GPL-3.0-or-later
// Asked to stop by a signal, the program leaves its event loop in order; a
// start whose guard cannot be set up still runs.
#include "AppTestSupport.h"

#include "app/SignalQuit.h"
#include "frame/MainFrame.h"
#include "platform/SingleInstance.h"
#include "support/SpinUntil.h"

#include <QCoreApplication>

#include <csignal>

namespace {
class BrokenGuard : public ISingleInstance {
public:
    Claim ClaimOrWake() override { return Claim::failed; }
    void Release() override { ++nReleases; }
    bool OwnsMarker() const override { return false; }
    void SetWakeHandler(std::function<void(const std::string&)>) override {}
    int nReleases = 0;
};
} // namespace

TEST(SignalQuit, TermIntAndHupAskForAnOrderlyQuit)
{
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP}) {
        CSignalQuit quit;
        int nAsked = 0;
        QObject::connect(&quit, &CSignalQuit::quitRequested, [&] { ++nAsked; });
        ASSERT_EQ(::raise(nSignal), 0);
        SpinUntil([&] { return nAsked != 0; });
        EXPECT_EQ(nAsked, 1) << nSignal;
    }
}

using GuardTest = AppSandbox;

TEST_F(GuardTest, WithoutAWorkingGuardTheProgramStillStarts)
{
    auto pApp = NewApp();
    auto pGuard = std::make_unique<BrokenGuard>();
    BrokenGuard* pRaw = pGuard.get();
    pApp->SetSingleInstance(std::move(pGuard));
    ASSERT_TRUE(pApp->InitInstance({QStringLiteral("orvane")}));
    EXPECT_FALSE(pApp->m_bOwnsInstanceAtom);
    EXPECT_NE(pApp->GetMainFrame(), nullptr);
    pApp->ExitInstance(0);
    EXPECT_EQ(pRaw->nReleases, 0); // nothing held, nothing given up
}
