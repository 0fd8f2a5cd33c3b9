#pragma once
// Symmetry of a notch or slot: its measured axis ends against its nominal ones. The owner gives
// SymmetryEnds(actual, first, second), NominalSymmetryAlignment(point, direction) (what must stand
// on the primary datum plane: a notch's nominal centre and axis, a slot's centre and centre-plane
// normal), its comparison points (ProfilePoints) and its size operations.

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/SymmetrySupport.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

#include <cmath>

namespace GDTAnalysis
{

inline constexpr int ShapeSymmetryDatumModifier = 73;
inline constexpr int ShapeSymmetryMaterialCondition = 127;
inline constexpr int ShapeSymmetryIncomplete = 143;

template <class Owner>
class CShapeSymmetrySupport : public CFeatureSupport<Owner, GDTIds::SymmetryType, ISupportGDTSymmetry>
{
public:
    using CFeatureSupport<Owner, GDTIds::SymmetryType, ISupportGDTSymmetry>::CFeatureSupport;

    // Needs a primary datum and a zone direction (85), and the material condition's size.
    bool Check(IGDTAnnotation* annotation) override
    {
        IGDTSymmetry* tolerance = AsSymmetry(annotation);
        if (!tolerance)
            return false;
        Owner& owner = this->m_owner;
        bool ok = tolerance->CheckDatums(true);
        if (!tolerance->CheckNotDatum(&owner))
            ok = false;
        if (!tolerance->GetZoneDirection().IsValid())
            ok = Refuse(ErrorCodes::NoZoneDirection, *tolerance);
        double size = 0.0;
        if (tolerance->GetMaterialCondition() == 1 && !owner.GetMMCSize(&size, 0, 0.0))
            ok = false;
        if (tolerance->GetMaterialCondition() == 2 && !owner.GetLMCSize(&size, 0, 0.0))
            ok = false;
        return ok;
    }

    // Without `a`: no material condition (127) nor MMC/LMC on the datums (73). With `b`: the
    // owner's alignment direction along the primary datum direction within 1 degree and its point
    // within 0.001 of the datum plane (142; 143 without a nominal).
    bool Prepare(IGDTAnnotation* annotation, int a, int b) override
    {
        IGDTSymmetry* tolerance = AsSymmetry(annotation);
        if (!tolerance)
            return false;
        Owner& owner = this->m_owner;
        bool result = true;
        if (!a) {
            if (tolerance->GetMaterialCondition() != 0)
                result = Refuse(ShapeSymmetryMaterialCondition, owner);
            if (HasDatumMaterialModifier(*tolerance))
                result = Refuse(ShapeSymmetryDatumModifier, *tolerance);
        }
        if (!b)
            return result;
        CPoint origin;
        CUnitVector direction;
        bool isAxis = false;
        if (!tolerance->GetPrimaryDatumAxis(origin, direction, isAxis))
            return result;
        CPoint point;
        CVector aligned;
        if (!owner.NominalSymmetryAlignment(point, aligned))
            return Refuse(ShapeSymmetryIncomplete, owner);
        const bool parallel = std::fabs(aligned.Dot(CVector(direction))) >= SupportParallelCosine;
        if (!parallel || CPlane(origin, direction).DistanceTo(point) > SupportLengthTolerance)
            return Refuse(ErrorCodes::NotOnDatumPlane, *tolerance);
        return result;
    }

    // Error 4 without comparison points; status 3 on failure.
    bool Evaluate(IGDTAnnotation* annotation) override
    {
        IGDTSymmetry* tolerance = AsSymmetry(annotation);
        if (!tolerance)
            return false;
        Owner& owner = this->m_owner;
        if (owner.ProfilePoints().empty()) {
            Refuse(ErrorCodes::InvalidPointDistributionForTolerance, *tolerance);
            tolerance->SetStatus(3);
            return false;
        }
        const bool done = CFittingGDT().EvaluateSymmetry(tolerance, {&owner});
        if (!done)
            tolerance->SetStatus(3);
        return done;
    }

    // One list of the two axis ends, actual against nominal, and the zone with the bonus, capped
    // by the maximum.
    bool GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                             std::vector<double>& zones) override
    {
        Owner& owner = this->m_owner;
        CPoint a1, a2, n1, n2;
        if (!tolerance || !owner.SymmetryEnds(true, a1, a2) || !owner.SymmetryEnds(false, n1, n2))
            return false;
        lists.push_back({CCompPt(a1, CUnitVector(), n1, CUnitVector()), CCompPt(a2, CUnitVector(), n2, CUnitVector())});
        double bonus = 0.0;
        const bool found = owner.GetBonusTolerance(tolerance->GetMaterialCondition(), &bonus, false, 0.0);
        const double value = tolerance->GetTolerance();
        zones.push_back(tolerance->UsesMaximumTolerance() && tolerance->GetMaximumTolerance() < value + bonus
                            ? tolerance->GetMaximumTolerance()
                            : value + bonus);
        return found;
    }
};
} // namespace GDTAnalysis
