#pragma once
// The Monte Carlo picture of a point's uncertainty: sample deviation vectors in world axes, stored
// in single precision in blocks of 100. Every block but the last is full; an empty field has none.
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "uncertainty/TarvoUncertaintyFieldPointBlock.h"

class Transform;
class UncertaintyStatistics;
class VectorArray;

class TarvoUncertaintyField : public CObject
{
    DECLARE_SERIAL(TarvoUncertaintyField)
public:
    TarvoUncertaintyField() = default;
    TarvoUncertaintyField(const TarvoUncertaintyField& other) : CObject() { *this = other; }
    TarvoUncertaintyField& operator=(const TarvoUncertaintyField& other);

    void DeleteAll() { m_blocks.DeleteAll(); }
    bool HasSamples() const { return m_blocks.GetSize() != 0; }
    int GetSampleCount() const;
    // Sample i; a zero vector past the last block.
    Vector GetSample(int index) const;
    // Sample index modulo the count (fields with fewer samples repeat); zero when empty.
    Vector GetSampleWrapped(int index) const;
    // Appends every sample in order.
    void GetAllSamples(VectorArray& samples) const;
    void AddSample(const Vector& sample);
    // Keeps at most the first maximum samples (0 empties the field).
    void LimitSamples(int maximum);
    // The longest sample; 0 when empty.
    double GetMaxDeviation() const;
    // Maps every sample: by the rotation alone when rotationOnly, else by the whole transform.
    void Transform(const ::Transform& transform, bool rotationOnly);
    void Scale(double factor);
    // The statistics of the samples, each rotated by the transform first; false when empty.
    bool ComputeStatistics(UncertaintyStatistics& statistics, const ::Transform& rotation = ::Transform()) const;
    // The same from the differences nominal minus sampled position in cylindrical (type 2: radius,
    // angle in degrees, height) or spherical (type 3: range, azimuth, zenith in degrees) coordinates,
    // the axes those of the transform; the magnitudes stay the Cartesian sample lengths.
    bool ComputeStatisticsPolar(const Vector& point, UncertaintyStatistics& statistics, const ::Transform& rotation,
                                int type) const;
    // The same without a transform: the world's own axes.
    bool ComputeStatisticsPolar(const Vector& point, UncertaintyStatistics& statistics, int type) const;

    // Version byte 0 (read and ignored), then the blocks as an object array.
    void Serialize(CArchive& ar) override;

private:
    BKWObArray<TarvoUncertaintyFieldPointBlock> m_blocks;
};
