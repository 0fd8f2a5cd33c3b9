// File > Export's CAD entries as the operator uses them: the whole model after the format's save
// dialog, nothing on Cancel, a format without a writer refused with a word, a failed write named, and
// the picking of selected objects.
#include <gtest/gtest.h>

#include "CadReadBack.h"
#include "document/selection/SelectionMode.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/tests/ViewTestJob.h"

#include <filesystem>

namespace
{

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
    const std::string path = folder / "model.igs";
    host.AnswerFile(CString(path.c_str()));
    Run(ID_FILE_EXPORT_IGES_ENTIRE);
    ASSERT_FALSE(host.Prompts().empty());
    EXPECT_EQ(CString("Export IGES File"), host.Prompts().front().text);
    const sample::ReadBack read = sample::ReadCadFile(path, 1);
    ASSERT_EQ(IW_SUCCESS, read.status);
    EXPECT_EQ(1u, read.entities.count("P1"));
    EXPECT_EQ(1u, read.entities.count("P2"));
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
        {ID_FILE_EXPORT_VDA_ENTIRE,
         "VDA-FS export is not available here: this installation has no writer for VDA-FS files."},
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

} // namespace
