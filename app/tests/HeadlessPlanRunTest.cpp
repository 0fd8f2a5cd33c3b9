// Plans run by the program from its command line without windows (/MP, /MPE with --headless): the
// exit code says how the plan ended.
#include "app/HeadlessPlanRun.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionEmbeddedMPs.h"
#include "controls/grid/CGridControl.h"
#include "plans/EmbeddedMP.h"
#include "plans/editor/DMPEditor.h"
#include "plans/tests/PlanTestSupport.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace
{

namespace fs = std::filesystem;

// The program the build made, found above this test's folder.
std::string BuiltProgram()
{
    std::error_code error;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
         !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (fs::is_regular_file(folder / "app" / "veltrane"))
            return (folder / "app" / "veltrane").string();
    return "";
}

void SavePlan(MPWrapper& plan, const std::string& path)
{
    ASSERT_TRUE(plan.SaveToFile(path.c_str())) << path;
}

class HeadlessPlanRun : public testing::Test
{
protected:
    HeadlessPlanRun()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "END\n");
        UseAnyFreeServerPorts();
    }

    // The program run with these arguments in fresh folders; its exit code.
    int RunProgram(const std::string& arguments)
    {
        const std::string command = "VELTRANE_PROGRAM_DIR='" + program.path() + "' '" + BuiltProgram() +
                                    "' --headless " + arguments + " >'" + (home / "out.txt") + "' 2>'" +
                                    (home / "err.txt") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const { return ScratchFolder::Read(home / "err.txt"); }

    ScratchFolder home{true};
    ScratchFolder program;
    ScratchFolder plans;
};

TEST_F(HeadlessPlanRun, TheExitCodeSaysHowThePlanEnded)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    MPWrapper good;
    SetText(AddCommandStep(good, 1002), 0, "42");
    SavePlan(good, plans / "good.mp");

    MPWrapper failing; // "Notify User HTML" has no body yet: the step fails
    AddCommandStep(failing, 1002);
    AddCommandStep(failing, 15);
    AddCommandStep(failing, 1002);
    SavePlan(failing, plans / "halts.mp");

    MPWrapper held;
    AddCommandStep(held, 1002);
    AddCommandStep(held, 1002).m_breakpoint = 1;
    SavePlan(held, plans / "breakpoint.mp");

    const struct {
        const char* file;
        int code;
        const char* says;
    } cases[] = {
        {"good.mp", headless_plan::kCompleted, "the plan ran to its end."},
        {"halts.mp", headless_plan::kStopped, "the plan stopped before step 2 (Make a Integer)"},
        {"breakpoint.mp", headless_plan::kStopped, "the plan stopped before step 1 (Make a Integer)"},
        {"missing.mp", headless_plan::kNotStarted, "the plan did not start."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunProgram("/MP '" + (plans / c.file) + "'"), c.code) << c.file << "\n" << Errors();
        EXPECT_NE(Errors().find(c.says), std::string::npos) << c.file << "\n" << Errors();
    }
}

TEST_F(HeadlessPlanRun, APlanCallsASubPlanBesideItsFileAndEndsByItsResult)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    MPWrapper caller;
    SetText(AddCommandStep(caller, 1803), 0, "./sub.mp");
    AddCommandStep(caller, 1002);
    SavePlan(caller, plans / "caller.mp");
    const struct {
        const char* result;
        int code;
    } cases[] = {{"Success", headless_plan::kCompleted},
                 {"Partial Success", headless_plan::kCompletedWithFailures},
                 {"Failure", headless_plan::kStopped}};
    for (const auto& c : cases) {
        MPWrapper sub;
        AddCommandStep(sub, 1801);
        AddCommandStep(sub, 1802).GetArgumentAt(0)->SetChoice(c.result);
        SavePlan(sub, plans / "sub.mp");
        EXPECT_EQ(RunProgram("/MP '" + (plans / "caller.mp") + "'"), c.code) << c.result << "\n" << Errors();
    }
}

TEST_F(HeadlessPlanRun, AnEmbeddedPlanOfTheJobRunsByItsQualifiedName)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    CString collectionName;
    {
        CTApp app;
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        Collection& collection = *job.GetDatabase().GetAt(0);
        collectionName = collection.GetName();
        auto* embedded = new EmbeddedMP;
        embedded->SetName("inspect.mp");
        collection.GetEmbeddedMPs().Add(embedded);
        MPWrapper plan;
        SetText(AddCommandStep(plan, 1002), 0, "5");
        plan.SetEmbeddedSource(embedded);
        ASSERT_TRUE(plan.SaveToEmbeddedSource());
        ASSERT_TRUE(job.SaveTo((plans / "job.dov").c_str()));
    }
    const std::string job = "'" + (plans / "job.dov") + "'";
    EXPECT_EQ(RunProgram(job + " /MPE '" + collectionName.GetString() + "::inspect.mp'"), headless_plan::kCompleted)
        << Errors();
    EXPECT_EQ(RunProgram(job + " /MPE '" + collectionName.GetString() + "::other.mp'"), headless_plan::kNotStarted)
        << Errors();
    EXPECT_NE(Errors().find("Command Line Embedded MP not found"), std::string::npos) << Errors();
}

TEST_F(HeadlessPlanRun, APlanMadeInTheEditorRunsFromTheCommandLine)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string path = plans / "edited.mp";
    {
        platform::ScriptedUiHost ui;
        CTApp app;
        auto* plan = new MPWrapper;
        ASSERT_TRUE(plan->OpenEditor());
        DMPEditor& editor = *plan->GetEditor();
        int node = -1;
        ASSERT_TRUE(plan->FindCommandById(1002, node));
        ASSERT_TRUE(editor.InsertCatalogStep(0, node));
        EXPECT_TRUE(editor.GetStepGrid().EditCellByOperator(GridStepEditWrapper::kFirstArgumentRow, 5, "42"));
        ASSERT_TRUE(plan->FindCommandById(15, node)); // no body yet: its step fails
        ASSERT_TRUE(editor.InsertCatalogStep(1, node));
        ui.AnswerFile(CString(path.c_str()));
        editor.SendMessage(WM_COMMAND, ID_MPE_SAVE_AS);
        EXPECT_FALSE(editor.IsModified());
        editor.SendMessage(WM_COMMAND, IDCANCEL);
        platform::EventLoop::Get().PumpWaiting();
        ui.VerifyAllAnswersUsed();
    }
    EXPECT_EQ(RunProgram("/MP '" + path + "'"), headless_plan::kCompletedWithFailures) << Errors();
}

} // namespace
