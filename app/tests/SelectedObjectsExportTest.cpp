// File > Export > "VDA File" > "Selected Objects" as the operator uses it in the main window: without
// picks in the view, the objects selected in the job tree are written; with nothing picked or selected,
// Enter writes no file and says why.
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "controls/CMultiSelTreeCtrl.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tree/VXTreeBase.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/WinMessages.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/TreeSearch.h"

#include <filesystem>
#include <string>

namespace
{

// Runs the export through the main window's own menu command and key message, then reads the
// written file back as text. SetUp builds a small job holding a line and a group with one target,
// and each test arranges the tree selection and queues the host's answer before calling
// ExportSelected. That order matters because the prompt comes up inside ExportSelected. The
// written file and the working directory both lie in the fixture's scratch folder.
class SelectedObjectsExport : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        std::filesystem::current_path(folder.path()); // the writer's message log
        MainFrameCommands::SetUp();
        Job().m_nUnits = 2;
        CollectionBlobs& blobs = Job().GetDatabase().GetAt(0)->GetBlobs();
        auto* line = new Line;
        line->SetName("Edge");
        line->SetFromPoints(Vector(0, 0, 0), Vector(10, 0, 0));
        blobs.Add(line);
        auto* group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Holes", false)));
        group->AddTarget(Vector(1, 2, 3), "H1", 0.0);
        // The tests find their nodes by label, so the tree is refreshed only after the line and
        // the group are in the job.
        Job().UpdateTreeAndView();
    }
    void TearDown() override
    {
        MainFrameCommands::TearDown();
        // The scratch folder is a member and outlives TearDown, so the process has left it by the
        // time it is destroyed.
        std::filesystem::current_path(startFolder);
    }
    // Chooses File > Export > VDA File > Selected Objects as the menu has it, then presses Enter in the view.
    void ExportSelected()
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
        std::string accelerator;
        const UINT command = menu_path::CommandAt(menu, {"File", "Export", "VDA File", "Selected Objects"}, accelerator);
        ASSERT_EQ(command, ID_FILE_EXPORT_VDA_SELECTED);
        frame->SendMessage(WM_COMMAND, command, 0);
        // The menu command only enters a selection mode; the Enter key below completes the export.
        ASSERT_EQ(Job().m_pSelection->mode, SelectionMode::FileExportVDAFileSelectedObjects);
        view.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    }
    CTreeCtrl& Tree() { return *VXTreeBase::GetJobTree()->GetTreeCtrl(); }

    // Initialized during construction, so it holds the directory in use before SetUp changes it.
    const std::filesystem::path startFolder = std::filesystem::current_path();
    ScratchFolder folder;
};

TEST_F(SelectedObjectsExport, WithoutPicksTheObjectsSelectedInTheTreeAreWritten)
{
    HTREEITEM edge = platform::testing::FindLabel(Tree(), "Edge");
    ASSERT_NE(edge, nullptr);
    Tree().ClickByOperator(edge);
    const std::string path = folder / "selected.vda";
    host.AnswerFile(CString(path.c_str()));
    ExportSelected();
    const std::string text = ScratchFolder::Read(path);
    // Names are written in capitals and padded to nine characters before the equals sign: "Edge"
    // becomes EDGE and five spaces.
    EXPECT_NE(text.find("EDGE     = CURVE"), std::string::npos) << text;
    EXPECT_EQ(text.find("H1"), std::string::npos) << "the group was not selected";
}

// With the developer option MULTISELTREE the job tree keeps several selected nodes: each object among
// them is written.
class SelectedObjectsExportFromSeveralNodes : public SelectedObjectsExport
{
protected:
    // The arguments are process-wide, so the destructor clears them again for the tests that
    // follow.
    SelectedObjectsExportFromSeveralNodes() { platform::SetCommandLineArguments({"/DEV:MULTISELTREE"}); }
    ~SelectedObjectsExportFromSeveralNodes() override { platform::SetCommandLineArguments({}); }
    void SetUp() override
    {
        // Must come before the base SetUp, so that the option is already in force when the job
        // tree is filled.
        app.ReadDevOptions();
        SelectedObjectsExport::SetUp();
    }
};

TEST_F(SelectedObjectsExportFromSeveralNodes, EveryObjectSelectedInTheTreeIsWritten)
{
    // The cast yields null for a plain tree control, which shows that the option took effect.
    auto* tree = dynamic_cast<CMultiSelTreeCtrl*>(&Tree());
    ASSERT_NE(tree, nullptr) << "the multiple-selection tree";
    HTREEITEM edge = platform::testing::FindLabel(*tree, "Edge"), holes = platform::testing::FindLabel(*tree, "Holes");
    ASSERT_TRUE(edge && holes);
    tree->ClickByOperator(edge);
    // With Control held, the click adds the group to the selection instead of replacing the line.
    tree->ClickByOperator(holes, MK_CONTROL);
    ASSERT_EQ(tree->GetSelectedCount(), 2u);
    const std::string path = folder / "selected.vda";
    host.AnswerFile(CString(path.c_str()));
    ExportSelected();
    const std::string text = ScratchFolder::Read(path);
    EXPECT_NE(text.find("EDGE     = CURVE"), std::string::npos) << text;
    // Only the group node was selected, yet its target is written: a selected group stands for its
    // contents.
    EXPECT_NE(text.find("H1       = POINT"), std::string::npos) << text;
}

TEST_F(SelectedObjectsExport, EnterWithNothingPickedOrSelectedWritesNoFileAndSaysSo)
{
    Tree().SelectItem(nullptr);
    host.AnswerMessageBox(IDOK, "No objects were picked or selected in the job tree; no file was written.");
    ExportSelected();
    // A save dialog would count as a prompt without a message text, making the two sizes differ.
    EXPECT_EQ(host.Prompts().size(), host.MessageTexts().size()) << "no save dialog";
    // Other files, such as the message log, may lie here, so only the extension is checked.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().extension(), ".vda") << entry.path();
}

} // namespace
