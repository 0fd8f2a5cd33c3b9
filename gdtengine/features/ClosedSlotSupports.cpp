/*
 * Judges the position and concentricity of a closed slot by its centre, and supplies the slot's
 * centre, normal and half width for measurements between features. Both supports test the
 * tolerance in Check and hand the numeric work to CFittingGDT in Evaluate. The data methods append
 * one entry per slot to lists that run in parallel, with nominal geometry expressed in the
 * evaluator's frame 0 and measured geometry in its frame 1. The free functions at the end read the
 * same nominal and actual slots and report an invalid one by returning false.
 */
#include "gdtengine/features/ClosedSlotSupports.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/ClosedSlotFeature.h"
#include "gdtengine/features/ToleranceWithBonus.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int SlotSphericalZone = 26;
constexpr int SlotPositionIncomplete = 27;
constexpr int SlotPlanarZoneWithoutDirection = 109;
constexpr int SlotConcentricityDatumModifier = 70;
constexpr int SlotConcentricityMaterialCondition = 126;
constexpr int SlotNotOnDatumAxis = 140;
constexpr int SlotConcentricityIncomplete = 141;
} // namespace

// The tests accumulate in one result instead of stopping at the first failure, so a single call
// can report several problems with the definition.
bool CClosedSlotPositionSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    if (!tolerance)
        return false;
    // Called before the && below so that the datum check runs even when the slot turns out to be
    // one of the tolerance's own datums.
    const bool datums = tolerance->CheckDatums(false);
    bool result = tolerance->CheckNotDatum(&m_owner) && datums;
    if (tolerance->GetZoneType() == 2)
        result = Refuse(SlotSphericalZone, m_owner);
    if (tolerance->GetZoneType() == 1 && tolerance->GetZoneDirection().Length() == 0.0)
        result = Refuse(SlotPlanarZoneWithoutDirection, *tolerance);
    // The size itself is discarded. The calls serve to establish that an MMC (1) or LMC (2) size
    // can be had, because a material condition has no meaning without one.
    double size = 0.0;
    if (tolerance->GetMaterialCondition() == 1 && !m_owner.GetMMCSize(&size, 0, 0.0))
        result = false;
    if (tolerance->GetMaterialCondition() == 2 && !m_owner.GetLMCSize(&size, 0, 0.0))
        result = false;
    return result;
}

bool CClosedSlotPositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    if (!tolerance)
        return false;
    // A fit is made on demand, and its return value is not used: the validity test below decides,
    // and it also covers a missing nominal slot.
    if (!m_owner.GetActualSlot().IsValid())
        m_owner.Solve();
    bool done = false;
    if (m_owner.GetNominalSlot().IsValid() && m_owner.GetActualSlot().IsValid())
        done = CFittingGDT().EvaluatePosition(tolerance);
    else
        Refuse(SlotPositionIncomplete, m_owner);
    // Reached both when a slot is missing and when the fitting fails, so either way the tolerance
    // is marked with status 3.
    if (!done)
        tolerance->SetStatus(3);
    return done;
}

// Gives the two ends of the measured axis that the zone has to contain. For a slot both ends are
// the centre unless the zone is projected. False means there is no actual slot to take them from.
bool CClosedSlotPositionSupport::ZoneEnds(IGDTPosition& tolerance, CPoint& first, CPoint& second)
{
    const CClosedSlot actual = m_owner.GetActualSlot();
    if (!m_owner.GetAxisEndPoints(actual, 0, first, second))
        return false;
    if (tolerance.IsProjectedZone()) {
        // The centre must be saved into second before first is moved. With centre (0,0,0), normal
        // (0,0,1) and height 10, first becomes (0,0,10) and second stays (0,0,0).
        second = first;
        first = first + CVector(actual.GetNormal()) * tolerance.GetProjectedZoneHeight();
    }
    return true;
}

// Nothing is appended when an argument is null or the ends are missing. Past that point all six
// lists grow together, even if the tolerance size could not be established, so they keep matching
// indices and the result alone carries that failure.
bool CClosedSlotPositionSupport::GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                        std::vector<IGDTFeature*>& features,
                                                        std::vector<CPoint>& axisPoints,
                                                        std::vector<CVector>& directions,
                                                        std::vector<CPoint>& firstEnds,
                                                        std::vector<CPoint>& secondEnds, std::vector<double>& tolerances)
{
    CPoint first, second;
    if (!tolerance || !evaluator || !ZoneEnds(*tolerance, first, second))
        return false;
    // Frame 0 takes the nominal centre and normal, frame 1 the measured ends. Swapping them would
    // compare the slot with its nominal in the wrong datum frame.
    const CTransform f0 = evaluator->GetFrame0(), f1 = evaluator->GetFrame1();
    const CClosedSlot nominal = m_owner.GetNominalSlot();
    double size = 0.0;
    const bool ok = ToleranceWithBonus(m_owner, *tolerance, size);
    axisPoints.push_back(nominal.GetCenter().InverseTransform(f0));
    directions.push_back(CVector(nominal.GetNormal()).InverseTransform(f0));
    firstEnds.push_back(first.InverseTransform(f1));
    secondEnds.push_back(second.InverseTransform(f1));
    tolerances.push_back(size);
    features.push_back(&m_owner);
    return ok;
}

bool CClosedSlotPositionSupport::GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                   const CVector& direction, std::vector<IGDTFeature*>& features,
                                                   std::vector<CPoint>& points, std::vector<CVector>& directions,
                                                   std::vector<CPoint>& pointsA, std::vector<CPoint>& pointsB,
                                                   std::vector<CPoint>& pointsC, std::vector<CPoint>& pointsD,
                                                   std::vector<double>& tolerances)
{
    CPoint first, second;
    if (!tolerance || !evaluator || !ZoneEnds(*tolerance, first, second))
        return false;
    const CTransform f0 = evaluator->GetFrame0(), f1 = evaluator->GetFrame1();
    double size = 0.0;
    const bool ok = ToleranceWithBonus(m_owner, *tolerance, size);
    features.push_back(&m_owner);
    points.push_back(m_owner.GetNominalSlot().GetCenter().InverseTransform(f0));
    directions.push_back(direction.InverseTransform(f0));
    // The slot has no extent across the zone, so A and B share the first end and C and D the
    // second. Without a projected zone all four are the actual centre.
    pointsA.push_back(first.InverseTransform(f1));
    pointsB.push_back(first.InverseTransform(f1));
    pointsC.push_back(second.InverseTransform(f1));
    pointsD.push_back(second.InverseTransform(f1));
    tolerances.push_back(size);
    return ok;
}

bool CClosedSlotConcentricitySupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTConcentricity>(annotation, GDTIds::ConcentricityType);
    if (!tolerance)
        return false;
    bool ok = tolerance->CheckDatums(true);
    // The call stands left of && so that it runs even after the datum check has failed.
    ok = tolerance->CheckNotDatum(&m_owner) && ok;
    double size = 0.0;
    if (tolerance->GetMaterialCondition() == 1 && !m_owner.GetMMCSize(&size, 0, 0.0))
        ok = false;
    if (tolerance->GetMaterialCondition() == 2 && !m_owner.GetLMCSize(&size, 0, 0.0))
        ok = false;
    return ok;
}

// The two flags switch on independent groups of tests: a zero `a` runs the modifier tests, a
// nonzero `b` the alignment test. A refusal from the first group survives a passed alignment test,
// since result is what is returned then.
bool CClosedSlotConcentricitySupport::Prepare(IGDTAnnotation* annotation, int a, int b)
{
    auto* tolerance = ToleranceOfKind<IGDTConcentricity>(annotation, GDTIds::ConcentricityType);
    if (!tolerance)
        return false;
    bool result = true;
    if (!a) {
        if (tolerance->GetMaterialCondition() != 0)
            result = Refuse(SlotConcentricityMaterialCondition, *tolerance);
        for (const std::vector<int>& modifiers : {tolerance->GetPrimaryModifiers(), tolerance->GetSecondaryModifiers(),
                                                  tolerance->GetTertiaryModifiers()})
            if (std::any_of(modifiers.begin(), modifiers.end(), [](int m) { return m == 1 || m == 2; })) {
                result = Refuse(SlotConcentricityDatumModifier, *tolerance);
                // One error is enough for the datums, so the search ends at the first one carrying
                // modifier 1 or 2.
                break;
            }
    }
    CPoint origin;
    CUnitVector d;
    bool isAxis = false;
    // When the tolerance yields no primary datum axis there is nothing to align with, and the
    // outcome of the modifier tests stands.
    if (!b || !tolerance->GetPrimaryDatumAxis(origin, d, isAxis))
        return result;
    const CClosedSlot nominal = m_owner.GetNominalSlot();
    if (!nominal.IsValid())
        return Refuse(SlotConcentricityIncomplete, m_owner);
    // The absolute value accepts a normal pointing against the datum axis. Both conditions must
    // hold: a slot exactly parallel to the axis but with its centre 0.002 away is refused, as the
    // distance limit is 0.001.
    const bool coaxial = std::fabs(CVector(nominal.GetNormal()).Dot(CVector(d))) >= SupportParallelCosine &&
                         CLine(origin, d).DistanceTo(nominal.GetCenter()) <= SupportLengthTolerance;
    return coaxial ? result : Refuse(SlotNotOnDatumAxis, *tolerance);
}

bool CClosedSlotConcentricitySupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTConcentricity>(annotation, GDTIds::ConcentricityType);
    if (!tolerance)
        return false;
    // This evaluation is gated on comparison points, not on the validity of the slots as for
    // position.
    if (m_owner.GetComparisonPoints().empty()) {
        Refuse(ErrorCodes::InvalidPointDistributionForTolerance, *tolerance);
        tolerance->SetStatus(3);
        return false;
    }
    const bool done = CFittingGDT().EvaluateConcentricity(tolerance, {&m_owner});
    if (!done)
        tolerance->SetStatus(3);
    return done;
}

bool CClosedSlotConcentricitySupport::GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator,
                                                          std::vector<CPoint>& points, std::vector<double>& values)
{
    if (!tolerance || !evaluator)
        return false;
    points.push_back(m_owner.GetActualSlot().GetCenter().InverseTransform(evaluator->GetFrame1()));
    double bonus = 0.0;
    const bool ok = m_owner.GetBonusTolerance(tolerance->GetMaterialCondition(), &bonus, false, 0.0);
    const double value = tolerance->GetTolerance();
    // The bonus widens the tolerance up to the stated maximum. A tolerance of 0.1 with a bonus of
    // 0.05 gives 0.15, but 0.12 if a maximum of 0.12 is set.
    values.push_back(tolerance->HasMaxTolerance() && tolerance->GetMaxTolerance() < value + bonus
                         ? tolerance->GetMaxTolerance()
                         : value + bonus);
    return ok;
}

// On false the location is left as the caller passed it; the same holds for ActualLocation.
bool NominalLocation(CGDTClosedSlot& slot, CPoint& location)
{
    if (!slot.GetNominalSlot().IsValid())
        return false;
    location = slot.GetNominalSlot().GetCenter();
    return true;
}

bool ActualLocation(CGDTClosedSlot& slot, CPoint& location)
{
    if (!slot.GetActualSlot().IsValid())
        return false;
    location = slot.GetActualSlot().GetCenter();
    return true;
}

// Side 1 selects the actual slot and any other value the nominal one. The slot counts as an axis
// along its normal with half the width as its radius, so a width of 8 gives 4.
bool BetweenGeometryOf(CGDTClosedSlot& slot, int side, CBetweenGeometry& geometry)
{
    const CClosedSlot shape = side == 1 ? slot.GetActualSlot() : slot.GetNominalSlot();
    if (!shape.IsValid())
        return false;
    geometry = {BetweenKind::Axial, shape.GetCenter(), shape.GetNormal(), shape.GetWidth() * 0.5};
    return true;
}

// Yields the slot's centre through ConstructPoints, which also reports the error when the chosen
// slot is missing.
bool BetweenPointsOf(CGDTClosedSlot& slot, int side, std::vector<CPoint>& points)
{
    return slot.ConstructPoints(side == 1, points);
}

// For angles the slot stands for its plane, so the normal gives the direction and the size is
// zero, unlike the axial form used for distances.
bool AngleGeometryOf(CGDTClosedSlot& slot, int side, CBetweenGeometry& geometry)
{
    const CClosedSlot shape = side == 1 ? slot.GetActualSlot() : slot.GetNominalSlot();
    if (!shape.IsValid())
        return false;
    geometry = {BetweenKind::Planar, shape.GetCenter(), shape.GetNormal(), 0.0};
    return true;
}
} // namespace GDTAnalysis
