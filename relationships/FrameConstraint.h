#pragma once
// The fit constraint of the motion between two frames: a vector constraint on the translation and
// one on the rotation components, whose magnitude member limits the total rotation angle.
#include "relationships/VectorConstraint.h"

class GenVec;

class FrameConstraint : public CObject
{
    DECLARE_SERIAL(FrameConstraint)
public:
    FrameConstraint() = default;
    FrameConstraint(const FrameConstraint& other) : CObject() { CopyFrom(other); }
    FrameConstraint& operator=(const FrameConstraint& other)
    {
        CopyFrom(other);
        return *this;
    }

    // Version byte 0 (read, not tested), the position constraint, the orientation constraint.
    void Serialize(CArchive& ar) override;
    // Dialog "Frame Constraint"; anything but OK restores the constraints as they were.
    virtual bool Edit();
    virtual int GetActiveCount() const { return m_position.CountActive() + m_orientation.CountActive(); }

    // The position residuals of the translation, then the orientation residuals of the rotation
    // components, the last of them replaced by the excess of the total angle when the orientation
    // magnitude is limited.
    void GetResiduals(const Vector& translation, const Vector& rotation, double totalAngle, GenVec& residuals) const;
    void ScaleLengths(double factor) { m_position.Scale(factor); }
    void CopyFrom(const FrameConstraint& other)
    {
        m_position.CopyFrom(other.m_position);
        m_orientation.CopyFrom(other.m_orientation);
    }

    VectorConstraint m_position;
    VectorConstraint m_orientation;
};
