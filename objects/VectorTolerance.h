#pragma once
// A tolerance on a vector: one for each of the X, Y and Z components and one for its length.
#include "document/settings/Tolerance.h"
#include "olmarek/Vector.h"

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

    // Results per X, Y, Z and length: 0 inside (or no limit on), 2 above, 1 below; excesses the value
    // minus the violated limit. 1 when any result is not 0.
    virtual int Check(const Vector& v, int results[4], double excesses[4]) const;
    // X, Y, Z and the length tested in this order, stopping at the first outside.
    virtual int IsOutOfTolerance(const Vector& v) const;
    // Multiplies the limits of the four tolerances by the factor (a change of length unit or scale).
    virtual void Scale(double factor);
    // The "Vector Tolerance" dialog on the four tolerances; OK copies the switches and limits back.
    virtual void Edit();
    virtual void Copy(const VectorTolerance& other);

    // Both limits of each component from the high and low vectors, both switched by its flag; the
    // same for the length.
    void SetAll(const Vector& high, const Vector& low, double highMagnitude, double lowMagnitude, int onX, int onY,
                int onZ, int onMagnitude);
    bool operator==(const VectorTolerance& other) const;
    int IsActive() const;

    Tolerance m_tolerance[4];
};
