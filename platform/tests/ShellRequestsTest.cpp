// The shell's requests between copies of a program: a later start hands its request to the copy
// that listens, which answers at once and is the only copy that listens.
#include "platform/loop/EventLoop.h"
#include "platform/ui/ShellRequests.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace
{

using platform::ShellRequestHanded;

// Hands the request from another thread while the loop serves the listener.
ShellRequestHanded HandWhileServing(const CString& request, CString* reason = nullptr)
{
    std::atomic<bool> answered{false};
    ShellRequestHanded answer = ShellRequestHanded::NotAnswered;
    std::thread starter([&] {
        answer = platform::HandShellRequest(request, reason);
        answered = true;
        platform::EventLoop::Get().PostTask([] {}); // wakes the loop to see it
    });
    platform::EventLoop::Get().RunUntil([&] { return answered.load(); }, std::chrono::seconds(60));
    starter.join();
    return answer;
}

TEST(ShellRequests, ALaterStartsRequestReachesTheListeningCopyWhichAnswersIt)
{
    ScratchFolder home(true);
    EXPECT_EQ(platform::HandShellRequest("[open(\"/a.dov\")]"), ShellRequestHanded::NoRunningCopy);

    std::vector<CString> taken;
    platform::ShellRequestAnswer willing;
    platform::ShellRequestListener listener([&](const CString& request) {
        taken.push_back(request);
        return willing;
    });
    ASSERT_TRUE(listener.IsListening());
    struct stat socket {};
    ASSERT_EQ(::stat(platform::ShellRequestSocketPath(), &socket), 0);
    EXPECT_EQ(socket.st_mode & 0777, 0600u);
    const std::string folder = platform::ShellRequestSocketPath().str().substr(
        0, platform::ShellRequestSocketPath().str().rfind('/'));
    struct stat place {};
    ASSERT_EQ(::stat(folder.c_str(), &place), 0);
    EXPECT_EQ(place.st_mode & 0777, 0700u) << "the runtime folder is the owner's alone";

    const CString longPath = "[open(\"/jobs/" + CString(std::string(3000, 'x')) + " \"quoted\".dov\")]";
    using Answer = platform::ShellRequestAnswer;
    const struct {
        CString request;
        Answer willing;
        CString reasonHeard;
    } requests[] = {
        {"[open(\"/jobs/a.dov\")]", {}, ""},
        {longPath, {}, ""},
        {"[open(\"/jobs/b.dov\")]", {ShellRequestHanded::Waiting, "a dialog is open"}, "a dialog is open"},
        {"[open(\"/jobs/c.dov\")]", {ShellRequestHanded::Refused, "no such\nrequest"}, "no such request"},
    };
    for (const auto& r : requests) {
        willing = r.willing;
        taken.clear();
        CString reason = "(none)";
        EXPECT_EQ(HandWhileServing(r.request, &reason), r.willing.kind) << r.request.Left(40).GetString();
        EXPECT_EQ(reason, r.reasonHeard) << "the reason comes on the answer's one line";
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0], r.request);
    }

    // A second copy finds the socket taken and does not listen; the first serves on.
    platform::ShellRequestListener second([](const CString&) { return Answer{}; });
    EXPECT_FALSE(second.IsListening());
    willing = {};
    EXPECT_EQ(HandWhileServing("[open(\"/jobs/c.dov\")]"), ShellRequestHanded::Taken);
}

// A copy that ended without removing its socket leaves a socket nobody answers: the next copy
// listens in its place, and a start finds no running copy until then. The socket goes with its copy.
TEST(ShellRequests, ASocketLeftByACopyThatEndedIsTakenOver)
{
    ScratchFolder home(true);
    const CString path = platform::ShellRequestSocketPath();
    {
        const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.GetString());
        ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(left); // bound and never listened on: as a copy that ended leaves it
    }
    EXPECT_EQ(platform::HandShellRequest("[open(\"/a.dov\")]"), ShellRequestHanded::NoRunningCopy);
    {
        platform::ShellRequestListener listener([](const CString&) { return platform::ShellRequestAnswer{}; });
        ASSERT_TRUE(listener.IsListening());
        EXPECT_EQ(HandWhileServing("[open(\"/a.dov\")]"), ShellRequestHanded::Taken);
    }
    struct stat gone {};
    EXPECT_NE(::lstat(path, &gone), 0);
}

// The request's text keeps every argument as it was, a double quote among them; a text that is no
// request of the form is refused.
TEST(ShellRequests, ARequestsArgumentsComeBackAsTheyWereGiven)
{
    const std::vector<std::vector<CString>> argumentLists = {
        {"/jobs/plain.dov"},
        {"/jobs/say \"hi\".dov"},
        {"\"", "\"\"", ""},
        {"/jobs/a,b)].dov", "Office \"2\"", "driver", "port"},
        {"/jobs/line\nbreak Ü.dov"},
    };
    for (const auto& arguments : argumentLists) {
        const CString text = platform::ShellRequestText("open", arguments);
        CString name;
        std::vector<CString> read;
        ASSERT_TRUE(platform::ParseShellRequest(text, name, read)) << text.GetString();
        EXPECT_EQ(name, CString("open"));
        EXPECT_EQ(read, arguments) << text.GetString();
    }
    for (const char* bad : {"", "[open()]", "[open(\"a\")", "open(\"a\")]", "[open(\"a)]", "[open(\"a\"\"]",
                            "[open(\"a\",)]", "[open(\"a\"x)]", "[(\"a\")]", "[open(a)]"}) {
        CString name;
        std::vector<CString> read;
        EXPECT_FALSE(platform::ParseShellRequest(bad, name, read)) << bad;
    }
}

} // namespace
