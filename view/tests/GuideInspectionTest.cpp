// The guided inspection workflows in the guide bar over a 3-D view: a sphere's CAD surface to double
// click on, the datums A and B and a feature check FC1 of three features. Design creates nominal
// points and stores them with the step, rehearsal creates simulated measurements, and the bar's
// arrows walk the steps as the operator does.
#include "document/database/items/BranchFeatureChecks.h"
#include "document/database/items/BranchGDTDatums.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/PresetView.h"
#include "document/guide/Guide.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/PointBucket.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "instruments/dialogs/DTargetInfo.h"
#include "objects/Ball.h"
#include "objects/Target.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

constexpr double kRadius = 20.0;

class GuideInspection : public ::testing::Test
{
protected:
    GuideInspection()
    {
        SetCurrentDoc(&job.document);
        SetCurrentView(&job.view);
        auto* ball = new Ball;
        ball->m_radius = kRadius;
        job.collection->GetBlobs().Add(ball);
        EXPECT_TRUE(job.document.MakeSurfaceFromObject(*ball));
        a = AddDatum("A");
        b = AddDatum("B");
        check = new FeatureCheckBase;
        check->SetName("FC1");
        check->GetMeasuredPoints().SetName("F1");
        check->GetNominalPoints().SetName("F1");
        for (const char* name : {"F2", "F3"}) {
            for (PointBucketArray* list : {&check->GetMeasuredPoints(), &check->GetNominalPoints()}) {
                auto* bucket = new PointBucket;
                bucket->SetName(name);
                list->AddBucket(bucket);
            }
        }
        // The check's nearest points lie on the sphere.
        check->GetObjects().Add(ball->GetRef());
        job.collection->GetFeatureChecks().Add(check);
        job.view.ZoomToFit();
        job.view.Render();
    }
    ~GuideInspection() override
    {
        guide().Reset();
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }

    DatumBase* AddDatum(const char* name)
    {
        auto* datum = new DatumBase;
        datum->SetName(name);
        auto* plane = new GDTFeaturePlane;
        plane->SetPlane(Vector(0, 0, 0), Vector(0, 0, 1));
        datum->SetFeature(plane);
        job.collection->GetDatums().Add(datum);
        return datum;
    }

    Guide& guide() { return job.document.GetGuide(); }
    DGuide& bar() { return guide().GetBar(); }
    // A double click on the sphere at the window offset from its centre.
    void DoubleClick(CPoint offset) { job.view.OnLButtonDblClk(0, job.Screen(Vector(0, 0, 0)) + offset); }
    const Container* Group(const char* name) const
    {
        BlobIndex found;
        return job.collection->GetBlobs().FindGroup(name, found)
                   ? dynamic_cast<const Container*>(job.collection->GetBlobs().GetAt(found))
                   : nullptr;
    }
    // A measured point in the item's measured bucket.
    void Measure(PointBucket& measured, const char* name)
    {
        Container& group = job.AddGroup(name, {Vector(1, 2, 3)});
        measured.AddGroup(group.GetRef());
    }

    platform::testing::ScriptedUi ui;
    ViewTestJob job;
    DatumBase* a = nullptr;
    DatumBase* b = nullptr;
    FeatureCheckBase* check = nullptr;
};

TEST_F(GuideInspection, DesignWalksTheDatumsAndEachFeatureOfTheCheckWithTheirNames)
{
    job.AddGroup("FC1-InspNomPts", {Vector(100, 0, 0)});
    job.collection->InspectionDesign();
    ASSERT_TRUE(bar().IsShown());
    EXPECT_EQ(guide().GetMode(), Guide::kDesign);
    const CStringArray& groups = guide().GetGroupNames();
    ASSERT_EQ(groups.GetSize(), 3);
    EXPECT_EQ(groups[0], CString("DatumA-InspNomPts"));
    EXPECT_EQ(groups[1], CString("DatumB-InspNomPts"));
    EXPECT_EQ(groups[2], CString("FC1-InspNomPts*")) << "a taken group name gets an asterisk";
    EXPECT_EQ(guide().GetFirstPointNames()[2], CString("FC1-InspNomPt0"));

    struct Step {
        const char* status;
        const char* instruction;
        bool previous, next;
    };
    const Step steps[] = {
        {"Inspection Design - Item 1 of 3", "Proceed with inspection design of Datum A", false, true},
        {"Inspection Design - Item 2 of 3", "Proceed with inspection design of Datum B", true, true},
        {"Inspection Design - Item 3 of 3", "Proceed with inspection design of FC1 (F1)", true, true},
        {"Inspection Design - Item 3 of 3", "Proceed with inspection design of FC1 (F2)", true, true},
        {"Inspection Design - Item 3 of 3", "Proceed with inspection design of FC1 (F3)", true, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (i)
            guide().GetCallback().OnNextStep();
        EXPECT_EQ(bar().GetStepText(), CString(steps[i].status)) << i;
        EXPECT_EQ(bar().GetGuideText(), CString(steps[i].instruction)) << i;
        EXPECT_EQ(bar().IsArrowShown(IDC_GUIDE_PREVIOUS_STEP), steps[i].previous) << i;
        EXPECT_EQ(bar().IsArrowShown(IDC_GUIDE_NEXT_STEP), steps[i].next) << i;
        EXPECT_EQ(bar().GetButtonText(1), CString("Clear NomPts"));
    }
    EXPECT_TRUE(check->IsActive());
    EXPECT_FALSE(a->IsActive() || b->IsActive()) << "only the current item is active";
    EXPECT_EQ(bar().GetValue("optionNomGroupName"), CString("FC1-InspNomPts*"));

    // Back from the check's first feature to the datum before it.
    guide().GetCallback().OnPreviousStep();
    guide().GetCallback().OnPreviousStep();
    EXPECT_EQ(bar().GetGuideText(), CString("Proceed with inspection design of FC1 (F1)"));
    guide().GetCallback().OnPreviousStep();
    EXPECT_EQ(bar().GetGuideText(), CString("Proceed with inspection design of Datum B"));
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(check->IsActive());
}

TEST_F(GuideInspection, FoldersHandTheirOwnItemsToEachWorkflow)
{
    BranchGDTDatums datums(job.collection);
    BranchFeatureChecks checks(job.collection);
    const std::vector<DatabaseItem*> datumItems{a, b}, checkItems{check};
    const struct {
        DatabaseItem* folder;
        void (DatabaseItem::*command)();
        int mode;
        const std::vector<DatabaseItem*>& items;
    } cases[] = {
        {&datums, &DatabaseItem::InspectionDesign, Guide::kDesign, datumItems},
        {&checks, &DatabaseItem::InspectionRehearse, Guide::kRehearsal, checkItems},
        {&datums, &DatabaseItem::InspectionRehearse, Guide::kRehearsal, datumItems},
        {&checks, &DatabaseItem::InspectionDesign, Guide::kDesign, checkItems},
    };
    for (const auto& each : cases) {
        (each.folder->*each.command)();
        EXPECT_EQ(guide().GetMode(), each.mode);
        EXPECT_EQ(guide().GetItems(), each.items);
    }
}

TEST_F(GuideInspection, DesignDoubleClicksMakeTheStepsNominalPointsAndLeavingStoresThemWithItsView)
{
    PointBucket& nominal = *check->GetNominalPoints().GetBucket(0);
    nominal.AddGroup(job.AddGroup("Earlier", {Vector(3, 3, kRadius)}).GetRef());
    check->InspectionDesign();
    ASSERT_EQ(guide().GetItems().size(), 1u);
    EXPECT_EQ(bar().GetInnerHtml("numNomPtsLabel"), CString("(1 Nom. Pts.)"));
    ASSERT_TRUE(guide().WantsDoubleClick());

    const CPoint clicks[] = {CPoint(-6, -4), CPoint(5, 3), CPoint(0, 7)};
    for (const CPoint& at : clicks)
        DoubleClick(at);
    const Container* created = Group("FC1-InspNomPts");
    ASSERT_NE(created, nullptr);
    ASSERT_EQ(created->GetTargets().GetSize(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Target& point = *created->GetTargets().GetAt(TargetIndex(i));
        EXPECT_EQ(point.GetName(), CString(("FC1-InspNomPt" + std::to_string(i)).c_str()));
        EXPECT_NEAR(point.GetPosition()->Length(), kRadius, 1e-3) << "on the sphere";
    }
    EXPECT_EQ(bar().GetValue("optionNomPointName"), CString("FC1-InspNomPt3"));
    EXPECT_EQ(bar().GetInnerHtml("numNomPtsLabel"), CString("(4 Nom. Pts.)")) << "the copied point counts";
    EXPECT_EQ(nominal.GetPointCount(), 1u) << "the step keeps its points until it is left";

    // The markers: a red disk at every nominal point of the step, gone with the bar.
    auto marked = [&] {
        job.view.Render();
        int count = 0;
        for (int i = 0; i < 3; ++i)
            count += job.ReddishPixels(job.Screen(*created->GetTargets().GetAt(TargetIndex(i))->GetPosition()), 4);
        return count;
    };
    const int shown = marked();

    bar().SetValue("optionMeasurementProfileName", "Fine \"scan\" & <probe>");
    bar().SetChecked("optionGuideAutoMeasure", true);
    bar().OnCloseGuide(); // the page is read back into the step
    EXPECT_GT(shown, marked() + 40);
    EXPECT_EQ(nominal.GetPointCount(), 4u);
    EXPECT_EQ(check->GetMeasurementProfileName(), CString("Fine \"scan\" & <probe>"));
    EXPECT_EQ(check->GetGuideAutoMeasure(), 1);
    PresetView view;
    EXPECT_TRUE(check->GetCurrentFeatureView(view));
    EXPECT_EQ(guide().GetFirstPointNames()[0], CString("FC1-InspNomPt3"));

    // Unticking point creation turns double clicks back into ordinary clicks: the nearest point's
    // information opens, no point is made.
    check->InspectionDesign();
    bar().SetChecked("optionCreateNomPts", false);
    EXPECT_FALSE(guide().WantsDoubleClick());
    ui.AnswerModal<DTargetInfo>([](DTargetInfo& dialog) { dialog.EndDialog(IDCANCEL); });
    DoubleClick(CPoint(2, 2));
    EXPECT_EQ(created->GetTargets().GetSize(), 3u);
}

TEST_F(GuideInspection, ClearNomPtsDeletesTheStepsPointsAndResetsThePointName)
{
    a->InspectionDesign();
    DoubleClick(CPoint(-5, 0));
    DoubleClick(CPoint(5, 0));
    ASSERT_EQ(guide().GetWorkingBucket().GetPointCount(), 2u);
    guide().GetCallback().OnButton1();
    EXPECT_EQ(guide().GetWorkingBucket().GetPointCount(), 0u);
    const Container* created = Group("DatumA-InspNomPts");
    EXPECT_TRUE(!created || created->GetTargets().GetSize() == 0u) << "the points left the job";
    EXPECT_EQ(bar().GetInnerHtml("numNomPtsLabel"), CString("(0 Nom. Pts.)"));
    EXPECT_EQ(bar().GetValue("optionNomPointName"), CString("DatumA-InspNomPt0"));
}

TEST_F(GuideInspection, RehearsalPointsLieOnTheSurfaceOrSpreadByTheNoiseInTheJobsUnit)
{
    job.document.m_nUnits = 2; // millimetres
    a->GetNominalPoints().AddGroup(job.AddGroup("Nominals", {Vector(0, 0, kRadius), Vector(5, 0, kRadius)}).GetRef());
    a->InspectionRehearse();
    EXPECT_EQ(guide().GetMode(), Guide::kRehearsal);
    EXPECT_NEAR(guide().GetNoiseMagnitude(), 0.127, 1e-12) << "0.005 inch in millimetres";
    EXPECT_EQ(bar().GetValue("optionSimGroupName"), CString("DatumA-InspSimMeas"));
    EXPECT_EQ(bar().GetSubStepText(), CString("1 of 2 Nominal Pts"));

    bar().SetValue("optionNoiseMag", "0");
    const CPoint at(4, -3);
    DoubleClick(at);
    const Container* simulated = Group("DatumA-InspSimMeas");
    ASSERT_NE(simulated, nullptr);
    const Vector exact = *simulated->GetTargets().GetAt(TargetIndex(0))->GetPosition();
    EXPECT_NEAR(exact.Length(), kRadius, 1e-3);
    EXPECT_EQ(a->GetMeasuredPoints().GetPointCount(), 1u) << "associated with the datum";
    EXPECT_EQ(guide().GetPointIndex(), 1) << "on to the next nominal point";
    DoubleClick(at);
    EXPECT_EQ(guide().GetPointIndex(), 1) << "the last point of the last step stays";

    const double magnitude = 0.5;
    bar().SetValue("optionNoiseMag", "0.5");
    constexpr int kClicks = 300;
    double sum[3] = {0, 0, 0}, squares[3] = {0, 0, 0};
    for (int i = 0; i < kClicks; ++i) {
        DoubleClick(at);
        const Vector d = *simulated->GetTargets().GetAt(TargetIndex(int(simulated->GetTargets().GetSize()) - 1))
                              ->GetPosition() -
                         exact;
        const double c[3] = {d.x, d.y, d.z};
        for (int k = 0; k < 3; ++k)
            sum[k] += c[k], squares[k] += c[k] * c[k];
    }
    for (int k = 0; k < 3; ++k) {
        const double mean = sum[k] / kClicks;
        const double spread = std::sqrt(squares[k] / kClicks - mean * mean);
        EXPECT_NEAR(spread, magnitude, 0.1 * magnitude) << k;
        EXPECT_NEAR(mean, 0.0, 0.25 * magnitude) << k;
    }
}

TEST_F(GuideInspection, NoiseTextThatIsNotAFiniteNumberGivesNoNoise)
{
    job.collection->InspectionRehearse();
    ASSERT_EQ(guide().GetMode(), Guide::kRehearsal);
    for (const char* text : {"abc", "nan", "inf", "-inf", "1e999"}) {
        bar().SetValue("optionNoiseMag", text);
        DoubleClick(CPoint(4, -3));
        EXPECT_EQ(guide().GetNoiseMagnitude(), 0.0) << text;
        const Container* simulated = Group("DatumA-InspSimMeas");
        ASSERT_NE(simulated, nullptr);
        const Vector& made =
            *simulated->GetTargets().GetAt(TargetIndex(int(simulated->GetTargets().GetSize()) - 1))->GetPosition();
        EXPECT_NEAR(made.Length(), kRadius, 1e-3) << text << ": the point lies on the surface";
    }

    // Read back when the step changes.
    bar().SetValue("optionNoiseMag", "0.5");
    DoubleClick(CPoint(4, -3));
    ASSERT_EQ(guide().GetNoiseMagnitude(), 0.5);
    bar().SetValue("optionNoiseMag", "1e999");
    guide().GetCallback().OnNextStep();
    EXPECT_EQ(guide().GetNoiseMagnitude(), 0.0);
}

TEST_F(GuideInspection, SkippingMeasuredItemsFollowsTheOptionAndTheDirection)
{
    DatumBase* c = AddDatum("C");
    struct Case {
        bool measured[3];
        bool skip;
        int expectedNext;
    };
    const Case cases[] = {
        {{false, true, false}, true, 2},  // the measured second item is passed over
        {{false, true, true}, true, 0},   // every other item measured: back to the current one
        {{false, true, false}, false, 1}, // unticked: every item is visited
    };
    for (const Case& each : cases) {
        DatumBase* items[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            items[i]->GetMeasuredPoints().DeleteAll();
            if (each.measured[i])
                Measure(items[i]->GetMeasuredPoints(), "Measured");
        }
        guide().RehearseInspection({a, b, c});
        bar().SetChecked("optionSkipMeasuredFeatures", each.skip);
        guide().GetCallback().OnNextStep();
        EXPECT_EQ(guide().GetItemIndex(), each.expectedNext) << each.skip << each.measured[2];
    }

    // A check's measured features are skipped feature by feature; the rehearsal starts at the first
    // unmeasured one.
    Measure(a->GetMeasuredPoints(), "MeasuredA");
    Measure(*check->GetMeasuredPoints().GetBucket(0), "MeasuredF1");
    guide().RehearseInspection({a, check});
    EXPECT_EQ(guide().GetItemIndex(), 1);
    EXPECT_EQ(check->GetCurrentFeature(), 1);
    EXPECT_EQ(bar().GetGuideText(), CString("Proceed with inspection of FC1 (F2)"));
}

TEST_F(GuideInspection, ClosingTheBarReleasesTheItemsAndTheirTraps)
{
    Instrument& tracker = job.AddInstrument(Vector(100, 0, 0));
    tracker.GetTrapWrapper().StartTrapping(b);
    guide().RunInspection({a, b});
    EXPECT_EQ(guide().GetMode(), Guide::kInspection);
    EXPECT_GE(bar().GetPageHtml().Find("optionSkipMeasuredFeatures"), 0);
    guide().GetCallback().OnNextStep();
    EXPECT_TRUE(b->IsActive());
    EXPECT_TRUE(tracker.GetTrapWrapper().IsTrappingInto(b));

    bar().OnCloseGuide();
    EXPECT_EQ(guide().GetMode(), Guide::kIdle);
    EXPECT_TRUE(guide().GetItems().empty());
    EXPECT_FALSE(a->IsActive() || b->IsActive());
    EXPECT_FALSE(tracker.GetTrapWrapper().IsTrapping());
    EXPECT_FALSE(bar().IsShown());
}

TEST_F(GuideInspection, AnItemDeletedWhileItRunsLeavesTheWorkflowAndTheLastClosesIt)
{
    guide().DesignInspection({a, b});
    job.document.GetDatabase().RemoveDatum(a->GetDatumRef());
    ASSERT_EQ(guide().GetItems().size(), 1u);
    EXPECT_EQ(guide().GetItems()[0], static_cast<DatabaseItem*>(b));
    EXPECT_EQ(bar().GetGuideText(), CString("Proceed with inspection design of Datum B"));
    job.document.GetDatabase().RemoveDatum(b->GetDatumRef());
    EXPECT_EQ(guide().GetMode(), Guide::kIdle);
    EXPECT_FALSE(bar().IsShown());
}

} // namespace
