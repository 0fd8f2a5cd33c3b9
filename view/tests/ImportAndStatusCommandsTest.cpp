// File > Import's VSTARS point file, RTF document and CAD commands, and Instrument > Connection Status,
// run through the view's command map: the right test, the file chosen, what reaches the job and when
// the command is recorded for Repeat Command.
#include "app/LastCommandWrapper.h"
#include "cad/DImportXYZAndOffset.h"
#include "document/ProgramRights.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/files/VXDoc.h"
#include "instruments/dialogs/DVIConnectStatus.h"
#include "objects/Frame.h"
#include "objects/PolySurf.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UserActions.h"
#include "reports/outputs/rtf/CVXPadDocument.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace import_and_status_commands_test
{
using platform::UserActions;

// A program whose operator may not import files.
class NoImportRightsApp : public CWinApp, public ProgramRights
{
public:
    // Only the import right is refused. The tests do not pass this app to the view: while one is
    // alive its rights apply, so it is declared in a block of its own and the right is back when
    // the block ends.
    bool IsGranted(SecurityRight right) const override { return right != SecurityRight::ImportFiles; }
    void ShowAccessDenied() const override { ++denials; }
    // Mutable because the refusal is reported through a const method.
    mutable int denials = 0;
};

// The commands find their job through the current document, which is set for each test and cleared
// before the job goes. The scripted operator is declared before the job and so outlives it.
class ImportAndStatusCommands : public ::testing::Test
{
protected:
    void SetUp() override { SetCurrentDoc(&job.document); }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // The command has finished when this returns, so its dialogs must have been answered
    // beforehand and its results can be checked right after.
    void Run(UINT command) { job.view.SendMessage(WM_COMMAND, command, 0); }
    UINT LastCommand() { return job.view.GetLastCommandWrapper().GetLastCommand(); }
    CollectionBlobs& Objects() { return job.collection->GetBlobs(); }
    CollectionVXDocs& Documents() { return job.collection->GetVXDocs(); }

    platform::testing::ScriptedUi host;
    ScratchFolder folder;
    ViewTestJob job;
};

TEST_F(ImportAndStatusCommands, AVstarsFileGivesItsPointsInTheWorkingFrameAndIsRecordedAfterwards)
{
    // A working frame turned and moved away from the world's.
    auto* working = new Frame;
    // Kept for the checks below: the file's coordinates count as working-frame coordinates, so a
    // point is expected in the job at placement * (x, y, z).
    Transform placement;
    placement.SetRotation(Vector(0.0, 0.0, 1.0), 0.5);
    placement.SetTranslation(Vector(10, -20, 30));
    working->SetTransform(placement);
    Objects().Add(working);
    ASSERT_TRUE(job.document.SetWorkingFrame(working->GetRef()));

    const std::string path = folder / "survey.xyz";
    // Only two of the six lines give a point. Lines that start with an asterisk, the empty line
    // and the line with two coordinates are passed over, and whatever follows the third coordinate
    // is ignored.
    ScratchFolder::Write(path, "* comment line\n"
                               "\n"
                               "T1 1.0 2.0 3.0\n"
                               "short 4.0 5.0\n"
                               "target-with-a-long-name-" + std::string(300, 'x') + " -1 0 2.5 0.01 extra\n"
                               "*T9 9 9 9\n");
    host.AnswerFile(CString(path.c_str()));
    host.AnswerMessageBox(IDOK, "Imported 2 points from the VSTARS datafile.");
    // Counted after the working frame was added, so the new group is expected at exactly this
    // index.
    const unsigned long before = Objects().GetSize();
    Run(ID_FILE_IMPORT_VSTARS_XYZ);
    ASSERT_EQ(Objects().GetSize(), before + 1);
    auto* group = dynamic_cast<Container*>(Objects().GetAt(BlobIndex(int(before))));
    ASSERT_NE(group, nullptr);
    // The group takes the file's name without its extension.
    EXPECT_EQ(group->GetName(), "survey");
    ASSERT_EQ(group->GetTargets().GetSize(), 2u);
    const Target& first = *group->GetTargets().GetTarget(TargetIndex(0));
    EXPECT_EQ(first.GetName(), "T1");
    EXPECT_LT(first.GetPosition()->Distance(placement * Vector(1, 2, 3)), 1e-9);
    const Target& second = *group->GetTargets().GetTarget(TargetIndex(1));
    // The prefix has 24 characters and 300 more follow, so a name cut to a fixed length would be
    // noticed.
    EXPECT_EQ(second.GetName().GetLength(), 24 + 300);
    EXPECT_LT(second.GetPosition()->Distance(placement * Vector(-1, 0, 2.5)), 1e-9);
    EXPECT_EQ(LastCommand(), ID_FILE_IMPORT_VSTARS_XYZ);

    // The same file again makes a second group, its name made unique.
    host.AnswerFile(CString(path.c_str()));
    host.AnswerMessageBox(IDOK, "Imported 2 points");
    Run(ID_FILE_IMPORT_VSTARS_XYZ);
    ASSERT_EQ(Objects().GetSize(), before + 2);
    EXPECT_EQ(Objects().GetAt(BlobIndex(int(before) + 1))->GetName(), "survey*");
}

TEST_F(ImportAndStatusCommands, VstarsImportsWithoutTheRightOrAFileAreNotRecorded)
{
    for (UINT command : {UINT(ID_FILE_IMPORT_VSTARS_XYZ), UINT(ID_FILE_IMPORT_VSTARS_CAMERAS)}) {
        SCOPED_TRACE(command);
        {
            // The block limits the missing right to this one run. The cancelled dialog after it is
            // tried with the right in place.
            NoImportRightsApp app;
            Run(command); // no file dialog: the host would fail an unanswered one
            EXPECT_EQ(app.denials, 1);
        }
        // Once the right is there the file dialog does open, and closing it without a file must
        // leave the command unrecorded too.
        host.AnswerFile(std::vector<CString>{});
        Run(command);
        EXPECT_NE(LastCommand(), command);
    }

    host.AnswerFile(CString((folder / "missing.xyz").c_str()));
    // A file that cannot be opened is reported and adds no empty group.
    host.AnswerMessageBox(IDOK, "Could not open VSTARS file.");
    const unsigned long before = Objects().GetSize();
    Run(ID_FILE_IMPORT_VSTARS_XYZ);
    EXPECT_EQ(Objects().GetSize(), before);

    // A camera report without a station changes nothing and says nothing; the command is recorded.
    const std::string report = folder / "outstar.txt";
    ScratchFolder::Write(report, "no stations here\n");
    host.AnswerFile(CString(report.c_str()));
    Run(ID_FILE_IMPORT_VSTARS_CAMERAS);
    // The camera report would bring in instruments, so their count is what must stay at zero.
    EXPECT_EQ(job.collection->GetInstruments().GetSize(), 0ul);
    EXPECT_EQ(LastCommand(), ID_FILE_IMPORT_VSTARS_CAMERAS);
}

TEST_F(ImportAndStatusCommands, CadImportsAreRecordedOnlyOnceTheRightIsThere)
{
    for (UINT command : {UINT(ID_FILE_IMPORT_IGES), UINT(ID_FILE_IMPORT_CATIA_V5)}) {
        SCOPED_TRACE(command);
        {
            NoImportRightsApp app;
            // No file answer is queued, so the refusal has to come before the dialog as well as
            // before the recording.
            Run(command);
            EXPECT_EQ(app.denials, 1);
            EXPECT_NE(LastCommand(), command);
        }
        // Recorded before the file dialog: a cancelled dialog leaves it recorded.
        host.AnswerFile(std::vector<CString>{});
        Run(command);
        EXPECT_EQ(LastCommand(), command);
        // Cleared so that the next round does not start with a command recorded in this one.
        job.view.GetLastCommandWrapper().SetLastCommand(0);
    }
}

TEST_F(ImportAndStatusCommands, TheOtherImportsAreRecordedBeforeTheirDialogEvenWhenItIsCancelled)
{
    // Tells which kind of dialog a row's command opens, and so which answer has to be queued for
    // it.
    enum class Answer { File, Folder, OffsetDialog, Message };
    const struct {
        UINT command;
        Answer answer;
    } rows[] = {
        {33105, Answer::File},         {33108, Answer::File},    {33110, Answer::File}, {33114, Answer::File},
        {33106, Answer::File},         {33109, Answer::File},    {33009, Answer::File}, {33112, Answer::File},
        {33107, Answer::OffsetDialog}, {33785, Answer::Message}, // the 3D-PDF toolkit is not installed
        {33104, Answer::Folder},       // the AIMS TDF asks for its folder
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        // Without this reset a command recorded by an earlier step could still be there when the
        // row is checked.
        job.view.GetLastCommandWrapper().SetLastCommand(0);
        if (row.answer == Answer::File)
            host.AnswerFile(std::vector<CString>{});
        else if (row.answer == Answer::Folder)
            host.AnswerFolder(CString());
        else if (row.answer == Answer::OffsetDialog)
            host.AnswerModal<DImportXYZAndOffset>([](DImportXYZAndOffset& d) { UserActions::Click(d, IDCANCEL); });
        else
            host.AnswerMessageBox(IDOK);
        Run(row.command);
        // Shows that the expected dialog really appeared. A command that opened nothing would
        // leave its answer unused and could otherwise pass.
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(LastCommand(), row.command);
    }
    // The job file and the points with offsets test the right after recording: refused, yet recorded.
    for (UINT command : {33105u, 33106u}) {
        SCOPED_TRACE(command);
        job.view.GetLastCommandWrapper().SetLastCommand(0);
        // A new app for each command, so the count of refusals starts at zero each time.
        NoImportRightsApp app;
        Run(command);
        EXPECT_EQ(app.denials, 1);
        EXPECT_EQ(LastCommand(), command);
    }
}

TEST_F(ImportAndStatusCommands, AnRtfFileIsKeptUnderAUniqueNameAndOpenedWhileAnUnreadableOneAddsNothing)
{
    ::setenv("VELTRANE_RTF_EDITOR", "true", 1); // an editor that ends at once
    const std::string path = folder / "notes.rtf";
    ScratchFolder::Write(path, "{\\rtf1\\ansi Measured on site.\\par}");
    // The same file is imported twice. The second document finds its name taken and gets an
    // asterisk after the extension.
    for (const char* expected : {"notes.rtf", "notes.rtf*"}) {
        host.AnswerFile(CString(path.c_str()));
        Run(ID_FILE_IMPORT_RTF_DOCUMENT);
        // Asserted first because the next line takes the last document, at size - 1.
        ASSERT_GT(Documents().GetSize(), 0u);
        const VXDoc& added = *Documents().GetAt(VXDocIndex(int(Documents().GetSize()) - 1));
        EXPECT_EQ(added.GetName(), expected);
        // Only the text is looked for, since the document also holds the formatting around it.
        EXPECT_NE(added.GetPadDocument().GetText().find("Measured on site."), std::string::npos);
    }
    EXPECT_EQ(Documents().GetSize(), 2u);

    host.AnswerFile(CString((folder / "missing.rtf").c_str()));
    Run(ID_FILE_IMPORT_RTF_DOCUMENT);
    EXPECT_EQ(Documents().GetSize(), 2u);
    // The last command is not reset in this test, so this check also covers the two successful
    // imports above.
    EXPECT_NE(LastCommand(), ID_FILE_IMPORT_RTF_DOCUMENT);
    ::unsetenv("VELTRANE_RTF_EDITOR");
}

// The two STL commands are posted to the view: the text one reads a text file into a new mesh named
// after it; neither is recorded, and a cancelled file dialog adds nothing.
TEST_F(ImportAndStatusCommands, PostedStlImportsReadTheFileIntoAMeshAndAreNotRecorded)
{
    const std::string path = folder / "part.stl";
    // The smallest useful mesh, a single triangle in the text form of the format.
    ScratchFolder::Write(path, "solid part\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 10 0 0\n"
                               "vertex 0 10 0\nendloop\nendfacet\nendsolid part\n");
    // Zero marks that nothing is recorded, and it must still be there after both imports.
    job.view.GetLastCommandWrapper().SetLastCommand(0);
    const unsigned long before = Objects().GetSize();
    host.AnswerFile(CString(path.c_str()));
    Run(ID_FILE_IMPORT_STL_TEXT);
    ASSERT_EQ(Objects().GetSize(), before + 1);
    const Blob* mesh = Objects().GetAt(BlobIndex(int(before)));
    EXPECT_NE(dynamic_cast<const PolySurf*>(mesh), nullptr);
    // The mesh keeps the file's extension in its name, unlike the group made from a point file.
    EXPECT_EQ(mesh->GetName(), "part.stl");
    EXPECT_EQ(LastCommand(), 0u);

    // The second command gets a cancelled dialog, so the object count must stay where the first
    // import left it.
    host.AnswerFile(std::vector<CString>{});
    Run(ID_FILE_IMPORT_STL);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(Objects().GetSize(), before + 1);
    EXPECT_EQ(LastCommand(), 0u);
}

TEST_F(ImportAndStatusCommands, ConnectionStatusListsNothingForAJobWithoutInstrumentsAndIsRecorded)
{
    // Starts at -1, so a count of 0 can only come from the list itself and shows that the dialog
    // was opened.
    int lines = -1;
    CString caption;
    // The caption and the count are copied out while the dialog is open, because it has closed by
    // the time Run returns. The cast to a list box throws if the control is of another kind.
    host.AnswerModal<DVIConnectStatus>([&](DVIConnectStatus& status) {
        status.GetWindowText(caption);
        lines = dynamic_cast<CListBox&>(UserActions::Control(status, IDC_CONNECT_STATUS_LIST)).GetCount();
        UserActions::Click(status, IDOK);
    });
    Run(ID_INSTRUMENT_CONNECTION_STATUS);
    EXPECT_EQ(caption, "Virtual Instrument Connection Status");
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(LastCommand(), ID_INSTRUMENT_CONNECTION_STATUS);
}

} // namespace import_and_status_commands_test

namespace import_and_status_commands_test
{
// The scripted operator, keeping the requests of the file choosers.
class FileRequestsUi : public platform::testing::ScriptedUi
{
public:
    bool ChooseFile(platform::FileDialogRequest& request) override
    {
        // The request is copied before the scripted answer is applied, so the copy shows what the
        // command asked for and not what the operator chose.
        files.push_back(request);
        return ScriptedUi::ChooseFile(request);
    }
    std::vector<platform::FileDialogRequest> files;
};

// Each native CAD import asks for several files with its own extension, name, filters and title.
TEST(NativeCadImportDialogs, EachFormatAsksWithItsOwnFiltersAndTitle)
{
    FileRequestsUi ui;
    ViewTestJob job;
    // There is no fixture here, so the test sets the current document itself and has to clear it
    // at the end, before the job is destroyed.
    SetCurrentDoc(&job.document);
    const struct {
        UINT command;
        const char* extension;
        const char* name;
        // Only the visible names of the filters are compared, in their order. The patterns behind
        // them are not looked at.
        std::vector<const char*> filters;
        const char* title;
    } rows[] = {
        {ID_FILE_IMPORT_CATIA_V4, "Model File", "*.model",
         {"CATIA V4 File (*.model;*.session)", "Model File (*.model)", "Session File (*.session)", "All Files (*.*)"},
         "Select CATIA files to import"},
        {ID_FILE_IMPORT_CATIA_V5, "CATPart", "*.CATPart",
         {"CATIA V5 File (*.CATProduct;*.CATPart;)", "Product File (*.CATProduct)", "Part File (*.CATPart;)",
          "All Files (*.*)"},
         "Select CATIA files to import"},
        {ID_FILE_IMPORT_CATIA_CGR, "CGR File", "*.cgr", {"CATIA CGR File (*.cgr)", "All Files (*.*)"},
         "Select CATIA files to import"},
        {ID_FILE_IMPORT_UNIGRAPHICS, "Unigraphics File", "*.prt",
         {"Unigraphics File (*.prt)", "Unigraphics File (*.prt)", "All Files (*.*)"}, "Select UG files to import"},
        {ID_FILE_IMPORT_PROENGINEER, "Pro-Engineer File", "*.pro",
         {"Pro-Engineer File (*.pro)", "Pro-Engineer File (*.pro)", "All Files (*.*)"},
         "Select Pro-Engineer files to import"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // Emptied for each row, so the single request asserted below belongs to this row's
        // command.
        ui.files.clear();
        // The dialog is cancelled: the test needs only the request, and no CAD file has to exist.
        ui.AnswerFile(std::vector<CString>{});
        job.view.SendMessage(WM_COMMAND, row.command, 0);
        ASSERT_EQ(ui.files.size(), 1u);
        const platform::FileDialogRequest& asked = ui.files[0];
        EXPECT_TRUE(asked.open);
        EXPECT_TRUE(asked.multiple);
        EXPECT_EQ(asked.defaultExt, row.extension);
        EXPECT_EQ(asked.fileName, row.name);
        EXPECT_EQ(asked.title, row.title);
        // The counts must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(asked.filters.size(), row.filters.size());
        for (size_t i = 0; i < row.filters.size(); ++i)
            EXPECT_EQ(asked.filters[i].first, row.filters[i]) << i;
    }
    SetCurrentDoc(nullptr);
}
// Auto Import asks for one file of any kind, and is never the command Repeat Command runs.
TEST(AutoImport, AsksForOneFileWithoutFilterAndIsNotRecorded)
{
    FileRequestsUi ui;
    ViewTestJob job;
    SetCurrentDoc(&job.document);
    // A different command is recorded first. It must still be there at the end, which shows that
    // the import neither replaced nor cleared it.
    job.view.GetLastCommandWrapper().SetLastCommand(ID_VIEW_USER_OPTIONS);
    ui.AnswerFile(std::vector<CString>{});
    // The command goes straight to the document's handler and not through the view, as the other
    // commands here do.
    job.document.OnCmdMsg(ID_FILE_AUTO_IMPORT, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(ui.files.size(), 1u);
    const platform::FileDialogRequest& asked = ui.files[0];
    EXPECT_TRUE(asked.open);
    EXPECT_FALSE(asked.multiple);
    // No default extension, file name or filter narrows the choice, so a file of any kind can be
    // picked.
    EXPECT_TRUE(asked.defaultExt.IsEmpty());
    EXPECT_TRUE(asked.fileName.IsEmpty());
    EXPECT_TRUE(asked.filters.empty());
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), UINT(ID_VIEW_USER_OPTIONS));
    SetCurrentDoc(nullptr);
}
} // namespace import_and_status_commands_test
