#pragma once
// A point's tolerance: a vector tolerance expressed in the axes of a frame object.
#include "document/BlobRef.h"
#include "objects/VectorTolerance.h"

class PointToleranceBundle : public CObject
{
    DECLARE_SERIAL(PointToleranceBundle)
public:
    void Set(const BlobRef& frame, const VectorTolerance& tolerance);
    void Get(BlobRef& frame, VectorTolerance& tolerance) const;

    // Version byte 0 (read and not tested), the frame reference, then the tolerance.
    void Serialize(CArchive& ar) override;

    BlobRef m_frame;
    VectorTolerance m_tolerance;
};
