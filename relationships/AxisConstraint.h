#pragma once
// The constraints of a direction relationship: on the angle between the two directions (degrees) and on
// the mutual perpendicular length of the two axes.
#include "relationships/Constraint.h"

#include <memory>

class GenVec;

class AxisConstraint : public CObject
{
    DECLARE_SERIAL(AxisConstraint)
public:
    AxisConstraint();
    AxisConstraint(const AxisConstraint& other);
    AxisConstraint& operator=(const AxisConstraint& other);
    ~AxisConstraint() override;

    // Version byte 0 (read without a test), the angle constraint, the length constraint.
    void Serialize(CArchive& ar) override;
    // How many of the two constraints have a limit on.
    virtual int GetActiveCount() const;
    // One residual per active constraint, angle first: the excess of each value.
    void GetResiduals(double angle, double length, GenVec& residuals) const;
    // The length limits follow a change of length unit; the angle limits stay.
    void ScaleLengths(double factor) { m_length->Scale(factor); }
    // DAxisConstraint on copies; OK writes them back.
    bool Edit();

    Constraint& GetAngle() { return *m_angle; }
    Constraint& GetLength() { return *m_length; }

private:
    std::unique_ptr<Constraint> m_angle;
    std::unique_ptr<Constraint> m_length;
};
