#pragma once
// The fit constraint of a vector result: limits on its x, y and z components and on its length.
// By default the components are pulled to zero and the length is free.
#include "relationships/Constraint.h"

class GenVec;
class Vector;

class VectorConstraint : public CObject
{
    DECLARE_SERIAL(VectorConstraint)
public:
    VectorConstraint();
    VectorConstraint(const VectorConstraint& other) : CObject() { CopyFrom(other); }
    VectorConstraint& operator=(const VectorConstraint& other)
    {
        CopyFrom(other);
        return *this;
    }

    // Version byte 0 (read and not used), then the x, y, z and magnitude constraints.
    void Serialize(CArchive& ar) override;

    // The "Vector Constraints" dialog on the eight limits and switches; Cancel changes nothing.
    virtual void Edit();
    // The number of members with at least one limit switched on.
    virtual int CountActive() const;

    bool IsActive() const { return CountActive() > 0; }
    void CopyFrom(const VectorConstraint& other);
    void Scale(double factor);
    // One residual per active member, in the order x, y, z, magnitude: the member's excess.
    void ComputeResiduals(const Vector& vector, GenVec& residuals) const;

    Constraint x;
    Constraint y;
    Constraint z;
    Constraint magnitude;
};
