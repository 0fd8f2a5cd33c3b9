#pragma once
// An object kind that only older job files hold: an angle, a count, a flag and a list of objects.
// It is read in full so that such files open; the document removes every rotation from the job once
// it is opened, and no command makes one.
#include "objects/Blob.h"

class Rotation : public Blob
{
    DECLARE_SERIAL(Rotation)
public:
    Rotation() = default;
    ~Rotation() override;

    // The Blob record, version 1, the angle (radians in a version-0 record), the count, the flag,
    // then the objects as a counted list.
    void Serialize(CArchive& ar) override;
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;

    CTypedPtrArray<CObArray, CObject*> m_objects;
    double m_angle = 90.0; // degrees
    WORD m_count = 6;
    BYTE m_flag = 0;
};
