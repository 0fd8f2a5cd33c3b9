// Files a plan writes or moves where the system makes it hard, run by the program as operators run
// it: names of the longest length, a file a mount holds in place, the open job named as a picture,
// and a move whose source cannot be removed. What cannot be written
// fails its step with the reason and leaves every file as it was.
#include "app/CTApp.h"
#include "app/HeadlessPlanRun.h"
#include "app/tests/HeadlessPlanRunFixture.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Line.h"
#include "plans/tests/PlanTestSupport.h"
#include "platform/doc/SaveTemporary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using namespace headless_plan_test;

class WriteTargets : public HeadlessPlanRun
{
protected:
    WriteTargets() { fs::create_directory(out); }

    // A job with lines, which the CAD exports write.
    void MakeJob()
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        for (int i = 0; i < 3; ++i) {
            auto* line = new Line;
            line->SetName(("L" + std::to_string(i)).c_str());
            line->SetFromPoints(Vector(0, i, 0), Vector(10, i, 1));
            doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(line);
        }
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }

    // A plan whose failed steps do not end it.
    static MPWrapper& GoesOn(MPWrapper& plan)
    {
        AddStepWithTexts(plan, 2740, {"Automatic", "Never Halt", "Allow Application Interaction"});
        return plan;
    }

    bool Told(const std::string& file, const std::string& reason) const { return LineNames(Errors(), file, reason); }

    const std::string out = home / "out";
    const std::string job = home / "job.dov";
};

// Names of 255 bytes, the most a name may have, for a report and for the job saved as.
TEST_F(WriteTargets, FilesOfTheLongestNameAreWritten)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    ScratchFolder::Write(program / "webreporttemplate.htm",
                         ScratchFolder::Read(fs::path(BuiltProgram()).parent_path() / "webreporttemplate.htm"));
    MakeJob();
    const std::string report = out + "/" + std::string(251, 'r') + ".htm";
    const std::string saved = out + "/" + std::string(251, 'j') + ".dov";
    MPWrapper plan;
    SetText(AddStepWithTexts(plan, 4062, {"", "4"}), 0, report.c_str());
    SetText(AddCommandStep(plan, 2004), 0, saved.c_str());
    SavePlan(plan, plans / "long.mp");
    EXPECT_EQ(RunProgram("'" + job + "' /MP '" + (plans / "long.mp") + "'"), headless_plan::kCompleted) << Errors();
    EXPECT_NE(ScratchFolder::Read(report).find("<html"), std::string::npos);
    EXPECT_EQ(ScratchFolder::Read(saved).substr(0, 64), ScratchFolder::Read(job).substr(0, 64));
}

// A STEP or IGES file that a mount holds in place cannot be replaced: the export fails its step with
// the reason, and the file stays as it was.
TEST_F(WriteTargets, AnExportWhoseFileCannotTakeItsPlaceFailsItsStep)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    MakeJob();
    const std::string files[] = {out + "/model.stp", out + "/model.igs"};
    MPWrapper plan;
    SetText(AddCommandStep(GoesOn(plan), 2209), 0, files[0].c_str());
    SetText(AddCommandStep(plan, 2204), 0, files[1].c_str());
    SavePlan(plan, plans / "export.mp");
    const std::string held = home / "held.txt";
    ScratchFolder::Write(held, "earlier");
    for (const std::string& file : files)
        ScratchFolder::Write(file, "");
    // another file mounted on each
    const int code = RunWithMountsOfItsOwn(
        [&] {
            return std::all_of(std::begin(files), std::end(files), [&](const std::string& file) {
                return ::mount(held.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) == 0;
            });
        },
        [&] { return RunProgram("'" + job + "' /MP '" + (plans / "export.mp") + "'"); });
    if (code == kNoMount)
        GTEST_SKIP() << "no mount can be made here";
    EXPECT_EQ(code, headless_plan::kCompletedWithFailures) << Errors();
    for (const std::string& file : files) {
        EXPECT_TRUE(Told(file, "was not written: the file could not be written there (Device or resource busy)"))
            << file << "\n"
            << Errors();
        EXPECT_TRUE(platform::SaveTemporary::FindAll(file.c_str()).empty()) << file;
    }
    EXPECT_EQ(ScratchFolder::Read(held), "earlier");
}

// "Save Current View" named as the open job: no picture format has that extension, the step says so,
// and the job stays.
TEST_F(WriteTargets, AViewSavedAsTheOpenJobLeavesTheJob)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    MakeJob();
    const std::string before = ScratchFolder::Read(job);
    MPWrapper plan;
    SetText(AddCommandStep(plan, 2883), 0, job.c_str());
    SavePlan(plan, plans / "view.mp");
    EXPECT_EQ(RunProgram("'" + job + "' /MP '" + (plans / "view.mp") + "'"), headless_plan::kCompletedWithFailures)
        << Errors();
    EXPECT_EQ(ScratchFolder::Read(job), before);
    EXPECT_TRUE(Told(job, "the extension names no picture format")) << Errors();
}

// A move to another file system copies the file and removes the source: a source that cannot be
// removed fails the step and leaves the file it was to replace as it was.
TEST_F(WriteTargets, AMoveWhoseSourceCannotBeRemovedLeavesBothFiles)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const auto device = [](const std::string& path) {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_dev : dev_t(0);
    };
    ASSERT_NE(device("/proc/version"), device(out));
    // a file system in memory, where one is, else the scratch folder's own
    const bool memory = device("/dev/shm") != 0 && device("/dev/shm") != device(out);
    const std::string source = memory ? "/dev/shm/veltrane-move-" + std::to_string(::getpid()) : home / "source.txt";
    MakeJob();
    const std::string kept = out + "/kept.txt", moved = out + "/moved.txt";
    ScratchFolder::Write(kept, "earlier");
    ScratchFolder::Write(source, "moved");
    MPWrapper plan;
    AddStepWithTexts(GoesOn(plan), 2021, {"/proc/version", kept.c_str(), "TRUE"});
    AddStepWithTexts(plan, 2021, {source.c_str(), moved.c_str(), "TRUE"});
    SavePlan(plan, plans / "move.mp");
    EXPECT_EQ(RunProgram("'" + job + "' /MP '" + (plans / "move.mp") + "'"), headless_plan::kCompletedWithFailures)
        << Errors();
    EXPECT_EQ(ScratchFolder::Read(kept), "earlier");
    EXPECT_TRUE(fs::exists("/proc/version"));
    EXPECT_EQ(ScratchFolder::Read(moved), "moved") << source;
    EXPECT_FALSE(fs::exists(source));
    fs::remove(source);
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 2) << "nothing left beside";
}

} // namespace
