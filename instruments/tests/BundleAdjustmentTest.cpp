// The bundle adjustment of theodolites from its progress dialog: a planted network whose second
// instrument was knocked out of place is brought back into agreement, scaled by a scale bar.
#include "fitting/BundleAdjustment.h"
#include "cad/DResiduals.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/DSelectTargets.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/theo/EDMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DBundleProgress.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/ui/SelectionTreeCtrl.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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
        EXPECT_EQ(Text(dialog, IDC_BUNDLE_SCALE_WEIGHT), "1.0"); // the program's number exchange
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
            ASSERT_GT((*details.m_pLines).GetSize(), 0);
            EXPECT_EQ((*details.m_pLines)[0], "Bundle Options:");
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

TEST_F(BundleAdjustmentRun, SelectTargetsChoosesAmongThePointsTwoObservationsSeeAndRefreshesTheTotals)
{
    Bar("P1", "P5", (Vector(50, 50, 0) - Vector(40, 80, 20)).Length());
    // Seen once: no candidate.
    first->FabricateMeasurement(TargetRef(group->GetRef(), group->AddTarget(Vector(0, 90, 0), "Lone", 0.0)));
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        EXPECT_EQ(Text(dialog, IDC_BUNDLE_TOTALS), "Total Points = 5   Scale Bars = 1");
        job.host.AnswerModal<DSelectTargets>([](DSelectTargets& chooser) {
            UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
            SelectionTreeCtrl& tree = chooser.GetTree();
            std::vector<CString> offered;
            HTREEITEM groupItem = tree.GetChildItem(tree.GetRootItem());
            for (HTREEITEM point = tree.GetChildItem(groupItem); point; point = tree.GetNextSiblingItem(point)) {
                offered.push_back(tree.GetItemText(point));
                // All but the bar's second end.
                tree.SetCheck(point, tree.GetItemText(point) != "P5");
            }
            EXPECT_EQ(offered, (std::vector<CString>{"P1", "P2", "P3", "P4", "P5"}));
            UserActions::Click(chooser, IDOK);
        });
        UserActions::Click(dialog, IDC_BUNDLE_SELECT_TARGETS);
        // The bar lost an end among the bundle's points.
        EXPECT_EQ(Text(dialog, IDC_BUNDLE_TOTALS), "Total Points = 4   Scale Bars = 0");
        UserActions::Click(dialog, IDCANCEL);
    });
    job.doc.BundleInstruments(instruments);
    job.host.VerifyAllAnswersUsed();
}

TEST_F(BundleAdjustmentRun, OKWaitsForTheComputationAndTheOriginalErrorsStayThoseBeforeIt)
{
    Bar("P1", "P5", (Vector(50, 50, 0) - Vector(40, 80, 20)).Length());
    bool endedWhileComputing = true;
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        const CString before[] = {Text(dialog, IDC_BUNDLE_MAX_BEFORE), Text(dialog, IDC_BUNDLE_MEAN_BEFORE),
                                  Text(dialog, IDC_BUNDLE_RMS_BEFORE), Text(dialog, IDC_BUNDLE_SCALE_ERROR_BEFORE)};
        EXPECT_GT(std::atof(before[2]), 1e-3);
        // OK pressed while the computation lets waiting messages through is refused.
        platform::EventLoop::Get().PostTask([&dialog, &endedWhileComputing] {
            UserActions::Click(dialog, IDOK);
            endedWhileComputing = dialog.HasEnded();
        });
        job.host.AnswerMessageBox(IDOK, "Bundle Optimization Complete!");
        UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
        EXPECT_FALSE(dialog.HasEnded());
        EXPECT_LT(std::atof(Text(dialog, IDC_BUNDLE_RMS_AFTER)), 1e-4);

        // Choosing the points again counts them anew; the original errors stay those before the adjustment.
        job.host.AnswerModal<DSelectTargets>([](DSelectTargets& chooser) {
            UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
            SelectionTreeCtrl& tree = chooser.GetTree();
            HTREEITEM groupItem = tree.GetChildItem(tree.GetRootItem());
            for (HTREEITEM point = tree.GetChildItem(groupItem); point; point = tree.GetNextSiblingItem(point))
                tree.SetCheck(point, tree.GetItemText(point) != "P4");
            UserActions::Click(chooser, IDOK);
        });
        UserActions::Click(dialog, IDC_BUNDLE_SELECT_TARGETS);
        EXPECT_EQ(Text(dialog, IDC_BUNDLE_TOTALS), "Total Points = 4   Scale Bars = 1");
        const CString after[] = {Text(dialog, IDC_BUNDLE_MAX_BEFORE), Text(dialog, IDC_BUNDLE_MEAN_BEFORE),
                                 Text(dialog, IDC_BUNDLE_RMS_BEFORE), Text(dialog, IDC_BUNDLE_SCALE_ERROR_BEFORE)};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(after[i], before[i]) << i;
        EXPECT_LT(std::atof(Text(dialog, IDC_BUNDLE_RMS_AFTER)), 1e-4) << "the adjusted errors of the points now";
        UserActions::Click(dialog, IDOK);
    });
    job.doc.BundleInstruments(instruments);
    job.host.VerifyAllAnswersUsed();
    EXPECT_FALSE(endedWhileComputing);
    EXPECT_NEAR(Spread(), 100.0, 1e-3) << "accepted once the computation was done";
}

TEST_F(BundleAdjustmentRun, OnlyTheodolitesAreBundled)
{
    XYZDevice& tracker = job.AddTracker();
    BKWObArray<InstrumentRef> trackers;
    trackers.Add(tracker.GetRef());
    job.host.AnswerMessageBox(IDOK, "Bundle Error:  None of the specified instruments were valid!");
    job.doc.BundleInstruments(trackers);
    job.host.VerifyAllAnswersUsed();
}

TEST_F(BundleAdjustmentRun, TooFewObservationsAreRefusedAndCancelRestoresTheLevelling)
{
    // One common point: four observations.
    for (Theodolite* instrument : {first, second}) {
        InstrumentMeasurementArray& records = instrument->GetMeasurements();
        for (unsigned long i = 2; i < records.GetSize(); ++i)
            records.GetAt(i)->SetActive(false);
    }
    Transform tilted;
    tilted.SetTranslationRotation(Vector(101, 0.5, 0), Vector(0.3, -0.2, 0.5));
    second->SetPlacement(tilted);
    job.doc.RecomputeAllTargets();
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        EXPECT_EQ(Text(dialog, IDC_BUNDLE_TOTALS), "Total Points = 1   Scale Bars = 0");
        UserActions::Click(dialog, IDC_BUNDLE_FORCE_VERTICAL);
        job.host.AnswerMessageBox(IDYES, "Are you sure you want to bundle with NO scalebars?");
        job.host.AnswerMessageBox(IDOK, "Insufficient Data to Bundle!");
        job.host.AnswerMessageBox(IDOK, "Unable to converge to a solution!");
        UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
        // The levelling stays until the operator cancels.
        Vector translation, rotation;
        second->GetPlacement().GetTranslationRotation(translation, rotation);
        EXPECT_EQ(rotation.x, 0.0);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.doc.BundleInstruments(instruments);
    job.host.VerifyAllAnswersUsed();
    Vector translation, rotation;
    second->GetPlacement().GetTranslationRotation(translation, rotation);
    EXPECT_NEAR((translation - Vector(101, 0.5, 0)).Length(), 0.0, 1e-9);
    EXPECT_NEAR((rotation - Vector(0.3, -0.2, 0.5)).Length(), 0.0, 1e-9);
    EXPECT_FALSE(std::filesystem::exists(scratch / "bundle_uncertainty.txt"));
}

TEST_F(BundleAdjustmentRun, NoConvergenceWithinTheIterationLimitIsReportedAndCancelRestores)
{
    Bar("P1", "P5", (Vector(50, 50, 0) - Vector(40, 80, 20)).Length());
    job.doc.m_optimizationParameters.m_maxIterations = 1;
    const Transform knocked = second->GetPlacement();
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        job.host.AnswerMessageBox(IDOK, "Unable to converge to a solution!");
        UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
        // The last evaluated placement stands meanwhile.
        EXPECT_FALSE(second->GetPlacement() == knocked);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.doc.BundleInstruments(instruments);
    job.host.VerifyAllAnswersUsed();
    EXPECT_NEAR((second->GetPlacement().GetTranslation() - knocked.GetTranslation()).Length(), 0.0, 1e-9);
}

// "Accept Results" pressed while a run lets messages through, and the run then fails to converge: the
// half-adjusted placement must not be kept as an accepted result.
TEST_F(BundleAdjustmentRun, AcceptPressedDuringARunThatFailsKeepsNoHalfAdjustedPlacement)
{
    Bar("P1", "P5", (Vector(50, 50, 0) - Vector(40, 80, 20)).Length());
    job.doc.m_optimizationParameters.m_maxIterations = 1;
    const Transform knocked = second->GetPlacement();
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        platform::EventLoop::Get().PostTask([&dialog] { UserActions::Click(dialog, IDOK); });
        job.host.AnswerMessageBox(IDOK, "Unable to converge to a solution!");
        UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
        if (!dialog.HasEnded())
            UserActions::Click(dialog, IDCANCEL);
    });
    job.doc.BundleInstruments(instruments);
    job.host.VerifyAllAnswersUsed();
    EXPECT_NEAR((second->GetPlacement().GetTranslation() - knocked.GetTranslation()).Length(), 0.0, 1e-9);
    const LogWrapper& log = job.doc.GetJobLog();
    int applied = 0, ignored = 0;
    for (int i = 0; i < log.GetCount(); ++i) {
        applied += log.GetEntry(i).GetTitle() == "Bundle Results Applied!";
        ignored += log.GetEntry(i).GetTitle() == "Bundle Ignored. Original Values Restored!";
    }
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(ignored, 1);
}

TEST_F(BundleAdjustmentRun, BeginWhileRunningIsIgnoredAndStopEndsTheRunWithoutResults)
{
    Bar("P1", "P5", (Vector(50, 50, 0) - Vector(40, 80, 20)).Length());
    const Vector knocked = second->GetPlacement().GetTranslation();
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        // Handled while the run lets waiting messages through.
        platform::EventLoop::Get().PostTask([&dialog] {
            UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
            UserActions::Click(dialog, IDC_BUNDLE_STOP);
        });
        UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
        EXPECT_EQ(Text(dialog, IDC_BUNDLE_ITERATIONS), "0");
        UserActions::Click(dialog, IDOK);
    });
    job.doc.BundleInstruments(instruments);
    job.host.VerifyAllAnswersUsed();
    // Neither run completed: no completion message, no uncertainty block, nothing moved.
    EXPECT_FALSE(std::filesystem::exists(scratch / "bundle_uncertainty.txt"));
    EXPECT_NEAR((second->GetPlacement().GetTranslation() - knocked).Length(), 0.0, 1e-12);
}

// Three levelled total stations observe twelve points with planted Gaussian noise on the angles and
// the distances; two of them are then knocked out of place and out of level. Adjusted with the
// instruments forced vertical, the network is put back together within the noise, and each run
// appends its uncertainty block, whose values reflect the noise. The points are intersected from the
// angles alone (the job's choice to ignore distances between several instruments), so that the
// angle residuals show the angle noise and the distance residuals the distance noise.
class NoisyNetwork : public ::testing::Test
{
protected:
    static constexpr double kAngleSigma = 2.0 / 3600.0; // degrees
    static constexpr double kDistanceSigma = 0.002;

    void SetUp() override
    {
        home = std::filesystem::current_path();
        std::filesystem::current_path(scratch.path());
        auto* group = new Container;
        group->SetName("G");
        job.ActiveCollection().GetBlobs().Add(group);
        job.doc.m_bIgnoreDistanceMeasurements = 1;
        const Vector stands[3][2] = {{{0, 0, 0}, {0, 0, 0}}, {{80, 5, 1}, {0, 0, 30}}, {{40, 75, -2}, {0, 0, -45}}};
        for (int k = 0; k < 3; ++k) {
            stations[k] = &job.AddTotalStation();
            planted[k].SetTranslationRotation(stands[k][0], stands[k][1]);
            stations[k]->SetPlacement(planted[k]);
        }
        std::mt19937 generator(20261229);
        std::uniform_real_distribution<double> across(-25.0, 25.0), height(-8.0, 8.0);
        std::normal_distribution<double> angleNoise(0.0, kAngleSigma), distanceNoise(0.0, kDistanceSigma);
        for (int i = 0; i < 12; ++i) {
            // One draw a statement: the order of a call's arguments is the compiler's.
            const double x = 40 + across(generator), y = 30 + across(generator), z = height(generator);
            truth.push_back(Vector(x, y, z));
            char name[8];
            std::snprintf(name, sizeof name, "P%d", i + 1);
            points.push_back(TargetRef(group->GetRef(), group->AddTarget(truth.back(), name, 0.0)));
            for (EDMTheodolite* station : stations) {
                station->FabricateMeasurement(points.back());
                InstrumentMeasurementArray& records = station->GetMeasurements();
                auto* shot = dynamic_cast<EDMShot*>(records.GetAt(records.GetUpperBound()));
                ASSERT_NE(shot, nullptr);
                const double horizontal = shot->GetHorizontal() + angleNoise(generator);
                const double vertical = shot->GetVertical() + angleNoise(generator);
                shot->SetAngles(horizontal, vertical);
                shot->SetDistance(shot->GetDistance() + distanceNoise(generator));
            }
        }
        Transform knock;
        knock.SetTranslationRotation(Vector(81, 4.2, 1.6), Vector(0.6, -0.4, 30.7));
        stations[1]->SetPlacement(knock);
        knock.SetTranslationRotation(Vector(39.3, 75.8, -2.5), Vector(-0.5, 0.3, -45.6));
        stations[2]->SetPlacement(knock);
        job.doc.RecomputeAllTargets();
        for (EDMTheodolite* station : stations)
            instruments.Add(station->GetRef());
    }
    void TearDown() override { std::filesystem::current_path(home); }

    // The worst disagreement, over the points and some far probes, between the network as it stands
    // and as planted, both seen from the first station: the network as a whole may shift and turn
    // about the vertical, so only its shape and scale are recovered.
    double ShapeError() const
    {
        const Transform seen = stations[0]->GetPlacement().GetInverse();
        const Transform planted0 = planted[0].GetInverse();
        double worst = 0.0;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vector at = *job.doc.GetDatabase().GetTarget(points[i])->GetPosition();
            worst = std::max(worst, (seen * at - planted0 * truth[i]).Length());
        }
        const Vector probes[] = {{0, 0, 0}, {60, 0, 0}, {0, 60, 0}, {0, 0, 60}};
        for (int k = 1; k < 3; ++k) {
            const Transform now = seen * stations[k]->GetPlacement();
            const Transform was = planted0 * planted[k];
            for (const Vector& probe : probes)
                worst = std::max(worst, (now * probe - was * probe).Length());
        }
        return worst;
    }
    // The numbers that follow a label in a text.
    static double After(const std::string& text, const std::string& label, size_t from = 0)
    {
        const size_t at = text.find(label, from);
        return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + label.size());
    }

    ScratchFolder scratch;
    std::filesystem::path home;
    InstrumentTestJob job;
    EDMTheodolite* stations[3] = {};
    Transform planted[3];
    std::vector<Vector> truth;
    std::vector<TargetRef> points;
    BKWObArray<InstrumentRef> instruments;
};

TEST_F(NoisyNetwork, TheKnockedStationsAreRecoveredWithinTheNoiseAndEachRunAppendsItsUncertainty)
{
    {
        std::ofstream earlier(scratch / "bundle_uncertainty.txt");
        earlier << "earlier block\n";
    }
    const double knocked = ShapeError();
    ASSERT_GT(knocked, 0.5);
    job.host.AnswerModal<DBundleProgress>([&](DBundleProgress& dialog) {
        UserActions::Click(dialog, IDC_BUNDLE_FORCE_VERTICAL);
        for (int run = 0; run < 2; ++run) {
            job.host.AnswerMessageBox(IDYES, "Are you sure you want to bundle with NO scalebars?");
            job.host.AnswerMessageBox(IDNO, "Distance measurements detected.");
            job.host.AnswerMessageBox(IDOK, "Bundle Optimization Complete!");
            UserActions::Click(dialog, IDC_BUNDLE_BEGIN);
        }
        UserActions::Click(dialog, IDOK);
    });
    job.doc.BundleInstruments(instruments);
    job.host.VerifyAllAnswersUsed();
    // Well inside the knock, and within a few times the distance noise.
    EXPECT_LT(ShapeError(), 5 * kDistanceSigma);

    const std::string file = ScratchFolder::Read(scratch / "bundle_uncertainty.txt");
    EXPECT_EQ(file.rfind("earlier block\n", 0), 0u);
    const std::string heading = "Bundle Uncertainty Report. File:";
    const size_t firstBlock = file.find(heading);
    ASSERT_NE(firstBlock, std::string::npos);
    const size_t secondBlock = file.find(heading, firstBlock + 1);
    ASSERT_NE(secondBlock, std::string::npos);
    EXPECT_EQ(file.find(heading, secondBlock + 1), std::string::npos);
    const std::string last = file.substr(secondBlock);
    EXPECT_EQ(After(last, "Number of Instruments:"), 3.0);
    EXPECT_EQ(After(last, "Angle Uncertainty:"), 36.0);
    EXPECT_EQ(After(last, "Distance Uncertainty:"), 36.0);
    // The spread of the adjusted residuals is that of the planted noise, reduced by what the fit
    // absorbs; a network left out of shape would show the knock instead.
    const double sigmaSeconds = kAngleSigma * 3600;
    for (const char* label : {"uHoriz =", "arcseconds   uVert ="}) {
        SCOPED_TRACE(label);
        EXPECT_GT(After(last, label), 0.3 * sigmaSeconds);
        EXPECT_LT(After(last, label), 1.3 * sigmaSeconds);
    }
    EXPECT_GT(After(last, "uDist ="), 0.4 * kDistanceSigma);
    EXPECT_LT(After(last, "uDist ="), 1.5 * kDistanceSigma);

    // The last run's report went to the job log, with the same uncertainty as the file's.
    std::string log;
    const LogWrapper& jobLog = job.doc.GetJobLog();
    for (int i = 0; i < jobLog.GetCount(); ++i) {
        log += std::string(jobLog.GetEntry(i).GetTitle()) + "\n";
        for (INT_PTR j = 0; j < jobLog.GetEntry(i).GetLines().GetSize(); ++j)
            log += std::string(jobLog.GetEntry(i).GetLines()[j]) + "\n";
    }
    const size_t analysis = log.rfind("Overall Uncertainty Analysis:   (1 Sigma)");
    ASSERT_NE(analysis, std::string::npos) << log;
    EXPECT_NE(log.find("Angular:  36 measurements\n   Theta or Horizontal u = ", analysis), std::string::npos);
    EXPECT_NEAR(After(log, "deg. (", analysis), After(last, "uHoriz ="), 1e-5);
    const size_t distance = log.find("Distance:  36 measurements\n   u = ", analysis);
    ASSERT_NE(distance, std::string::npos);
    EXPECT_NEAR(After(log, "   u = ", distance), After(last, "uDist ="), 1e-6);
    EXPECT_NE(log.find("Bundle Results Applied!", analysis), std::string::npos);

    // One residual line per observation, nearest first.
    std::istringstream lines(last.substr(last.find("<dist from tracker>")));
    std::string line;
    std::getline(lines, line);
    std::vector<double> distances;
    while (std::getline(lines, line) && !line.empty()) {
        double h = 0, v = 0, d = 0, from = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf %lf %lf", &h, &v, &d, &from), 4) << line;
        EXPECT_LT(std::fabs(h), 6 * sigmaSeconds);
        EXPECT_LT(std::fabs(d), 6 * kDistanceSigma * 1000);
        distances.push_back(from);
    }
    ASSERT_EQ(distances.size(), 36u);
    EXPECT_TRUE(std::is_sorted(distances.begin(), distances.end()));
    EXPECT_GT(distances.front(), 10.0);
}

// The run ends on a step that cannot improve the fit; the instruments are left at the solution, not
// where the last rejected trial put them, and the points are intersected from there.
TEST_F(NoisyNetwork, AfterARunTheInstrumentsStandAtTheSolutionAndThePointsFollowThem)
{
    BundleAdjustment bundle(job.doc);
    for (EDMTheodolite* station : stations)
        bundle.m_instruments.Add(station->GetRef());
    bundle.CollectTargets();
    bundle.CollectScaleBars();
    bundle.m_forceVertical = true;
    job.host.AnswerMessageBox(IDNO, "Distance measurements detected.");
    ASSERT_TRUE(bundle.Run());
    const std::vector<double>& solution = bundle.GetSystem().m_parameters;
    ASSERT_EQ(solution.size(), 12u);
    size_t j = 0;
    for (EDMTheodolite* station : stations) {
        Vector translation, rotation;
        station->GetPlacement().GetTranslationRotation(translation, rotation);
        for (double value : {translation.x, translation.y, translation.z, rotation.z})
            EXPECT_DOUBLE_EQ(value, solution[j++]);
    }
    for (const TargetRef& point : points) {
        const Vector held = *job.doc.GetDatabase().GetTarget(point)->GetPosition();
        job.doc.RecomputeTarget(point);
        EXPECT_EQ(*job.doc.GetDatabase().GetTarget(point)->GetPosition(), held);
    }
}

struct ReportCase {
    const char* name;
    bool useBars;
    bool weightByUncertainty;
    bool forceVertical;
    const char* barLines[2]; // after "Bundle Options:"; null when there is only one
    const char* verticalLine;
};

class BundleReportOptions : public BundleAdjustmentRun, public ::testing::WithParamInterface<ReportCase>
{
};

TEST_P(BundleReportOptions, TheReportStatesTheOptionsAndTheBarErrors)
{
    const ReportCase& c = GetParam();
    const Vector p1 = *job.doc.GetDatabase().GetTarget(points[0])->GetPosition();
    const Vector p5 = *job.doc.GetDatabase().GetTarget(points[4])->GetPosition();
    const Vector p2 = *job.doc.GetDatabase().GetTarget(points[1])->GetPosition();
    const Vector p4 = *job.doc.GetDatabase().GetTarget(points[3])->GetPosition();
    Bar("P1", "P5", (p1 - p5).Length() + 0.25);
    Bar("P2", "P4", (p2 - p4).Length() - 0.5);
    job.doc.m_pScaleBars->m_bars[0].m_dUncertainty = 0.001;
    job.doc.m_pScaleBars->m_bars[1].m_dUncertainty = 0.003;
    BundleAdjustment bundle(job.doc);
    bundle.m_instruments.Add(first->GetRef());
    bundle.m_instruments.Add(second->GetRef());
    bundle.m_useScaleBars = c.useBars;
    bundle.m_weightByUncertainty = c.weightByUncertainty;
    bundle.m_forceVertical = c.forceVertical;
    bundle.m_overallScaleWeight = 2.0;
    bundle.CollectTargets();
    bundle.CollectScaleBars();
    bundle.Report(true);
    const CStringArray& lines = bundle.m_report;
    ASSERT_GT(lines.GetSize(), 4);
    EXPECT_EQ(lines[0], "Bundle Options:");
    INT_PTR at = 1;
    for (const char* expected : c.barLines) {
        if (expected) {
            EXPECT_EQ(lines[at++], expected);
        }
    }
    EXPECT_EQ(lines[at++], c.verticalLine);
    EXPECT_EQ(lines[at++], "   Measurement Weighting:  Angle 1.000000, Distance 1.000000");

    // The bar lines show the plain length errors; the RMS is over the weighted ones.
    INT_PTR errors = 0;
    while (errors < lines.GetSize() && lines[errors] != "Scale Bar Errors:")
        ++errors;
    ASSERT_LT(errors + 3, lines.GetSize());
    EXPECT_EQ(lines[errors + 1], "   " + job.doc.GetTargetName(points[0]) + " to " + job.doc.GetTargetName(points[4]) +
                                     "  err =    0.250000");
    EXPECT_EQ(lines[errors + 2], "   " + job.doc.GetTargetName(points[1]) + " to " + job.doc.GetTargetName(points[3]) +
                                     "  err =   -0.500000");
    // Weighted by uncertainty: each error times (0.001 + 0.003) / its own uncertainty.
    const double e1 = c.weightByUncertainty ? 0.25 * 4.0 : 0.25;
    const double e2 = c.weightByUncertainty ? -0.5 * 4.0 / 3.0 : -0.5;
    const double rms = std::sqrt((e1 * e1 + e2 * e2) / 2.0);
    CString expected;
    expected.Format("  Scale RMS  =  %11.6f", rms);
    EXPECT_EQ(lines[errors + 3], expected);
    EXPECT_NEAR(bundle.ScaleBarErrors(false), rms, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Options, BundleReportOptions,
    ::testing::Values(
        ReportCase{"WeightedBars", true, false, false,
                   {"   Scale Bars Used in Bundle!", "   All Scale bars Weighted at 2.000000"},
                   "   Bundled Instruments were allowed to deviate from VERTICAL as needed."},
        ReportCase{"BarsByUncertainty", true, true, true,
                   {"   Scale Bars Used in Bundle!", "   Scale Bars weighted based on given Uncertainty!"},
                   "   Bundled Instruments were FORCED VERTICAL!"},
        ReportCase{"BarsIgnored", false, false, false, {"   Scale Bars IGNORED!", nullptr},
                   "   Bundled Instruments were allowed to deviate from VERTICAL as needed."}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST_F(BundleAdjustmentRun, WithoutUsableBarsTheReportSaysSo)
{
    Bar("P1", "Nowhere", 10.0);
    BundleAdjustment bundle(job.doc);
    bundle.m_instruments.Add(first->GetRef());
    bundle.CollectTargets();
    bundle.CollectScaleBars();
    EXPECT_EQ(bundle.m_barsUsed, 0);
    bundle.Report(true);
    ASSERT_GT(bundle.m_report.GetSize(), 1);
    EXPECT_EQ(bundle.m_report[1], "   Bundle Performed with NO SCALEBARS!");
    EXPECT_EQ(bundle.ScaleBarErrors(false), 0.0);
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
