#pragma once

#include "gdtengine/tolerances/ProfileSupport.h"

namespace GDTAnalysis
{

class CGDTPlane;

// Surface profile of a face: one planar zone per comparison point, on the nominal plane
// through the point's nominal side.
class CPlaneSurfaceProfileSupport : public ISupportGDTSurfaceProfile
{
public:
    explicit CPlaneSurfaceProfileSupport(CGDTPlane& owner) : m_owner(owner) {}
    CPlaneSurfaceProfileSupport(const CPlaneSurfaceProfileSupport&) = delete;
    CPlaneSurfaceProfileSupport& operator=(const CPlaneSurfaceProfileSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // The datums can form the nominal frame.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Needs the nominal plane (27); a fit is tried first when the face has no actual plane.
    bool Evaluate(IGDTAnnotation* tolerance) override;

    // The comparison points with the nominal plane, else none.
    bool GetZoneCount(IGDTProfile* tolerance, int& count) override;
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override;

private:
    CGDTPlane& m_owner;
};
} // namespace GDTAnalysis
