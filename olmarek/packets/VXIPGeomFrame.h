#pragma once
// A 6-D frame from an interface program: a pose in the instrument frame (inches), either a live update
// or a measurement stored as a frame object under the collection and object name, with the interface's
// note lines and two uncertainty values.
#include "olmarek/Transform.h"
#include "olmarek/packets/VXIPGeom.h"

class VXIPGeomFrame : public VXIPGeom
{
    DECLARE_SERIAL(VXIPGeomFrame)
public:
    enum Kind : LONG { kMeasurement = 0, kUpdate = 1 };

    VXIPGeomFrame() = default;
    VXIPGeomFrame(const VXIPGeomFrame&) = default;
    VXIPGeomFrame& operator=(const VXIPGeomFrame&) = default;

    // Version BYTE 0, names, note lines, pose, kind, stop and valid flags, the two uncertainty values.
    void Serialize(CArchive& ar) override;

    bool IsLiveOnly() const { return m_kind == kUpdate; }

    Transform m_transform;
    LONG m_kind = kUpdate;
    LONG m_stop = 0;
    LONG m_valid = 1;
    double m_uncertainty = 0.0;
    double m_radialUncertainty = 0.0;
};
