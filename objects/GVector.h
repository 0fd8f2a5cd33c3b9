#pragma once
// One named vector of a vector group: a base point, the vector itself (direction and length), note
// lines and its flags. The direction flag 0 makes the signed length negative.
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"

class GVector : public CObject
{
    DECLARE_SERIAL(GVector)
public:
    static constexpr BYTE kVersion = 1;

    GVector() = default;
    GVector(const CString& name, const Vector& base, const Vector& vector, int direction = 1)
        : m_name(name), m_base(base), m_vector(vector), m_direction(direction)
    {
    }
    // A copy as Copy makes it, not highlighted.
    GVector(const GVector& other) : CObject() { Copy(other); }
    GVector& operator=(const GVector&) = delete;

    // Version byte 1, name, visible, spare flag, base point, vector, note lines, direction (from 1).
    // The highlighted flag is not stored.
    void Serialize(CArchive& ar) override;
    // Copies everything but the highlighted flag; the other's note lines are appended.
    void Copy(const GVector& other);
    // A new copy, not highlighted; null when it cannot be allocated.
    GVector* Clone() const;

    // The length, negated when the direction flag is 0.
    double GetSignedLength() const;
    void Scale(double factor);
    // Negates the vector; the base point and the direction flag stay.
    void Reverse() { m_vector = -m_vector; }

    CString m_name;
    CStringArray m_notes;
    Vector m_base;
    Vector m_vector;
    int m_highlighted = 0;
    int m_visible = 1;
    int m_spare = 0;
    int m_direction = 1;
};
