// The measuring step of a headless run, end to end: start-up, the XYZ simulator started as the interface
// program of a new instrument, three points measured over the link, the job saved.
#include "app/HeadlessMeasure.h"
#include "app/CTApp.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace
{

namespace fs = std::filesystem;

const char* const kXyzModels = "10\n39\nStand\n0\n3\n6\nLaser Tracker\n0 0 0 0\n0\nEND\n";
const char* const kTargets = "P1 1 2 3\nP2 -4 0 10.5\nP3 0 0 -7\n";

// The simulator the build puts beside the program.
std::string BuiltSimulator()
{
    std::error_code error;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
         !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (fs::is_regular_file(folder / "app" / "xyz_simulator"))
            return (folder / "app" / "xyz_simulator").string();
    return "";
}

// A program folder with a model list, the simulator and its targets; the program's own folders, fresh.
class HeadlessMeasureRun : public testing::Test
{
protected:
    HeadlessMeasureRun()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", kXyzModels);
        ScratchFolder::Write(program / "xyz_simulator.txt", kTargets);
        UseAnyFreeServerPorts();
        if (!BuiltSimulator().empty())
            fs::create_symlink(BuiltSimulator(), program / "xyz_simulator");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        platform::SetCommandLineArguments({"/DEV:INTERFACEPROGRAM=xyz_simulator"});
    }
    ~HeadlessMeasureRun() override
    {
        ::unsetenv("VELTRANE_PROGRAM_DIR");
        platform::SetCommandLineArguments({});
    }

    // A headless run with the measuring step; its exit code. The work's job is inspected by check.
    int RunMeasuring(const std::function<void(CTDoc&)>& check = {})
    {
        CTApp app;
        app.SetHeadless(true);
        app.SetExitWhenIdle(true);
        app.SetIdleRunWork([&](CTDoc* job) {
            int result = HeadlessMeasure(jobPath.c_str()).Run(job, out, err);
            if (job && check)
                check(*job);
            return result;
        });
        if (!app.InitInstance())
            return app.ExitInstance(); // as the program's entry does
        return app.Run();
    }

    ScratchFolder home{true};
    ScratchFolder program;
    platform::ScriptedUiHost host;
    std::string jobPath = home / "measured.dov";
    std::ostringstream out;
    std::ostringstream err;
};

} // namespace

TEST_F(HeadlessMeasureRun, MeasuresThePointsThroughTheSimulatorAndSavesTheJob)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    int records = 0;
    bool connectedAfter = true;
    EXPECT_EQ(RunMeasuring([&](CTDoc& job) {
                  ASSERT_EQ(job.GetDatabase().CountInstruments(), 1u);
                  Instrument* tracker = job.GetDatabase().GetActiveCollection()->GetInstruments().GetAt(0ul);
                  records = int(tracker->GetMeasurements().GetSize());
                  connectedAfter = tracker->IsInterfaceConnected();
              }),
              0)
        << err.str();
    EXPECT_EQ(err.str(), "");
    // The simulator's targets are in the tracker's frame; the job's first instrument stands one 50-inch
    // step along X.
    EXPECT_NE(out.str().find("Measured::P1  51.0000 2.0000 3.0000 in\n"
                             "  Measured::P2  46.0000 0.0000 10.5000 in\n"
                             "  Measured::P3  50.0000 0.0000 -7.0000 in\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Saved the job as " + jobPath), std::string::npos);
    EXPECT_EQ(records, 4); // the live record and the three measurements
    EXPECT_FALSE(connectedAfter);

    CTDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(jobPath.c_str()));
    EXPECT_EQ(saved.GetDatabase().CountInstruments(), 1u);
    Vector p2;
    ASSERT_TRUE(saved.FindTarget("", HeadlessMeasure::kGroupName, "P2", &p2));
    EXPECT_EQ(p2, Vector(46, 0, 10.5));
}

TEST_F(HeadlessMeasureRun, FailuresEndTheRunWithACodeAndTheReasonAndSaveNothing)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    struct Case {
        const char* models;
        const char* targets;
        const char* interfaceProgram;
        const char* message; // of a message box shown on the way, or none
        const char* reason;
    } cases[] = {
        {"1\n1\nTheodolite\n0 0 0 0\n0\nEND\n", kTargets, "xyz_simulator", nullptr, "has no XYZ instrument"},
        {kXyzModels, kTargets, "no_such_program", "Could not run Instrument Interface.", "did not connect"},
        {kXyzModels, kTargets, "/no/such/interface", "Could not run Instrument Interface.", "did not connect"},
        {kXyzModels, "# no targets\n", "xyz_simulator", nullptr, "did not measure P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", c.models);
        ScratchFolder::Write(program / "xyz_simulator.txt", c.targets);
        platform::SetCommandLineArguments({CString("/DEV:INTERFACEPROGRAM=") + c.interfaceProgram});
        if (c.message)
            host.AnswerMessageBox(IDOK, c.message);
        err.str("");
        EXPECT_EQ(RunMeasuring(), 1);
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(jobPath));
    }
}

// A headless run whose job from the command line cannot be opened ends at once with a failure:
// it neither measures into a new job nor saves over the file it could not read.
TEST_F(HeadlessMeasureRun, AJobThatCannotBeOpenedEndsTheRunAndStaysAsItWas)
{
    const std::string damaged = "not a job file";
    ScratchFolder::Write(jobPath, damaged);
    platform::SetCommandLineArguments({"/DEV:INTERFACEPROGRAM=xyz_simulator", jobPath.c_str()});
    host.AnswerMessageBox(IDOK, "Unable to read");
    bool measured = false;
    EXPECT_NE(RunMeasuring([&](CTDoc&) { measured = true; }), 0);
    EXPECT_FALSE(measured);
    EXPECT_EQ(ScratchFolder::Read(jobPath), damaged);
}
