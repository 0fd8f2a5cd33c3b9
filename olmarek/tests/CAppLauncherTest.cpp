/*
 * Checks how an argument text is split into words, how a program named with a Windows ending is
 * found, and that a finished child leaves no zombie behind. The launch tests start the system's
 * own "true" program, which ends at once. The reaping test compares counts of this process's
 * children, taken from /proc before the launch and while the event loop runs.
 */
#include "olmarek/CAppLauncher.h"
#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// The processes whose parent is this one, in any state (a zombie too).
int ChildCount()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // The program name stands in parentheses and may itself hold blanks or a ")", so the
        // fields are read after the last one. Entries that are no process, or one that has just
        // ended, give no line and are skipped.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        long parent = 0;
        if (rest >> state >> parent && parent == long(getpid()))
            ++count;
    }
    return count;
}
} // namespace

TEST(CAppLauncher, SplitsTheArgumentTextIntoWords)
{
    // Quotes join rather than separate, so x"y z"w is the one word "xy zw", and a quoted nothing
    // is one empty word while an empty text gives none.
    struct Case {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"192.168.1.20:1432 /Init /IP:10.0.0.5", {"192.168.1.20:1432", "/Init", "/IP:10.0.0.5"}},
        {"  a   b  ", {"a", "b"}},
        {"\"C:\\My Jobs\\a.dov\" /MP", {"C:\\My Jobs\\a.dov", "/MP"}},
        {"x\"y z\"w", {"xy zw"}},
        {"\"\"", {""}},
        {"a;rm -rf /", {"a;rm", "-rf", "/"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAppLauncher::SplitArguments(c.text), c.words) << c.text;
}

TEST(CAppLauncher, FindsWindowsProgramNamesWithoutTheirEnding)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "veltrane_launcher_test";
    // A run that stopped midway may have left the folder, and create_symlink throws when the link
    // exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_symlink(platform::Process::FindProgram("true"), dir / "VX Tool");

    CString exe((dir / "VX Tool.exe").string());
    EXPECT_EQ(CAppLauncher::ResolveProgram(exe), CString((dir / "VX Tool").string()));
    CAppLauncher launcher(0);
    EXPECT_TRUE(launcher.Launch(exe, "", CString(dir.string()), 5, 0, 0));

    EXPECT_FALSE(launcher.Launch(CString((dir / "Missing.exe").string()), "", "", 5, 1, 0));
    EXPECT_NE(launcher.GetError().Find("Missing.exe"), -1);
    fs::remove_all(dir);
}

TEST(CAppLauncher, AProgramLeftRunningIsReapedOnceItEnds)
{
    const int before = ChildCount();
    CAppLauncher launcher(0);
    ASSERT_TRUE(launcher.Launch(CString(platform::Process::FindProgram("true")), "", "", 5, 1, 0));
    // The launcher stays, as an instrument keeps the one of its interface program.
    EXPECT_TRUE(platform::EventLoop::Get().RunUntil([before] { return ChildCount() <= before; }, std::chrono::seconds(10)));
}
