#pragma once
// The direction a probe touched a point from, in the instrument's frame; a record may hold none.
#include "olmarek/Vector.h"

class Transform;

class ProbingDirection : public CObject
{
    DECLARE_SERIAL(ProbingDirection)
public:
    ProbingDirection() = default;
    ProbingDirection(const ProbingDirection&) = default;
    ProbingDirection& operator=(const ProbingDirection&) = default;
    bool operator==(const ProbingDirection& o) const { return m_valid == o.m_valid && m_direction == o.m_direction; }

    bool IsValid() const { return m_valid; }
    const Vector& GetDirection() const { return m_direction; }
    // Takes the direction made unit length; a zero direction clears it.
    void SetDirection(const Vector& direction);
    // The probe's Z axis of the given pose.
    void SetProbingTransform(const Transform& pose);
    void Clear();

    // The record: version BYTE 0, valid BYTE, then the direction when valid.
    void Serialize(CArchive& ar) override;

private:
    bool m_valid = false;
    Vector m_direction;
};
