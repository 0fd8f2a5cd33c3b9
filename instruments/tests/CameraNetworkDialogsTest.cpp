// The camera network's property dialog, its camera parameters and its camera list.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/transform/DTrans.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/NetworkElement.h"
#include "instruments/NetworkElementTransformDialogTracker.h"
#include "instruments/devices/photogrammetry/DCameraNetwork.h"
#include "instruments/devices/photogrammetry/DCameraNetworkInstrumentProp.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "instruments/dialogs/DTempCompensation.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace camera_network_dialogs_test
{
using platform::UserActions;

// Fixture for dialog tests that run through real windows. Each test gets its own job and camera
// network, opens the property dialog or the camera list, clicks and types through UserActions,
// then reads both the window text and the device. Modal answers are queued on job.host before the
// click that needs them, since that click does not return until the modal window has closed.
class CameraNetworkDialogs : public ::testing::Test
{
protected:
    // The instrument stands 100 along X instead of at the origin, so job coordinates and
    // coordinates relative to the instrument differ by 100. A dialog that mixed them up would fail
    // the position checks; at the origin both would agree and hide it.
    void SetUp() override
    {
        camera = new CameraXYZNetworkDevice;
        camera->SetName("Cameras");
        job.ActiveCollection().GetInstruments().Add(camera);
        Transform placement;
        placement.SetTranslation(100, 0, 0);
        camera->SetPlacement(placement);
    }
    // Goes through ShowProperties() as the program does, then takes the window from the device's
    // tracker, so the reference is good only while that dialog stays open.
    DCameraNetworkInstrumentProp& Properties()
    {
        camera->ShowProperties();
        auto* dialog = dynamic_cast<DCameraNetworkInstrumentProp*>(camera->GetPropertyTracker().GetDlg());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // The list is opened from the property dialog, whose tracker holds it; calling this therefore
    // opens the properties as well.
    DCameraNetwork& CameraList()
    {
        DCameraNetworkInstrumentProp& properties = Properties();
        UserActions::Click(properties, IDC_CAMNET_CAMERAS);
        auto* list = dynamic_cast<DCameraNetwork*>(properties.GetCameraListTracker().GetDlg());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // A camera at a pose in the job.
    void AddCamera(const char* name, const Vector& at)
    {
        // The position is given in job coordinates but stored relative to the instrument: with the
        // placement at X = 100, a camera asked for at (10, 20, 30) is held at (-90, 20, 30).
        // Nothing here tells an open list about the new camera, so tests of the list add their
        // cameras before calling CameraList().
        auto* element = new NetworkElement;
        element->SetName(name);
        Transform pose;
        pose.SetTranslation(at);
        element->SetTransform(camera->GetPlacement().GetInverse() * pose);
        camera->GetNetworkElements().Add(element);
    }
    NetworkElementList& Cameras() { return camera->GetNetworkElements(); }
    // The chosen menu command arrives as a posted message.
    static void Settle()
    {
        using namespace std::chrono_literals;
        // The condition never becomes true, so the loop pumps messages for the full 20 ms.
        // Checking the result of a menu command without this would look before the posted message
        // had been handled.
        platform::EventLoop::Get().RunUntil([] { return false; }, 20ms);
    }
    static CString Text(CWnd& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItemText(int(id), text);
        return text;
    }

    InstrumentTestJob job;
    ScratchFolder scratch;
    // Set afresh by SetUp() for each test. The fixture hands the device to the job's instruments
    // and does not delete it.
    CameraXYZNetworkDevice* camera = nullptr;
};

TEST_F(CameraNetworkDialogs, OpeningThePropertiesTwiceBringsUpOneDialog)
{
    DCameraNetworkInstrumentProp& first = Properties();
    camera->ShowProperties();
    // Comparing addresses proves that the second call reused the window; a second dialog would
    // have replaced the tracked pointer.
    EXPECT_EQ(camera->GetPropertyTracker().GetDlg(), &first);
    UserActions::Click(first, IDCANCEL);
    EXPECT_EQ(camera->GetPropertyTracker().GetDlg(), nullptr);
}

TEST_F(CameraNetworkDialogs, TheCountsShowTheNetworkGroupsAndTheirSizes)
{
    DCameraNetworkInstrumentProp& dialog = Properties();
    EXPECT_EQ(Text(dialog, IDC_CAMNET_GROUPS), "0, 0 Points");
    EXPECT_EQ(Text(dialog, IDC_CAMNET_VECTORS), "0, 0 Vectors");
    auto* group = new Container;
    group->SetName("Targets");
    job.ActiveCollection().GetBlobs().Add(group);
    // The three targets share one position and differ in name only, which is enough because the
    // dialog counts points and not places.
    for (const char* name : {"A", "B", "C"})
        group->AddTarget(Vector(0, 0, 0), name, 0.0);
    auto* vectors = new VectorContainer;
    vectors->SetName("Skin");
    job.ActiveCollection().GetBlobs().Add(vectors);
    camera->GetNetworkPointGroups().Add(group->GetRef());
    // The same reference goes in twice on purpose: "1, 3 Points" below can only appear if the
    // second entry was dropped before counting.
    camera->GetNetworkPointGroups().Add(group->GetRef());
    camera->GetNetworkVectorGroups().Add(vectors->GetRef());
    // The picks arrived: the duplicate goes, the open dialog shows the new counts.
    camera->OnNetworkGroupsChanged();
    EXPECT_EQ(Text(dialog, IDC_CAMNET_GROUPS), "1, 3 Points");
    // An empty vector group still counts as a group, hence one group with no vectors.
    EXPECT_EQ(Text(dialog, IDC_CAMNET_VECTORS), "1, 0 Vectors");
}

TEST_F(CameraNetworkDialogs, CameraParametersShowInTheJobUnitAndAreKeptInInches)
{
    job.doc.m_nUnits = 2; // millimetres
    DCameraNetworkInstrumentProp& properties = Properties();
    // The dialog's fields hold display units while the device holds inches: 144 in x 25.4 = 3657.6
    // mm. The typed 25.4 mm must come back as exactly one inch.
    job.host.AnswerModal<DCameraParameters>([](DCameraParameters& dialog) {
        EXPECT_NEAR(dialog.m_focalLength, 22.0, 1e-9);
        EXPECT_NEAR(dialog.m_rangeMax, 3657.6, 1e-9);
        EXPECT_NEAR(dialog.m_ccdWidth, 35.0, 1e-9);
        // Shown with the display decimals.
        EXPECT_EQ(Text(dialog, IDC_CAMPAR_FOCAL), "22.0");
        EXPECT_EQ(Text(dialog, IDC_CAMPAR_RANGE_MAX), "3657.6");
        EXPECT_EQ(Text(dialog, IDC_CAMPAR_UNIT_MAX), "mm");
        UserActions::Type(dialog, IDC_CAMPAR_FOCAL, "25.4");
        UserActions::Type(dialog, IDC_CAMPAR_INCIDENCE, "-5"); // not checked
        UserActions::Click(dialog, IDOK);
    });
    UserActions::Click(properties, IDC_CAMNET_PARAMETERS);
    EXPECT_NEAR(camera->m_focalLength, 1.0, 1e-12);
    EXPECT_EQ(camera->m_incidenceAngle, -5.0);
    // This field was not edited, yet it went from inches to millimetres and back on OK; it must
    // survive the round trip.
    EXPECT_NEAR(camera->m_rangeMax, 144.0, 1e-9);

    // Cancel must discard the typed value. Had 50 mm been taken, the focal length would be about
    // 1.97 in instead of the 1.0 set before.
    job.host.AnswerModal<DCameraParameters>([](DCameraParameters& dialog) {
        UserActions::Type(dialog, IDC_CAMPAR_FOCAL, "50");
        UserActions::Click(dialog, IDCANCEL);
    });
    UserActions::Click(properties, IDC_CAMNET_PARAMETERS);
    EXPECT_NEAR(camera->m_focalLength, 1.0, 1e-12);
}

TEST_F(CameraNetworkDialogs, OkWritesTheSettingsAndRefusesATimeOutOutOfRange)
{
    DCameraNetworkInstrumentProp& dialog = Properties();
    EXPECT_EQ(Text(dialog, IDC_CAMNET_SCALE_FACTOR), "1.0");
    // The click turns the active box off. It is paired with a bad time-out so the test can see
    // whether a refused OK writes part of the settings.
    UserActions::Click(dialog, IDC_CAMNET_ACTIVE);
    UserActions::Type(dialog, IDC_CAMNET_TIMEOUT, "5000000");
    job.host.AnswerMessageBox(IDOK);
    UserActions::Click(dialog, IDOK);
    // An assertion that stops the test, because the next steps type into this dialog and need it
    // open.
    ASSERT_EQ(camera->GetPropertyTracker().GetDlg(), &dialog); // stays open
    // The cleared box has not reached the device: one bad field holds back the others too. The
    // same click takes effect only with the second, accepted OK.
    EXPECT_TRUE(camera->AreMeasurementsUsed());
    UserActions::Type(dialog, IDC_CAMNET_TIMEOUT, "30");
    UserActions::Click(dialog, IDOK);
    EXPECT_EQ(camera->GetPropertyTracker().GetDlg(), nullptr);
    EXPECT_FALSE(camera->AreMeasurementsUsed());
    EXPECT_EQ(camera->GetResponseTimeout(), 30.0);
}

TEST_F(CameraNetworkDialogs, SetManuallyWithThePresentFactorChangesNothing)
{
    DCameraNetworkInstrumentProp& dialog = Properties();
    job.host.AnswerModal<DTempCompensation>([](DTempCompensation& compensation) {
        UserActions::Click(compensation, IDC_TC_MANUAL);
        UserActions::Type(compensation, IDC_TC_MANUAL_SCALE, "1");
        UserActions::Click(compensation, IDOK);
    });
    // The message is expected only for the unchanged factor, 1 against the present 1.0. The 1.5
    // entered later differs, so no answer is queued for it.
    job.host.AnswerMessageBox(IDOK, "Scale unchanged.  No action taken.");
    UserActions::Click(dialog, IDC_CAMNET_SET_MANUALLY);
    EXPECT_EQ(camera->GetScaleFactor(), 1.0);

    job.host.AnswerModal<DTempCompensation>([](DTempCompensation& compensation) {
        UserActions::Click(compensation, IDC_TC_MANUAL);
        UserActions::Type(compensation, IDC_TC_MANUAL_SCALE, "1.5");
        UserActions::Click(compensation, IDOK);
    });
    UserActions::Click(dialog, IDC_CAMNET_SET_MANUALLY);
    // The new factor is on the device at once, without OK in the property dialog, and the dialog's
    // own text follows it.
    EXPECT_EQ(camera->GetScaleFactor(), 1.5);
    EXPECT_EQ(Text(dialog, IDC_CAMNET_SCALE_FACTOR), "1.5");
}

TEST_F(CameraNetworkDialogs, TheTransformDialogPlacesTheInstrumentAndFabricateSimulatesTheNetwork)
{
    DCameraNetworkInstrumentProp& dialog = Properties();
    UserActions::Click(dialog, IDC_CAMNET_TRANSFORM);
    // The property dialog is itself the tracker of the transform dialog; the cast selects that
    // base, whose GetDlg() returns the placement window.
    auto* placement = dynamic_cast<DTrans*>(static_cast<ModelessDialogTracker&>(dialog).GetDlg());
    ASSERT_NE(placement, nullptr);
    Transform pose;
    pose.SetTranslationRotation(Vector(0, 0, 0), Vector(0, 0, 0));
    // Calls the tracker's callback directly in place of typing a pose. The placement moves from X
    // = 100 to the origin, so the check below sees a real change, and cameras added afterwards
    // have equal job and relative coordinates.
    dialog.OnTransformChanged(pose);
    ExpectVectorNear(camera->GetPlacement().GetTranslation(), Vector(0, 0, 0));

    // Two cameras looking along +Y and a network group with a point both see.
    AddCamera("A", {-10, 0, 0});
    AddCamera("B", {10, 0, 0});
    auto* group = new Container;
    group->SetName("Targets");
    job.ActiveCollection().GetBlobs().Add(group);
    // The point lies 50 ahead of both cameras and 10 to the side of each, about 11 degrees off
    // their viewing direction.
    group->AddTarget(Vector(0, 50, 0), "Seen", 0.0);
    camera->GetNetworkPointGroups().Add(group->GetRef());
    UserActions::Click(dialog, IDC_CAMNET_FABRICATE);
    EXPECT_EQ(camera->GetMeasurements().GetSize(), 2ul); // the live record and the point's
}

TEST_F(CameraNetworkDialogs, TheListShowsEachCameraInTheJobAndAddsCamerasAtTheWorkingFrame)
{
    AddCamera("Left", {10, 20, 30});
    DCameraNetwork& list = CameraList();
    FancyList& rows = list.GetList();
    ASSERT_EQ(rows.GetItemCount(), 1);
    EXPECT_EQ(rows.GetItemText(0, 1), "Left");
    // Columns show job coordinates: the camera is stored with X = -90, and the row must read 10.
    EXPECT_EQ(rows.GetItemText(0, 2), "10.0000");
    EXPECT_EQ(rows.GetItemText(0, 4), "30.0000");
    EXPECT_EQ(rows.GetItemText(0, 8), "Shown");
    // The controls of the template, by their numbers.
    const std::pair<int, const char*> controls[] = {
        {5647, "Load Cameras"}, {5648, "Save Cameras"}, {5654, "Add Camera"},   {5640, "Field of View ON"},
        {5641, "Field of View OFF"}, {5643, "Show"}, {5644, "Hide"},            {5645, "Highlight ON"},
        {5646, "Highlight OFF"}, {5655, "Shot Rays ON"}, {5656, "Shot Rays OFF"}, {5650, "Move"},
        {4263, "Delete"}, {5638, "Un-Check All"}, {5639, "Check All"},          {5649, "Checked Cameras"},
    };
    for (const auto& [id, text] : controls) {
        CString shown;
        list.GetDlgItemText(id, shown);
        EXPECT_EQ(shown, text) << id;
    }
    EXPECT_EQ(list.GetDlgItem(5636), &rows);

    UserActions::Click(list, IDC_CAMLIST_ADD);
    ASSERT_EQ(Cameras().GetSize(), 2ul);
    // The number follows the one camera already present, although that one is called "Left".
    EXPECT_EQ(Cameras().GetAt(1ul)->GetName(), "Camera2");
    // At the working frame (the world here), held relative to the instrument.
    ExpectVectorNear((camera->GetPlacement() * Cameras().GetAt(1ul)->GetTransform()).GetTranslation(), Vector(0, 0, 0),
                       1e-12);
    ASSERT_EQ(rows.GetItemCount(), 2);
    // The transform dialog that opened places the new camera.
    auto* move = list.GetMoveTracker();
    ASSERT_NE(move, nullptr);
    auto* placement = dynamic_cast<DTrans*>(move->GetDlg());
    ASSERT_NE(placement, nullptr);
    Transform pose;
    pose.SetTranslation(5, 6, 7);
    // The dynamic cast checks which kind of tracker Add opened; the outer cast then goes to the
    // base through which the callback is called.
    static_cast<TransformDialogTracker*>(dynamic_cast<NetworkElementsDeltaTransformDialogTracker*>(move))
        ->OnTransformChanged(pose);
    ExpectVectorNear((camera->GetPlacement() * Cameras().GetAt(1ul)->GetTransform()).GetTranslation(), Vector(5, 6, 7),
                       1e-12);
}

TEST_F(CameraNetworkDialogs, TheFlagButtonsActOnTheCheckedCamerasAndMoveNeedsOne)
{
    AddCamera("A", {0, 0, 0});
    AddCamera("B", {1, 0, 0});
    DCameraNetwork& list = CameraList();
    UserActions::Click(list, IDC_CAMLIST_MOVE);
    EXPECT_EQ(list.GetMoveTracker(), nullptr); // nothing checked: nothing opens
    // Rows and cameras share their index, so checking row 1 selects "B". Camera "A" stays
    // unchecked as the control for both flags.
    list.GetList().SetCheck(1, TRUE);
    UserActions::Click(list, IDC_CAMLIST_HIDE);
    UserActions::Click(list, IDC_CAMLIST_FOV_ON);
    EXPECT_TRUE(Cameras().GetAt(0ul)->IsShown());
    EXPECT_FALSE(Cameras().GetAt(0ul)->IsFieldOfViewShown());
    EXPECT_FALSE(Cameras().GetAt(1ul)->IsShown());
    EXPECT_TRUE(Cameras().GetAt(1ul)->IsFieldOfViewShown());
    EXPECT_EQ(list.GetList().GetItemText(1, 8), "Hidden");
    EXPECT_EQ(list.GetList().GetItemText(1, 9), "On");
    UserActions::Click(list, IDC_CAMLIST_CHECK_ALL);
    UserActions::Click(list, IDC_CAMLIST_RAYS_OFF);
    EXPECT_FALSE(Cameras().GetAt(0ul)->AreShotRaysShown());
    EXPECT_FALSE(Cameras().GetAt(1ul)->AreShotRaysShown());
}

TEST_F(CameraNetworkDialogs, CheckedCamerasMoveTogetherAndRepeatedPosesDoNotAccumulate)
{
    AddCamera("A", {0, 0, 0});
    AddCamera("B", {10, 0, 0});
    AddCamera("C", {20, 0, 0});
    DCameraNetwork& list = CameraList();
    list.GetList().SetCheck(0, TRUE);
    list.GetList().SetCheck(2, TRUE);
    UserActions::Click(list, IDC_CAMLIST_MOVE);
    auto* move = dynamic_cast<TransformDialogTracker*>(list.GetMoveTracker());
    ASSERT_NE(move, nullptr);
    // The first checked camera to (0, 5, 0) turned a quarter about Z: the other follows rigidly.
    Transform pose;
    // Worked through: "C" starts 20 along X from "A". A quarter turn about Z makes that offset (0,
    // 20, 0), and adding the new position of "A", (0, 5, 0), gives (0, 25, 0).
    pose.SetTranslationRotation(Vector(0, 5, 0), Vector(0, 0, 90));
    move->OnTransformChanged(pose);
    // The same pose again must change nothing. Applied on top of the first move, it would carry
    // "A" on to (-5, 5, 0).
    move->OnTransformChanged(pose);
    auto at = [&](unsigned long i) { return (camera->GetPlacement() * Cameras().GetAt(i)->GetTransform()).GetTranslation(); };
    ExpectVectorNear(at(0), Vector(0, 5, 0), 1e-9);
    ExpectVectorNear(at(2), Vector(0, 25, 0), 1e-9);
    // "B" was not checked and keeps its place between the two moving cameras.
    ExpectVectorNear(at(1), Vector(10, 0, 0), 1e-9);
}

TEST_F(CameraNetworkDialogs, DeletingTheFirstOfThreeMovesTheOthersUp)
{
    AddCamera("A", {0, 0, 0});
    AddCamera("B", {1, 0, 0});
    AddCamera("C", {2, 0, 0});
    DCameraNetwork& list = CameraList();
    list.GetList().SetCheck(0, TRUE);
    // Answering No comes first, to show that the check mark alone deletes nothing and that it is
    // still set for the second click.
    job.host.AnswerMessageBox(IDNO, "Delete All Checked Cameras?");
    UserActions::Click(list, IDC_CAMLIST_DELETE);
    EXPECT_EQ(Cameras().GetSize(), 3ul);
    job.host.AnswerMessageBox(IDYES, "Delete All Checked Cameras?");
    UserActions::Click(list, IDC_CAMLIST_DELETE);
    ASSERT_EQ(Cameras().GetSize(), 2ul);
    // Both the camera list and the rows must close the gap, or a later check mark would act on the
    // wrong camera.
    EXPECT_EQ(Cameras().GetAt(0ul)->GetName(), "B");
    EXPECT_EQ(Cameras().GetAt(1ul)->GetName(), "C");
    ASSERT_EQ(list.GetList().GetItemCount(), 2);
    EXPECT_EQ(list.GetList().GetItemText(0, 1), "B");
}

TEST_F(CameraNetworkDialogs, CameraFilesLoadWholeOrNotAtAll)
{
    AddCamera("Old", {0, 0, 0});
    DCameraNetwork& list = CameraList();
    const std::string good = scratch / "cameras.csv";
    // The comments, the blank line and the line with only four fields are passed over without
    // failing the file. Two full lines remain, which with "Old" makes three cameras: loading adds
    // to the list and does not replace it.
    ScratchFolder::Write(good, "# comment\n"
                               "/ another\n"
                               "\n"
                               "Four,1,2,3\n"
                               "Front,10,20,30,0,0,90\n"
                               "Back,-10,0,5mm,0,0,0\n");
    list.LoadCameraFile(good.c_str());
    ASSERT_EQ(Cameras().GetSize(), 3ul) << "a number with text after it converts";
    ExpectVectorNear((camera->GetPlacement() * Cameras().GetAt(2ul)->GetTransform()).GetTranslation(),
                     Vector(-10, 0, 5), 1e-9);
    EXPECT_EQ(Cameras().GetAt(1ul)->GetName(), "Front");
    const Transform front = camera->GetPlacement() * Cameras().GetAt(1ul)->GetTransform();
    ExpectVectorNear(front.GetTranslation(), Vector(10, 20, 30), 1e-9);
    // The last angle of "Front" is 90 about Z, which turns its X axis onto Y. The instrument's
    // placement only shifts, so it does not affect this direction.
    ExpectVectorNear(front.GetXAxis(), Vector(0, 1, 0), 1e-9);
    EXPECT_EQ(list.GetList().GetItemCount(), 3);

    const std::string bad = scratch / "bad.csv";
    // The good line stands before the bad one, so a loader that added cameras while reading would
    // already have a fourth by the time it met "zed".
    ScratchFolder::Write(bad, "Good,1,2,3,0,0,0\nBad,1,2,zed,0,0,0\n");
    list.LoadCameraFile(bad.c_str());
    EXPECT_EQ(Cameras().GetSize(), 3ul);
    ScratchFolder::Write(bad, "Good,1,2,3,0,0,0\nEndless,1,2,inf,0,0,0\n");
    list.LoadCameraFile(bad.c_str());
    EXPECT_EQ(Cameras().GetSize(), 3ul) << "a number that is not finite is none";
    // Taken as "%lf" reads it, an infinite angle gives a camera whose pose is not a number.
    Transform endless;
    endless.SetTranslationRotation(Vector(1, 2, 3), Vector(std::numeric_limits<double>::infinity(), 0, 0));
    EXPECT_TRUE(std::isnan((camera->GetPlacement().GetInverse() * endless).Get(1, 1)));
    ScratchFolder::Write(bad, "Good,1,2,3,0,0,0\nTurning,1,2,3,inf,0,0\n");
    list.LoadCameraFile(bad.c_str());
    EXPECT_EQ(Cameras().GetSize(), 3ul);
    list.LoadCameraFile((scratch / "missing.csv").c_str());
    EXPECT_EQ(Cameras().GetSize(), 3ul);
}

TEST_F(CameraNetworkDialogs, SavedCamerasLoadAgainAsRoundedCopies)
{
    AddCamera("A", {1.23456789, 2, 3});
    DCameraNetwork& list = CameraList();
    const std::string file = scratch / "saved.csv";
    list.SaveCameraFile(file.c_str());
    const std::string text = ScratchFolder::Read(file);
    // Searching backwards from position 0 can match only at the start, so this tests that the file
    // begins with the header. The header starts with a slash, so the loader skips it as a comment.
    EXPECT_EQ(text.rfind("// Camera,X,Y,Z,Rx,Ry,Rz\n", 0), 0u) << text;
    list.LoadCameraFile(file.c_str());
    ASSERT_EQ(Cameras().GetSize(), 2ul);
    EXPECT_EQ(Cameras().GetAt(1ul)->GetName(), "A");
    // The file holds four decimals, so 1.23456789 returns as 1.2346. The copy keeps the name "A"
    // beside the original.
    EXPECT_NEAR((camera->GetPlacement() * Cameras().GetAt(1ul)->GetTransform()).GetTranslation().x, 1.2346, 1e-9);
}

TEST_F(CameraNetworkDialogs, TheRowMenuFlipsTheClickedCameraAndOutsideTheRowsDoesNothing)
{
    AddCamera("A", {0, 0, 0});
    AddCamera("B", {1, 0, 0});
    DCameraNetwork& list = CameraList();
    auto& rows = static_cast<DCameraNetwork::CameraNetworkListFancyList&>(list.GetList());
    job.host.AnswerMenu(ID_CAMLIST_HIGHLIGHT);
    // Calls the right-click handler directly with a point, a row and a column; the queued menu
    // answer must already be in place. No row is checked, so the command has to act on the clicked
    // one.
    rows.OnRClick(CPoint(5, 5), 1, 0);
    Settle();
    EXPECT_FALSE(Cameras().GetAt(0ul)->IsHighlightOn());
    EXPECT_TRUE(Cameras().GetAt(1ul)->IsHighlightOn());
    EXPECT_EQ(rows.GetItemText(1, 10), "On");
    job.host.AnswerMenu(ID_CAMLIST_SHOW);
    rows.OnRClick(CPoint(5, 50), -1, 0);
    Settle();
    // Show is a flip, and both cameras start shown. Had the click at row -1 reached a camera, that
    // camera would now be hidden.
    EXPECT_TRUE(Cameras().GetAt(0ul)->IsShown());
    EXPECT_TRUE(Cameras().GetAt(1ul)->IsShown());

    // "Move" places the clicked camera alone; a new element list from the interface program leaves the
    // open dialog without a camera to move.
    job.host.AnswerMenu(ID_CAMLIST_MOVE);
    rows.OnRClick(CPoint(5, 5), 0, 0);
    Settle();
    // Moving one clicked camera has its own tracker, separate from GetMoveTracker(), which serves
    // the checked cameras.
    auto* single = dynamic_cast<TransformDialogTracker*>(list.GetCameraTracker());
    ASSERT_NE(single, nullptr);
    Transform pose;
    pose.SetTranslation(3, 4, 5);
    single->OnTransformChanged(pose);
    ExpectVectorNear((camera->GetPlacement() * Cameras().GetAt(0ul)->GetTransform()).GetTranslation(), Vector(3, 4, 5));
    Cameras().DeleteAll();
    // The camera this dialog was opened for no longer exists. The callback must neither touch it
    // nor put a new one in the empty list.
    single->OnTransformChanged(pose);
    EXPECT_EQ(Cameras().GetSize(), 0ul);
}

} // namespace camera_network_dialogs_test
