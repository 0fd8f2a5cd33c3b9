// The fits of picked points and of cloud points onto picked objects, run through their selection
// bodies: the motion found becomes the job's last best fit, is logged and written, and the operator
// goes on to pick what it moves.
#include "SampleModels.h"
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "fitting/DPts2SurfFitOptions.h"
#include "fitting/DSurfTargetOffset.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/StopNow.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/doc/CView.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudDisplayProps.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace points_to_objects_fit_command_test
{

using platform::UserActions;

CString TextOf(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// A view that keeps the selection modes the job asks its views to begin.
class SelectionStartsView : public CView
{
public:
    void OnUpdate(CView*, LPARAM hint, CObject* hintObject) override
    {
        // The hint object may be cast to SelectionStart only for this hint, so the test comes
        // before the cast; other updates are ignored.
        if (hint == ViewHint::BeginSelection)
            modes.push_back(static_cast<ViewHint::SelectionStart*>(hintObject)->m_mode);
    }
    std::vector<SelectionMode> modes;
};

// Points on the top face, the faces x = 0 and y = 0 and the hole's wall of the 100 x 60 x 5 plate
// with a hole of radius 10 about (50, 30).
const std::vector<Vector> kOnPlate = {{20, 10, 5},   {80, 15, 5},  {75, 50, 5},   {15, 45, 5},
                                      {0, 20, 2.5},  {0, 40, 1.5}, {30, 0, 2.0},  {70, 0, 3.0},
                                      {60, 30, 2.5}, {50, 40, 1.0}, {40, 30, 4.0}, {50, 20, 2.0},
                                      {57.0710678118655, 37.0710678118655, 3.0}};

// The tests share one idea: points known to lie on the plate are moved by a known displacement,
// and the fit has to find the motion that takes them back. The expected result is therefore the
// original point list, without any stored matrix.
class PointsToObjectsFitCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Shared by all tests in the process, so it is cleared here lest a value left by an
        // earlier one carry over into these fits.
        StopNow = 0;
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        doc.AddView(&views);
        auto* plate = new TrimmedSurf;
        plate->SetName("Plate");
        plate->SetBrep(sample::PlateWithHole().release());
        Objects().Add(plate);
        plate->UpdateGeometry();
        plate->AssignFaceIds();
        // Taken once the plate is in the collection; the tests pick the plate through this
        // reference and not through the pointer.
        plateRef = plate->GetRef();
        displacement.SetTranslationRotation(Vector(0.4, -0.3, 0.25), Vector(0.3, -0.2, 0.5));
        // The process id keeps test processes that run at the same time out of each other's
        // directory. Tests within one process reuse the name, which works because TearDown removes
        // the directory.
        scratch = std::filesystem::temp_directory_path() / ("points-to-objects-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, the view before the document, so the document
        // must drop its pointer to the view here. The current document is reset for the same
        // reason: it is a member of this fixture and goes away with it.
        doc.RemoveView(&views);
        SetCurrentDoc(nullptr);
        std::filesystem::remove_all(scratch);
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // The plate's points moved by the displacement, in a group, picked.
    void PickDisplacedPoints(double offset)
    {
        auto* group = new Container;
        group->SetName("Measured");
        Objects().Add(group);
        SelectionWrapper& selection = *doc.m_pSelection;
        // The names P0 to P12 follow the order of kOnPlate. The tests that read the output file
        // rely on this to match a line to its point.
        for (size_t i = 0; i < kOnPlate.size(); ++i) {
            CString name;
            name.Format("P%d", int(i));
            // The displacement is applied now, so a test that wants another one must set it before
            // picking. The index returned, together with the group's reference, is what identifies
            // the point in the pick list.
            const TargetIndex index = group->AddTarget(displacement * kOnPlate[i], name, offset);
            selection.pointPicks.Add(new TargetRef(group->GetRef(), index));
        }
        selection.SetSelectedRefAt(0, plateRef);
    }

    // Every point of the job's last best fit that it carries back onto the plate's point.
    void ExpectMotionUndoesTheDisplacement()
    {
        // Checks points and not matrices: each displaced point, moved by the stored motion, must
        // come within 1e-3 of where it started. A test must have run its fit before calling this.
        const Transform& motion = doc.GetBestFitOperation().m_transform;
        for (const Vector& p : kOnPlate)
            EXPECT_LT((motion * (displacement * p)).Distance(p), 1e-3) << p.x << " " << p.y << " " << p.z;
    }

    // A file that was never written gives an empty list, so the callers' comparisons fail in the
    // ordinary way.
    std::vector<std::string> OutputLines(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Declared first, so the scripted answers are in place before the document and views are built
    // and remain until these are gone.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    SelectionStartsView views;
    BlobRef plateRef;
    Transform displacement;
    std::filesystem::path scratch;
};

TEST_F(PointsToObjectsFitCommand, PickedPointsAreFittedOntoTheObjectsAndTheMotionIsKeptForTheNextPicks)
{
    PickDisplacedPoints(0.0);
    const std::filesystem::path output = scratch / "fit.txt";
    // All answers are laid out before the job starts, because its modal dialogs open and close
    // inside the Run call below. Their order is that of the job: offsets, options, results.
    ui.AnswerModal<DSurfTargetOffset>([](DSurfTargetOffset& dialog) {
        EXPECT_EQ(TextOf(dialog, DSurfTargetOffset::kText), CString("All selected points have a 0.0 offset."));
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DPts2SurfFitOptions>([&](DPts2SurfFitOptions& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_PSF_COUNT_TEXT),
                  CString("Total Selected Points:   13"));
        // The number of points to use starts at the full count, so simply accepting the dialog
        // thins nothing.
        EXPECT_EQ(TextOf(dialog, IDC_PSF_POINT_COUNT), CString("13"));
        UserActions::Click(dialog, IDC_PSF_WRITE_FILE);
        UserActions::Type(dialog, IDC_PSF_OUTPUT_PATH, output.string().c_str());
        UserActions::Click(dialog, IDOK);
    });
    CStringArray shown;
    ui.AnswerModal<DResiduals>([&](DResiduals& dialog) {
        EXPECT_EQ(dialog.m_strHeading, CString("Points to Objects Fit Results"));
        // Copied, because the lines are examined after the dialog has closed.
        shown.Copy((*dialog.m_pLines));
        // Accepting the results is what lets the job go on to the next picks; ending with IDCANCEL
        // stops it there.
        dialog.EndDialog(IDOK);
    });
    SelectionBodyCall call(doc, view, SelectionMode::AnalysisBestFitTransformationPointsToSurfacesObjectsN);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnAnalysisBestFitTransformationPointsToSurfacesObjectsN", call));

    ExpectMotionUndoesTheDisplacement();
    const BestFitOperationWrapper& record = doc.GetBestFitOperation();
    EXPECT_EQ(record.m_scale, 1.0);
    EXPECT_TRUE(record.m_description.IsEmpty()) << "an unscaled fit describes no scale";
    // Counted only when the results are accepted; after a cancelled results dialog the value is 0.
    EXPECT_EQ(record.m_instrumentsMoved, 1);
    EXPECT_EQ(record.m_objects.GetSize(), 0u);
    // Comparing the whole list also proves that the selection was started once and not repeated.
    EXPECT_EQ(views.modes, std::vector<SelectionMode>{SelectionMode::TransformSelectedObjects});

    // The file: one line per point in input order, the moved point and its deviation.
    const std::vector<std::string> lines = OutputLines(output);
    // An assertion, since the loop uses the line number as an index into the point list.
    ASSERT_EQ(lines.size(), kOnPlate.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        std::istringstream fields(lines[i]);
        std::string name;
        double x, y, z, deviation;
        fields >> name >> x >> y >> z >> deviation;
        EXPECT_EQ(name, "P" + std::to_string(i));
        // The file holds the point after the motion, so it is compared with the original place on
        // the plate and not with the displaced one.
        EXPECT_LT(Vector(x, y, z).Distance(kOnPlate[i]), 1e-3);
        EXPECT_LT(std::fabs(deviation), 1e-3);
    }
    // The results: the RMS right after the settings, the residuals largest first, and the log.
    int rms = -1, penalty = -1;
    // An RMS line must begin with its text, while the penalty text may stand anywhere in its line.
    // Were there several matches, the last one would count.
    for (INT_PTR i = 0; i < shown.GetSize(); ++i) {
        if (shown[i].Find("Edge Projection Penalty =") >= 0)
            penalty = int(i);
        if (shown[i].Find("RMS =") == 0)
            rms = int(i);
    }
    // Without this check a missing penalty line would leave -1, and an RMS in the very first line
    // would then pass as following it.
    ASSERT_GE(penalty, 0);
    EXPECT_EQ(rms, penalty + 1);
    const LogWrapper& log = doc.GetJobLog();
    ASSERT_GT(log.GetCount(), 0);
    // Only the newest entry is looked at, so entries logged earlier do not matter.
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), CString("Best-Fit: Points to Objects"));
}

TEST_F(PointsToObjectsFitCommand, FewerPointsAreTakenEvenlyOrAtRandomButNeverTwice)
{
    PickDisplacedPoints(0.0);
    BKWObArray<BlobRef> objects;
    objects.Add(new BlobRef(plateRef));
    // The file names the points fitted, in input order.
    auto fitted = [&](const char* count, bool randomly) {
        // Each run writes a file of its own, such as thin-4e or thin-9r, so no run can read the
        // names left by another.
        const std::filesystem::path output = scratch / (std::string("thin-") + count + (randomly ? "r" : "e"));
        // Each call uses up both answers, so they are laid out anew every time the lambda runs.
        ui.AnswerModal<DSurfTargetOffset>([](DSurfTargetOffset& dialog) { UserActions::Click(dialog, IDOK); });
        ui.AnswerModal<DPts2SurfFitOptions>([&](DPts2SurfFitOptions& dialog) {
            UserActions::Type(dialog, IDC_PSF_POINT_COUNT, count);
            if (randomly)
                UserActions::Click(dialog, IDC_PSF_THIN_RANDOMLY);
            UserActions::Click(dialog, IDC_PSF_WRITE_FILE);
            UserActions::Type(dialog, IDC_PSF_OUTPUT_PATH, output.string().c_str());
            UserActions::Click(dialog, IDOK);
        });
        doc.FitPointsToObjects(objects, doc.m_pSelection->pointPicks, 1, 0, nullptr, nullptr, nullptr);
        std::vector<std::string> names;
        // The name is the part of the line before the first space.
        for (const std::string& line : OutputLines(output))
            names.push_back(line.substr(0, line.find(' ')));
        return names;
    };
    // 13 points, 4 asked: the step 13 / 4 = 3 walks to the end of the list.
    EXPECT_EQ(fitted("4", false), (std::vector<std::string>{"P0", "P3", "P6", "P9", "P12"}));
    // Which points a random draw takes is not fixed, so only the number and the absence of repeats
    // are checked. Sorting comes first because adjacent_find sees only neighbouring duplicates.
    std::vector<std::string> drawn = fitted("9", true);
    EXPECT_EQ(drawn.size(), 9u);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end()) << "a point drawn twice";
    // More than there are: all of them.
    EXPECT_EQ(fitted("40", false).size(), kOnPlate.size());
}

TEST_F(PointsToObjectsFitCommand, AnOverriddenOffsetTakesThePlaceOfThePointsOwn)
{
    // The points carry offsets of 0.5 of their own; the override of 0 fits them where they lie, so the
    // displacement is undone exactly as without offsets.
    PickDisplacedPoints(0.5);
    ui.AnswerModal<DSurfTargetOffset>([](DSurfTargetOffset& dialog) {
        // Every point was given the same offset, so both ends of the range read 0.5.
        EXPECT_EQ(TextOf(dialog, DSurfTargetOffset::kText),
                  CString("The selected points' offsets range from 0.500000 to 0.500000"));
        UserActions::Click(dialog, DSurfTargetOffset::kOverride);
        UserActions::Type(dialog, DSurfTargetOffset::kValue, "0");
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DPts2SurfFitOptions>([](DPts2SurfFitOptions& dialog) { UserActions::Click(dialog, IDOK); });
    double largest = -1.0, rms = -1.0;
    Transform motion;
    BKWObArray<BlobRef> objects;
    objects.Add(new BlobRef(plateRef));
    // The motion comes back twice, through the pointer and as the job's last best fit, and both
    // are checked below.
    doc.FitPointsToObjects(objects, doc.m_pSelection->pointPicks, 1, 0, &motion, &largest, &rms);
    ExpectMotionUndoesTheDisplacement();
    EXPECT_LT(largest, 1e-3);
    // A root mean square can never exceed the largest deviation it is made of.
    EXPECT_LE(rms, largest);
    for (const Vector& p : kOnPlate)
        EXPECT_LT((motion * (displacement * p)).Distance(p), 1e-3);
}

TEST_F(PointsToObjectsFitCommand, CancellingEitherDialogLeavesTheLastBestFitAlone)
{
    PickDisplacedPoints(0.0);
    Transform before;
    // A motion no fit here would produce, so finding it unchanged at the end means nothing was
    // stored over it.
    before.SetTranslation(Vector(7, 8, 9));
    doc.GetBestFitOperation().m_transform = before;
    // Three answers for two runs. The first run is cancelled at the offsets and never reaches the
    // options; the second accepts the offsets and is cancelled at the options.
    ui.AnswerModal<DSurfTargetOffset>([](DSurfTargetOffset& dialog) { UserActions::Click(dialog, IDCANCEL); });
    ui.AnswerModal<DSurfTargetOffset>([](DSurfTargetOffset& dialog) { UserActions::Click(dialog, IDOK); });
    ui.AnswerModal<DPts2SurfFitOptions>([](DPts2SurfFitOptions& dialog) { UserActions::Click(dialog, IDCANCEL); });
    SelectionBodyCall call(doc, view, SelectionMode::AnalysisBestFitTransformationPointsToSurfacesObjectsN);
    SelectionBodies::Run("CTDoc::OnAnalysisBestFitTransformationPointsToSurfacesObjectsN", call);
    SelectionBodies::Run("CTDoc::OnAnalysisBestFitTransformationPointsToSurfacesObjectsN", call);
    EXPECT_EQ(doc.GetBestFitOperation().m_transform.GetTranslation(), Vector(7, 8, 9));
    EXPECT_TRUE(views.modes.empty());
}

TEST_F(PointsToObjectsFitCommand, ResultsNotAcceptedKeepTheMotionButStartNoPicks)
{
    PickDisplacedPoints(0.0);
    ui.AnswerModal<DSurfTargetOffset>([](DSurfTargetOffset& dialog) { UserActions::Click(dialog, IDOK); });
    ui.AnswerModal<DPts2SurfFitOptions>([](DPts2SurfFitOptions& dialog) { UserActions::Click(dialog, IDOK); });
    // By the time the results are shown the motion is already stored, so cancelling here does not
    // take it back. Only what follows acceptance is left out: the count of instruments moved and
    // the start of the next selection.
    ui.AnswerModal<DResiduals>([](DResiduals& dialog) { dialog.EndDialog(IDCANCEL); });
    SelectionBodyCall call(doc, view, SelectionMode::AnalysisBestFitTransformationPointsToSurfacesObjectsN);
    SelectionBodies::Run("CTDoc::OnAnalysisBestFitTransformationPointsToSurfacesObjectsN", call);
    ExpectMotionUndoesTheDisplacement();
    EXPECT_TRUE(views.modes.empty());
    EXPECT_EQ(doc.GetBestFitOperation().m_instrumentsMoved, 0);
}

TEST_F(PointsToObjectsFitCommand, CloudPointsAreThinnedEvenlyAndFittedOntoTheObjects)
{
    // Every point drawn, so every point counts as visible.
    doc.m_pCloudDisplayProps->SetStride(1);
    auto* cloud = new Cloud;
    cloud->SetName("Scan");
    Objects().Add(cloud);
    // The same displaced points as in the other tests, but as bare cloud points without the names
    // and offsets that picked targets carry.
    for (const Vector& p : kOnPlate)
        cloud->AddPoint(displacement * p);
    // The clouds are the first stage of this selection and the object to fit onto comes from slot
    // 0, where the point fit instead reads its points from pointPicks.
    doc.m_pSelection->firstStagePicks.Add(new BlobRef(cloud->GetRef()));
    doc.m_pSelection->SetSelectedRefAt(0, plateRef);
    // The cloud fit opens this single-value dialog where the fit of picked points opens
    // DSurfTargetOffset.
    ui.AnswerModal<DAskUser>([](DAskUser& dialog) {
        UserActions::Type(dialog, olmarek::IDC_ASK_VALUE, "0");
        UserActions::Click(dialog, IDOK);
    });
    // 4 of 13: every third point (13 / 4), from the first: 0, 3, 6, 9 and 12.
    ui.AnswerModal<DPts2SurfFitOptions>([](DPts2SurfFitOptions& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_PSF_COUNT_TEXT),
                  CString("Total Visible Cloud Points:   13"));
        UserActions::Type(dialog, IDC_PSF_POINT_COUNT, "4");
        UserActions::Click(dialog, IDOK);
    });
    std::vector<CString> names;
    std::vector<double> deviations;
    ui.AnswerModal<DResiduals>([&](DResiduals& dialog) {
        bool listed = false;
        // Rows count only after the heading with "Point Name". The flag is updated at the end of
        // each pass, so the heading itself is not read as a row.
        for (INT_PTR i = 0; i < (*dialog.m_pLines).GetSize(); ++i) {
            if (listed) {
                // A row holds the deviation in its first 10 characters and the name from position
                // 12 on.
                names.push_back((*dialog.m_pLines)[i].Mid(12));
                deviations.push_back(std::atof((*dialog.m_pLines)[i].Left(10).GetString()));
            }
            listed = listed || (*dialog.m_pLines)[i].Find("Point Name") >= 0;
        }
        dialog.EndDialog(IDOK);
    });
    SelectionBodyCall call(doc, view, SelectionMode::AnalysisBestFitTransformationPointCloudsToObjects);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnAnalysisBestFitTransformationPointCloudsToObjects", call));
    // Cloud points are named by their place in the fitted list.
    std::sort(names.begin(), names.end());
    // The results are ordered by size of deviation, hence the sort before comparing. The names are
    // 0 to 4, places among the five points fitted, and not 0, 3, 6, 9 and 12, their places in the
    // cloud.
    EXPECT_EQ(names, (std::vector<CString>{"0", "1", "2", "3", "4"}));
    // Five points leave the motion free in part, but each lies on the plate after the fit.
    for (double deviation : deviations)
        EXPECT_LT(std::fabs(deviation), 1e-3);
    EXPECT_EQ(views.modes, std::vector<SelectionMode>{SelectionMode::TransformSelectedObjects});
}

TEST_F(PointsToObjectsFitCommand, VisibleCloudPointsCountAtTheDisplayStride)
{
    // 10 / 3 and 7 / 3 drawn points.
    doc.m_pCloudDisplayProps->SetStride(3);
    BKWObArray<BlobRef> clouds;
    for (int count : {10, 7}) {
        auto* cloud = new Cloud;
        Objects().Add(cloud);
        for (int i = 0; i < count; ++i)
            cloud->AddPoint(Vector(i, 0, 0));
        clouds.Add(new BlobRef(cloud->GetRef()));
    }
    // The remainder is dropped: 10 / 3 gives 3 and 7 / 3 gives 2. Counting the started strides as
    // well would give 4 + 3 = 7.
    EXPECT_EQ(doc.CountVisibleCloudPoints(clouds), 3 + 2);
}

TEST(PointsToSurfaceFitOptions, TheDialogOpensStandardAdvancedShowsTheRestAndTheClosingButtonChoosesTheSearch)
{
    platform::testing::ScriptedUi ui;
    // This runs while DoModal below has the dialog open. What needs the live window is checked
    // here, and what the dialog hands back is checked after it has closed.
    ui.AnswerModal<DPts2SurfFitOptions>([&](DPts2SurfFitOptions& dialog) {
        auto width = [&] {
            CRect rect;
            dialog.GetWindowRect(&rect);
            return rect.Width();
        };
        EXPECT_EQ(TextOf(dialog, IDC_PSF_ADVANCED), CString("Advanced >>"));
        // The opening width is the yardstick: advanced must be wider than it, and a second click
        // must bring back exactly this width.
        const int standard = width();
        UserActions::Click(dialog, IDC_PSF_ADVANCED);
        EXPECT_EQ(TextOf(dialog, IDC_PSF_ADVANCED), CString("<< Standard"));
        EXPECT_GT(width(), standard);
        UserActions::Click(dialog, IDC_PSF_ADVANCED);
        EXPECT_EQ(width(), standard);
        // "..." puts the chosen file into the path field.
        ui.AnswerFile(CString("/data/fit.txt"));
        // The file answer has to be ready before this click, since the file dialog opens and
        // closes within it.
        UserActions::Click(dialog, IDC_PSF_BROWSE);
        EXPECT_EQ(TextOf(dialog, IDC_PSF_OUTPUT_PATH), CString("/data/fit.txt"));
        UserActions::Type(dialog, IDC_PSF_GOAL, "0.25");
        // This button closes the dialog by itself. No click on OK follows, yet DoModal returns
        // IDOK, and m_directSearch tells which way it was closed.
        UserActions::Click(dialog, IDC_PSF_DIRECT_SEARCH);
    });
    DPts2SurfFitOptions options;
    ASSERT_EQ(options.DoModal(), IDOK);
    EXPECT_EQ(options.m_directSearch, 1);
    EXPECT_EQ(options.m_goal, 0.25);
    EXPECT_EQ(options.m_outputPath, CString("/data/fit.txt"));
    // The defaults of the toleranced options.
    EXPECT_EQ(options.m_lowPenalty, 0.1);
    EXPECT_EQ(options.m_lowWeight, 100.0);
    EXPECT_EQ(options.m_nominalWeight, 1.0);
}

// The pre-fit onto paired surface points and the fit onto the surfaces from there: the motion carries
// the measured points back onto the plate without touching the job's last best fit.
TEST_F(PointsToObjectsFitCommand, PairedSurfacePointsGiveTheStartOfTheFitOntoTheSurfaces)
{
    // A displacement far beyond what the surface fit alone would find, and pairs off by up to 0.6
    // along the faces: the pre-fit lands near, the surfaces settle the rest.
    displacement.SetTranslationRotation(Vector(35, -20, 12), Vector(8, -5, 25));
    // Has to follow the new displacement, because the points are moved as they are added to the
    // group.
    PickDisplacedPoints(0.0);
    // Slip i belongs to point i and keeps it on its own face: points 0 to 3 on the top have no z
    // part, 4 and 5 on x = 0 no x part, 6 and 7 on y = 0 no y part, and 8 to 12 on the hole's wall
    // move only along its axis. Thus every partner still lies on the plate.
    const std::vector<Vector> slips = {{0.6, 0, 0}, {0, -0.5, 0}, {-0.4, 0.3, 0}, {0.2, 0.5, 0}, {0, 0.5, -0.4},
                                       {0, -0.3, 0.4}, {0.5, 0, -0.3}, {-0.6, 0, 0.2}, {0, 0, 0.5},
                                       {0, 0, -0.4}, {0, 0, 0.3}, {0, 0, -0.5}, {0, 0, 0.6}};
    // Partners are matched to the picked points by index, so both lists follow the order of
    // kOnPlate.
    VectorArray partners;
    for (size_t i = 0; i < kOnPlate.size(); ++i)
        partners.Add(kOnPlate[i] + slips[i]);
    BKWObArray<BlobRef> surfaces;
    surfaces.Add(new BlobRef(plateRef));
    Transform before;
    before.SetTranslation(Vector(7, 8, 9));
    // A marker motion and the present log count, to show afterwards that this fit reports only
    // through its output arguments.
    doc.GetBestFitOperation().m_transform = before;
    const int logged = doc.GetJobLog().GetCount();

    Transform motion;
    double rms = -1.0, largest = -1.0;
    // With 0 before the output pointers no offset dialog opens, so no answer is laid out for one;
    // the cancelled case further down passes 1 and gets the dialog.
    ASSERT_TRUE(doc.FitPointsToPairedSurfacePoints(doc.m_pSelection->pointPicks, partners, surfaces, &motion, 0,
                                                   &rms, &largest));
    // Compared with the plate's own points and not with the slipped partners: a fit that stopped
    // at the pairs would keep their errors of up to about half a unit.
    for (const Vector& p : kOnPlate)
        EXPECT_LT((motion * (displacement * p)).Distance(p), 1e-3) << p.x << " " << p.y << " " << p.z;
    EXPECT_LT(largest, 1e-3);
    EXPECT_GE(rms, 0.0);
    EXPECT_LE(rms, largest);
    EXPECT_EQ(doc.GetBestFitOperation().m_transform.GetTranslation(), Vector(7, 8, 9));
    EXPECT_EQ(doc.GetJobLog().GetCount(), logged);
}

TEST_F(PointsToObjectsFitCommand, PairedSurfacePointsThatCannotBeFittedOrACancelledOffsetEndTheFit)
{
    PickDisplacedPoints(0.25);
    BKWObArray<BlobRef> surfaces;
    surfaces.Add(new BlobRef(plateRef));
    Transform motion;
    // A recognisable value, so the last check can tell that neither failed call wrote to the
    // motion.
    motion.SetTranslation(Vector(1, 2, 3));
    // Two pairs for thirteen points.
    VectorArray tooFew;
    tooFew.Add(kOnPlate[0]);
    tooFew.Add(kOnPlate[1]);
    // The point sets must be of equal size. With 2 partners for 13 points the call shows this
    // message and returns false, and the box must have its answer before the call.
    ui.AnswerMessageBox(IDOK, "Unable to transform the point sets together.");
    EXPECT_FALSE(doc.FitPointsToPairedSurfacePoints(doc.m_pSelection->pointPicks, tooFew, surfaces, &motion, 0,
                                                    nullptr, nullptr));
    // Asked for offsets, the dialog shows their range; Cancel ends before any fit.
    VectorArray partners;
    // A full set of thirteen exact partners this time, so the cancelled dialog is the only thing
    // that can end the fit.
    for (const Vector& p : kOnPlate)
        partners.Add(p);
    ui.AnswerModal<DSurfTargetOffset>([](DSurfTargetOffset& dialog) {
        EXPECT_EQ(TextOf(dialog, DSurfTargetOffset::kText),
                  CString("The selected points' offsets range from 0.250000 to 0.250000"));
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(doc.FitPointsToPairedSurfacePoints(doc.m_pSelection->pointPicks, partners, surfaces, &motion, 1,
                                                    nullptr, nullptr));
    // Checked after both calls, so it covers the failed pairing as well as the cancelled offsets.
    EXPECT_EQ(motion.GetTranslation(), Vector(1, 2, 3));
}

} // namespace points_to_objects_fit_command_test
