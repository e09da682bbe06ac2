// SPDX-License-Identifier: GPL-3.0-or-later
// The add-alarm request over the single-instance socket: it reaches the
// owner's handler whole beside the wake-up, its answer comes back (also
// when given later), a request nobody answers ends as such, another user's
// is not heard, and a start with nobody listening works alone.
#include "platform/QtSingleInstance.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

namespace {
using Claim = ISingleInstance::Claim;
using Request = ISingleInstance::Request;

class AddRequestTest : public ::testing::Test {
protected:
    QString Path() const { return m_dir.filePath(QStringLiteral("orvane-test")); }

    // Sends a request from a thread of its own (the sender blocks until its
    // answer) while the owner's event loop runs here.
    Request SendFromAnotherThread(const std::string& strRequest, std::string& strAnswer)
    {
        std::atomic<bool> bDone = false;
        Request result = Request::noInstance;
        std::thread sender([&] {
            CQtSingleInstance second(Path());
            result = second.SendAddRequest(strRequest, strAnswer);
            bDone = true;
        });
        while (!bDone)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        sender.join();
        return result;
    }

    QTemporaryDir m_dir;
};
} // namespace

TEST(AddRequestMessage, IsToldApartFromTheWakeUpAndBounded)
{
    using M = CQtSingleInstance::Message;
    const QByteArray request("record\nwith a line end\0and a zero", 33);
    const QByteArray message = CQtSingleInstance::AddRequestMessage(request);
    const struct {
        QByteArray bytes;
        M expected;
    } cases[] = {
        {message, M::add},
        {message + "what follows is not read", M::add},
        {message.left(message.size() - 1), M::incomplete},
        {QByteArray(kAddAlarmMessage), M::incomplete},
        {CQtSingleInstance::WakeLine("token"), M::wake},
        {CQtSingleInstance::WakeLine(""), M::wake},
        {QByteArray(kAddAlarmMessage) + " 0\n", M::add},
        {QByteArray(kAddAlarmMessage) + " -1\n", M::invalid},
        {QByteArray(kAddAlarmMessage) + " 12x\n", M::invalid},
        {QByteArray(kAddAlarmMessage) + "\n", M::invalid},
        {QByteArray(kAddAlarmMessage) + ' ' + QByteArray::number(qint64(kMaxAddRequestBytes) + 1) + '\n', M::invalid},
        {QByteArray(400, 'x'), M::invalid}, // no line end where a message would have one
    };
    for (const auto& c : cases) {
        std::string strToken;
        QByteArray read;
        EXPECT_EQ(CQtSingleInstance::ParseMessage(c.bytes, strToken, read), c.expected) << c.bytes.left(60).data();
        if (c.expected == M::add && c.bytes.startsWith(message)) {
            EXPECT_EQ(read, request);
        }
    }
}

TEST_F(AddRequestTest, TheOwnerAnswersAndStillWakes)
{
    CQtSingleInstance owner(Path());
    std::vector<std::string> requests;
    int nWakes = 0;
    owner.SetWakeHandler([&](const std::string&) { ++nWakes; });
    owner.SetAddHandler([&](const std::string& strRequest, std::function<void(const std::string&)> answer) {
        requests.push_back(strRequest);
        answer("0\n" + std::to_string(strRequest.size()) + " bytes");
    });
    ASSERT_EQ(owner.ClaimOrWake(), Claim::owner);

    const std::string strLong(100000, 'r'); // more than a socket buffer takes at once
    for (const std::string& strRequest : {std::string("first"), strLong, std::string()}) {
        std::string strAnswer;
        EXPECT_EQ(SendFromAnotherThread(strRequest, strAnswer), Request::answered);
        EXPECT_EQ(strAnswer, "0\n" + std::to_string(strRequest.size()) + " bytes");
    }
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], "first");
    EXPECT_TRUE(requests[1] == strLong);
    EXPECT_EQ(requests[2], "");
    EXPECT_EQ(nWakes, 0);
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    for (int i = 0; i < 50 && nWakes == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(nWakes, 1);
}

TEST_F(AddRequestTest, AnAnswerGivenLaterStillArrivesAndNoneEndsAsNoAnswer)
{
    CQtSingleInstance owner(Path());
    std::function<void(const std::string&)> later;
    owner.SetAddHandler([&](const std::string&, std::function<void(const std::string&)> answer) {
        later = std::move(answer);
    });
    ASSERT_EQ(owner.ClaimOrWake(), Claim::owner);

    std::atomic<bool> bDone = false;
    std::string strAnswer;
    Request result = Request::noInstance;
    std::thread sender([&] {
        result = CQtSingleInstance(Path()).SendAddRequest("x", strAnswer);
        bDone = true;
    });
    while (!later)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int i = 0; i < 20; ++i) // the sender keeps waiting meanwhile
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(bDone);
    later("1\nlater");
    later("1\ntwice"); // a second answer goes nowhere
    while (!bDone)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    sender.join();
    EXPECT_EQ(result, Request::answered);
    EXPECT_EQ(strAnswer, "1\nlater");

    // The marker given up before the answer: the sender hears that nobody answered.
    later = nullptr;
    bDone = false;
    std::thread second([&] {
        result = CQtSingleInstance(Path()).SendAddRequest("y", strAnswer);
        bDone = true;
    });
    while (!later)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    owner.Release();
    second.join();
    EXPECT_EQ(result, Request::noAnswer);
    later("0\ntoo late"); // nothing left to write to
}

TEST_F(AddRequestTest, WithoutAHandlerNobodyAnswersAndWithoutAnOwnerTheStartWorksAlone)
{
    std::string strAnswer = "stale";
    CQtSingleInstance alone(Path());
    EXPECT_EQ(alone.SendAddRequest("x", strAnswer), Request::noInstance);
    EXPECT_TRUE(strAnswer.empty());
    bool bRan = false;
    EXPECT_TRUE(alone.RunWithoutInstance([&] { bRan = true; }));
    EXPECT_TRUE(bRan);

    CQtSingleInstance owner(Path());
    ASSERT_EQ(owner.ClaimOrWake(), Claim::owner);
    EXPECT_EQ(SendFromAnotherThread("x", strAnswer), Request::noAnswer);
    bRan = false;
    EXPECT_FALSE(CQtSingleInstance(Path()).RunWithoutInstance([&] { bRan = true; }));
    EXPECT_FALSE(bRan);
    EXPECT_FALSE(owner.RunWithoutInstance([&] { bRan = true; })); // the owner is an instance itself
}

TEST_F(AddRequestTest, AnotherUsersRequestIsNotHeard)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    CQtSingleInstance owner(Path());
    int nRequests = 0;
    owner.SetAddHandler([&](const std::string&, std::function<void(const std::string&)> answer) {
        ++nRequests;
        answer("0\nadded");
    });
    ASSERT_EQ(owner.ClaimOrWake(), Claim::owner);
    // Opened to everyone, so that only the check of the peer stands in the way.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0777), 0);
    const QByteArray message = CQtSingleInstance::AddRequestMessage("request");
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(Path());
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
            ::send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL) != message.size())
            ::_exit(1);
        char c;
        ::_exit(::recv(fd, &c, 1, 0) <= 0 ? 0 : 3); // closed (or reset) without a word
    }
    std::atomic<bool> bEnded = false;
    int nStatus = 0;
    std::thread waiter([&] {
        ::waitpid(pid, &nStatus, 0);
        bEnded = true;
    });
    while (!bEnded)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    waiter.join();
    ASSERT_TRUE(WIFEXITED(nStatus));
    EXPECT_EQ(WEXITSTATUS(nStatus), 0) << "1: could not send, 3: was answered";
    EXPECT_EQ(nRequests, 0);
}
