#pragma once

#include "gdtengine/tolerances/ProfileSupport.h"

namespace GDTAnalysis
{

class CGDTPoint;

// Surface profile of a point: one planar zone per comparison point, on the tangent plane through
// the point's nominal side.
class CPointSurfaceProfileSupport : public ISupportGDTSurfaceProfile
{
public:
    explicit CPointSurfaceProfileSupport(CGDTPoint& owner) : m_owner(owner) {}
    CPointSurfaceProfileSupport(const CPointSurfaceProfileSupport&) = delete;
    CPointSurfaceProfileSupport& operator=(const CPointSurfaceProfileSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // The datums can form the nominal frame.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Needs the nominal point (27); a solve is tried first when the point has no actual one.
    bool Evaluate(IGDTAnnotation* tolerance) override;

    // The comparison points with the nominal point, else none.
    bool GetZoneCount(IGDTProfile* tolerance, int& count) override;
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override;

private:
    CGDTPoint& m_owner;
};
} // namespace GDTAnalysis
