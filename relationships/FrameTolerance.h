#pragma once
// The tolerance of the motion between two frames: a vector tolerance on the translation and one
// tolerance on the rotation angle in degrees.
#include "document/settings/Tolerance.h"
#include "objects/VectorTolerance.h"

class Transform;

class FrameTolerance : public CObject
{
    DECLARE_SERIAL(FrameTolerance)
public:
    FrameTolerance() = default;
    FrameTolerance(const FrameTolerance& other) : CObject(), m_position(other.m_position), m_orientation(other.m_orientation)
    {
    }
    FrameTolerance& operator=(const FrameTolerance& other)
    {
        m_position = other.m_position;
        m_orientation = other.m_orientation;
        return *this;
    }

    // Version byte 0 (read, not tested), the position tolerance, the orientation tolerance.
    void Serialize(CArchive& ar) override;
    // Only the position tolerance is a length.
    virtual void ScaleLengths(double factor) { m_position.Scale(factor); }
    // Results and excesses 0-3: the motion's translation (X, Y, Z, length); 4: its rotation angle.
    // 1 when any result is not 0.
    virtual int Check(const Transform& motion, int results[5], double excesses[5]) const;
    virtual bool IsOutOfTolerance(const Transform& motion) const;
    // Dialog "Frame Tolerance"; position edits made through its button stay even on Cancel.
    virtual bool Edit();
    bool IsActive() const { return m_position.IsActive() || m_orientation.IsSet(); }

    VectorTolerance m_position;
    Tolerance m_orientation;
};
