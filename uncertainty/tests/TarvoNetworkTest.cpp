// The uncertainty network: solved against an independent least-squares solve of the same
// observations, Monte Carlo runs (stopped, failing), and the job instruments after the network ends.
#include "testsupport/app/NetworkTestJob.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/level/DigitalLevel.h"
#include "instruments/devices/level/LevelShot.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/StopNow.h"
#include "platform/loop/EventLoop.h"
#include "app/ParallelProcessingWrapper.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "uncertainty/network/Tarvo.h"
#include "uncertainty/network/TarvoInstrumentList.h"
#include "uncertainty/network/TarvoInstrumentNom.h"
#include "uncertainty/network/TarvoInstrumentVXLevel.h"
#include "uncertainty/network/TarvoSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

using Params = std::array<double, 6>;

double SumOfSquares(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v * v;
    return sum;
}

// Rotation by the vector's direction through its length in radians, and the translation.
Transform PlacementOf(const Params& p)
{
    const double angle = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    double m[4][4] = {{1, 0, 0, p[3]}, {0, 1, 0, p[4]}, {0, 0, 1, p[5]}, {0, 0, 0, 1}};
    if (angle > 0.0) {
        const double k[3] = {p[0] / angle, p[1] / angle, p[2] / angle};
        const double c = std::cos(angle), s = std::sin(angle);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col) {
                const double cross = r == col ? 0.0 : ((r + 1) % 3 == col ? -k[3 - r - col] : k[3 - r - col]);
                m[r][col] = (r == col ? c : 0.0) + (1 - c) * k[r] * k[col] + s * cross;
            }
    }
    return Transform(m);
}

// The network of two trackers (A fixed at the origin, B free) with one scale bar, solved by plain
// Gauss-Newton with central differences. Each point sits at the mean of its two observed places.
struct IndependentSolve {
    std::vector<Vector> byA, readingsB;
    int barA = 0, barB = 1;
    double barLength = 0.0, barWeight = 1.0;

    std::vector<Vector> Points(const Params& p) const
    {
        const Transform placement = PlacementOf(p);
        std::vector<Vector> points;
        for (std::size_t j = 0; j < byA.size(); ++j)
            points.push_back((byA[j] + placement * readingsB[j]) * 0.5);
        return points;
    }
    std::vector<double> Residuals(const Params& p) const
    {
        const Transform placement = PlacementOf(p);
        const std::vector<Vector> points = Points(p);
        std::vector<double> r;
        for (std::size_t j = 0; j < byA.size(); ++j)
            for (const Vector& d : {byA[j] - points[j], placement * readingsB[j] - points[j]})
                r.insert(r.end(), {d.x, d.y, d.z});
        r.push_back(barWeight * (points[std::size_t(barA)].Distance(points[std::size_t(barB)]) - barLength));
        return r;
    }
    Params Solve(Params p) const
    {
        for (int iteration = 0; iteration < 500; ++iteration) {
            const std::vector<double> r = Residuals(p);
            std::vector<std::array<double, 6>> jacobian(r.size());
            for (int k = 0; k < 6; ++k) {
                Params up = p, down = p;
                up[std::size_t(k)] += 1e-7;
                down[std::size_t(k)] -= 1e-7;
                const std::vector<double> ru = Residuals(up), rd = Residuals(down);
                for (std::size_t i = 0; i < r.size(); ++i)
                    jacobian[i][std::size_t(k)] = (ru[i] - rd[i]) / 2e-7;
            }
            double a[6][7] = {};
            for (std::size_t i = 0; i < r.size(); ++i)
                for (int row = 0; row < 6; ++row) {
                    for (int col = 0; col < 6; ++col)
                        a[row][col] += jacobian[i][std::size_t(row)] * jacobian[i][std::size_t(col)];
                    a[row][6] -= jacobian[i][std::size_t(row)] * r[i];
                }
            for (int col = 0; col < 6; ++col) { // elimination with partial pivoting
                int pivot = col;
                for (int row = col + 1; row < 6; ++row)
                    if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                        pivot = row;
                std::swap(a[col], a[pivot]);
                for (int row = 0; row < 6; ++row)
                    if (row != col) {
                        const double f = a[row][col] / a[col][col];
                        for (int c = col; c < 7; ++c)
                            a[row][c] -= f * a[col][c];
                    }
            }
            // Gauss-Newton step, halved until the sum of squares goes down.
            const double before = SumOfSquares(r);
            double scale = 1.0, step = 0.0;
            Params next = p;
            for (; scale > 1e-6; scale *= 0.5) {
                step = 0.0;
                for (int k = 0; k < 6; ++k) {
                    next[std::size_t(k)] = p[std::size_t(k)] + scale * a[k][6] / a[k][k];
                    step = std::max(step, std::fabs(scale * a[k][6] / a[k][k]));
                }
                if (SumOfSquares(Residuals(next)) <= before)
                    break;
            }
            if (scale <= 1e-6 || step < 1e-13)
                break;
            p = next;
        }
        return p;
    }
};

const Vector kNominals[] = {{0, 0, 0},     {80, 5, 10},   {70, 60, -5},  {-10, 75, 20},
                            {35, 30, 45},  {60, -30, 25}, {-25, 20, -15}};
const Params kTrueB = {0.1, -0.05, 0.6, 40, -25, 8};
const Params kBelievedB = {0.12, -0.03, 0.57, 41, -24.5, 7.6};
constexpr double kDisturbance = 0.02;

class TarvoNetwork : public ::testing::Test
{
protected:
    TarvoNetwork()
    {
        for (std::size_t i = 0; i < std::size(kNominals); ++i) {
            CString name;
            name.Format("P%d", int(i));
            job.AddNominal(name, kNominals[i]);
        }
        job.AddTracker(Transform(), Transform(), kDisturbance, 0.01);
        job.AddTracker(PlacementOf(kTrueB), PlacementOf(kBelievedB), kDisturbance, 0.01);
        job.AddScaleBar("P0", "P1", kNominals[0].Distance(kNominals[1]) + 0.05, 0.01);
    }
    XYZDevice& Tracker(int k) { return *job.trackers[std::size_t(k)]; }
    Vector Reading(int k, int i)
    {
        return static_cast<XyzShot*>(Tracker(k).GetMeasurements().GetAt(unsigned(i + 1)))->GetReading();
    }
    IndependentSolve Independent()
    {
        IndependentSolve solve;
        for (std::size_t i = 0; i < std::size(kNominals); ++i) {
            solve.byA.push_back(Reading(0, int(i)));
            solve.readingsB.push_back(Reading(1, int(i)));
        }
        solve.barLength = kNominals[0].Distance(kNominals[1]) + 0.05;
        return solve;
    }
    bool SetUp(Tarvo& network) { return network.Setup(job.InstrumentRefs(), BKWObArray<BlobRef>()); }

    NetworkTestJob job;
};

std::vector<std::vector<double>> ReadCsv(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::vector<double>> rows;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::vector<double> cells;
        std::stringstream row(line);
        std::string cell;
        std::getline(row, cell, ','); // name
        while (std::getline(row, cell, ','))
            if (!cell.empty())
                cells.push_back(std::stod(cell));
        rows.push_back(cells);
    }
    return rows;
}

TEST_F(TarvoNetwork, MatchesAnIndependentLeastSquaresSolveWithItsScaleBar)
{
    // Converge tightly to compare the minima.
    job.doc.m_optimizationParameters.m_lengthTolerance = 1e-12;
    job.doc.m_optimizationParameters.m_maxIterations = 1000;
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    ASSERT_EQ(network.instruments.GetCount(), 2);
    EXPECT_FALSE(network.instruments.GetAt(0)->moving); // the datum
    ASSERT_EQ(network.points.GetSize(), int(std::size(kNominals)));
    ASSERT_EQ(network.scaleBars.GetSize(), 1ul);
    network.scaleBars.overallWeight = 10.0;
    ASSERT_TRUE(network.PrepareSystem());
    ASSERT_TRUE(network.Solve(1));

    IndependentSolve independent = Independent();
    independent.barWeight = 10.0;
    const Params solved = independent.Solve(kBelievedB);
    const Transform expected = PlacementOf(solved);
    for (std::size_t i = 0; i < std::size(kNominals); ++i)
        EXPECT_NEAR((Tracker(1).GetPlacement() * Reading(1, int(i))).Distance(expected * Reading(1, int(i))), 0.0,
                    2e-5)
            << "reading " << i;
    const std::vector<Vector> points = independent.Points(solved);
    for (std::size_t j = 0; j < points.size(); ++j)
        EXPECT_NEAR(network.points.GetAt(int(j))->position.Distance(points[j]), 0.0, 2e-5) << "point " << j;
    // The bar pulls: without it the solution differs by far more than the comparison allows.
    IndependentSolve free = independent;
    free.barWeight = 0.0;
    EXPECT_GT(PlacementOf(free.Solve(kBelievedB)).GetTranslation().Distance(expected.GetTranslation()), 2e-4);

    // Each point's covariance: s^2 (J^T J)^-1 with J^T J = 2 I and 6 - 3 degrees of freedom.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvo-covariance-test.csv";
    ASSERT_TRUE(network.ExportPointCovariance(file.string().c_str()));
    const std::vector<std::vector<double>> rows = ReadCsv(file);
    std::filesystem::remove(file);
    ASSERT_EQ(rows.size(), points.size());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        ASSERT_EQ(rows[j].size(), 12u);
        const double ssr = 0.5 * independent.byA[j].Distance(expected * independent.readingsB[j]) *
                           independent.byA[j].Distance(expected * independent.readingsB[j]);
        const double variance = ssr / 3.0 / 2.0;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(rows[j][std::size_t(3 + 3 * r + c)], r == c ? variance : 0.0, 2e-6 + 1e-3 * variance)
                    << "point " << j << " entry " << r << c;
    }
}

// The scale bar window's Apply changes the overall weight while a solve runs (each evaluation serves
// the waiting messages). The solve goes on with the residuals it was sized for: none written past
// them, none left over from before the change, so it ends where the network without the bar does.
TEST_F(TarvoNetwork, AScaleBarWeightAppliedDuringTheSolveKeepsTheResidualsItWasSizedFor)
{
    job.doc.m_optimizationParameters.m_lengthTolerance = 1e-12;
    job.doc.m_optimizationParameters.m_maxIterations = 1000;
    IndependentSolve independent = Independent();
    independent.barWeight = 0.0;
    const Transform expected = PlacementOf(independent.Solve(kBelievedB));
    const struct {
        double before, after;
    } changes[] = {{0.0, 10.0}, {10.0, 0.0}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.after);
        Tarvo network(&job.doc);
        ASSERT_TRUE(SetUp(network));
        network.scaleBars.overallWeight = change.before;
        ASSERT_TRUE(network.PrepareSystem());
        const int sized = network.system.GetResidualCount();
        platform::EventLoop::Get().PostTask([&] { network.scaleBars.overallWeight = change.after; });
        ASSERT_TRUE(network.Solve(1));
        EXPECT_EQ(network.scaleBars.overallWeight, change.after) << "applied during the solve";
        EXPECT_EQ(network.system.GetResidualCount(), sized);
        for (std::size_t i = 0; i < std::size(kNominals); ++i)
            EXPECT_NEAR((Tracker(1).GetPlacement() * Reading(1, int(i))).Distance(expected * Reading(1, int(i))),
                        0.0, 2e-5)
                << "reading " << i;
    }
}

TEST_F(TarvoNetwork, ReportsTheScaleBarAsConstraintOrReportOnly)
{
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    CString summary;
    network.scaleBars.GetSummary(summary);
    EXPECT_NE(summary.Find("REPORT ONLY"), -1) << summary;
    EXPECT_EQ(network.scaleBars.CountConstraints(), 0);
    network.scaleBars.overallWeight = 1.0;
    network.scaleBars.GetSummary(summary);
    EXPECT_NE(summary.Find("1 CONSTRAINTS"), -1) << summary;

    const struct {
        int kind;
        const char* header;
    } separators[] = {{0, "Weight\t\tPoint A"}, {1, "Weight\tPoint A"}, {2, "Weight,Point A"}, {5, "Weight Point A"}};
    for (const auto& s : separators) {
        CStringArray lines;
        network.scaleBars.AppendReport(lines, s.kind);
        ASSERT_EQ(lines.GetSize(), 4);
        EXPECT_EQ(lines[2].Find(s.header), 0) << s.kind;
    }
}

// Stops the runs at the first refresh, as the Stop button of the progress display does.
class StoppedNetwork : public Tarvo
{
public:
    using Tarvo::Tarvo;
    int RefreshDisplay() override
    {
        StopNow = 1;
        return 1;
    }
};

// Counts the solver's own progress displays.
class SolverProgress : public ProgressSink
{
public:
    SolverProgress() { Install(this); }
    ~SolverProgress() override { Install(nullptr); }
    void OnProgressOpened(const BKWProgress& progress) override { opened += progress.GetTitle() == "Optimizing..."; }
    void OnProgressChanged(const BKWProgress&) override {}
    void OnProgressClosed(const BKWProgress&) override {}
    int opened = 0;
};

TEST_F(TarvoNetwork, OnlyTheOperatorsSolveShowsTheSolversProgress)
{
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    ASSERT_TRUE(network.PrepareSystem());
    EXPECT_EQ(network.system.m_parallel, ParallelProcessingWrapper::Current().IsEnabled() ? 1 : 0);
    SolverProgress progress;
    ASSERT_TRUE(network.Solve(1));
    EXPECT_EQ(progress.opened, 1);
    progress.opened = 0;
    ASSERT_TRUE(network.ComputeUncertaintyClouds(4, 0));
    EXPECT_EQ(progress.opened, 0) << "the Monte Carlo runs solve without a display of their own";
}

TEST_F(TarvoNetwork, AStoppedMonteCarloRunReportsItAndPutsEverythingBack)
{
    StoppedNetwork network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    ASSERT_TRUE(network.PrepareSystem());
    ASSERT_TRUE(network.Solve(1));
    const Vector before = network.points.GetAt(3)->position;
    const Vector reading = Reading(1, 3);
    network.refreshInterval = 3;

    EXPECT_TRUE(network.ComputeUncertaintyClouds(50, 0)) << "the stop is cleared before the last solve";
    EXPECT_EQ(StopNow, 0);
    for (int p = 0; p < network.points.GetSize(); ++p)
        EXPECT_EQ(network.points.GetAt(p)->uncertaintyField.GetSampleCount(), 3); // the runs before the stop
    EXPECT_EQ(Reading(1, 3), reading);                                          // observations restored
    EXPECT_NEAR(network.points.GetAt(3)->position.Distance(before), 0.0, 1e-4); // solved once more

    // The samples are the spread of the perturbed solutions about the unperturbed one.
    EXPECT_GT(network.points.GetAt(3)->uncertaintyField.GetMaxDeviation(), 0.0);
    EXPECT_LT(network.points.GetAt(3)->uncertaintyField.GetMaxDeviation(), 0.2);
}

TEST_F(TarvoNetwork, EveryMonteCarloRunAddsASampleToEveryPoint)
{
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    ASSERT_TRUE(network.PrepareSystem());
    ASSERT_TRUE(network.Solve(1));
    ASSERT_TRUE(network.ComputeUncertaintyClouds(4, 0));
    for (int p = 0; p < network.points.GetSize(); ++p)
        EXPECT_EQ(network.points.GetAt(p)->uncertaintyField.GetSampleCount(), 4);

    network.parameters.m_maxIterations = 0; // no solve can succeed
    EXPECT_TRUE(network.ComputeUncertaintyClouds(4, 0)) << "only a stop makes the clouds fail";
    for (int p = 0; p < network.points.GetSize(); ++p)
        EXPECT_EQ(network.points.GetAt(p)->uncertaintyField.GetSampleCount(), 4) << "whatever the solve gave";
}

// A solve writes the network placement into the job instrument; a network that gives up puts it
// back through its results without applying them, and its end touches nothing.
TEST_F(TarvoNetwork, JobInstrumentsGoBackWhenTheResultsAreNotApplied)
{
    const Transform believed = Tracker(1).GetPlacement();
    Transform solved;
    {
        Tarvo network(&job.doc);
        ASSERT_TRUE(SetUp(network));
        ASSERT_TRUE(network.PrepareSystem());
        ASSERT_TRUE(network.Solve(1));
        solved = Tracker(1).GetPlacement();
        EXPECT_GT(solved.GetTranslation().Distance(believed.GetTranslation()), 0.1);
        EXPECT_FALSE(network.ApplyResults(false, TarvoApplyChoices()));
        EXPECT_EQ(Tracker(1).GetPlacement(), believed);
        ASSERT_TRUE(network.Solve(1));
    }
    EXPECT_NEAR(Tracker(1).GetPlacement().GetTranslation().Distance(solved.GetTranslation()), 0.0, 1e-6)
        << "the network's end restores nothing";
    Tracker(1).SetPlacement(believed);
    {
        Tarvo network(&job.doc);
        ASSERT_TRUE(SetUp(network));
        ASSERT_TRUE(network.PrepareSystem());
        ASSERT_TRUE(network.Solve(1));
        EXPECT_EQ(network.ApplyInstrumentTransforms(), 2);
    }
    EXPECT_NEAR(Tracker(1).GetPlacement().GetTranslation().Distance(solved.GetTranslation()), 0.0, 1e-9);
}

TEST_F(TarvoNetwork, PuttingAnInstrumentBackKeepsItsLastAdjustment)
{
    const Transform believed = Tracker(1).GetPlacement();
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    ASSERT_TRUE(network.PrepareSystem());
    ASSERT_TRUE(network.Solve(1));
    Transform solvedAdjustment;
    double solvedScale = 0;
    TarvoInstrument* moved = nullptr;
    for (int i = 0; i < network.instruments.GetCount(); ++i) {
        Transform adjustment;
        double scale = 0;
        network.instruments.GetAt(i)->GetAdjustment(adjustment, scale);
        if (adjustment.GetTranslation().Length() > 0.1) {
            moved = network.instruments.GetAt(i);
            solvedAdjustment = adjustment;
            solvedScale = scale;
        }
    }
    ASSERT_NE(moved, nullptr);
    network.instruments.RestoreInitialAll();
    EXPECT_EQ(Tracker(1).GetPlacement(), believed);
    Transform kept;
    double keptScale = 0;
    moved->GetAdjustment(kept, keptScale);
    EXPECT_EQ(kept, solvedAdjustment);
    EXPECT_EQ(keptScale, solvedScale);
}

TEST_F(TarvoNetwork, EachInstrumentKindNamesItsOwnClass)
{
    Tarvo network(&job.doc);
    const TarvoInstrumentNom nominal(&network, nullptr);
    const TarvoInstrumentVX tracker(&network, nullptr);
    const TarvoInstrumentVXLevel level(&network, nullptr);
    const Mobility mobility;
    const TarvoInstrumentList list;
    struct Case {
        const CObject& object;
        const char* name;
        const CRuntimeClass* base;
    } cases[] = {
        {nominal, "TarvoInstrumentNom", RUNTIME_CLASS(TarvoInstrument)},
        {tracker, "TarvoInstrumentVX", RUNTIME_CLASS(TarvoInstrument)},
        {level, "TarvoInstrumentVXLevel", RUNTIME_CLASS(TarvoInstrumentVX)},
        {mobility, "Mobility", RUNTIME_CLASS(CObject)},
        {list, "TarvoInstrumentList", RUNTIME_CLASS(CObject)},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.object.GetRuntimeClass()->m_lpszClassName, c.name);
        EXPECT_TRUE(c.object.IsKindOf(c.base)) << c.name;
    }
}

TEST_F(TarvoNetwork, BestFitPlacesTheFreeTrackerOnTheCommonPoints)
{
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    ASSERT_TRUE(network.BestFitInstruments());
    const Transform truth = PlacementOf(kTrueB);
    EXPECT_NEAR(Tracker(1).GetPlacement().GetTranslation().Distance(truth.GetTranslation()), 0.0, 0.05);
    EXPECT_TRUE(network.instruments.GetAt(1)->moving);
    EXPECT_FALSE(network.instruments.GetAt(0)->moving);
}

// The guess residuals: for every point, where the free tracker sees it less where the fixed one does,
// times the point's weight; the places left over hold nothing.
TEST_F(TarvoNetwork, TheGuessSystemGivesEachPointsPairDifferenceTimesItsWeight)
{
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    TarvoGuessSystem guess(&network);
    const int points = int(std::size(kNominals));
    ASSERT_TRUE(guess.Prepare(3 * points + 3, 14));
    network.PutInstrumentParameters(guess, true);
    network.points.GetAt(2)->weight = 2.5;
    std::vector<double> values(std::size_t(3 * points + 3), 99.0);
    guess.ComputeResiduals(values.data());
    for (int j = 0; j < points; ++j) {
        const Vector difference = Tracker(1).GetPlacement() * Reading(1, j) - Tracker(0).GetPlacement() * Reading(0, j);
        const double weight = j == 2 ? 2.5 : 1.0;
        EXPECT_NEAR(values[std::size_t(3 * j)], difference.x * weight, 1e-9) << "point " << j;
        EXPECT_NEAR(values[std::size_t(3 * j + 1)], difference.y * weight, 1e-9) << "point " << j;
        EXPECT_NEAR(values[std::size_t(3 * j + 2)], difference.z * weight, 1e-9) << "point " << j;
    }
    for (int i = 3 * points; i < 3 * points + 3; ++i)
        EXPECT_EQ(values[std::size_t(i)], 0.0);
}

TEST_F(TarvoNetwork, AnObservationThatCannotBeComputedLeavesNoOldResiduals)
{
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    TarvoPoint& point = *network.points.GetAt(2);
    TarvoObservationReference& observation = *point.observations.GetAt(1);
    ASSERT_TRUE(observation.instrument->ComputeResidual(point.position, observation));
    ASSERT_EQ(observation.residual.GetSize(), 3);
    observation.observationIndex = 99; // no such measurement
    EXPECT_FALSE(observation.instrument->ComputeResidual(point.position, observation));
    EXPECT_EQ(observation.residual.GetSize(), 0);
    EXPECT_EQ(observation.weightedResidual.GetSize(), 0);
}

TEST_F(TarvoNetwork, TrimmingWeightsOutTheDisturbedObservation)
{
    // One reading of tracker B far off: its observation ranks above three sigma.
    auto* record = static_cast<UncertXyzShot*>(Tracker(1).GetMeasurements().GetAt(5ul));
    record->SetReading(record->GetReading() + Vector(2, 0, 0));
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    ASSERT_TRUE(network.PrepareSystem());
    CStringArray lines;
    ASSERT_TRUE(network.AutoSolve(lines, 1));
    ASSERT_GE(lines.GetSize(), 1);
    EXPECT_EQ(lines[0].Find("P4, Inst "), 0) << lines[0];
    CStringArray deactivated;
    network.DeactivateZeroWeightedMeasurements(deactivated);
    EXPECT_GE(deactivated.GetSize(), 1);
}

TEST_F(TarvoNetwork, TheCommandRefusesANetworkOfOneMember)
{
    BKWObArray<InstrumentRef> one;
    one.Add(new InstrumentRef(Tracker(0).GetRef()));
    job.host.AnswerMessageBox(IDOK, "At least 2 entities");
    job.doc.RunNetworkAnalysis(one, BKWObArray<BlobRef>());
    job.host.VerifyAllAnswersUsed();
    EXPECT_EQ(Tracker(0).GetPlacement(), Transform());
}

TEST_F(TarvoNetwork, TheCompositeGroupIsMadeOrReplacedWithTheNetworkPoints)
{
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    ASSERT_TRUE(network.PrepareSystem());
    ASSERT_TRUE(network.Solve(1));
    network.points.GetAt(0)->uncertaintyField.AddSample(Vector(0.01, 0, 0));
    network.points.GetAt(6)->weight = 0.0; // left out of the group
    Collection& collection = *job.doc.GetDatabase().GetActiveCollection();
    auto group = [&](const CString& name) -> Container* {
        BlobIndex found;
        return collection.GetBlobs().FindGroup(name, found) ? static_cast<Container*>(collection.GetBlobs().GetAt(found))
                                                             : nullptr;
    };

    network.MakeCompositeGroup("Network", true, nullptr);
    Container* made = group("Network");
    ASSERT_TRUE(made);
    ASSERT_EQ(made->GetTargets().GetSize(), 6ul);
    const Target& first = *made->GetTargets().GetTarget(TargetIndex(0));
    EXPECT_EQ(*first.GetPosition(), network.points.GetAt(0)->position);
    EXPECT_EQ(first.GetUncertaintyField().GetSampleCount(), 1);

    // Replacing: a point the network does not have goes, the others move and lose their fields.
    made->AddTarget(Vector(1, 2, 3), "Stranger", 0.0);
    *made->GetTargets().GetTarget(TargetIndex(2))->GetPosition() = Vector();
    job.host.AnswerMessageBox(IDYES, "Composite Group already exists");
    network.MakeCompositeGroup("Network", false, nullptr);
    made = group("Network");
    ASSERT_EQ(made->GetTargets().GetSize(), 6ul);
    TargetIndex stranger;
    EXPECT_FALSE(made->GetTargets().FindTarget("Stranger", stranger));
    EXPECT_EQ(*made->GetTargets().GetTarget(TargetIndex(2))->GetPosition(), network.points.GetAt(2)->position);
    EXPECT_FALSE(made->GetTargets().GetTarget(TargetIndex(0))->GetUncertaintyField().HasSamples());

    // No: a new group beside it.
    job.host.AnswerMessageBox(IDNO, "Composite Group already exists");
    network.MakeCompositeGroup("Network", true, nullptr);
    EXPECT_TRUE(group("Network*"));
    job.host.VerifyAllAnswersUsed();
}

} // namespace

TEST_F(TarvoNetwork, ALevelObservesHeightsInItsFrameAndStaysFixed)
{
    Transform placement;
    placement.SetRotation(Vector(0, 0, 30));
    placement.SetTranslation(Vector(5, -5, -100));
    DigitalLevel& level = job.AddLevel(placement, 0.004);
    BKWObArray<InstrumentRef> refs = job.InstrumentRefs();
    refs.Add(new InstrumentRef(level.GetRef()));
    Tarvo network(&job.doc);
    ASSERT_TRUE(network.Setup(refs, BKWObArray<BlobRef>()));

    ASSERT_EQ(network.instruments.GetCount(), 3);
    auto* networkLevel = dynamic_cast<TarvoInstrumentVXLevel*>(network.instruments.GetAt(2));
    ASSERT_NE(networkLevel, nullptr);
    EXPECT_FALSE(networkLevel->moving);
    EXPECT_FALSE(networkLevel->IsPositionInstrument());
    EXPECT_EQ(networkLevel->mobility->CountFree(), 1);
    EXPECT_TRUE(networkLevel->mobility->z);
    EXPECT_TRUE(networkLevel->HasComponentUncertainties());
    CStringArray names, units;
    ASSERT_TRUE(networkLevel->GetComponentNames(names, units));
    EXPECT_EQ(names[2], "Elevation");
    EXPECT_EQ(names[0], "---");

    // Each height residual is the point's height in the level's frame less the reading.
    int checked = 0;
    for (int p = 0; p < network.points.GetSize(); ++p) {
        TarvoPoint& point = *network.points.GetAt(p);
        for (unsigned long o = 0; o < point.observations.GetSize(); ++o) {
            TarvoObservationReference& observation = *point.observations.GetAt(o);
            if (observation.instrument != networkLevel)
                continue;
            ASSERT_TRUE(networkLevel->ComputeResidual(point.position, observation));
            ASSERT_EQ(observation.residual.GetSize(), 1);
            const Vector local = placement.GetInverse() * point.position;
            const auto* shot = level.GetMeasurements().GetAt(unsigned(observation.observationIndex + 1));
            const double reading = static_cast<const LevelShot*>(shot)->GetElevation();
            EXPECT_NEAR(observation.residual[0], local.z - reading, 1e-12);
            ++checked;
        }
    }
    EXPECT_EQ(checked, int(std::size(kNominals)));
    networkLevel->BuildResidualList();
    ASSERT_EQ(int(networkLevel->residuals.GetSize()), checked);
    EXPECT_EQ(networkLevel->residuals.GetAt(0)->x, 0.0);

    networkLevel->weightFactor = 0.0;
    networkLevel->BuildResidualList();
    EXPECT_EQ(networkLevel->residuals.GetSize(), 0u);
}

TEST_F(TarvoNetwork, ResidualsAreGroupedByInstrumentTypeThenReportedPerInstrument)
{
    Transform placement;
    placement.SetTranslation(Vector(5, -5, -100));
    DigitalLevel& level = job.AddLevel(placement, 0.004);
    BKWObArray<InstrumentRef> refs = job.InstrumentRefs();
    refs.Add(new InstrumentRef(level.GetRef()));
    Tarvo network(&job.doc);
    ASSERT_TRUE(network.Setup(refs, BKWObArray<BlobRef>()));
    ASSERT_TRUE(network.PrepareSystem());
    ASSERT_TRUE(network.Solve(1));

    CStringArray lines;
    network.ReportResidualsByInstrument(lines, true);
    // One group per instrument, then one per type: both trackers share one, the level has its own.
    ASSERT_EQ(network.uncertGroups.GetSize(), 5u);
    const TarvoUncertGroup& trackers = *network.uncertGroups.GetAt(3);
    ASSERT_EQ(trackers.labels.GetSize(), 2);
    EXPECT_EQ(trackers.labels[0], network.instruments.GetAt(0)->GetLabel());
    EXPECT_EQ(trackers.labels[1], network.instruments.GetAt(1)->GetLabel());
    EXPECT_EQ(trackers.residuals.GetSize(),
              network.uncertGroups.GetAt(0)->residuals.GetSize() + network.uncertGroups.GetAt(1)->residuals.GetSize());
    const TarvoUncertGroup& levels = *network.uncertGroups.GetAt(4);
    ASSERT_EQ(levels.labels.GetSize(), 1);
    EXPECT_EQ(levels.componentNames[2], "Elevation");

    // The type groups come first, headed; the single level is reported twice.
    EXPECT_EQ(lines[0], "Network Residuals by Instrument Components (1 sigma uncertainty statement)");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Instrument Group:");
    EXPECT_EQ(lines[3], trackers.labels[0]);
    int levelLabels = 0, groupHeads = 0;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        levelLabels += lines[i] == levels.labels[0];
        groupHeads += lines[i] == "Instrument Group:";
    }
    EXPECT_EQ(levelLabels, 2);
    EXPECT_EQ(groupHeads, 2);
    // With tables each group's table follows its summary.
    int tables = 0;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        tables += lines[i].Find("Inst ID\tCollection\tGroup\tPoint\t") == 0;
    EXPECT_EQ(tables, 5);
}

TEST_F(TarvoNetwork, ExcludingTargetsOrKeepingGroupsRebuildsTheScaleBars)
{
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    ASSERT_EQ(network.scaleBars.GetSize(), 1u);
    const int count = network.points.GetSize();
    TarvoPoint* first = network.points.FindByName("P0");
    ASSERT_TRUE(first);

    // Keeping the observations in the group they measure changes nothing.
    BKWObArray<BlobRef> groups;
    groups.Add(BlobRef(first->observations.GetAt(0)->targetRef));
    network.KeepObservationsInGroups(groups);
    EXPECT_EQ(network.points.GetSize(), count);
    EXPECT_EQ(network.scaleBars.GetSize(), 1u);

    // Excluding every observation of P0 removes the point, and with it the bar that ends there.
    BKWObArray<TargetRef> targets;
    for (unsigned long o = 0; o < first->observations.GetSize(); ++o)
        targets.Add(first->observations.GetAt(o)->targetRef);
    network.ExcludeTargets(targets);
    EXPECT_EQ(network.points.GetSize(), count - 1);
    EXPECT_EQ(network.points.FindByName("P0"), nullptr);
    EXPECT_EQ(network.scaleBars.GetSize(), 0u);
    CString summary;
    network.scaleBars.GetSummary(summary);
    EXPECT_EQ(summary, "No points match the defined scale bars.");

    // Keeping no group leaves no observation.
    network.KeepObservationsInGroups(BKWObArray<BlobRef>());
    EXPECT_EQ(network.points.GetSize(), 0);
}

TEST_F(TarvoNetwork, RemovingTheEndOfAScaleBarTakesTheBarOut)
{
    // Tracker B's reading of P0, an end of the bar, far off: P0 ranks above the threshold.
    auto* record = static_cast<UncertXyzShot*>(Tracker(1).GetMeasurements().GetAt(1ul));
    record->SetReading(record->GetReading() + Vector(2, 0, 0));
    Tarvo network(&job.doc);
    ASSERT_TRUE(SetUp(network));
    network.scaleBars.overallWeight = 1.0;
    ASSERT_TRUE(network.PrepareSystem());
    ASSERT_TRUE(network.Solve(1));
    CStringArray lines;
    ASSERT_TRUE(network.TrimOutliers(100.0, true, lines, true));
    EXPECT_EQ(network.points.FindByName("P0"), nullptr);
    EXPECT_EQ(network.scaleBars.GetSize(), 0u);
    ASSERT_TRUE(network.PrepareSystem());
    EXPECT_TRUE(network.Solve(1));
}
