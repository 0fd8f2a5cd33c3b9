#pragma once
// The tolerances of a feature hole check: the centre deviation (X, Y, Z and length), the diameter
// and the axis angle.
#include "document/settings/Tolerance.h"
#include "objects/VectorTolerance.h"

class CExtPropertyValue;

class HoleTolerance : public CObject
{
    DECLARE_SERIAL(HoleTolerance)
public:
    HoleTolerance() = default;
    HoleTolerance(const HoleTolerance& other) : CObject() { *this = other; }
    HoleTolerance& operator=(const HoleTolerance& other);
    ~HoleTolerance() override = default;

    // Version byte 0, the centre, the diameter and the angle tolerance.
    void Serialize(CArchive& ar) override;
    // The centre and the diameter; the angle is no length.
    void ScaleLengths(double factor);
    // "Hole Tolerance" on a copy; OK copies it back and answers true.
    bool Edit();
    // The picture of the tolerance a grid value is bound to (912-914 centre X, Y, Z, 911 diameter,
    // 910 angle); 0 for any other value.
    virtual UINT GetPropertyBitmap(const CExtPropertyValue* value) const;

    VectorTolerance center;
    Tolerance diameter;
    Tolerance angle;
};
