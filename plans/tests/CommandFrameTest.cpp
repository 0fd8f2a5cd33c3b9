// What the command bodies share: plan-relative paths, the overwrite test, object type names.
#include "PlanTestSupport.h"
#include "document/CTDoc.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/PolySurf.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/packets/MPResult.h"
#include "plans/commands/CommandFrame.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

namespace
{

TEST(CommandFrame, RelativePathsGoBelowThePlansFolderAndFoldOneParentStepOfEachKind)
{
    MPWrapper plan;
    plan.SetPlanFolder("/jobs/plans");
    const struct {
        const char* given;
        const char* resolved;
    } cases[] = {
        {"./page.htm", "/jobs/plans/page.htm"},
        {"../shared/page.htm", "/jobs/shared/page.htm"},
        {"./../../shared/page.htm", "/jobs/../shared/page.htm"},
        {"/a/b/c/../../d/./e.htm", "/a/b/../d/e.htm"},
        {"/a/././b.htm", "/a/b.htm"},
        {"C:\\jobs\\x\\..\\y\\..\\z.htm", "C:\\jobs\\y\\..\\z.htm"},
        {"/../outside.htm", "/../outside.htm"},
        {"a/../../b.htm", "a/../../b.htm"}, // no folder name stands before the first
    };
    for (const auto& c : cases) {
        CString path = c.given;
        plan.ResolveRelativePath(path);
        EXPECT_EQ(path, CString(c.resolved)) << c.given;
    }
}

TEST(CommandFrame, AFileHeldOpenStillCountsAsThere)
{
    ScratchFolder folder;
    const std::string existing = folder / "report.txt";
    ScratchFolder::Write(existing, "x");
    std::ofstream holder(existing, std::ios::app); // another program writing to it
    EXPECT_TRUE(CTDoc::CanOpenFile(existing.c_str()));
    EXPECT_TRUE(CTDoc::FileExists(existing.c_str()));
    EXPECT_FALSE(CTDoc::CanOpenFile((folder / "missing.txt").c_str()));
    EXPECT_FALSE(CTDoc::FileExists((folder / "missing.txt").c_str()));
    EXPECT_FALSE(CTDoc::CanOpenFile(folder.path().c_str()));
    // A pipe is there, and the test does not wait for a writer to open it.
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(CTDoc::CanOpenFile(pipe.c_str()));
    EXPECT_FALSE(CTDoc::FileExists(pipe.c_str()));
}

TEST(CommandFrame, TypeNamesNameClassesBothWays)
{
    EXPECT_EQ(CTDoc::RuntimeClassFromTypeName("sphere"), RUNTIME_CLASS(Ball));
    EXPECT_EQ(CTDoc::RuntimeClassFromTypeName("Point Group"), RUNTIME_CLASS(Container));
    EXPECT_EQ(CTDoc::RuntimeClassFromTypeName("Any"), nullptr);
    EXPECT_EQ(CTDoc::RuntimeClassFromTypeName("Gear"), nullptr);
    // Three names select B-spline curves; the two surface names keep their kinds apart.
    for (const char* curve : {"Curves", "Spline", "B-Spline"})
        EXPECT_EQ(CTDoc::RuntimeClassFromTypeName(curve), RUNTIME_CLASS(BSCurve)) << curve;
    EXPECT_EQ(CTDoc::RuntimeClassFromTypeName("Surface"), RUNTIME_CLASS(TrimmedSurf));
    EXPECT_EQ(CTDoc::RuntimeClassFromTypeName("Poly Surface"), RUNTIME_CLASS(PolySurf));
    const struct {
        CObject* item;
        const char* name;
    } cases[] = {{new Ball, "Sphere"},           {new Cylinder, "Cylinder"}, {new Frame, "Frame"},
                 {new Container, "Point Group"}, {new BSCurve, "B-Spline"},  {new TrimmedSurf, "Surface"},
                 {new PolySurf, "Poly Surface"}};
    for (const auto& c : cases) {
        CString name;
        CTDoc::TypeNameFromObject(c.item, name);
        EXPECT_EQ(name, CString(c.name));
        delete c.item;
    }
    CString name;
    CTDoc::TypeNameFromObject(nullptr, name);
    EXPECT_EQ(name, CString("Any"));
}

// The engine runs a body on the current document; with none there, the step fails and writes no result.
TEST(CommandFrame, ABodyRunsOnTheCurrentDocumentAndWithoutOneItsStepFails)
{
    for (const bool withDocument : {true, false}) {
        CTDoc document;
        SetCurrentDoc(withDocument ? &document : nullptr);
        MPWrapper plan;
        MPStep& step = AddStepWithTexts(plan, 2745, {"Part9"}); // "Make an Incremented String"
        plan.ExecuteStep(&step);
        EXPECT_EQ(step.m_status, withDocument ? MPResult::kSuccessful : MPResult::kFailure) << withDocument;
        EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 1).m_value, CString(withDocument ? "Part10" : ""))
            << withDocument;
    }
    SetCurrentDoc(nullptr);
}

} // namespace
