#pragma once
// The width and length tolerances of a notch or slot: the actual size against the tolerance's
// limits. The owner gives its actual size through ActualSize(length, toArcCentres, value), false
// while it has no valid actual shape, and solves itself on demand; the length support reads its
// nominal shape through GetNominalGeometry.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/ShapeAxes.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/DimensionSupports.h"
#include "gdtengine/tolerances/FeatureSizeDimensions.h"

#include <cmath>

namespace GDTAnalysis
{

// Within limits allowing 1e-12 either side.
inline bool WithinLimits(double value, double lower, double upper)
{
    return !(value < lower - 1e-12 || value > upper + 1e-12);
}

// How far a value lies beyond the nearer limit; negative inside.
inline double LimitExcess(double value, double lower, double upper)
{
    return std::fabs((lower + upper) * 0.5 - value) - (upper - lower) * 0.5;
}

template <class Owner, int TypeId, class Interface = ISupportGDT<TypeId>>
class CSlotSizeSupport : public CFeatureSupport<Owner, TypeId, Interface>
{
    static constexpr bool IsLength = TypeId == GDTIds::LengthType;

public:
    using CFeatureSupport<Owner, TypeId, Interface>::CFeatureSupport;

    // The tolerance's size limits can be computed.
    bool Check(IGDTAnnotation* tolerance) override
    {
        IGDTSizeTolerance* size = SizeToleranceOf(tolerance);
        double lower = 0.0, upper = 0.0;
        return size && size->GetSizeLimits(lower, upper, false, 0.0);
    }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Errors 10 (no actual shape after solving) and 19 (no limits); status 3 on every failure.
    bool Evaluate(IGDTAnnotation* tolerance) override
    {
        if (!tolerance)
            return false;
        const bool done = Judge(*tolerance);
        if (!done)
            tolerance->SetStatus(3);
        return done;
    }

private:
    bool Judge(IGDTAnnotation& tolerance)
    {
        Owner& feature = this->m_owner;
        double value = 0.0;
        const bool toArcCentres = IsLength && LinkedFeature(tolerance);
        if (!feature.ActualSize(IsLength, toArcCentres, value)) {
            feature.Solve();
            if (!feature.ActualSize(IsLength, toArcCentres, value))
                return Refuse(ErrorCodes::FeatureNotEvaluated, feature);
        }
        double lower = 0.0, upper = 0.0;
        bool limits = false;
        if constexpr (IsLength) {
            auto* dimension = ToleranceOfKind<IGDTDimensionTolerance>(&tolerance, GDTIds::DimensionTolerance);
            if (!dimension)
                return false;
            limits = dimension->ComputeLimits(&lower, &upper);
        } else {
            IGDTSizeTolerance* size = SizeToleranceOf(&tolerance);
            if (!size)
                return false;
            limits = size->GetSizeLimits(lower, upper, false, 0.0);
        }
        if (!limits)
            return Refuse(ErrorCodes::DimensionValuesUndefined, tolerance);
        tolerance.SetMeasuredValue(value);
        tolerance.SetStatus(WithinLimits(value, lower, upper) ? 1 : 2);
        using Result = std::conditional_t<IsLength, CLengthResult, CWidthResult>;
        using Kind = std::conditional_t<IsLength, IGDTLength, IGDTWidth>;
        if (auto* kind = dynamic_cast<Kind*>(&tolerance))
            kind->SetResults({Result(tolerance.GetFeature(), value, LimitExcess(value, lower, upper))});
        return true;
    }

    // A length tolerance with a linked feature measures rounded ends between their arc centres.
    static bool LinkedFeature(IGDTAnnotation& tolerance)
    {
        auto* length = dynamic_cast<IGDTLength*>(&tolerance);
        return length && length->GetReferenceFeature();
    }
};

// The length tolerance of a notch or slot, which also gives the nominal length: kind 0 the overall
// length, kind 1 the length between the centres of rounded ends (square ends: the overall length).
// 0 and false for any other kind or shape, and without a nominal shape.
template <class Owner>
class CSlotLengthSupport : public CSlotSizeSupport<Owner, GDTIds::LengthType, ISupportGDTLength>
{
public:
    using CSlotSizeSupport<Owner, GDTIds::LengthType, ISupportGDTLength>::CSlotSizeSupport;

    bool GetNominalLength(int kind, double& value) override
    {
        value = 0.0;
        const auto nominal = this->m_owner.GetNominalGeometry();
        if (!nominal.IsValid() || (kind != 0 && kind != 1))
            return false;
        if (kind == 1 && nominal.GetShape() != 0 && nominal.GetShape() != 1)
            return false;
        value = nominal.GetLength() - (kind == 1 ? ArcCentreInset(nominal) : 0.0);
        return true;
    }
};
} // namespace GDTAnalysis
