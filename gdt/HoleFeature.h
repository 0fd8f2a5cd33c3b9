#pragma once
// The nominal hole of the program's own hole checks: a point on the axis from which the zones are
// measured, the axis (pointing out of the face), the radius and the depth, in job units.
#include "gdt/BaseFeature.h"
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

class HoleFeature : public BaseFeature
{
    DECLARE_SERIAL(HoleFeature)
public:
    HoleFeature() = default;
    HoleFeature(const HoleFeature& other) : BaseFeature() { *this = other; }
    HoleFeature& operator=(const HoleFeature& other);
    ~HoleFeature() override = default;

    // The base's form, version byte 0, position, axis, radius and depth; the name is not stored.
    void Serialize(CArchive& ar) override;
    // Position, radius and depth; the axis is a direction.
    void ScaleLengths(double factor) override;

    CString name;
    Vector position;
    Vector axis;
    double radius = 0.0;
    double depth = 0.0;
};
