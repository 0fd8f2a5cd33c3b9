#pragma once
// An object kind that only older job files hold. It is read in full so that such files open; the
// document removes every extrusion from the job once it is opened, and no command makes one.
#include "objects/Blob.h"

class Extrusion : public Blob
{
    DECLARE_SERIAL(Extrusion)
public:
    Extrusion() = default;
    ~Extrusion() override;

    // The Blob record, version 0 (ignored when read), the value, the direction, then the profile's
    // objects as a counted list.
    void Serialize(CArchive& ar) override;
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;

    CTypedPtrArray<CObArray, CObject*> m_profileItems;
    Vector m_direction{0.0, 0.0, 1.0};
    double m_value = 7.0;
};
