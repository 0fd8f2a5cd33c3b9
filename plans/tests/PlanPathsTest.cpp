// Paths a plan names, relative to its folder, and files embedded in the job: which values name
// embedded files, the reasons the services give, and "Verify General File Exists".
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedFiles.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>

namespace plan_paths_test
{
namespace
{

TEST(PlanFolderPaths, RelativePathsAreResolvedAgainstThePlanFolder)
{
    const struct {
        const char* folder;
        const char* path;
        const char* resolved;
    } cases[] = {
        {"C:\\plans\\", ".\\data\\part.txt", "C:\\plans\\data\\part.txt"},
        {"C:\\plans\\", "..\\part.txt", "C:\\part.txt"},
        {"/jobs/plans/", "./data/part.txt", "/jobs/plans/data/part.txt"},
        {"/jobs/plans/", "../part.txt", "/jobs/part.txt"},
        {"/jobs/plans/", "/data/./x/../part.txt", "/data/part.txt"},
        // One parent step of each kind goes; the system's own lookup takes the rest.
        {"/jobs/plans/", "../../part.txt", "/jobs/../part.txt"},
        {"/jobs/plans/", "data/part.txt", "data/part.txt"},
        {"", ".\\x.txt", ".\\x.txt"},
    };
    for (const auto& c : cases) {
        MPWrapper plan;
        plan.SetPlanFolder(c.folder);
        CString path = c.path;
        plan.ResolveRelativePath(path);
        EXPECT_EQ(path, c.resolved) << c.folder << " " << c.path;
    }
}

class PlanFiles : public CommandRun
{
protected:
    PlanFiles()
    {
        Embedded().AddContent("inside.txt", {'x'});
        ScratchFolder::Write(folder / "present.txt", "here");
    }

    CollectionEmbeddedFiles& Embedded() { return document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles(); }
    CString Embedded(const char* file) const
    {
        return CString(document.GetDatabase().GetActiveCollection()->GetName()) + "::" + file;
    }

    // A step of "Verify General File Exists"; mode is the file argument's mode (empty: as made).
    MPStep& Verify(MPWrapper& plan, const CString& file, const char* ifExists, const char* ifMissing,
                   const char* mode = "")
    {
        MPStep& step = AddCommandStep(plan, 2022);
        if (*mode)
            step.GetArgumentAt(0)->SetMode(0, 0, mode, nullptr);
        SetText(step, 0, file);
        SetText(step, 1, ifExists);
        SetText(step, 2, ifMissing);
        return step;
    }

    ScratchFolder folder;
};

TEST_F(PlanFiles, AValueNamesAnEmbeddedFileByItsModeOrWhenTheJobHoldsIt)
{
    MPWrapper plan;
    const CString held = Embedded("inside.txt");
    const CString absent = Embedded("absent.txt");
    const struct {
        CString value;
        const char* mode;
        bool strict, embedded;
    } cases[] = {
        {absent, "Existing Embedded File", true, true},
        {"plain", "New Embedded File", true, true},
        {"plain", "Embedded External Program File", true, true},
        {held, "Reference", true, true},
        {absent, "Reference", true, false},
        {absent, "Reference", false, true},
        {"no colons", "Reference", false, false},
        {held, "Enter Path", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plan.IsEmbeddedFileValue(c.value, c.mode, c.strict), c.embedded) << c.value << " " << c.mode;
}

TEST_F(PlanFiles, TheServicesGiveTheirReasons)
{
    MPWrapper plan;
    CString path, error;
    EXPECT_FALSE(plan.ExtractEmbeddedFile("no name", path, error));
    EXPECT_EQ(error, "Unable to interpret embedded filename.");
    EXPECT_FALSE(plan.ExtractEmbeddedFile(Embedded("absent.txt"), path, error));
    EXPECT_EQ(error, "Embedded file not found.");
    EXPECT_FALSE(plan.EmbedFile(Embedded("copy.txt"), (folder / "none.txt").c_str(), error));
    EXPECT_EQ(error, "Failed to add embedded file to specified collection.");
    // A collection named for a deletion is made even when nothing is deleted from it.
    EXPECT_FALSE(plan.DeleteEmbeddedFile("NewColl::x.txt", error));
    EXPECT_EQ(error, "Failed to delete embedded file.");
    CollectionRef made;
    EXPECT_TRUE(document.GetDatabase().FindCollection("NewColl", made));
}

TEST_F(PlanFiles, EmbeddingReplacesTheFileOfItsNameOnlyWhenTheNewOneReads)
{
    MPWrapper plan;
    CString error, path;
    EXPECT_FALSE(plan.EmbedFile(Embedded("inside.txt"), (folder / "none.txt").c_str(), error));
    EXPECT_EQ(error, "Failed to add embedded file to specified collection.");
    ASSERT_TRUE(plan.ExtractEmbeddedFile(Embedded("inside.txt"), path, error)) << "a failed read loses nothing";
    EXPECT_EQ(ScratchFolder::Read(path.GetString()), "x");
    std::remove(path.GetString());

    ASSERT_TRUE(plan.EmbedFile(Embedded("inside.txt"), (folder / "present.txt").c_str(), error)) << error;
    EXPECT_EQ(Embedded().GetSize(), 1UL) << "the new file takes the old one's place under its name";
    ASSERT_TRUE(plan.ExtractEmbeddedFile(Embedded("inside.txt"), path, error));
    EXPECT_EQ(ScratchFolder::Read(path.GetString()), "here");
    std::remove(path.GetString());
}

TEST_F(PlanFiles, AnEmptyEmbeddedFileIsMadeOnlyWhereNoneIs)
{
    MPWrapper plan;
    CString error, path;
    EXPECT_FALSE(plan.CreateEmbeddedFile("no name", error));
    EXPECT_EQ(error, "Unable to interpret embedded filename.");
    EXPECT_FALSE(plan.CreateEmbeddedFile(Embedded("inside.txt"), error));
    EXPECT_EQ(error, "Embedded File already exists.");
    ASSERT_TRUE(plan.ExtractEmbeddedFile(Embedded("inside.txt"), path, error));
    EXPECT_EQ(ScratchFolder::Read(path.GetString()), "x") << "the file that was there is kept";
    std::remove(path.GetString());

    // A new file in a new collection is there, empty.
    ASSERT_TRUE(plan.CreateEmbeddedFile("Fresh::report.docx", error));
    ASSERT_TRUE(plan.ExtractEmbeddedFile("Fresh::report.docx", path, error));
    EXPECT_EQ(ScratchFolder::Read(path.GetString()), "");
    std::remove(path.GetString());
}

TEST_F(PlanFiles, VerifyReportsOrJumpsByWhetherTheFileExists)
{
    MPWrapper& plan = NewCurrentPlan();
    plan.SetPlanFolder((folder.path() + "/").c_str());
    Verify(plan, (folder / "missing.txt").c_str(), "-1", "-1");                         // 0 failure
    Verify(plan, (folder / "present.txt").c_str(), "3", "-1");                          // 1 jumps to 3
    AddCommandStep(plan, 1002);                                                          // 2 passed over
    Verify(plan, Embedded("inside.txt"), "-1", "-1", "Existing Embedded File");          // 3 success
    Verify(plan, Embedded("absent.txt"), "-1", "6", "Existing Embedded File");           // 4 jumps to 6
    AddCommandStep(plan, 1002);                                                          // 5 passed over
    Verify(plan, "./present.txt", "-1", "-1");                                           // 6 success
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {MPResult::kFailure, MPResult::kSuccessful,     0, MPResult::kSuccessful,
                             MPResult::kPartialSuccess, 0, MPResult::kSuccessful};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
}

TEST_F(PlanFiles, VerifyHaltsOnATargetOutsideThePlan)
{
    MPWrapper& plan = NewCurrentPlan();
    Verify(plan, (folder / "present.txt").c_str(), "9", "-1");
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.Run(1);
    ASSERT_TRUE(RunUntilStopped(plan));
    EXPECT_EQ(plan.m_currentStep, 0);
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
}

} // namespace
} // namespace plan_paths_test
