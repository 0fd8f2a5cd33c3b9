#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/CorTolSupport.h"
#include "gdtengine/tolerances/DimensionSupports.h"

namespace GDTAnalysis
{

class CGDTChamferDimension;
class CGDTConeAngle;
class CGDTCorTol;
class CGDTCounterBore;
class CGDTCounterSinkAngle;
class CGDTCounterSinkDiameter;
class CGDTLength;
class CGDTWidth;
class CGDTDepth;
class CGDTPattern;
class CGDTSurfaceFinish;

// A dimension-like kind on a pattern: a copy of the tolerance (`Concrete`) on each member in
// turn; the pattern's value is that of the record with the largest excess, failing above 1e-12.
template <class Concrete, int ToleranceType, class Interface = ISupportGDT<ToleranceType>>
class CPatternMemberCopiesSupport : public CFeatureSupport<CGDTPattern, ToleranceType, Interface>
{
public:
    using CFeatureSupport<CGDTPattern, ToleranceType, Interface>::CFeatureSupport;
    // Each member validates a copy; error 144 without members, the kind's error for a member
    // without the kind's support.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    // Stops at the first member that fails (status 3, nothing stored).
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

// A pattern has no location of its own: its offsets are refused.
class CPatternCorTolSupport : public CPatternMemberCopiesSupport<CGDTCorTol, GDTIds::CorTolType, ISupportGDTCorTol>
{
public:
    using CPatternMemberCopiesSupport::CPatternMemberCopiesSupport;
    bool GetNominalOffset(const CVector&, const CTransform&, double&) override { return false; }
    bool GetActualOffset(const CVector&, const CTransform&, double&) override { return false; }
};

// Nor a cone angle or a chamfer of its own.
class CPatternConeAngleSupport
    : public CPatternMemberCopiesSupport<CGDTConeAngle, GDTIds::ConeAngleType, ISupportGDTConeAngle>
{
public:
    using CPatternMemberCopiesSupport::CPatternMemberCopiesSupport;
    bool GetNominalConeAngle(double&, double&) override { return false; }
};

class CPatternChamferDimensionSupport
    : public CPatternMemberCopiesSupport<CGDTChamferDimension, GDTIds::ChamferDimensionType,
                                         ISupportGDTChamferDimension>
{
public:
    using CPatternMemberCopiesSupport::CPatternMemberCopiesSupport;
    bool GetNominalChamfer(int, double&, double&) override { return false; }
};

using CPatternCounterBoreSupport = CPatternMemberCopiesSupport<CGDTCounterBore, GDTIds::CounterBoreType>;
using CPatternCounterSinkAngleSupport =
    CPatternMemberCopiesSupport<CGDTCounterSinkAngle, GDTIds::CounterSinkAngleType>;
using CPatternCounterSinkDiameterSupport =
    CPatternMemberCopiesSupport<CGDTCounterSinkDiameter, GDTIds::CounterSinkDiameterType>;
using CPatternLengthSupport = CPatternMemberCopiesSupport<CGDTLength, GDTIds::LengthType>;
using CPatternWidthSupport = CPatternMemberCopiesSupport<CGDTWidth, GDTIds::WidthType>;
using CPatternDepthSupport = CPatternMemberCopiesSupport<CGDTDepth, GDTIds::DepthType>;
using CPatternSurfaceFinishSupport = CPatternMemberCopiesSupport<CGDTSurfaceFinish, GDTIds::SurfaceFinishType>;
} // namespace GDTAnalysis
