#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/DatumSequence.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/ProfileGroupSolution.h"
#include "gdtengine/evaluation/ProfileLeastSquares.h"
#include "gdtengine/evaluation/ProfileObjective.h"
#include "gdtengine/evaluation/ZoneMinimisation.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/numerics/Minimizer.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/ProfileSupport.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace GDTAnalysis
{

namespace
{
constexpr int NoSolution = 3;
constexpr int ProfileInvalidPointCount = 5;
constexpr int NoFeatureExtents = 108;
// Three alignment points closer than this to the first are not spread enough.
constexpr double AlignmentSpread = 0.001;
// A planar direction within 1 degree of a datum axis lies along it.
constexpr double SectionAxisCosine = 0.9998476951563913;

// The frame at p0 with x towards p1 and z square to the three points.
CTransform FrameOfThree(const CPoint& p0, const CPoint& p1, const CPoint& p2)
{
    const CUnitVector u(p0, p1), v(p0, p2);
    const CUnitVector n = u.Cross(v);
    return CTransform(p0, u, n.Cross(u));
}

// Moves both datum frames to the nominal centroid of the zones, their x axis along `xAxis` when
// it is valid, or in least-squares mode to the three consecutive zones whose nominal points spread
// most.
void AlignWithoutDatums(const ProfileZones& zones, CDatumEvaluator& evaluator, bool threePoints,
                        const CUnitVector& xAxis)
{
    CPoint sum;
    for (const auto& zone : zones)
        sum = sum + zone->GetCompPt().GetPoint2();
    const CPoint middle = sum / static_cast<double>(zones.size());
    const CTransform centroid = xAxis.IsValid() ? CTransform(middle, xAxis, xAxis.GetUnitPerpendicular())
                                                : CTransform(middle, CVector(1, 0, 0), CVector(0, 1, 0));
    evaluator.SetFrame0(centroid);
    evaluator.SetFrame1(centroid);
    if (!threePoints)
        return;
    double best = -HugeValue;
    for (size_t i = 0; i + 2 < zones.size(); i += 3) {
        const CCompPt a = zones[i]->GetCompPt(), b = zones[i + 1]->GetCompPt(), c = zones[i + 2]->GetCompPt();
        const CPoint p0 = a.GetPoint2(), p1 = b.GetPoint2(), p2 = c.GetPoint2();
        const CUnitVector u(p0, p1), v(p0, p2);
        const double d1 = p0.DistanceTo(p1), d2 = p0.DistanceTo(p2);
        if (!u.IsValid() || !v.IsValid() || d1 <= AlignmentSpread || d2 <= AlignmentSpread)
            continue;
        const double score = (1.0 - std::fabs(u.Dot(v))) * (d1 + d2);
        // Collinear points give no plane: their frame would be undefined.
        if (score > best && u.Cross(v).IsValid()) {
            best = score;
            evaluator.SetFrame0(FrameOfThree(p0, p1, p2));
            evaluator.SetFrame1(FrameOfThree(a.GetPoint1(), b.GetPoint1(), c.GetPoint1()));
        }
    }
}

// The zones of the feature's profile support; without primary datums and with `align` the
// frames are aligned first (a line profile's along its planar direction) and the zones built again
// in them. Error 108 without a support.
bool CollectProfileZones(IGDTProfile& tolerance, CDatumEvaluator* evaluator, CProfileZoneSource support, bool align,
                         bool threePoints, const CUnitVector& xAxis, ProfileZones& zones)
{
    int count = 0;
    if (!support || !support.GetZoneCount(&tolerance, count)) {
        GetErrorList()->emplace_back(NoFeatureExtents, tolerance.GetFeature()->GetName());
        return false;
    }
    // Slots a support could not fill are left out.
    support.CreateZones(&tolerance, evaluator, zones);
    std::erase(zones, nullptr);
    if (align && evaluator && !zones.empty() && tolerance.GetPrimaryDatums().empty()) {
        AlignWithoutDatums(zones, *evaluator, threePoints, xAxis);
        zones.clear();
        support.CreateZones(&tolerance, evaluator, zones);
        std::erase(zones, nullptr);
    }
    return true;
}

// The turns about datum axes square to a line element's planar direction: they would tilt the
// element out of its section plane, where its planar zones shrink by the cosine of the tilt.
// Only a direction along a datum axis names them.
FreedomFlags TurnsOutOfSectionPlane(const CUnitVector& direction)
{
    FreedomFlags held = {false, false, false, false, false, false};
    const double along[3] = {direction.GetX(), direction.GetY(), direction.GetZ()};
    for (size_t axis = 0; axis < 3; ++axis)
        if (std::fabs(along[axis]) >= SectionAxisCosine)
            for (size_t other = 0; other < 3; ++other)
                held[3 + other] = other != axis;
    return held;
}
} // namespace

ProfileGroupSolution SolveProfileGroup(CProfileObjectiveFunction& objective, CDatumEvaluator& evaluator)
{
    ProfileGroupSolution group;
    std::vector<int> kinds;
    int count = 0;
    objective.Initialise(count, kinds);
    CMinimizeFunction minimiser(count, kinds, &objective);
    std::vector<double> solution;
    if (objective.GetMode() == 1 && !evaluator.HasDatumShift() && objective.GetGroupZoneCount() >= count) {
        CLeastSquaresFunction leastSquares;
        group.solved = leastSquares.Solve(count, objective);
        solution = leastSquares.GetParameters();
    } else {
        group.solved = minimiser.Minimize();
        solution = minimiser.GetSolution();
    }
    if (!group.solved)
        return group;
    const int mode = objective.GetMode();
    objective.SetMode(0);
    group.value = minimiser.GetValue(solution);
    objective.SetMode(mode);

    std::vector<IGDTFeature*> features;
    std::vector<double> deviations, widths;
    objective.FillResults(solution, group.fit, features, deviations, widths);
    for (size_t i = 0; i < widths.size(); ++i) {
        group.measured = std::max(group.measured, widths[i]);
        group.results.emplace_back(features[i], widths[i], deviations[i]);
    }
    return group;
}

bool CFittingGDT::CreateSurfaceProfileObjectiveFunction(IGDTProfile* tolerance, CDatumEvaluator* evaluator,
                                                        CProfileObjectiveFunction** out, bool alignWithoutDatums,
                                                        bool plainFit)
{
    IGDTFeature* feature = tolerance ? tolerance->GetFeature() : nullptr;
    if (!feature)
        return false;
    ProfileZones zones;
    const bool leastSquares = !plainFit && tolerance->GetFitMode() == 1;
    if (!CollectProfileZones(*tolerance, evaluator, SurfaceProfileSupportOf(feature), alignWithoutDatums, leastSquares,
                             CUnitVector(), zones) ||
        zones.empty())
        return false;
    const std::vector<int> counts = {static_cast<int>(zones.size())};
    *out = new CProfileObjectiveFunction(leastSquares ? 1 : 0, evaluator, counts, std::move(zones), 0);
    return true;
}

bool CFittingGDT::CreateLineProfileObjectiveFunction(IGDTProfile* profile, CDatumEvaluator* evaluator,
                                                     CProfileObjectiveFunction** out, bool alignWithoutDatums,
                                                     bool plainFit)
{
    auto* tolerance = dynamic_cast<IGDTLineProfile*>(profile);
    IGDTFeature* feature = tolerance ? tolerance->GetFeature() : nullptr;
    if (!feature || !evaluator)
        return false;
    ProfileZones zones;
    const bool leastSquares = !plainFit && tolerance->GetFitMode() == 1;
    if (!CollectProfileZones(*tolerance, evaluator, LineProfileSupportOf(feature), alignWithoutDatums, leastSquares,
                             tolerance->GetPlanarDirection(), zones) ||
        zones.empty())
        return false;
    const CUnitVector direction(CVector(tolerance->GetPlanarDirection()).InverseTransform(evaluator->GetFrame1()));
    std::vector<CProfileZone*> pointers, order(zones.size());
    for (const auto& zone : zones)
        pointers.push_back(zone.get());
    std::vector<int> counts;
    if (!GroupProfileZones(direction, static_cast<int>(pointers.size()), pointers.data(), tolerance->GetSectionWidth(),
                           order.data(), counts)) {
        GetErrorList()->emplace_back(NoFeatureExtents, feature->GetName());
        return false;
    }
    // The same zones in their groups' order, each still owned once.
    for (auto& zone : zones)
        zone.release();
    ProfileZones grouped;
    for (CProfileZone* zone : order)
        grouped.emplace_back(zone);
    *out = new CProfileObjectiveFunction(leastSquares ? 1 : 0, evaluator, counts, std::move(grouped), 0);
    (*out)->HoldFreedoms(TurnsOutOfSectionPlane(direction));
    return true;
}

bool CFittingGDT::EvaluateSurfaceProfile(IGDTProfile* tolerance)
{
    return tolerance && EvaluateSurfaceProfileTiers(tolerance, nullptr);
}

bool CFittingGDT::EvaluateSurfaceProfileTiers(IGDTProfile* tolerance, IGDTCompositeSurfaceProfile* composite)
{
    CDatumEvaluator evaluator;
    if (!EstablishDatumFrames(*tolerance, evaluator))
        return false;
    CProfileObjectiveFunction* made = nullptr;
    if (!CreateSurfaceProfileObjectiveFunction(tolerance, &evaluator, &made, true, false)) {
        GetErrorList()->emplace_back(ProfileInvalidPointCount, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    const std::unique_ptr<CProfileObjectiveFunction> objective(made);
    const CTransform nominalFrame = evaluator.GetFrame0(), actualFrame = evaluator.GetFrame1();
    ProfileGroupSolution group = SolveProfileGroup(*objective, evaluator);
    if (!group.solved) {
        // A composite's upper tier fails without a message of its own.
        if (!composite)
            GetErrorList()->emplace_back(NoSolution, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    tolerance->SetNominalDatumFrame(nominalFrame);
    tolerance->SetActualDatumFrame(actualFrame);
    tolerance->SetBestFitTransform(group.fit);
    tolerance->SetDatumShiftFlag(tolerance->GetDatumShiftFlag() || evaluator.GetDatumShift(group.fit) > 0.0);
    tolerance->SetResults(group.results);
    tolerance->SetMeasuredValue(group.measured);
    tolerance->SetStatus(group.value > PassAllowance ? 2 : 1);
    if (composite && !CompositeSurfaceProfileLowerTier(composite, &evaluator, objective.get())) {
        tolerance->SetStatus(3);
        return false;
    }
    return true;
}
} // namespace GDTAnalysis
