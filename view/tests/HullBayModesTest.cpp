// The hull-bay module's run from "Strakel Analysis": main dialog, configuration and materials or the
// single cut, the frame, cloud and surface picks of its selection mode, the frame check and the
// export; and the backing-bar point picks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "document/database/CollectionArray.h"
#include "hullbay/StrakelModuleWrapper.h"
#include "hullbay/dialogs/DStrakelMainDialog.h"
#include "hullbay/dialogs/DStrakelNoConfigSingleCutPlaneOptions.h"
#include "hullbay/model/SKBay.h"
#include "hullbay/model/SK_Sheet.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

namespace hull_bay_modes_test
{

using platform::UserActions;

// Each test gets its own scratch folder, scripted operator and job. The job is declared last, so
// it is destroyed first, while the operator and folder it may still use exist. A test queues the
// answers before it sends the command or finishes a step, because a dialog that opens in that call
// takes its answer at once.
class HullBayRun : public ::testing::Test
{
protected:
    // The current view is a global setting that points into this fixture's job. TearDown clears it
    // so that it does not outlive the job.
    void SetUp() override { SetCurrentView(&job.view); }
    void TearDown() override { SetCurrentView(nullptr); }

    StrakelModuleWrapper& Module() { return *job.document.m_pStrakelModule; }

    // The frame is only moved, not turned, so its z axis stays the world's. The fixture hands it
    // to the job's collection, does not delete it, and returns a reference for Pick.
    Frame& AddFrame(const char* name, const Vector& origin)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        Transform placement;
        placement.SetTranslation(origin);
        frame->SetTransform(placement);
        job.collection->GetBlobs().Add(frame);
        return *frame;
    }

    // A ring of scan points around the z axis at the height, one every 0.1 inch of arc.
    Cloud& AddRing(double radius, double z)
    {
        auto* cloud = new Cloud;
        cloud->SetName("Scan");
        // The count is cut to a whole number, so the spacing comes out slightly over 0.1. A radius
        // of 10 gives 62.83 / 0.1 = 628 points, a radius of 20 gives 1256.
        const int n = int(2 * M_PI * radius / 0.1);
        for (int i = 0; i < n; ++i) {
            // Point 0 lies on the x axis and the angle grows counter-clockwise seen from above.
            // The loop stops short of a full turn, so the first point is not repeated.
            const double a = 2 * M_PI * i / n;
            cloud->AddPoint(Vector(radius * std::cos(a), radius * std::sin(a), z));
        }
        job.collection->GetBlobs().Add(cloud);
        return *cloud;
    }

    // Writes the text into the scratch folder and returns the full path, ready to be queued as a
    // chooser's answer.
    std::string Write(const char* name, const std::string& text)
    {
        const std::string path = home / name;
        ScratchFolder::Write(path, text);
        return path;
    }

    static std::string Configuration(int tLayers)
    {
        std::string text;
        for (int line = 1; line <= 22; ++line)
            text += "Label," + std::string(line == 1 ? "QT7" : line == 7 ? "12" : line == 18 ? "70" : "x") + "\n";
        for (int t = 1; t <= tLayers; ++t)
            text += std::to_string(t) + ",0.5,0.5,Y,Shield,Poly,Virgin," + std::to_string(t) + "\n";
        return text;
    }

    // Adds to the running selection without ending the step, so several picks can gather before
    // FinishSelection takes them.
    void Pick(const Blob& object) { job.Selection().picks.Add(new BlobRef(object.GetRef())); }

    // The main dialog's choosers answered with the two paths (an empty one cancels), then "Analyze".
    void AnswerMainDialog(const std::string& configuration, const std::string& materials)
    {
        // The clicks run when the dialog opens, which is after this method has returned and the
        // command has been sent.
        ui.AnswerModal<DStrakelMainDialog>([](DStrakelMainDialog& dialog) {
            UserActions::Click(dialog, IDC_STRAKEL_BROWSE_BAY_FILE);
            UserActions::Click(dialog, IDC_STRAKEL_BROWSE_MATERIALS_FILE);
            UserActions::Click(dialog, IDC_STRAKEL_ANALYZE);
        });
        // File answers are used in the order they are queued, so the bay file must come before the
        // materials to match the two browse clicks above.
        ui.AnswerFile(configuration.empty() ? std::vector<CString>{} : std::vector<CString>{configuration.c_str()});
        ui.AnswerFile(materials.c_str());
    }

    // SendMessage returns after the command has run, so the main dialog is already closed and the
    // selection mode can be checked on the next line.
    void StartFromTheMenu() { job.view.SendMessage(WM_COMMAND, ID_SCRIPT_STRAKEL_ANALYSIS, 0); }

    ScratchFolder home{true};
    platform::testing::ScriptedUi ui;
    ViewTestJob job;
};

TEST_F(HullBayRun, TooFewFramesForTheConfigurationClearsTheBayAndSaysSo)
{
    const std::string bay = Write("bay.csv", Configuration(3));
    // One heading and one sheet, which gives the material count of 1 checked after the dialog.
    const std::string sheets = Write("sheets.csv", "heading\nShield,Poly,Virgin,0.5,96,48\n");
    Frame& bottom = AddFrame("T1", Vector(0, 0, 0));
    Frame& top = AddFrame("T2", Vector(0, 0, 10));
    Cloud& scan = AddRing(20.0, 0.0);
    AnswerMainDialog(bay, sheets);
    StartFromTheMenu();
    EXPECT_EQ(Module().m_strConfigurationPath, CString(bay.c_str()));
    // Both loads are checked before the picks, so the zero counts at the end show that the run
    // cleared them and not that nothing was read.
    EXPECT_EQ(Module().GetBay().GetLayerCount(), 3);
    EXPECT_EQ(Module().GetMaterials().GetCount(), 1);
    // The picks below mean something only in this mode, so the test stops here if the run did not
    // reach it.
    ASSERT_EQ(job.Selection().mode, SelectionMode::StrakelModuleSelectStrakelFramesBottomToTop);

    // The three FinishSelection calls end the frame, cloud and surface steps in turn. Nothing is
    // picked for the surface.
    Pick(bottom);
    job.view.FinishSelection();
    Pick(scan);
    Pick(top); // a frame picked at the cloud step still counts
    job.view.FinishSelection();
    // Queued only before the last step, because the frame check runs when the surface step ends.
    // With three layers and two frames the text must name both numbers.
    ui.AnswerMessageBox(IDOK, CString("Config file\n") + bay.c_str() +
                                  "\ncalls for 3 T-Layers.\nYou selected 2 T-Frames.\n\nCannot process bay data.");
    job.view.FinishSelection();

    // The picked frames and cloud are kept. Only the configuration and the materials are emptied.
    EXPECT_EQ(Module().GetTFrames().GetSize(), 2u);
    EXPECT_EQ(Module().GetScanClouds().GetSize(), 1u);
    EXPECT_EQ(Module().GetBay().GetLayerCount(), 0);
    EXPECT_EQ(Module().GetMaterials().GetCount(), 0);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

// The bay file is valid and only the materials path leads nowhere, so the message can come from
// the second load alone. The path is built but no file is written there.
TEST_F(HullBayRun, MaterialsThatCannotBeLoadedEndTheRunBeforeThePicks)
{
    const std::string bay = Write("bay.csv", Configuration(1));
    const std::string missing = home / "none.csv";
    AnswerMainDialog(bay, missing);
    ui.AnswerMessageBox(IDOK, CString("Could not load materials from\n") + missing.c_str());
    StartFromTheMenu();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

TEST_F(HullBayRun, ClosingTheMainDialogKeepsThePreviousPaths)
{
    // Set beforehand, so that an unchanged value can be told from one that was emptied by the
    // cancelled chooser.
    Module().m_strConfigurationPath = "old.csv";
    ui.AnswerModal<DStrakelMainDialog>([](DStrakelMainDialog& dialog) {
        UserActions::Click(dialog, IDC_STRAKEL_BROWSE_BAY_FILE);
        UserActions::PressKey(dialog, VK_ESCAPE);
    });
    // An empty list stands for a chooser closed without a file. It is queued after the dialog's
    // script but before the command that opens the dialog.
    ui.AnswerFile(std::vector<CString>{});
    StartFromTheMenu();
    EXPECT_EQ(Module().m_strConfigurationPath, CString("old.csv"));
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

// With both choosers left without a file, "Analyze" leads to the single cut's options instead of a
// layered bay.
TEST_F(HullBayRun, SingleCutTracesTheRingOnOneFrameAndWritesTheToolingFile)
{
    Frame& frame = AddFrame("T1", Vector(0, 0, 0));
    // The ring lies 0.05 above the frame's plane, near enough to be traced, yet not in it. The z
    // check below therefore shows that the points were brought into the plane.
    Cloud& scan = AddRing(10.0, 0.05);
    AddRing(10.0, 3.0); // far from the cut plane
    // The point count worked out below belongs to a run with the adaptive filter off.
    Module().m_bUseAdaptiveFilter = false;
    AnswerMainDialog("", "");
    ui.AnswerModal<DStrakelNoConfigSingleCutPlaneOptions>([](DStrakelNoConfigSingleCutPlaneOptions& dialog) {
        // The proposed name is checked before it is typed over. "Plate A" must then turn up both
        // in the module and as the collection that receives the results.
        EXPECT_EQ(dialog.m_strCollectionName, CString("Closure Plate"));
        UserActions::Type(dialog, IDC_STRAKEL_SINGLE_CUT_COLLECTION, "Plate A");
        UserActions::Click(dialog, IDOK);
    });
    StartFromTheMenu();
    EXPECT_EQ(Module().m_strSingleCutCollection, CString("Plate A"));
    ASSERT_TRUE(Module().GetBay().singleCut);
    ASSERT_EQ(job.Selection().mode, SelectionMode::StrakelModuleSelectStrakelFramesBottomToTop);

    // The frame and the cloud are both picked in the frame step, and the next two steps are ended
    // with no new picks. The export runs when the third one ends.
    Pick(frame);
    Pick(scan);
    for (int step = 0; step < 3; ++step)
        job.view.FinishSelection();

    EXPECT_FALSE(Module().m_bPrintFullText);
    CollectionArray& database = job.document.GetDatabase();
    // Stays null when no collection has the typed name, which the assertion after the loop catches
    // before the pointer is used.
    Collection* plate = nullptr;
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        if (database.GetAt(c)->GetName() == CString("Plate A"))
            plate = database.GetAt(c);
    ASSERT_NE(plate, nullptr);
    BlobIndex found;
    ASSERT_TRUE(plate->GetBlobs().FindByName("Layer_0_of_0-Matl_NA_0P0000", found));
    // The collection holds objects of different kinds, so the cast also checks that the name
    // belongs to a point group.
    auto* group = dynamic_cast<Container*>(plate->GetBlobs().GetAt(found));
    ASSERT_NE(group, nullptr);
    const unsigned long points = group->GetTargets().GetSize();
    // 628 scan points 0.1 apart: the candidate nearest 0.25 ahead is always the second one on, so the
    // walk takes every other point and closes 0.2 before the start: the start and 313 steps.
    EXPECT_EQ(points, 314u);
    // The walk starts at the scan's first point, at angle 0. The next point taken is two on, at y
    // = 10 * sin(4 * pi / 628), about 0.2001. A clockwise walk would give about -0.2.
    EXPECT_NEAR(group->GetTargets().GetAt(0)->GetPosition()->x, 10.0, 1e-9);
    EXPECT_NEAR(group->GetTargets().GetAt(1)->GetPosition()->y, 0.2, 1e-3); // counter-clockwise
    for (unsigned long i = 0; i < points; ++i) {
        const Vector& p = *group->GetTargets().GetAt(i)->GetPosition();
        EXPECT_NEAR(std::hypot(p.x, p.y), 10.0, 1e-3);
        EXPECT_NEAR(p.z, 0.0, 1e-9) << "points lie in the cut plane";
    }
    EXPECT_TRUE(plate->GetBlobs().FindByName("T_Layer_0_of_0-Matl_NA_0P0000_1", found));

    const CString output = platform::AppFolderPath(platform::AppFolder::Data) + "Strakel Output/@Single Cut Layers/" +
                           Module().GetBay().bay + "/";
    // The text is compared whole, including the CR LF line ends and the six decimals.
    const std::string tooling =
        ScratchFolder::Read((output + "Bay " + Module().GetBay().bay + " Tooling Info.txt").GetString());
    EXPECT_EQ(tooling, "DXF File Name, Material, Thickness, X Perimeter Gap, Y Perimeter Gap, Quantity\r\n"
                       "Units Are Inches\r\n"
                       "0_of_0-Matl_NA_0P0000_1.dxf,Matl_NA_Kind_NA_Type_NA_0P0000,0.000000,0.000000,0.000000,1\r\n");
    // The drawing named in the tooling row must exist beside the tooling file.
    EXPECT_TRUE(std::filesystem::is_regular_file((output + "0_of_0-Matl_NA_0P0000_1.dxf").GetString()));
}

// One layer and one frame pass the frame check, so the run gets as far as the export. The sheets
// file has only its heading, and that is not a failed load.
TEST_F(HullBayRun, NoGapTableForTheClosureTemperatureStopsTheExportBeforeAnyFile)
{
    const std::string bay = Write("bay.csv", Configuration(1));
    const std::string sheets = Write("sheets.csv", "heading\n");
    Frame& frame = AddFrame("T1", Vector(0, 0, 0));
    AnswerMainDialog(bay, sheets);
    StartFromTheMenu();
    Pick(frame);
    // Ends the frame and cloud steps. The message is queued after them because it belongs to the
    // surface step, whose end starts the export.
    for (int step = 0; step < 2; ++step)
        job.view.FinishSelection();
    ui.AnswerMessageBox(IDOK, "Could not locate a Gap Table file for Closure Temperature 70.000000 degrees.");
    job.view.FinishSelection();
    // The folder itself must be absent, so the gap table has to be looked for before the output
    // folders are made.
    const CString output = platform::AppFolderPath(platform::AppFolder::Data) + "Strakel Output";
    EXPECT_FALSE(std::filesystem::exists(output.GetString()));
}

TEST_F(HullBayRun, BackingBarPicksAppendThePointPositionsOfTheirSide)
{
    // Each point has its own x, from 1 to 4, so a stored x tells which point was taken.
    Container& group = job.AddGroup("G", {Vector(1, 0, 0), Vector(2, 0, 0), Vector(3, 1, 0), Vector(4, 1, 0)});
    const SelectionMode modes[] = {SelectionMode::StrakelModulePointsForBackingBarA,
                                   SelectionMode::StrakelModulePointsForBackingBarC};
    for (const SelectionMode mode : modes) {
        job.view.BeginSelection(mode, nullptr, FALSE);
        // Picks points 1 to 3 and leaves out point 0, so the stored x values run 2, 3, 4.
        for (int i = 0; i < 3; ++i)
            job.Selection().pointPicks.Add(new TargetRef(group.GetRef(), TargetIndex(ArrayIndex(i + 1))));
        job.view.FinishSelection();
    }
    // One point is below the minimum of three. The message ends the mode and side B keeps no
    // points, as the zero count below shows.
    job.view.BeginSelection(SelectionMode::StrakelModulePointsForBackingBarB, nullptr, FALSE);
    job.Selection().pointPicks.Add(new TargetRef(group.GetRef(), TargetIndex(ArrayIndex(0))));
    ui.AnswerMessageBox(IDOK, "You must select at least 3 points.\nESC to abort.");
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None) << "too few points end the mode";

    // A pick whose point was deleted before Enter is passed over.
    job.view.BeginSelection(SelectionMode::StrakelModulePointsForBackingBarD, nullptr, FALSE);
    // Index 9 lies past the group's four points and stands for the deleted one. Points 0, 1 and 2
    // remain, so the third stored x is 3.
    for (int i : {0, 1, 9, 2})
        job.Selection().pointPicks.Add(new TargetRef(group.GetRef(), TargetIndex(ArrayIndex(i))));
    job.view.FinishSelection();

    // Sides A to D are read at 0 to 3. The size is asserted first because the next lines index
    // into the array.
    ASSERT_EQ(Module().GetBackingBarPoints(0).GetSize(), 3);
    EXPECT_EQ(Module().GetBackingBarPoints(0)[0].x, 2.0);
    EXPECT_EQ(Module().GetBackingBarPoints(0)[2].x, 4.0);
    EXPECT_EQ(Module().GetBackingBarPoints(1).GetSize(), 0);
    EXPECT_EQ(Module().GetBackingBarPoints(2).GetSize(), 3);
    ASSERT_EQ(Module().GetBackingBarPoints(3).GetSize(), 3);
    EXPECT_EQ(Module().GetBackingBarPoints(3)[2].x, 3.0);
}

} // namespace hull_bay_modes_test
