#pragma once
// A tolerance on a vector: one for each of the X, Y and Z components and one for its length.
#include "document/Tolerance.h"

class VectorTolerance : public CObject
{
    DECLARE_SERIAL(VectorTolerance)
public:
    enum Component { x = 0, y = 1, z = 2, magnitude = 3 };

    VectorTolerance() = default;
    VectorTolerance(const VectorTolerance& other) : CObject() { Copy(other); }
    VectorTolerance& operator=(const VectorTolerance& other)
    {
        Copy(other);
        return *this;
    }
    ~VectorTolerance() override = default;

    // Version byte 0 (not tested), then the X, Y, Z and magnitude tolerances.
    void Serialize(CArchive& ar) override;
    virtual void Copy(const VectorTolerance& other);

    bool operator==(const VectorTolerance& other) const;
    int IsActive() const;
    // Multiplies the limits of the four tolerances by the factor (a change of length unit or scale).
    void Scale(double factor);

    Tolerance m_tolerance[4];
};
