// Stopping a running fit through StopNow, and the progress display a fit shows.
#include "FitReferenceSets.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "tessagar/CircleFit.h"
#include "tessagar/ConeFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/EllipseFit.h"
#include "tessagar/LineFit.h"
#include "tessagar/ParaboloidFit.h"
#include "tessagar/PlaneFit.h"
#include "tessagar/SphereFit.h"
#include "tessagar/solve/BestStart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

const CString kStopped = "Best-fit operation stopped prematurely.";

struct Kind {
    const char* set;
    std::unique_ptr<GeomFit> (*make)();
};

template <class Fit> std::unique_ptr<GeomFit> Make()
{
    return std::make_unique<Fit>();
}

const Kind kKinds[] = {
    {"sphere-full", Make<SphereFit>},         {"circle-full", Make<CircleFit>},
    {"plane-tilted", Make<PlaneFit>},         {"line-oblique", Make<LineFit>},
    {"cylinder-near-z", Make<CylinderFit>},   {"cone-mid-angle", Make<ConeFit>},
    {"paraboloid-dish", Make<ParaboloidFit>}, {"ellipse", Make<EllipseFit>},
};

std::unique_ptr<GeomFit> Loaded(const Kind& kind)
{
    fitsets::ReferenceSet set;
    EXPECT_TRUE(fitsets::Read(fitsets::Folder() + "/" + kind.set + ".txt", set)) << kind.set;
    std::unique_ptr<GeomFit> fit = kind.make();
    for (size_t i = 0; i < set.points.size(); ++i)
        fit->AddData("P" + CString(std::to_string(i).c_str()),
                     Vector(set.points[i].x(), set.points[i].y(), set.points[i].z()), 0.0, 0.0);
    return fit;
}

// Records what the displays show; raises StopNow at the given update (0: never).
class RecordingSink : public ProgressSink
{
public:
    explicit RecordingSink(int stopAtUpdate = 0) : m_stopAt(stopAtUpdate) { Install(this); }
    ~RecordingSink() override { Install(nullptr); }

    void OnProgressOpened(const BKWProgress& p) override { titles.push_back(p.GetTitle().GetString()); }
    void OnProgressChanged(const BKWProgress& p) override
    {
        ++updates;
        lastPosition = p.GetPosition();
        lastTotal = p.GetTotal();
        if (updates == m_stopAt)
            StopNow = 1;
    }
    void OnProgressClosed(const BKWProgress&) override { ++closed; }

    std::vector<std::string> titles;
    int updates = 0, closed = 0;
    long lastPosition = 0, lastTotal = 0;

private:
    int m_stopAt;
};

class GeomFitStop : public ::testing::Test
{
protected:
    void SetUp() override { StopNow = 0; }
    void TearDown() override { StopNow = 0; }
};

void ExpectStopped(GeomFit& fit, const FitSummary& summary, const char* what)
{
    EXPECT_EQ(fit.GetGeometry(), nullptr) << what;
    EXPECT_EQ(fit.GetFailureReason(), kStopped) << what << ": " << fit.GetFailureReason().GetString();
    EXPECT_EQ(summary.m_status, FitSummary::failed) << what;
    EXPECT_EQ(summary.m_reason, kStopped) << what;
    VectorNamedArray derived;
    EXPECT_EQ(fit.MakeOffsetPts(derived), 0) << what;
    EXPECT_EQ(fit.GetCardinalPts(derived), 0) << what;
}

TEST_F(GeomFitStop, AStopRaisedBeforeTheFitEndsEveryKindAndTheNextFitRunsNormally)
{
    for (const Kind& kind : kKinds) {
        std::unique_ptr<GeomFit> fit = Loaded(kind);
        fit->ShowProgress(0);
        StopNow = 1;
        FitSummary summary;
        EXPECT_EQ(fit->Fit(1, &summary), 0) << kind.set;
        ExpectStopped(*fit, summary, kind.set);

        // Cleared, the same fit gives what an untouched fit gives.
        StopNow = 0;
        std::unique_ptr<GeomFit> fresh = Loaded(kind);
        fresh->ShowProgress(0);
        ASSERT_EQ(fresh->Fit(1, nullptr), 1) << kind.set;
        ASSERT_EQ(fit->Fit(1, &summary), 1) << kind.set << ": " << fit->GetFailureReason().GetString();
        EXPECT_EQ(summary.m_status, FitSummary::ok) << kind.set;
        CStringArray a, b;
        fit->ReportGeom(&a);
        fresh->ReportGeom(&b);
        ASSERT_EQ(a.GetSize(), b.GetSize()) << kind.set;
        for (INT_PTR i = 0; i < a.GetSize(); ++i)
            EXPECT_EQ(a[i], b[i]) << kind.set;
    }
}

TEST_F(GeomFitStop, TheStopButtonDuringTheIterationsEndsTheFitWithoutAShape)
{
    for (const Kind& kind : kKinds) {
        if (std::string(kind.set).starts_with("line"))
            continue; // the line is solved in closed form: no iterations to stop between
        RecordingSink sink(1);
        std::unique_ptr<GeomFit> fit = Loaded(kind);
        FitSummary summary;
        EXPECT_EQ(fit->Fit(1, &summary), 0) << kind.set;
        EXPECT_EQ(sink.updates, 1) << kind.set << ": the fit went on after the stop";
        ExpectStopped(*fit, summary, kind.set);
        EXPECT_EQ(sink.closed, 1) << kind.set;
    }
}

TEST_F(GeomFitStop, WithinAnOperationsProgressAnEarlierStopStillEndsTheFit)
{
    RecordingSink sink;
    BKWProgress outer("Evaluating...");
    StopNow = 1;
    std::unique_ptr<GeomFit> loaded = Loaded(kKinds[4]);
    FitSummary summary;
    EXPECT_EQ(loaded->Fit(1, &summary), 0);
    ExpectStopped(*loaded, summary, "cylinder");
}

TEST_F(GeomFitStop, AFitsOwnDisplayShowsItsIterationsAndForgetsAStopOfAnEarlierOperation)
{
    RecordingSink sink;
    StopNow = 1; // left over from an operation before this one
    std::unique_ptr<GeomFit> fit = Loaded(kKinds[0]);
    ASSERT_EQ(fit->Fit(1, nullptr), 1) << fit->GetFailureReason().GetString();
    ASSERT_EQ(sink.titles.size(), 1u);
    EXPECT_EQ(sink.titles[0], "Fitting Sphere...");
    EXPECT_GT(sink.updates, 0);
    EXPECT_GT(sink.lastTotal, 0);
    EXPECT_LE(sink.lastPosition, sink.lastTotal);
    EXPECT_EQ(sink.closed, 1);

    RecordingSink quiet;
    std::unique_ptr<GeomFit> hidden = Loaded(kKinds[0]);
    hidden->ShowProgress(0);
    ASSERT_EQ(hidden->Fit(1, nullptr), 1);
    EXPECT_TRUE(quiet.titles.empty());
    EXPECT_EQ(quiet.updates, 0);
}

// A one-unknown model: cost (x - 3)^2, minimised from any start.
struct Parabola {
    static constexpr int P = 1;
    using State = double;
    using Mat = Eigen::Matrix<double, 1, 1>;
    using Vec = Eigen::Matrix<double, 1, 1>;
    double Normal(const State& x, Mat& A, Vec& g) const
    {
        A(0, 0) = 1.0;
        g(0) = x - 3.0;
        return Cost(x);
    }
    double Cost(const State& x) const { return (x - 3.0) * (x - 3.0); }
    State Apply(const State& x, const Vec& d) const { return x + d(0); }
};

class StopAtStart : public tessagar::SolveMonitor
{
public:
    explicit StopAtStart(int start) : m_stopAt(start) {}
    bool StartBegins(int index, int) override
    {
        begun.push_back(index);
        return index != m_stopAt;
    }
    bool Iterated(int, int) override
    {
        ++iterations;
        return true;
    }
    std::vector<int> begun;
    int iterations = 0;

private:
    int m_stopAt;
};

TEST(SolveStop, AStopBetweenStartsRunsNoFurtherStartAndFindsNoMinimum)
{
    const std::vector<double> starts{10.0, -4.0, 7.0};
    double best = 0.0;
    tessagar::SolveOutcome outcome;

    StopAtStart runAll(-1);
    ASSERT_TRUE(tessagar::BestMinimum(Parabola{}, starts, 50, best, outcome, &runAll));
    EXPECT_NEAR(best, 3.0, 1e-9);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(runAll.begun, (std::vector<int>{0, 1, 2}));

    StopAtStart stopSecond(1);
    best = 0.0;
    outcome = {};
    EXPECT_FALSE(tessagar::BestMinimum(Parabola{}, starts, 50, best, outcome, &stopSecond));
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(stopSecond.begun, (std::vector<int>{0, 1}));
}

// The parabola whose linearisation fails below 2.9: a start there never converges.
struct ParabolaBrokenBelow : Parabola {
    double Normal(const State& x, Mat& A, Vec& g) const
    {
        const double cost = Parabola::Normal(x, A, g);
        return x < 2.9 ? std::nan("") : cost;
    }
};

TEST(SolveStop, TheCheapestStartRunsAloneUnlessItFailsToConverge)
{
    double best = 0.0;
    tessagar::SolveOutcome outcome;
    StopAtStart watch(-1);
    ASSERT_TRUE(tessagar::CheapestStartMinimum(Parabola{}, {10.0, 3.5, -4.0}, 50, best, outcome, &watch));
    EXPECT_NEAR(best, 3.0, 1e-9);
    EXPECT_EQ(watch.begun, (std::vector<int>{0}));

    // 2.5 costs least but cannot be solved from; 10 comes next, -5 is never run.
    StopAtStart fallback(-1);
    best = 0.0;
    outcome = {};
    ASSERT_TRUE(tessagar::CheapestStartMinimum(ParabolaBrokenBelow{}, {-5.0, 10.0, 2.5}, 50, best, outcome, &fallback));
    EXPECT_NEAR(best, 3.0, 1e-9);
    EXPECT_EQ(fallback.begun, (std::vector<int>{0, 1}));

    StopAtStart none(-1);
    EXPECT_FALSE(tessagar::CheapestStartMinimum(ParabolaBrokenBelow{}, {1.0, 2.0}, 50, best, outcome, &none));
    EXPECT_FALSE(outcome.stopped);

    StopAtStart stopFirst(0);
    outcome = {};
    EXPECT_FALSE(tessagar::CheapestStartMinimum(Parabola{}, {10.0, 3.5}, 50, best, outcome, &stopFirst));
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(stopFirst.iterations, 0);
}

} // namespace
