#pragma once
// A point's tolerance: a vector tolerance expressed in the axes of a frame object.
#include "document/database/BlobRef.h"
#include "objects/VectorTolerance.h"

class PointToleranceBundle : public CObject
{
    DECLARE_SERIAL(PointToleranceBundle)
public:
    // True for the bundle's own frame, and for any object of the current job whose axes coincide
    // with that frame's up to sign.
    virtual bool IsInFrame(const BlobRef& frame) const;
    virtual void Set(const BlobRef& frame, const VectorTolerance& tolerance);
    // Copies the tolerance out when it is in the frame; whether it was.
    virtual bool GetIfInFrame(const BlobRef& frame, VectorTolerance& tolerance) const;
    virtual void Get(BlobRef& frame, VectorTolerance& tolerance) const;

    // Version byte 0 (read and not tested), the frame reference, then the tolerance.
    void Serialize(CArchive& ar) override;

    BlobRef m_frame;
    VectorTolerance m_tolerance;
};
