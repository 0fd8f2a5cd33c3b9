// Steps that cannot work, run by the program without windows from plans the plan writer made: each fails at
// its own step saying why, so that the operator can put it right, and leaves the job as it was; a job whose
// unit of length is damaged is not opened; the run ends once the desktop's file types are registered.
#include "HeadlessPlanRunFixture.h"
#include "app/CTApp.h"
#include "app/HeadlessPlanRun.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "tools/plan_writing/PlanWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

using namespace headless_plan_test;

class HeadlessStepReasons : public HeadlessPlanRun
{
protected:
    // A job whose collection A holds the flat point group A::Flat.
    std::string FlatJob()
    {
        const std::string job = plans / "flat.dov";
        CTApp app;
        CTDoc doc;
        EXPECT_TRUE(doc.OnNewDocument());
        Collection& a = *doc.GetDatabase().GetActiveCollection();
        a.SetName("A");
        auto* flat = dynamic_cast<Container*>(a.GetBlobs().GetAt(a.GetBlobs().FindOrCreateGroup("Flat", true)));
        for (const Vector& point : std::vector<Vector>{{0, 0, 2}, {10, 0, 2}, {10, 10, 2}, {0, 10, 2}, {5, 5, 2}})
            flat->AddTarget(point, "P", 0.0);
        EXPECT_TRUE(doc.SaveTo(job.c_str()));
        return job;
    }

    // The job saved with a unit of length byte that is none of the five units.
    static void DamageUnit(const std::string& job, BYTE unit)
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(job.c_str()));
        doc.m_dTargetIconRadius = 0.123456789012345; // the unit is the byte right before it
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
        std::string bytes = ScratchFolder::Read(job);
        std::string radius(sizeof(double), '\0');
        std::memcpy(radius.data(), &doc.m_dTargetIconRadius, sizeof(double));
        const size_t at = bytes.find(radius);
        ASSERT_TRUE(at != std::string::npos && at > 0);
        ASSERT_EQ(BYTE(bytes[at - 1]), doc.m_nUnits);
        bytes[at - 1] = char(unit);
        ScratchFolder::Write(job, bytes);
    }

    static int Planes(const CTDoc& doc)
    {
        int planes = 0;
        const CollectionArray& database = doc.GetDatabase();
        for (unsigned long c = 0; database.IsValidCollectionIndex(c); ++c) {
            const CollectionBlobs& objects = database.GetCollection(CollectionIndex(long(c)))->GetBlobs();
            for (long i = 0; i < long(objects.GetSize()); ++i)
                planes += dynamic_cast<const Plane*>(objects.GetAt(BlobIndex(i))) != nullptr;
        }
        return planes;
    }
};

TEST_F(HeadlessStepReasons, StepsThatCannotWorkFailThereSayingWhy)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string job = FlatJob();
    const std::string missing = plans / "no-such-folder";
    const std::string longName = plans / std::string(300, 'n') + ".stp";
    MPWrapper plan;
    PlanWriter writer(plan);
    writer.Step(2740, {"Automatic", "Never Halt", ""}, "");
    writer.Step(4010, {"", "No file", ""}, "a report of no file");
    writer.Step(4058, {"Heading", "Heading 1"}, "typed into no report");
    writer.Step(5512, {missing}, "a folder that is not there");
    writer.Step(5512, {""}, "no folder");
    writer.Step(2838, {"Plane", "A::Flat", "", "", "FALSE"}, "a plane of no name");
    writer.Step(2838, {"Plane", "A::Flat", "A::Datum", "No Such Profile", "FALSE"}, "a profile the job lacks");
    writer.Step(2103, {"", "FALSE", "FALSE"}, "STEP of no file");
    writer.Step(2103, {plans.path(), "FALSE", "FALSE"}, "STEP of a folder");
    writer.Step(2103, {longName, "FALSE", "FALSE"}, "STEP of a name too long");
    writer.Step(2103, {missing + "/part.stp", "FALSE", "FALSE"}, "STEP of a file that is not there");
    writer.Step(2003, {}, "the job saved");
    ASSERT_TRUE(writer.Good()) << writer.Error();
    SavePlan(plan, plans / "reasons.mp");
    EXPECT_EQ(RunProgram("'" + job + "' /MP '" + (plans / "reasons.mp") + "'"), headless_plan::kCompletedWithFailures)
        << Errors();
    const std::string said = Errors();
    for (const std::string& reason : {
             std::string("The Word report cannot be made: no file is named for the report"),
             "The working folder cannot be changed to " + missing + ": No such file or directory.",
             std::string("The working folder cannot be changed: no folder is named."),
             std::string("Resulting Object Name: the fitted object needs a name."),
             std::string("Unable to fit geometry. The job has no fit profile named \"No Such Profile\"."),
             std::string("The STEP file could not be read: \nThe file  cannot be read: No such file or directory."),
             "The STEP file could not be read: " + plans.path() + "\nThe file " + plans.path() +
                 " is not a regular file; it is not read.",
             "The file " + longName + " cannot be read: File name too long.",
             "The file " + missing + "/part.stp cannot be read: No such file or directory.",
         })
        EXPECT_NE(said.find(reason), std::string::npos) << reason << "\n" << said;
    EXPECT_EQ(said.find("does not hold STEP data"), std::string::npos) << said;
    EXPECT_EQ(said.find("Word report :"), std::string::npos) << "no report is left to fail at the end:\n" << said;

    CTApp app;
    CTDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(job.c_str()));
    EXPECT_EQ(Planes(saved), 0) << "no plane was made";
    EXPECT_FALSE(saved.GetDatabase().IsValidCollectionIndex(1)) << "no collection was made";
}

} // namespace

namespace
{

// A damaged unit of length, which would index past the five units' names and factors, refuses the job it
// is in: a run on it ends before its plan, and a merge of it fails its step, the run's own job saved as it
// was.
TEST_F(HeadlessStepReasons, AJobWhoseUnitOfLengthIsDamagedIsRefused)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string job = FlatJob();
    const std::string damaged = plans / "damaged.dov";
    fs::copy_file(job, damaged);
    DamageUnit(damaged, 9);
    MPWrapper plan;
    PlanWriter writer(plan);
    writer.Step(2740, {"Automatic", "Never Halt", ""}, "");
    writer.Step(2108, {damaged, "FALSE"}, "the damaged job merged");
    writer.Step(2003, {}, "the job saved");
    ASSERT_TRUE(writer.Good()) << writer.Error();
    SavePlan(plan, plans / "merge.mp");
    const std::string refused = "It is not a job file, or it is damaged: its unit of length 9 is none of the 5 units.";

    EXPECT_EQ(RunProgram("'" + damaged + "' /MP '" + (plans / "merge.mp") + "'"), 1) << Errors();
    EXPECT_NE(Errors().find(refused), std::string::npos) << Errors();
    EXPECT_NE(Errors().find(damaged + " could not be opened; the run ends."), std::string::npos) << Errors();

    EXPECT_EQ(RunProgram("'" + job + "' /MP '" + (plans / "merge.mp") + "'"), headless_plan::kCompletedWithFailures)
        << Errors();
    EXPECT_NE(Errors().find(refused), std::string::npos) << Errors();
    EXPECT_NE(Errors().find("Error Merging File: \n" + damaged), std::string::npos) << Errors();
    CTApp app;
    CTDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(job.c_str()));
    EXPECT_FALSE(saved.GetDatabase().IsValidCollectionIndex(1)) << "nothing was merged";
    EXPECT_EQ(saved.m_nUnits, 4);
}

// The update of the desktop's MIME database that a run starts writes into the run's home: the run ends only
// once it has, so that nothing of the run writes there after it (a home removed at the run's end is not
// written into again).
TEST_F(HeadlessStepReasons, TheRunEndsAfterTheDesktopsFileTypesAreUpdated)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    ScratchFolder tools;
    const std::string updated = tools / "updated.txt";
    const std::string tool = tools / "update-mime-database";
    ScratchFolder::Write(tool, "#!/bin/sh\nsleep 2\nprintf '%s %s' \"$XDG_DATA_HOME\" \"$1\" >'" + updated + "'\n");
    ASSERT_EQ(::chmod(tool.c_str(), 0755), 0);
    MPWrapper plan;
    PlanWriter writer(plan);
    writer.Step(1002, {"1"}, "");
    ASSERT_TRUE(writer.Good()) << writer.Error();
    SavePlan(plan, plans / "short.mp");
    EXPECT_EQ(RunProgram("/MP '" + (plans / "short.mp") + "'", "PATH='" + tools.path() + "':\"$PATH\" "),
              headless_plan::kCompleted)
        << Errors();
    EXPECT_EQ(ScratchFolder::Read(updated), home / "share " + home / "share/mime") << "the update ran to its end";

    // A later run finds the types registered: it starts no update and has none to wait for.
    fs::remove(updated);
    EXPECT_EQ(RunProgram("/MP '" + (plans / "short.mp") + "'", "PATH='" + tools.path() + "':\"$PATH\" "),
              headless_plan::kCompleted)
        << Errors();
    EXPECT_FALSE(fs::exists(updated));
}

} // namespace
