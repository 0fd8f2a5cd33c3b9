/*
 * Runs the network-wide steps over the points: starting positions, solver preparation, parallel
 * solving, simulation samples, ranking, trimming and handing exclusions to the job. PrepareSystems
 * has to run before ComputeAllPoints, since a redundant point with an unprepared system is not
 * solved. The saved positions are the common reference for restoring, for uncertainty samples and
 * for the best fit. Rankings are computed from the residuals stored by the latest evaluation.
 */
#include "uncertainty/network/TarvoPointList.h"

#include "app/ParallelProcessingWrapper.h"
#include "document/CTDoc.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/JobAggregator.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/PointBestFitMatrix.h"
#include "olmarek/StringHelper.h"
#include "uncertainty/network/Tarvo.h"

#include <cmath>

namespace
{

// One job of the parallel point computation: solves its own points in order.
class ParallelTarvoPointComputation : public JobTrackedByAggregator
{
public:
    void AddPoint(TarvoPoint* point) { points.push_back(point); }
    // The result of Solve is dropped, so a point that fails does not stop the rest of the job, and
    // progress still counts it.
    void Execute() override
    {
        int done = 0;
        for (TarvoPoint* point : points) {
            point->Solve(computeCovariance != 0);
            sendJobProgress(int(points.size()), ++done, "");
        }
    }

    BYTE computeCovariance = 0;
    std::vector<TarvoPoint*> points;
};

double LargestAbs(const GenVec& values)
{
    double largest = 0.0;
    for (int k = 0; k < values.GetSize(); ++k)
        largest = std::max(largest, std::fabs(values[k]));
    return largest;
}

} // namespace

TarvoPoint* TarvoPointList::FindByName(const CString& name) const
{
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        if (StringHelper::NameCompare(name, points.GetAt(i)->name))
            return points.GetAt(i);
    return nullptr;
}

TarvoPoint* TarvoPointList::FindOrAdd(const CString& name)
{
    if (TarvoPoint* found = FindByName(name))
        return found;
    auto* point = new TarvoPoint(network, name);
    points.Add(point);
    return point;
}

void TarvoPointList::ComputeInitialPositions()
{
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        points.GetAt(i)->ComputeInitialPosition();
}

void TarvoPointList::PrepareSystems()
{
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        points.GetAt(i)->PrepareSystem();
}

void TarvoPointList::ComputeAllPoints(bool computeCovariance)
{
    const int jobs = ParallelProcessingWrapper::Current().GetProcessLimit();
    JobAggregator aggregator;
    aggregator.SetParallelProcessLimit(jobs);
    const unsigned long count = points.GetSize();
    // Each job gets count / jobs points and the last one also the remainder: 10 points on 4 jobs
    // make 2, 2, 2 and 4, while 3 points on 4 jobs all go to the last. The ranges do not overlap,
    // so no point is solved by two jobs at once. The process limit must be at least 1.
    const unsigned long per = count / unsigned(jobs);
    unsigned long next = 0;
    for (int j = 0; j < jobs; ++j) {
        auto* job = new ParallelTarvoPointComputation;
        aggregator.AddJob(job);
        job->computeCovariance = computeCovariance ? 1 : 0;
        const unsigned long end = j == jobs - 1 ? count : next + per;
        for (; next < end; ++next)
            job->AddPoint(points.GetAt(next));
    }
    aggregator.RunJobsAndWaitTillComplete(0);
}

void TarvoPointList::SavePositions()
{
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        points.GetAt(i)->savedPosition = points.GetAt(i)->position;
}

void TarvoPointList::RestorePositions()
{
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        points.GetAt(i)->position = points.GetAt(i)->savedPosition;
}

void TarvoPointList::ClearUncertaintyFields()
{
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        points.GetAt(i)->uncertaintyField.DeleteAll();
}

// The sample is the shift from the saved position, so SavePositions must have recorded the
// reference solution first.
void TarvoPointList::AddUncertaintySamples()
{
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        TarvoPoint& point = *points.GetAt(i);
        point.uncertaintyField.AddSample(point.position - point.savedPosition);
    }
}

bool TarvoPointList::FitToSavedPositions()
{
    PointBestFitMatrix fit(network->document->m_optimizationParameters);
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const TarvoPoint& point = *points.GetAt(i);
        // Weight acts as a switch here: a value other than 0 joins the fit with equal influence,
        // and points at 0 are neither fitted nor moved below.
        if (point.weight != 0.0)
            fit.AddPoint(point.savedPosition, point.position, Vector(1, 1, 1));
    }
    if (!fit.Solve())
        return false;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        TarvoPoint& point = *points.GetAt(i);
        if (point.weight != 0.0)
            point.position = fit.GetTransform() * point.position;
    }
    return true;
}

// Works on the unweighted residuals. A false result leaves rms and meanAbs unset. maxIndex is the
// index of a point, not of a residual, and stays -1 even on success when the residuals are all 0,
// so test it before use.
bool TarvoPointList::GetResidualStatistics(double& rms, double& meanAbs, double& maxAbs, int& maxIndex) const
{
    maxIndex = -1;
    maxAbs = 0.0;
    DoubleArray all;
    for (int p = 0; p < GetSize(); ++p) {
        const GenVec& values = GetAt(p)->residuals;
        for (int k = 0; k < values.GetSize(); ++k) {
            all.Add(values[k]);
            if (std::fabs(values[k]) > maxAbs) {
                maxAbs = std::fabs(values[k]);
                maxIndex = p;
            }
        }
    }
    if (all.GetSize() == 0)
        return false;
    rms = all.RMS();
    meanAbs = all.AverageAbs();
    return true;
}

// Expresses the largest weighted residual as a percentage of three standard deviations over the
// whole network. With a spread of 0.1 the limit is 0.3, so a weighted residual of 0.15 at point
// weight 1 ranks 50. Points of weight 0 keep ranking 0.
void TarvoPointList::ComputeRankings()
{
    DoubleArray all;
    for (unsigned long p = 0; p < points.GetSize(); ++p) {
        TarvoPoint& point = *points.GetAt(p);
        point.ranking = 0.0;
        for (int k = 0; k < point.weightedResiduals.GetSize(); ++k)
            all.Add(point.weightedResiduals[k] * point.weight);
        for (unsigned long o = 0; o < point.observations.GetSize(); ++o)
            point.observations.GetAt(o)->ranking = 0.0;
    }
    const double spread = all.GetSize() ? all.StandardDeviation() : 0.0;
    const double limit = 3.0 * spread;
    // With no residuals, or with perfect agreement, the spread is 0 and the divisions below would
    // be meaningless, so the rankings then stay 0.
    const bool ranked = prec(spread, 8) != 0.0;
    for (unsigned long p = 0; p < points.GetSize(); ++p) {
        TarvoPoint& point = *points.GetAt(p);
        if (point.weight == 0.0)
            continue;
        point.maxResidual = LargestAbs(point.residuals);
        if (ranked)
            point.ranking = LargestAbs(point.weightedResiduals) * point.weight / limit * 100.0;
        for (unsigned long o = 0; o < point.observations.GetSize(); ++o) {
            TarvoObservationReference& observation = *point.observations.GetAt(o);
            if (ranked && observation.instrument->weightFactor != 0.0 && observation.weight != 0.0)
                observation.ranking = LargestAbs(observation.weightedResidual) * point.weight / limit * 100.0;
        }
    }
}

// Ranks once and judges everything against that same spread, so cutting one outlier does not shift
// the limit for the next within a call. The percentage must be exceeded: at 100, a ranking of
// exactly 100 stays.
bool TarvoPointList::Trim(double percent, bool byPoint, CStringArray& messages, bool remove)
{
    ComputeRankings();
    bool trimmed = false;
    for (unsigned long p = 0; p < points.GetSize();) {
        TarvoPoint& point = *points.GetAt(p);
        if (byPoint) {
            if (point.ranking > percent) {
                CString line;
                line.Format("%s  %.0f%%", point.name, point.ranking);
                messages.Add(line);
                point.weight = 0.0;
                trimmed = true;
                if (remove) {
                    points.DeleteAt(p);
                    // The next point has moved into slot p, so p is not advanced; point must not
                    // be used from here on.
                    continue;
                }
            }
            ++p;
            continue;
        }
        for (unsigned long o = 0; o < point.observations.GetSize();) {
            TarvoObservationReference& observation = *point.observations.GetAt(o);
            if (observation.ranking > percent) {
                CString line;
                line.Format("%s, Inst %d  %.0f%%", point.name, observation.instrument->id, point.ranking);
                messages.Add(line);
                // Without remove, the observation stays in the list at weight 0, where
                // ApplyExclusionsToJob finds it and switches the measurement off.
                observation.weight = 0.0;
                trimmed = true;
                if (remove) {
                    point.observations.DeleteAt(o);
                    continue;
                }
            }
            ++o;
        }
        ++p;
    }
    return trimmed;
}

// Adds copies, so the collected references do not depend on the observations. Entries already in
// out stay there and take part in the removal of duplicates.
int TarvoPointList::CollectTargetRefs(BKWObArray<TargetRef>& out) const
{
    for (unsigned long p = 0; p < points.GetSize(); ++p) {
        const TarvoPoint& point = *points.GetAt(p);
        for (unsigned long o = 0; o < point.observations.GetSize(); ++o)
            out.Add(new TargetRef(point.observations.GetAt(o)->targetRef));
    }
    return int(out.RemoveDuplicates());
}

// The test returns true for an observation to delete. The instrument pattern is rebuilt when
// something went, since it shows who observes the point. Pointers to points or observations must
// not be kept across this call.
template <class Drop> void TarvoPointList::RemoveObservations(Drop drop)
{
    for (unsigned long p = 0; p < points.GetSize();) {
        TarvoPoint& point = *points.GetAt(p);
        bool removed = false;
        for (unsigned long o = 0; o < point.observations.GetSize();) {
            if (drop(*point.observations.GetAt(o))) {
                point.observations.DeleteAt(o);
                removed = true;
            } else {
                ++o;
            }
        }
        if (removed)
            point.BuildInstrumentPattern();
        if (point.observations.GetSize() == 0)
            points.DeleteAt(p);
        else
            ++p;
    }
}

void TarvoPointList::RemoveObservationsOfTargets(const BKWObArray<TargetRef>& targets)
{
    RemoveObservations([&](const TarvoObservationReference& observation) {
        for (unsigned long t = 0; t < targets.GetSize(); ++t)
            if (*targets.GetAt(t) == observation.targetRef)
                return true;
        return false;
    });
}

// The test is the reverse of the one above: an observation is dropped unless a group matches, so
// an empty group list empties the whole point list. The cast limits the comparison to the BlobRef
// part of the target reference.
void TarvoPointList::KeepObservationsInGroups(const BKWObArray<BlobRef>& groups)
{
    RemoveObservations([&](const TarvoObservationReference& observation) {
        for (unsigned long g = 0; g < groups.GetSize(); ++g)
            if (*groups.GetAt(g) == static_cast<const BlobRef&>(observation.targetRef))
                return false;
        return true;
    });
}

// Works one way: an observation weight of 0 switches the measurement off, but no other weight
// switches one on again.
void TarvoPointList::ApplyExclusionsToJob(CStringArray& messages)
{
    for (unsigned long p = 0; p < points.GetSize(); ++p) {
        const TarvoPoint& point = *points.GetAt(p);
        for (unsigned long o = 0; o < point.observations.GetSize(); ++o) {
            const TarvoObservationReference& observation = *point.observations.GetAt(o);
            if (observation.weight != 0.0)
                continue;
            observation.instrument->SetObservationUsed(observation.observationIndex, false);
            CString line;
            line.Format("%s, Inst %d", point.name, observation.instrument->id);
            messages.Add(line);
        }
    }
}

// Each shared point enters the fit once, with the point from a first and the one from b second,
// equally weighted whatever its network weight. If an instrument's first observation gives no
// point, its flag stays false and a later one is tried.
void TarvoPointList::AddCommonPoints(TarvoInstrument* a, TarvoInstrument* b, PointBestFitMatrix& fit) const
{
    for (unsigned long p = 0; p < points.GetSize(); ++p) {
        const TarvoPoint& point = *points.GetAt(p);
        if (point.weight == 0.0)
            continue;
        Vector byA, byB;
        bool foundA = false, foundB = false;
        for (unsigned long o = 0; o < point.observations.GetSize() && !(foundA && foundB); ++o) {
            const TarvoObservationReference& observation = *point.observations.GetAt(o);
            if (!foundA && observation.instrument == a)
                foundA = point.ObservedPoint(observation, byA);
            else if (!foundB && observation.instrument == b)
                foundB = point.ObservedPoint(observation, byB);
        }
        if (foundA && foundB)
            fit.AddPoint(byA, byB, Vector(1, 1, 1));
    }
}
