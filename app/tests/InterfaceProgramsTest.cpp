// The interface programs the tool bar starts by themselves.
#include "app/CTApp.h"
#include "platform/core/Arrays.h"
#include "platform/process/Process.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

TEST(InterfacePrograms, NamesInCodeOrder)
{
    CTApp app;
    CStringArray names;
    app.GetInterfaceProgramNames(names);
    ASSERT_EQ(names.GetSize(), 22);
    EXPECT_EQ(names[0], "AICON ProCam 3D Probe");
    EXPECT_EQ(names[18], "Dirazi Diderire");
    EXPECT_EQ(names[21], "LPT Laser Projector");
}

TEST(InterfacePrograms, RunningOneByItsCode)
{
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("veltrane_interfaces_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "bin");
    std::string program = platform::Process::FindProgram("true");
    fs::create_symlink(program, folder / "VX Laser Trackers");
    fs::create_symlink(program, folder / "bin" / "VX Photogrammetry");
    setenv("VELTRANE_PROGRAM_DIR", folder.c_str(), 1);
    std::string path = std::getenv("PATH");
    setenv("PATH", ((folder / "bin").string() + ":" + path).c_str(), 1);

    CTApp app;
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    EXPECT_TRUE(app.RunInterfaceProgram(6));
    EXPECT_TRUE(app.RunInterfaceProgram(3)); // found by its bare name
    host.AnswerMessageBox(IDOK, "Could not run Instrument Interface.");
    EXPECT_FALSE(app.RunInterfaceProgram(11)); // not in the program folder
    host.AnswerMessageBox(IDOK, "Unknown Instrument Interface Index.");
    EXPECT_FALSE(app.RunInterfaceProgram(22));
    host.VerifyAllAnswersUsed();

    setenv("PATH", path.c_str(), 1);
    unsetenv("VELTRANE_PROGRAM_DIR");
    fs::remove_all(folder);
}
