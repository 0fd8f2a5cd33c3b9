#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/CorTolSupport.h"

namespace GDTAnalysis
{

class CGDTCorTol;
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

using CPatternDepthSupport = CPatternMemberCopiesSupport<CGDTDepth, GDTIds::DepthType>;
using CPatternSurfaceFinishSupport = CPatternMemberCopiesSupport<CGDTSurfaceFinish, GDTIds::SurfaceFinishType>;
} // namespace GDTAnalysis
