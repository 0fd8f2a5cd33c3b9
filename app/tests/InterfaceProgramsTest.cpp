// The interface programs the tool bar starts by themselves.
#include "app/CTApp.h"
#include "instruments/InterfaceProgramSetting.h"
#include "platform/core/Arrays.h"
#include "platform/process/Process.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/ScratchFolder.h"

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

// The program the operator named for a program file is started in its place, from its own folder when
// the name carries one; forgetting the name brings the file of the program folder back.
TEST(InterfacePrograms, TheProgramNamedForTheFileIsStartedInItsPlace)
{
    namespace fs = std::filesystem;
    ScratchFolder home(true);
    ScratchFolder folder;
    ScratchFolder elsewhere;
    ScratchFolder::Write(elsewhere / "arms_stand_in", "#!/bin/sh\necho \"$#\" > \"$(pwd)/ran.txt\"\n");
    fs::permissions(elsewhere / "arms_stand_in", fs::perms::owner_all, fs::perm_options::add);
    setenv("VELTRANE_PROGRAM_DIR", folder.path().c_str(), 1);

    CTApp app;
    app.SetRegistryKey("Brackwater");
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    InterfaceProgramSetting::Set("VX Arms.exe", (elsewhere / "arms_stand_in").c_str());
    EXPECT_EQ(InterfaceProgramSetting::Get("VX Arms.exe"), CString((elsewhere / "arms_stand_in").c_str()));
    EXPECT_TRUE(app.RunInterfaceProgram(11));
    // Started with no arguments, in the program folder.
    const fs::path ran = fs::path(folder.path()) / "ran.txt";
    for (int i = 0; i < 200 && !(fs::exists(ran) && fs::file_size(ran) > 0); ++i)
        usleep(10000);
    EXPECT_EQ(ScratchFolder::Read(ran.string()), "0\n");

    InterfaceProgramSetting::Set("VX Arms.exe", "");
    EXPECT_EQ(InterfaceProgramSetting::Get("VX Arms.exe"), CString());
    host.AnswerMessageBox(IDOK, "Could not run Instrument Interface.");
    EXPECT_FALSE(app.RunInterfaceProgram(11)); // "VX Arms" is not in the program folder
    host.VerifyAllAnswersUsed();
    unsetenv("VELTRANE_PROGRAM_DIR");
}
