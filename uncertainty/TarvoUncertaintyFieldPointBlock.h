#pragma once
// A block of up to 100 samples of an uncertainty field, kept in single precision.
#include "olmarek/Vector.h"

class Transform;

class TarvoUncertaintyFieldPointBlock : public CObject
{
    DECLARE_SERIAL(TarvoUncertaintyFieldPointBlock)
public:
    static constexpr int kCapacity = 100;

    TarvoUncertaintyFieldPointBlock() = default;
    TarvoUncertaintyFieldPointBlock(const TarvoUncertaintyFieldPointBlock& other);
    TarvoUncertaintyFieldPointBlock& operator=(const TarvoUncertaintyFieldPointBlock& other);

    // Stores the sample at the next position; false when the block is full.
    bool Add(const Vector& sample);
    Vector GetSample(int position) const;
    int GetCount() const { return m_count; }
    // Shortens the block; positions beyond the count keep their values but are no samples.
    void SetCount(int count) { m_count = count < 0 ? 0 : (count < m_count ? count : m_count); }
    void Clear();
    // Positions 0 .. count-1 only.
    void Transform(const ::Transform& transform, bool rotationOnly);
    void Scale(double factor);

    // Version byte 0 (read and ignored), the count, then all 100 samples as three floats each.
    void Serialize(CArchive& ar) override;

private:
    float m_samples[kCapacity][3] = {};
    int m_count = 0;
};
