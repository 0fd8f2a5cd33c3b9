// The bundle adjustment of theodolites from its progress dialog: a planted network whose second
// instrument was knocked out of place is brought back into agreement, scaled by a scale bar.
#include "cad/DResiduals.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "fitting/BundleAdjustment.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/dialogs/DBundleProgress.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace bundle_adjustment_test
{
using platform::UserActions;

class BundleAdjustmentRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The run appends its uncertainty report to "bundle_uncertainty.txt" in the current folder.
        home = std::filesystem::current_path();
        std::filesystem::current_path(scratch.path());
        group = new Container;
        group->SetName("G");
        job.ActiveCollection().GetBlobs().Add(group);
        first = &job.AddTheodolite();
        second = &job.AddTheodolite();
        Transform at;
        at.SetTranslation(100, 0, 0);
        second->SetPlacement(at);
        const Vector planted[] = {{50, 50, 0}, {50, 60, 10}, {30, 40, -5}, {70, 45, 5}, {40, 80, 20}};
        const char* names[] = {"P1", "P2", "P3", "P4", "P5"};
        for (int i = 0; i < 5; ++i) {
            points[i] = TargetRef(group->GetRef(), group->AddTarget(planted[i], names[i], 0.0));
            first->FabricateMeasurement(points[i]);
            second->FabricateMeasurement(points[i]);
        }
        // The second instrument is knocked: its stored angles no longer meet the first's.
        Transform knocked;
        knocked.SetTranslationRotation(Vector(101, 0.5, 0), Vector(0, 0, 0.5));
        second->SetPlacement(knocked);
        job.doc.RecomputeAllTargets();
        instruments.Add(first->GetRef());
        instruments.Add(second->GetRef());
    }
    void TearDown() override { std::filesystem::current_path(home); }
    void Bar(const char* begin, const char* end, double length)
    {
        auto* bar = new ScaleBar;
        bar->m_strBeginGroup = bar->m_strEndGroup = "G";
        bar->m_strBeginPoint = begin;
        bar->m_strEndPoint = end;
        bar->m_dLength = length;
        job.doc.m_pScaleBars->m_bars.Add(bar);
    }
    double Spread() const { return (second->GetPlacement().GetTranslation() - first->GetPlacement().GetTranslation()).Length(); }
    static CString Text(CWnd& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItemText(int(id), text);
        return text;
    }

    ScratchFolder scratch;
    std::filesystem::path home;
    InstrumentTestJob job;
    Container* group = nullptr;
    Theodolite* first = nullptr;
    Theodolite* second = nullptr;
    TargetRef points[5];
    BKWObArray<InstrumentRef> instruments;
};

TEST_F(BundleAdjustmentRun, AcceptedResultsBringTheObservationsIntoAgreementAtTheBarsScale)
{
    Bar("P1", "P5", (Vector(50, 50, 0) - Vector(40, 80, 20)).Length());
    double before = 0.0;
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        EXPECT_EQ(Text(dialog, IDC_BUNDLE_TOTALS), "Total Points = 5   Scale Bars = 1");
        before = std::atof(Text(dialog, IDC_BUNDLE_RMS_BEFORE));
        job.host.AnswerMessageBox(IDOK, "Bundle Optimization Complete!");
        UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
        UserActions::Click(dialog, IDOK);
    });
    job.doc.BundleInstruments(instruments);
    EXPECT_GT(before, 1e-3);
    for (const TargetRef& point : points)
        EXPECT_LT(job.doc.GetDatabase().GetTarget(point)->GetPointingErrorRms(), 1e-4);
    // The bar fixes the scale: the instruments stand as far apart as they were planted.
    EXPECT_NEAR(Spread(), 100.0, 1e-3);
    const std::string report = ScratchFolder::Read(scratch / "bundle_uncertainty.txt");
    EXPECT_NE(report.find("Number of Instruments: 2"), std::string::npos) << report;
}

TEST_F(BundleAdjustmentRun, WithoutBarsTheOperatorIsAskedAndNoStopsBeforeComputing)
{
    const Transform knocked = second->GetPlacement();
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        EXPECT_EQ(Text(dialog, IDC_BUNDLE_TOTALS), "Total Points = 5   Scale Bars = 0");
        job.host.AnswerModal<DResiduals>([](DResiduals& details) {
            EXPECT_EQ(details.m_strHeading, "Bundle Adjustment Results");
            ASSERT_GT(details.m_lines.GetSize(), 0);
            EXPECT_EQ(details.m_lines[0], "Bundle Options:");
            UserActions::Click(details, IDCANCEL);
        });
        UserActions::Click(dialog, IDC_BUNDLE_DETAILS);
        UserActions::Click(dialog, IDC_BUNDLE_FORCE_VERTICAL);
        job.host.AnswerMessageBox(IDNO, "Are you sure you want to bundle with NO scalebars?");
        UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
        EXPECT_EQ(Text(dialog, IDC_BUNDLE_ITERATIONS), "0");
        UserActions::Click(dialog, IDCANCEL);
    });
    job.doc.BundleInstruments(instruments);
    // Cancelled: the instruments are where they were.
    EXPECT_TRUE(second->GetPlacement().GetTranslation() == knocked.GetTranslation());
}

TEST_F(BundleAdjustmentRun, CancelAfterComputingRestoresThePlacements)
{
    Bar("P1", "P5", (Vector(50, 50, 0) - Vector(40, 80, 20)).Length());
    const Vector knocked = second->GetPlacement().GetTranslation();
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        job.host.AnswerMessageBox(IDOK, "Bundle Optimization Complete!");
        UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.doc.BundleInstruments(instruments);
    EXPECT_TRUE(second->GetPlacement().GetTranslation() == knocked);
}

TEST_F(BundleAdjustmentRun, TwoTheodolitesOnFourPointsGiveSixteenObservationsAndTwelveParameters)
{
    BundleAdjustment bundle(job.doc);
    bundle.m_instruments.Add(first->GetRef());
    bundle.m_instruments.Add(second->GetRef());
    bundle.CollectTargets();
    ASSERT_EQ(bundle.m_points.GetSize(), 5ul);
    bundle.m_points.DeleteAt(4);
    bundle.CollectScaleBars();
    int observations = 0, parameters = 0;
    bundle.PrepareObservations(observations, parameters);
    EXPECT_EQ(observations, 16);
    EXPECT_EQ(parameters, 12);
    // Forced vertical, each instrument's Rx and Ry are held for the run; a later free run frees them.
    bundle.m_forceVertical = true;
    EXPECT_TRUE(bundle.Run());
    EXPECT_EQ(bundle.GetSystem().GetParameterCount(), 8);
    EXPECT_EQ(bundle.GetSystem().GetResidualCount(), 16);
    bundle.m_forceVertical = false;
    EXPECT_TRUE(bundle.Run());
    EXPECT_EQ(bundle.GetSystem().GetParameterCount(), 12);
    // A point seen once is not used.
    const TargetRef lone(group->GetRef(), group->AddTarget(Vector(0, 90, 0), "Lone", 0.0));
    first->FabricateMeasurement(lone);
    bundle.CollectTargets();
    EXPECT_EQ(bundle.m_points.GetSize(), 5ul);
}

TEST_F(BundleAdjustmentRun, ForcedVerticalLevelsATiltedInstrumentAndAdjustsOnlyTheRest)
{
    // The knocked instrument is also tilted; the planted network stands level.
    Transform tilted;
    tilted.SetTranslationRotation(Vector(101, 0.5, 0), Vector(0.3, -0.2, 0.5));
    second->SetPlacement(tilted);
    Bar("P1", "P5", (Vector(50, 50, 0) - Vector(40, 80, 20)).Length());
    BundleAdjustment bundle(job.doc);
    bundle.m_instruments.Add(first->GetRef());
    bundle.m_instruments.Add(second->GetRef());
    bundle.CollectTargets();
    bundle.CollectScaleBars();
    bundle.m_forceVertical = true;
    ASSERT_TRUE(bundle.Run());
    for (Theodolite* instrument : {first, second}) {
        EXPECT_FALSE(instrument->IsBundleComponentFree(Instrument::eBundleRx));
        EXPECT_FALSE(instrument->IsBundleComponentFree(Instrument::eBundleRy));
        EXPECT_TRUE(instrument->IsBundleComponentFree(Instrument::eBundleRz));
        Vector translation, rotation;
        instrument->GetPlacement().GetTranslationRotation(translation, rotation);
        EXPECT_EQ(rotation.x, 0.0);
        EXPECT_EQ(rotation.y, 0.0);
    }
    for (const TargetRef& point : points)
        EXPECT_LT(job.doc.GetDatabase().GetTarget(point)->GetPointingErrorRms(), 1e-4);
    EXPECT_NEAR(Spread(), 100.0, 1e-3);
    bundle.Report(true);
    int levelled = 0;
    for (INT_PTR i = 0; i < bundle.m_report.GetSize(); ++i)
        levelled += bundle.m_report[i] == "    Variables: X  Y  Z  Rz  " ? 1 : 0;
    EXPECT_EQ(levelled, 2);
}

TEST_F(BundleAdjustmentRun, AnInstrumentOutsideTheBundleAddsObservationsButKeepsItsPlacement)
{
    Theodolite& third = job.AddTheodolite();
    Transform at;
    at.SetTranslation(50, -50, 0);
    third.SetPlacement(at);
    // Its observations are of the planted positions, not of the points as the knock left them.
    const Vector planted[] = {{50, 50, 0}, {50, 60, 10}, {30, 40, -5}, {70, 45, 5}, {40, 80, 20}};
    for (int i = 0; i < 5; ++i) {
        *job.doc.GetDatabase().GetTarget(points[i])->GetPosition() = planted[i];
        third.FabricateMeasurement(points[i]);
    }
    job.doc.RecomputeAllTargets();
    Bar("P1", "P5", (Vector(50, 50, 0) - Vector(40, 80, 20)).Length());
    BundleAdjustment bundle(job.doc);
    bundle.m_instruments.Add(first->GetRef());
    bundle.m_instruments.Add(second->GetRef());
    bundle.CollectTargets();
    bundle.CollectScaleBars();
    int observations = 0, parameters = 0;
    bundle.PrepareObservations(observations, parameters);
    EXPECT_EQ(observations, 5 * 3 * 2 + 1);
    EXPECT_EQ(parameters, 12);
    ASSERT_TRUE(bundle.Run());
    EXPECT_TRUE(third.GetPlacement() == at);
    for (const TargetRef& point : points)
        EXPECT_LT(job.doc.GetDatabase().GetTarget(point)->GetPointingErrorRms(), 1e-4);
}

TEST(BundlePreFit, TotalStationsAreBestFittedToTheFirstBeforeBundling)
{
    // Two total stations measure the same four points; the second is then moved far from where it
    // measured them. The pre-fit puts it back from its measured positions alone.
    InstrumentTestJob job;
    auto* group = new Container;
    group->SetName("G");
    job.ActiveCollection().GetBlobs().Add(group);
    EDMTheodolite& first = job.AddTotalStation();
    EDMTheodolite& second = job.AddTotalStation();
    Transform planted;
    planted.SetTranslationRotation(Vector(100, 0, 0), Vector(0, 0, 20));
    second.SetPlacement(planted);
    const Vector at[] = {{50, 50, 0}, {50, 60, 10}, {30, 40, -5}, {70, 45, 5}};
    for (int i = 0; i < 4; ++i) {
        const TargetRef point(group->GetRef(), group->AddTarget(at[i], CString("P") + char('1' + i), 0.0));
        first.FabricateMeasurement(point);
        second.FabricateMeasurement(point);
    }
    Transform moved;
    moved.SetTranslationRotation(Vector(130, -20, 5), Vector(0, 0, 60));
    second.SetPlacement(moved);
    job.doc.RecomputeAllTargets();
    BundleAdjustment bundle(job.doc);
    bundle.m_instruments.Add(first.GetRef());
    bundle.m_instruments.Add(second.GetRef());
    bundle.CollectTargets();
    bundle.CollectScaleBars();
    job.host.AnswerMessageBox(IDYES, "Distance measurements detected.  Do you wish to best-fit before bundling?");
    int observations = 0, parameters = 0;
    bundle.PrepareObservations(observations, parameters);
    // Two angles and a distance per observation.
    EXPECT_EQ(observations, 4 * 2 * 3);
    Vector translation, rotation;
    second.GetPlacement().GetTranslationRotation(translation, rotation);
    EXPECT_NEAR((translation - Vector(100, 0, 0)).Length(), 0.0, 1e-6);
    EXPECT_NEAR(rotation.z, 20.0, 1e-6);
}

TEST(BundlePreFit, TooFewCommonPointsAreReportedAndTheInstrumentStays)
{
    InstrumentTestJob job;
    auto* group = new Container;
    group->SetName("G");
    job.ActiveCollection().GetBlobs().Add(group);
    EDMTheodolite& first = job.AddTotalStation();
    EDMTheodolite& second = job.AddTotalStation();
    Transform placed;
    placed.SetTranslation(100, 0, 0);
    second.SetPlacement(placed);
    const Vector at[] = {{50, 50, 0}, {50, 60, 10}};
    for (int i = 0; i < 2; ++i) {
        const TargetRef point(group->GetRef(), group->AddTarget(at[i], CString("P") + char('1' + i), 0.0));
        first.FabricateMeasurement(point);
        second.FabricateMeasurement(point);
    }
    BundleAdjustment bundle(job.doc);
    bundle.m_instruments.Add(first.GetRef());
    bundle.m_instruments.Add(second.GetRef());
    bundle.CollectTargets();
    job.host.AnswerMessageBox(IDYES, "Distance measurements detected.  Do you wish to best-fit before bundling?");
    job.host.AnswerMessageBox(IDOK, "Not enough common points for Instrument:\n");
    int observations = 0, parameters = 0;
    bundle.PrepareObservations(observations, parameters);
    EXPECT_TRUE(second.GetPlacement() == placed);
}

struct BarCase {
    const char* name;
    bool useBars;
    bool weightByUncertainty;
    double firstUncertainty;
    // The first bar's residual over UnitsToInches x weight x (nominal - measured).
    double factor;
};

class BundleBarResiduals : public BundleAdjustmentRun, public ::testing::WithParamInterface<BarCase>
{
};

TEST_P(BundleBarResiduals, TheBarResidualIsItsWeightedLengthError)
{
    const BarCase& c = GetParam();
    const double planted = (Vector(50, 50, 0) - Vector(40, 80, 20)).Length();
    Bar("P1", "P5", planted + 0.5);
    Bar("P2", "P4", 30.0);
    job.doc.m_pScaleBars->m_bars[0].m_dUncertainty = c.firstUncertainty;
    job.doc.m_pScaleBars->m_bars[1].m_dUncertainty = 0.003;
    BundleAdjustment bundle(job.doc);
    bundle.m_instruments.Add(first->GetRef());
    bundle.m_instruments.Add(second->GetRef());
    bundle.m_useScaleBars = c.useBars;
    bundle.m_weightByUncertainty = c.weightByUncertainty;
    bundle.m_overallScaleWeight = 2.0;
    bundle.CollectTargets();
    bundle.CollectScaleBars();
    int observations = 0, parameters = 0;
    bundle.PrepareObservations(observations, parameters);
    // Ignored bars still count as observations.
    EXPECT_EQ(observations, 5 * 2 * 2 + 2);
    ASSERT_TRUE(bundle.GetSystem().Prepare(observations, parameters));
    std::vector<double> residuals(size_t(observations), -1.0);
    bundle.ComputeResiduals(residuals.data());
    const Vector p1 = *job.doc.GetDatabase().GetTarget(points[0])->GetPosition();
    const Vector p5 = *job.doc.GetDatabase().GetTarget(points[4])->GetPosition();
    const double expected =
        c.factor * job.doc.UnitsToInchesFactor() * 2.0 * (planted + 0.5 - (p1 - p5).Length());
    EXPECT_NEAR(residuals[size_t(observations) - 2], expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Options, BundleBarResiduals,
    ::testing::Values(BarCase{"Weighted", true, false, 0.001, 1.0}, BarCase{"Ignored", false, false, 0.001, 0.0},
                      // Sum of uncertainties over the bar's own: (0.001 + 0.003) / 0.001.
                      BarCase{"ByUncertainty", true, true, 0.001, 4.0},
                      // An uncertainty of at most 1e-6 is not reweighted.
                      BarCase{"TinyUncertaintyNotReweighted", true, true, 1e-6, 1.0}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

} // namespace bundle_adjustment_test
