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
ShellRequestHanded HandWhileServing(const CString& request)
{
    std::atomic<bool> answered{false};
    ShellRequestHanded answer = ShellRequestHanded::NotAnswered;
    std::thread starter([&] {
        answer = platform::HandShellRequest(request);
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
    bool willing = true;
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
    const struct {
        CString request;
        bool willing;
        ShellRequestHanded answer;
    } requests[] = {
        {"[open(\"/jobs/a.dov\")]", true, ShellRequestHanded::Taken},
        {longPath, true, ShellRequestHanded::Taken},
        {"[open(\"/jobs/b.dov\")]", false, ShellRequestHanded::Refused},
    };
    for (const auto& r : requests) {
        willing = r.willing;
        taken.clear();
        EXPECT_EQ(HandWhileServing(r.request), r.answer) << r.request.Left(40).GetString();
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0], r.request);
    }

    // A second copy finds the socket taken and does not listen; the first serves on.
    platform::ShellRequestListener second([](const CString&) { return true; });
    EXPECT_FALSE(second.IsListening());
    willing = true;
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
        platform::ShellRequestListener listener([](const CString&) { return true; });
        ASSERT_TRUE(listener.IsListening());
        EXPECT_EQ(HandWhileServing("[open(\"/a.dov\")]"), ShellRequestHanded::Taken);
    }
    struct stat gone {};
    EXPECT_NE(::lstat(path, &gone), 0);
}

} // namespace
