// File > Export's CAD entries as the operator uses them: the whole model after the format's save
// dialog, nothing on Cancel, a format without a writer refused with a word, a failed write named, the
// picking of selected objects and, for VDA-FS, the picked objects written and imported again.
#include <gtest/gtest.h>

#include "CadReadBack.h"
#include "cad/DCADImportOptions.h"
#include "cad/DResiduals.h"
#include "objects/Target.h"
#include "document/selection/SelectionMode.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/tests/ViewTestJob.h"

#include <filesystem>

namespace
{
using platform::UserActions;

class CadExportMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::current_path(folder.path()); // the writers' message logs
        SetCurrentDoc(&job.document);
        job.view.OnInitialUpdate();
        job.AddGroup("G", {{1, 2, 3}, {4, 5, 6}});
    }
    void TearDown() override
    {
        SetCurrentDoc(nullptr);
        std::filesystem::current_path(startFolder);
    }
    void Run(UINT command) { job.view.SendMessage(WM_COMMAND, command, 0); }

    const std::filesystem::path startFolder = std::filesystem::current_path();
    ScratchFolder folder;
    platform::ScriptedUiHost host;
    ViewTestJob job;
};

TEST_F(CadExportMenu, EntireModelIsWrittenToTheChosenFile)
{
    const struct
    {
        UINT command;
        const char* file;
        const char* title;
        int format;
    } cases[] = {
        {ID_FILE_EXPORT_IGES_ENTIRE, "model.igs", "Export IGES File", 1},
        {ID_FILE_EXPORT_VDA_ENTIRE, "model.vda", "Export VDAfs File", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder / c.file;
        host.AnswerFile(CString(path.c_str()));
        Run(c.command);
        ASSERT_FALSE(host.Prompts().empty());
        EXPECT_EQ(CString(c.title), host.Prompts().back().text);
        const sample::ReadBack read = sample::ReadCadFile(path, c.format);
        ASSERT_EQ(IW_SUCCESS, read.status);
        EXPECT_EQ(1u, read.entities.count("P1"));
        EXPECT_EQ(1u, read.entities.count("P2"));
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(CadExportMenu, CancelWritesNothingAndAFormatWithoutWriterIsRefusedBeforeTheDialog)
{
    host.AnswerFile(std::vector<CString>{});
    Run(ID_FILE_EXPORT_STEP_ENTIRE);
    const struct
    {
        UINT command;
        const char* text;
    } refused[] = {
        {ID_FILE_EXPORT_SAT, "SAT export is not available here: this installation has no writer for SAT files."},
    };
    for (const auto& c : refused) {
        host.AnswerMessageBox(IDOK, c.text);
        Run(c.command);
    }
    EXPECT_EQ(1u, host.Prompts().size() - host.MessageTexts().size()) << "only the STEP export asked for a file";
    const LogWrapper& log = job.document.GetJobLog();
    for (int i = 0; i < log.GetCount(); ++i)
        EXPECT_EQ(-1, log.GetEntry(i).GetTitle().Find("Export")) << log.GetEntry(i).GetTitle().GetString();
    host.VerifyAllAnswersUsed();
}

TEST_F(CadExportMenu, AFileThatCannotBeWrittenIsNamedToTheOperator)
{
    const std::string path = folder / "no-such-folder/model.igs";
    host.AnswerFile(CString(path.c_str()));
    host.AnswerMessageBox(IDOK, CString(("The IGES file " + path + " was not written").c_str()));
    Run(ID_FILE_EXPORT_IGES_ENTIRE);
    EXPECT_FALSE(std::filesystem::exists(path));
    host.VerifyAllAnswersUsed();
}

TEST_F(CadExportMenu, SelectedObjectsStartTheFormatsPickingMode)
{
    const struct
    {
        UINT command;
        SelectionMode mode;
    } cases[] = {
        {ID_FILE_EXPORT_STEP_SELECTED, SelectionMode::ExportSelectedObjectsCAD},
        {ID_FILE_EXPORT_VDA_SELECTED, SelectionMode::FileExportVDAFileSelectedObjects},
        {ID_FILE_EXPORT_IGES_SELECTED, SelectionMode::FileExportIGESFileSelectedObjects},
    };
    for (const auto& c : cases) {
        Run(c.command);
        EXPECT_EQ(c.mode, job.document.m_pSelection->mode) << c.command;
    }
}

// "VDA File" > "Selected Objects": the objects picked in the view go to the file the save dialog chose,
// and File > Import > "VDA File" reads that file into the job, its points in the format's group.
TEST_F(CadExportMenu, PickedObjectsWrittenToVdaFsAreImportedAgain)
{
    job.AddGroup("H", {{40, 30, 0}});
    job.view.OnInitialUpdate();
    job.document.m_nUnits = 2; // millimetres, as the file
    Run(ID_FILE_EXPORT_VDA_SELECTED);
    job.view.OnLButtonDblClk(0, job.Screen(Vector(40, 30, 0)));
    const std::string path = folder / "picked.vda";
    host.AnswerFile(CString(path.c_str()));
    job.view.FinishSelection();
    EXPECT_EQ(CString("Export VDAfs File"), host.Prompts().back().text);
    const sample::ReadBack read = sample::ReadCadFile(path, 2);
    ASSERT_EQ(IW_SUCCESS, read.status);
    ASSERT_EQ(1u, read.entities.size());
    ASSERT_EQ(1u, read.entities.count("P1"));
    EXPECT_LT((read.entities.at("P1").a - IwVector3d(40, 30, 0)).Length(), 1e-12);

    host.AnswerFile(std::vector<CString>{CString(path.c_str())});
    host.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) { dialog.EndDialog(IDOK); });
    host.AnswerModal<DResiduals>([](DResiduals& summary) { summary.EndDialog(IDOK); });
    host.AnswerMessageBox(IDOK, CString(("The VDA-FS file was imported: " + path).c_str()));
    Run(ID_FILE_IMPORT_VDA);
    EXPECT_EQ(CString("Select VDA files to import"), host.Prompts()[host.Prompts().size() - 4].text);
    BlobIndex found;
    ASSERT_TRUE(job.collection->GetBlobs().FindGroup("VDA pts", found));
    const auto* group = dynamic_cast<const Container*>(job.collection->GetBlobs().GetAt(found));
    ASSERT_EQ(1ul, group->GetTargets().GetSize());
    EXPECT_LT(group->GetTargets().GetAt(0)->GetPosition()->Distance(Vector(40, 30, 0)), 1e-12);
    host.VerifyAllAnswersUsed();
}

// A job's point groups, each written by "VDA File" > "Selected Objects" to a file of its own, come back
// from File > Import > "VDA File" under their names when the import options name the group: a file's
// points go to the group the options name, each under its own name at its own place.
TEST_F(CadExportMenu, PointGroupsWrittenToVdaFsComeBackUnderTheGroupsTheImportOptionsName)
{
    job.AddGroup("H", {{40, 30, 0}, {-35, -25, 8}});
    job.view.OnInitialUpdate();
    job.document.m_nUnits = 2; // millimetres, as the file
    const struct
    {
        const char* group;
        Vector picked;
        Vector points[2];
    } groups[] = {{"G", {4, 5, 6}, {{1, 2, 3}, {4, 5, 6}}}, {"H", {40, 30, 0}, {{40, 30, 0}, {-35, -25, 8}}}};
    for (const auto& g : groups) {
        Run(ID_FILE_EXPORT_VDA_SELECTED);
        job.view.OnLButtonDblClk(0, job.Screen(g.picked));
        host.AnswerFile(CString((folder / (std::string(g.group) + ".vda")).c_str()));
        job.view.FinishSelection();
    }

    // Read into a collection of their own, made the active one.
    auto* again = new Collection;
    again->SetName("Again");
    job.document.GetDatabase().SetActiveCollection(job.document.GetDatabase().AddCollection(again));
    for (const auto& g : groups) {
        const std::string path = folder / (std::string(g.group) + ".vda");
        host.AnswerFile(std::vector<CString>{CString(path.c_str())});
        host.AnswerModal<DCADImportOptions>([&g](DCADImportOptions& dialog) {
            UserActions::Type(dialog, IDC_CAD_GROUP_NAME, g.group);
            UserActions::Click(dialog, IDOK);
        });
        host.AnswerModal<DResiduals>([](DResiduals& summary) { UserActions::Click(summary, IDOK); });
        host.AnswerMessageBox(IDOK, CString(("The VDA-FS file was imported: " + path).c_str()));
        Run(ID_FILE_IMPORT_VDA);
    }
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(2ul, again->GetBlobs().GetSize()) << "nothing but the two groups";
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        BlobIndex found;
        ASSERT_TRUE(again->GetBlobs().FindGroup(g.group, found));
        const auto* group = dynamic_cast<const Container*>(again->GetBlobs().GetAt(found));
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(2ul, group->GetTargets().GetSize());
        for (unsigned long i = 0; i < 2; ++i) {
            const Target& point = *group->GetTargets().GetAt(i);
            EXPECT_EQ(CString(("P" + std::to_string(i + 1)).c_str()), point.GetName());
            EXPECT_LT(point.GetPosition()->Distance(g.points[i]), 1e-12) << point.GetName().GetString();
        }
    }
}

} // namespace
