// The started program's job commands: restore points and backups from the menus, the password
// commands of the job's command map, and what a new, saved or reopened job carries.
#include "app/tests/MainFrameFixture.h"
#include "app/tests/StartedApp.h"

#include "app/CMainFrame.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/files/BackupWrapper.h"
#include "document/files/DSelectBackup.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/settings/PasswordDialogs.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DViewLog.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CustomDraw.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "reports/CalloutWrapper.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/CTView.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

using platform::UserActions;

// The state an update handler gives a command.
struct CommandState : CCmdUI {
    void Enable(BOOL on) override
    {
        enabled = on;
        // As in MFC, this tells DoUpdate that a handler has decided, so its step for commands
        // without a handler leaves the answer alone.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int value) override { check = value; }
    BOOL enabled = TRUE;
    // Stays -1 when the handler sets no check, which keeps that case apart from an unchecked 0.
    int check = -1;
};

// The started program with its main window on the job and its view.
class JobCommands : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        LoadMainFrameOnJob(frame, &Job());
        // The commands travel from the frame to its view and job, so a frame without an active
        // view would make the tests meaningless.
        ASSERT_NE(frame.GetActiveView(), nullptr);
        app.m_pMainWnd = &frame;
    }
    void TearDown() override
    {
        // The frame is a member of the fixture, so the application must let go of its address
        // before the window is destroyed.
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        StartedApp::TearDown();
    }
    void Command(UINT id) { frame.SendMessage(WM_COMMAND, id, 0); }
    CommandState Update(UINT id)
    {
        CommandState state;
        state.m_nID = id;
        // TRUE turns off a command that has no handler, so a disabled result can also mean that
        // nothing on the frame's route handles it.
        state.DoUpdate(&frame, TRUE);
        return state;
    }
    // The points are held by the application's backups and not by the job, so they are still at
    // hand after a restore has replaced the job's contents.
    const BKWObArray<BackupRestorePoint>& Points() const { return app.GetBackups().GetRestorePoints().m_points; }

    CMainFrame frame;
};

TEST_F(JobCommands, ARestorePointIsChosenFromTheEditMenuAndRestored)
{
    // Every restore point is taken in the same second: each keeps a file of its own.
    const CTime now = CTime::GetCurrentTime();
    app.GetBackups().SetClock([&now] { return now; });
    // The unit number marks the state: 2 goes into the restore point, and the 0 set afterwards
    // must give way to it.
    Job().m_nUnits = 2;
    Command(ID_EDIT_CREATE_RESTORE_POINT);
    ASSERT_EQ(Points().GetSize(), 1u);
    EXPECT_EQ(Points()[0].GetDescription(), "User Requested Restore Point");
    Job().m_nUnits = 0;

    // Cancelling first shows that opening the chooser neither restores anything nor adds a point.
    host.AnswerModal<DSelectBackup>([](DSelectBackup& dialog) { UserActions::Click(dialog, IDCANCEL); });
    Command(ID_EDIT_UNDO_TO_RESTORE_POINT);
    EXPECT_EQ(Job().m_nUnits, 0);
    EXPECT_EQ(Points().GetSize(), 1u);

    host.AnswerModal<DSelectBackup>([](DSelectBackup& dialog) {
        auto* lines = dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_RESTORE_POINTS));
        ASSERT_NE(lines, nullptr);
        // Each restore point is a root line with its details as children, the newest at the top.
        HTREEITEM newest = lines->GetRootItem();
        ASSERT_NE(newest, nullptr);
        EXPECT_EQ(lines->GetItemText(lines->GetChildItem(newest)), "User Requested Restore Point");
        lines->ClickByOperator(lines->GetChildItem(newest)); // any line of a restore point chooses it
        UserActions::Click(dialog, IDOK);
    });
    Command(ID_EDIT_UNDO_TO_RESTORE_POINT);
    EXPECT_EQ(Job().m_nUnits, 2);
    // The job as it stood before the restore became a restore point too.
    ASSERT_EQ(Points().GetSize(), 3u);
    EXPECT_EQ(Points()[0].GetDescription(), "Auto Restore Point After File Open");
    EXPECT_EQ(Points()[1].GetDescription(), "User Requested Restore Point");
    EXPECT_EQ(Points()[2].GetDescription(), "Automatically Created Prior to Restore");

    // A new job starts without the previous job's restore points.
    Job().SetModifiedFlag(FALSE);
    Command(ID_FILE_NEW);
    EXPECT_EQ(Points().GetSize(), 0u);
}

// How the chooser's tree draws a line: bold weight 700, or not painted over (-1).
int DrawnWeight(CTreeCtrl& lines, HTREEITEM line)
{
    // Collects what the dialog's handler paints, so the result can be read without a real device.
    platform::ItemPaint paint;
    NMTVCUSTOMDRAW draw;
    draw.nmcd.hdr.hwndFrom = lines.m_hWnd;
    draw.nmcd.hdr.idFrom = IDC_RESTORE_POINTS;
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.paint = &paint;
    // For a tree control the item spec of a custom draw notice is the handle of the line.
    draw.nmcd.dwItemSpec = DWORD_PTR(line);
    LRESULT asked = 0;
    // The stages are sent in the order the control would use. Each reply has to ask for the next
    // one, or a real control would stop sending: the first asks for notices of each item, the
    // second for one after the item is painted.
    for (DWORD stage : {DWORD(CDDS_PREPAINT), DWORD(CDDS_ITEMPREPAINT), DWORD(CDDS_ITEMPOSTPAINT)}) {
        draw.nmcd.dwDrawStage = stage;
        // The notice goes to the parent, as a control's own would, so the dialog's handler is the
        // code under test.
        asked = lines.GetParent()->SendMessage(WM_NOTIFY, IDC_RESTORE_POINTS, LPARAM(&draw));
        if (stage == CDDS_PREPAINT) {
            EXPECT_EQ(asked, LRESULT(CDRF_NOTIFYITEMDRAW));
        } else if (stage == CDDS_ITEMPREPAINT) {
            EXPECT_EQ(asked, LRESULT(CDRF_NOTIFYPOSTPAINT));
        }
    }
    return paint.painted ? paint.fontWeight : -1;
}

// The tree belongs to the dialog, so the reference holds only while the dialog is open.
CTreeCtrl& RestorePointLines(DSelectBackup& dialog)
{
    auto* lines = dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_RESTORE_POINTS));
    EXPECT_NE(lines, nullptr);
    return *lines;
}

TEST_F(JobCommands, RestorePointLinesAreBoldAndADoubleClickOnAnyLineOfOneChoosesIt)
{
    // Three different values tell the outcomes apart: 2 is the older point, 3 the newer one and 0
    // the job left as it is.
    Job().m_nUnits = 2;
    Command(ID_EDIT_CREATE_RESTORE_POINT);
    Job().m_nUnits = 3;
    Command(ID_EDIT_CREATE_RESTORE_POINT);
    Job().m_nUnits = 0;
    host.AnswerModal<DSelectBackup>([](DSelectBackup& dialog) {
        CTreeCtrl& lines = RestorePointLines(dialog);
        HTREEITEM newest = lines.GetRootItem();
        ASSERT_NE(newest, nullptr);
        // The next root line is the next older point.
        HTREEITEM older = lines.GetNextSiblingItem(newest);
        ASSERT_NE(older, nullptr);
        EXPECT_EQ(DrawnWeight(lines, newest), 700);
        EXPECT_EQ(DrawnWeight(lines, older), 700);
        // Detail lines keep the control's own drawing, so nothing is painted over them.
        EXPECT_EQ(DrawnWeight(lines, lines.GetChildItem(older)), -1);
        // The double click closes the dialog by itself; no OK follows. It lands on a detail line,
        // which must stand for its parent point.
        lines.DoubleClickByOperator(lines.GetChildItem(older));
    });
    Command(ID_EDIT_UNDO_TO_RESTORE_POINT);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(Job().m_nUnits, 2);
}

TEST_F(JobCommands, ViewLogSnapshotShowsTheLogOfTheRightClickedRestorePointNotOfTheSelectedOne)
{
    Command(ID_EDIT_CREATE_RESTORE_POINT);
    Command(ID_EDIT_CREATE_RESTORE_POINT); // its log also holds the first point's "Backup Saved"
    ASSERT_EQ(Points().GetSize(), 2u);
    CStringArray older, newer;
    // The expected lines are fetched before the chooser opens and compared with the viewer's after
    // it has closed.
    Points()[0].GetLog().GetViewLines(older, true);
    Points()[1].GetLog().GetViewLines(newer, true);
    // The comparison at the end can tell the two logs apart only if they differ, here by their
    // number of lines.
    ASSERT_NE(older.GetSize(), newer.GetSize());
    CStringArray shown;
    host.AnswerModal<DSelectBackup>([&](DSelectBackup& dialog) {
        CTreeCtrl& lines = RestorePointLines(dialog);
        HTREEITEM newest = lines.GetRootItem();
        ASSERT_NE(newest, nullptr);
        // Selecting the newest point first makes sure that the log shown follows the right click
        // and not the selection.
        lines.ClickByOperator(newest);
        // These answers are queued from inside the open chooser, ahead of the right click that
        // will need them.
        host.AnswerMenu(ID_VIEW_LOG_SNAPSHOT).AnswerModal<DViewLog>([&](DViewLog& log) {
            // The log dialog is gone by the time of the comparison, so its lines are copied out.
            shown.Copy(log.GetLines());
            UserActions::Click(log, IDOK);
        });
        lines.RightClickByOperator(lines.GetChildItem(lines.GetNextSiblingItem(newest)));
        // The menu's command has to be carried out while the chooser is still open, so the waiting
        // messages are handled before Cancel is clicked.
        platform::EventLoop::Get().PumpWaiting();
        UserActions::Click(dialog, IDCANCEL);
    });
    Command(ID_EDIT_UNDO_TO_RESTORE_POINT);
    host.VerifyAllAnswersUsed();
    ASSERT_EQ(shown.GetSize(), older.GetSize());
    for (INT_PTR i = 0; i < shown.GetSize(); ++i)
        EXPECT_EQ(shown[i], older[i]) << i;
}

TEST_F(JobCommands, TheChooserReopensWhereItWasLastClosed)
{
    Command(ID_EDIT_CREATE_RESTORE_POINT);
    host.AnswerModal<DSelectBackup>([](DSelectBackup& dialog) {
        // The dialog is moved and then cancelled: the place must be kept even when nothing is
        // chosen.
        dialog.MoveWindow(140, 90, 300, 320);
        UserActions::Click(dialog, IDCANCEL);
    });
    Command(ID_EDIT_UNDO_TO_RESTORE_POINT);
    EXPECT_NE(app.GetProfileString("windows", "DSelectBackup", ""), "");
    CRect reopened;
    host.AnswerModal<DSelectBackup>([&](DSelectBackup& dialog) {
        dialog.GetWindowRect(&reopened);
        UserActions::Click(dialog, IDCANCEL);
    });
    Command(ID_EDIT_UNDO_TO_RESTORE_POINT);
    host.VerifyAllAnswersUsed();
    // Just the corner is compared; the size is left unchecked.
    EXPECT_EQ(reopened.TopLeft(), CPoint(140, 90));
}

TEST_F(JobCommands, BackupNowAndTheAutomaticBackupSwitch)
{
    Command(ID_FILE_BACKUP_NOW);
    ASSERT_EQ(Points().GetSize(), 1u);
    // Backup Now leaves the description empty, unlike the restore point command of the Edit menu.
    EXPECT_EQ(Points()[0].GetDescription(), "");
    EXPECT_TRUE(LogHas(Job(), "Command: File->Backup Now")); // named by its menu chain

    // The starting value is read and not assumed, so the test holds for either default. Switching
    // twice brings it back.
    const BOOL before = app.GetBackups().m_bRestorePointsEnabled;
    EXPECT_EQ(Update(ID_EDIT_AUTOMATIC_FILE_BACKUP).check, before ? 1 : 0);
    Command(ID_EDIT_AUTOMATIC_FILE_BACKUP);
    EXPECT_EQ(app.GetBackups().m_bRestorePointsEnabled, !before);
    EXPECT_EQ(Update(ID_EDIT_AUTOMATIC_FILE_BACKUP).check, before ? 0 : 1);
    Command(ID_EDIT_AUTOMATIC_FILE_BACKUP);
    EXPECT_EQ(app.GetBackups().m_bRestorePointsEnabled, before);
}

TEST_F(JobCommands, PasswordCommandsReachTheJob)
{
    // With no password set there is nothing to remove, so the command must be off.
    EXPECT_FALSE(Update(ID_FILE_REMOVE_PASSWORD).enabled);
    host.AnswerModal<DSetPassword>([](DSetPassword& dialog) {
        // The two entries are set equal and the dialog is ended directly, without clicking its
        // buttons.
        dialog.m_strPassword = dialog.m_strVerify = "pw";
        dialog.EndDialog(IDOK);
    });
    // Setting a password asks for confirmation first and reports success afterwards, so the
    // answers are queued in that order.
    host.AnswerMessageBox(IDYES, "You are applying a password").AnswerMessageBox(IDOK, "protected with the entered");
    Command(ID_FILE_SET_PASSWORD);
    // Tested only for not being empty; the test does not rely on the form in which the job keeps
    // the password.
    EXPECT_FALSE(Job().m_strJobPassword.IsEmpty());
    EXPECT_TRUE(Update(ID_FILE_REMOVE_PASSWORD).enabled);

    host.AnswerMessageBox(IDYES, "remove the password").AnswerMessageBox(IDOK, "has been removed");
    Command(ID_FILE_REMOVE_PASSWORD);
    EXPECT_TRUE(Job().m_strJobPassword.IsEmpty());
    // Zero left over proves that each expected message box really appeared.
    EXPECT_EQ(host.PendingAnswers(), 0);
}

// The desktop's mail program is replaced by one that writes down its arguments and a copy of the file.
class SendMail : public JobCommands
{
protected:
    void SetUp() override
    {
        JobCommands::SetUp();
        const char* path = std::getenv("PATH");
        // The value is copied before PATH is changed, since the pointer from getenv may not
        // outlive that; an unset PATH is kept as an empty string. PATH is then narrowed to the
        // scratch folder, so no mail program of the desktop can be started by a test.
        keptPath = path ? path : "";
        ::setenv("PATH", tools.path().c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("PATH", keptPath.c_str(), 1);
        JobCommands::TearDown();
    }
    void InstallMailProgram()
    {
        // The script writes the argument count and the arguments to a .part file, copies its
        // second argument to a .job file, and renames the .part file last. A test that sees
        // said.txt therefore finds both files complete. cp and mv are called by full path because
        // PATH holds nothing but the tools folder.
        ScratchFolder::Write(tools / "xdg-email", "#!/bin/sh\n{ echo $#; printf '%s\\n' \"$@\"; } >'" + said +
                                                      ".part'\n/bin/cp \"$2\" '" + said + ".job'\n/bin/mv '" + said +
                                                      ".part' '" + said + "'\n");
        ::chmod((tools / "xdg-email").c_str(), 0755);
    }
    // The first line is the number of arguments, and each argument follows on a line of its own.
    std::vector<std::string> SaidLines() const
    {
        std::ifstream file(said);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    ScratchFolder tools;
    // Built from tools, so it must stay declared after it.
    const std::string said = tools / "said.txt";
    std::string keptPath;
};

TEST_F(SendMail, WithoutAMailProgramTheCommandIsOffAndSaysSo)
{
    // The tools folder is still empty here, so no mail program can be found.
    EXPECT_FALSE(Update(ID_FILE_SEND_MAIL).enabled);
    host.AnswerMessageBox(IDOK, "Unable to load mail system support.");
    // The command is sent although the menu has it off, to reach the message of the handler
    // itself.
    Command(ID_FILE_SEND_MAIL);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(SendMail, AChangedJobIsMailedAsACopyUnderItsTitleAndStaysAsItWas)
{
    InstallMailProgram();
    EXPECT_TRUE(Update(ID_FILE_SEND_MAIL).enabled);
    const CString saved = (home / "mailed.dov").c_str();
    ASSERT_TRUE(Job().OnSaveDocument(saved));
    // Changed after saving, so the file on disk and the job in memory differ and the mailed copy
    // shows which of them it was made from.
    Job().m_nDecimalPlaces = 7;
    Job().SetModifiedFlag(TRUE);

    Command(ID_FILE_SEND_MAIL);
    // The mail program runs as a process of its own, so the test waits for its last file, for ten
    // seconds at most.
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return std::filesystem::exists(said); },
                                                    std::chrono::seconds(10)));
    const std::vector<std::string> lines = SaidLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], "--attach");
    EXPECT_EQ(std::filesystem::path(lines[2]).filename(), "mailed.dov");
    EXPECT_NE(lines[2], std::string(saved.GetString())) << "a copy, not the saved file";
    // Making the copy must not count as saving: the job keeps its path and its modified mark.
    EXPECT_EQ(Job().GetPathName(), saved);
    EXPECT_TRUE(Job().IsModified());

    CTDoc mailed;
    ASSERT_TRUE(mailed.OnOpenDocument((said + ".job").c_str()));
    EXPECT_EQ(mailed.m_nDecimalPlaces, 7) << "the job as it is now";
}

TEST_F(SendMail, ASavedUnchangedJobIsMailedAsItsFile)
{
    InstallMailProgram();
    const CString saved = (home / "unchanged.dov").c_str();
    ASSERT_TRUE(Job().OnSaveDocument(saved));
    // The other half of the choice: a job that matches its file needs no copy, so the path handed
    // over below is the saved one itself.
    ASSERT_FALSE(Job().IsModified());

    Command(ID_FILE_SEND_MAIL);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return std::filesystem::exists(said); },
                                                    std::chrono::seconds(10)));
    const std::vector<std::string> lines = SaidLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "--attach");
    EXPECT_EQ(lines[2], std::string(saved.GetString()));
}

TEST_F(JobCommands, ANewJobHasItsRootFolderAndNoCalloutView)
{
    const CollectionFolder& root = Job().GetRootFolder();
    EXPECT_EQ(root.GetName(), "ROOT");
    EXPECT_TRUE(root.IsExpanded());
    // The two entries are a collection, which is not a folder, and an empty folder after it.
    ASSERT_EQ(root.GetSize(), 2u);
    EXPECT_FALSE(root.GetAt(0ul)->IsKindOf(RUNTIME_CLASS(CollectionFolder))); // collection "A"
    auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, root.GetAt(1ul));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetName(), "Default Folder");
    EXPECT_EQ(folder->GetSize(), 0u);
    EXPECT_FALSE(Job().m_pCallouts->GetCurrentViewRef().IsValid());
}

TEST_F(JobCommands, TheCalloutPageShownAtSavingIsShownAgainWhenTheJobIsOpened)
{
    // The command asks for a name and proposes one; typing another lets the test recognise the
    // page after reopening.
    host.AnswerModal<DAskUser>([](DAskUser& box) {
        CString proposed;
        box.GetDlgItemText(olmarek::IDC_ASK_VALUE, proposed);
        EXPECT_EQ(proposed, CString("Callout 1"));
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Front");
        UserActions::Click(box, IDOK);
    });
    Command(ID_REPORT_ADD_CALLOUT_VIEW);
    ASSERT_TRUE(Job().GetCalloutManager().IsCalloutViewActive());
    EXPECT_TRUE(Update(ID_CALLOUT_POINT_COORDINATES).enabled);

    // The same job is saved twice, once with the page shown and once after leaving it, so the two
    // files should differ in what opens.
    const CString shown(home / "shown.dov"), hidden(home / "hidden.dov");
    ASSERT_TRUE(Job().SaveTo(shown));
    Job().GetCalloutManager().LeaveCalloutView();
    ASSERT_TRUE(Job().SaveTo(hidden));
    Job().SetModifiedFlag(FALSE);

    ASSERT_NE(app.OpenDocumentFile(shown), nullptr);
    // Fetched after the file is opened, because the page must be the one that came from the file.
    CalloutPageView* page = Job().GetCalloutManager().GetActiveCalloutView();
    ASSERT_TRUE(Job().GetCalloutManager().IsCalloutViewActive());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetName(), CString("Front"));

    Job().SetModifiedFlag(FALSE);
    // Opened straight after the file with a page shown, so a page left over from that job would be
    // noticed.
    ASSERT_NE(app.OpenDocumentFile(hidden), nullptr);
    EXPECT_FALSE(Job().GetCalloutManager().IsCalloutViewActive());
    EXPECT_EQ(Job().GetCalloutManager().GetActiveCalloutView(), nullptr);
    EXPECT_FALSE(Update(ID_CALLOUT_POINT_COORDINATES).enabled);
}

TEST_F(JobCommands, ASavedJobCarriesTheTransformRepresentationBackToTheProgram)
{
    app.SetTransformCoordinates(2);
    app.SetTransformRotation(3);
    const CString path(home / "representation.dov");
    ASSERT_TRUE(Job().SaveTo(path));
    // The program's values are set to 0 after saving, so the 2 and the 3 found at the end can only
    // have come from the file.
    app.SetTransformCoordinates(0);
    app.SetTransformRotation(0);
    Job().SetModifiedFlag(FALSE);
    ASSERT_NE(app.OpenDocumentFile(path), nullptr);
    EXPECT_EQ(app.GetTransformCoordinates(), 2);
    EXPECT_EQ(app.GetTransformRotation(), 3);
}

TEST_F(JobCommands, AMeasurementBackupOpensWithItsPointsLinkedToTheirMeasurements)
{
    auto* instrument = new Instrument;
    Job().GetDatabase().GetAt(0)->GetInstruments().Add(instrument);
    instrument->GetMeasurements().Add(new Measurement); // the live reading
    // P1 is measured twice and P2 once, so three records must give two points, with two
    // measurements and one.
    for (const char* point : {"P1", "P2", "P1"}) {
        auto* record = new Measurement;
        record->SetNames("A", "Measured", point);
        instrument->GetMeasurements().Add(record);
    }
    // The records were put straight into the array, so the change is marked by hand before the
    // backup is asked for.
    Job().SetMeasurementsChanged(true);
    app.GetBackups().m_bRestorePointOnOpen = 0;
    int quiet = 1;
    ASSERT_TRUE(app.GetBackups().SaveMeasurementsBackup(quiet));
    std::string path;
    // The loop keeps the last entry it meets, which relies on the folder holding just the one
    // backup.
    for (const auto& entry : std::filesystem::directory_iterator((app.GetBackupDir() + "Measurements/").str()))
        path = entry.path().string();
    ASSERT_FALSE(path.empty());

    Job().SetModifiedFlag(FALSE);
    host.AnswerMessageBox(IDOK, "Invalid instrument type index encountered."); // a type without model row
    ASSERT_NE(app.OpenDocumentFile(path.c_str()), nullptr);
    CollectionArray& database = Job().GetDatabase();
    // This would also make an empty group if the backup brought none; the count of two points
    // below rules that out.
    BlobRef groupRef = Job().GetOrCreateGroup("Measured", false);
    const Container& group = *database.GetTargetGroup(groupRef);
    ASSERT_EQ(group.GetTargets().GetSize(), 2u);
    EXPECT_EQ(group.GetTargets().GetAt(0ul)->GetMeasurementList().GetSize(), 2u);
    EXPECT_EQ(group.GetTargets().GetAt(1ul)->GetMeasurementList().GetSize(), 1u);
    const Instrument& opened = *database.GetAt(0)->GetInstruments().GetAt(0ul);
    // Starts at 1 because record 0 is the live reading, which was given no point name.
    for (unsigned long m = 1; m < opened.GetMeasurements().GetSize(); ++m) {
        const Measurement& record = *opened.GetMeasurements().GetAt(m);
        // Checks the link from the other side: each record must lead to a point that bears the
        // name the record carries.
        ASSERT_TRUE(database.IsValidTargetRef(record.GetTargetRef()));
        EXPECT_EQ(database.GetTarget(record.GetTargetRef())->GetName(), record.GetTargetName());
    }
}

} // namespace

namespace
{

// Removing every measurement with its points keeps the job as it was in a restore point first.
TEST_F(JobCommands, RemovingMeasurementsAndPointsLeavesARestorePointOfTheJobBefore)
{
    Collection& collection = *Job().GetDatabase().GetActiveCollection();
    auto* group = new Container;
    group->SetName("G");
    collection.GetBlobs().Add(group);
    group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
    group->AddTarget(Vector(100, 0, 0), "P2", 0.0);
    auto* tracker = new XYZDevice;
    collection.GetInstruments().Add(tracker);
    // The live record takes index 0 first, so the fabricated measurement comes after it and the
    // tracker holds two.
    tracker->GetMeasurements().EnsureLiveRecord();
    // Index 1 is P2, as counting starts at 0. P1 stays unmeasured and must survive the removal.
    tracker->FabricateMeasurement(TargetRef(group->GetRef(), TargetIndex(1)));
    // Serves as a count and later as an index: with n points before, the one added by the command
    // is number n.
    unsigned before = Points().GetSize();

    // Answering No must leave the job alone and take no restore point.
    host.AnswerMessageBox(IDNO, "Remove All Measurements AND the points that were measured?");
    Command(ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS_AND_POINTS);
    EXPECT_EQ(Points().GetSize(), before);

    host.AnswerMessageBox(IDYES, "Remove All Measurements AND the points that were measured?");
    Command(ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS_AND_POINTS);
    // P2 went with its measurement, and P1 is left.
    ASSERT_EQ(group->GetTargets().GetSize(), 1u);
    ASSERT_EQ(Points().GetSize(), before + 1);
    EXPECT_TRUE(LogHas(Job(), "Removing all measurements in file and associated points."));

    host.AnswerMessageBox(IDOK, "Invalid instrument type index encountered."); // a type without model row
    ASSERT_TRUE(app.GetBackups().RestoreRestorePoint(before));
    BlobIndex restored;
    // The restore loads the job's contents again, so the collection is fetched afresh and the
    // earlier group and tracker pointers are not used from here on.
    Collection& back = *Job().GetDatabase().GetActiveCollection();
    // The group is found by name, since its place in the restored collection is not assumed.
    ASSERT_TRUE(back.GetBlobs().FindGroup("G", restored));
    EXPECT_EQ(Job().GetDatabase().GetTargetGroup(BlobRef(back.GetRef(), restored))->GetTargets().GetSize(), 2u);
    // The live record and the one fabricated measurement are both back.
    EXPECT_EQ(back.GetInstruments().GetAt(0ul)->GetMeasurements().GetSize(), 2u);
}

} // namespace
