#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/model/Point.h"
#include "gdtengine/tolerances/CorTolSupport.h"

namespace GDTAnalysis
{

class CGDTCircle;
class CGDTCylinder;
class CGDTNotch;
class CGDTCompoundNotch;
class CGDTCompoundClosedSlot3D;
class CGDTClosedSlot;
class CGDTPlane;
class CGDTPoint;

// Where a feature lies, for its coordinate: the circle's centre, the cylinder's axis point, the
// plane's point, the point itself; of the nominal or the measured geometry. False without it.
bool NominalLocation(CGDTCircle& circle, CPoint& location);
bool NominalLocation(CGDTCylinder& cylinder, CPoint& location);
bool NominalLocation(CGDTPlane& plane, CPoint& location);
bool NominalLocation(CGDTPoint& point, CPoint& location);
bool NominalLocation(CGDTNotch& notch, CPoint& location);
bool NominalLocation(CGDTCompoundNotch& notch, CPoint& location);
bool NominalLocation(CGDTCompoundClosedSlot3D& slot, CPoint& location);
bool NominalLocation(CGDTClosedSlot& slot, CPoint& location);
bool ActualLocation(CGDTCircle& circle, CPoint& location);
bool ActualLocation(CGDTCylinder& cylinder, CPoint& location);
bool ActualLocation(CGDTPlane& plane, CPoint& location);
bool ActualLocation(CGDTPoint& point, CPoint& location);
bool ActualLocation(CGDTNotch& notch, CPoint& location);
bool ActualLocation(CGDTCompoundNotch& notch, CPoint& location);
bool ActualLocation(CGDTCompoundClosedSlot3D& slot, CPoint& location);
bool ActualLocation(CGDTClosedSlot& slot, CPoint& location);

// The coordinate tolerance of a feature: its measured location along the tolerance's axis in the
// actual frame against the limits; the nominal location in the nominal frame is recorded beside it.
template <class Owner> class CCorTolSupport : public CFeatureSupport<Owner, GDTIds::CorTolType, ISupportGDTCorTol>
{
public:
    using CFeatureSupport<Owner, GDTIds::CorTolType, ISupportGDTCorTol>::CFeatureSupport;
    // The limits can be computed.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Solves a feature without measured geometry; errors 10 (feature) and 19 (limits), status 3.
    bool Evaluate(IGDTAnnotation* tolerance) override;

    bool GetNominalOffset(const CVector& direction, const CTransform& frame, double& offset) override;
    bool GetActualOffset(const CVector& direction, const CTransform& frame, double& offset) override;
};
} // namespace GDTAnalysis
