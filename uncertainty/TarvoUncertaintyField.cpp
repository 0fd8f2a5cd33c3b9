/*
 * Keeps a point's sampled deviations in a chain of blocks and reduces them to statistics.
 * AddSample fills the last block before opening another, and GetSampleCount and GetSample find
 * samples by plain division on the strength of that packing; this is why LimitSamples cuts only
 * from the end. Both statistics methods fetch the samples by index, rotate them and gather them in
 * a Spread, whose Into writes the result. Transform and Scale change the stored samples in place.
 */
#include "uncertainty/TarvoUncertaintyField.h"

#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "uncertainty/UncertaintyStatistics.h"
#include "platform/core/Exceptions.h"

#include "olmarek/MathHelpers.h"
#include "olmarek/VectorArray.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(TarvoUncertaintyField, CObject, 0)

TarvoUncertaintyField& TarvoUncertaintyField::operator=(const TarvoUncertaintyField& other)
{
    if (this != &other)
        m_blocks.Copy(other.m_blocks);
    return *this;
}

int TarvoUncertaintyField::GetSampleCount() const
{
    unsigned long blocks = m_blocks.GetSize();
    if (blocks == 0)
        return 0;
    // Only the last block is asked for its count: three blocks with 7 samples in the last give 100
    // * 2 + 7 = 207.
    return int(TarvoUncertaintyFieldPointBlock::kCapacity * (blocks - 1) + m_blocks.GetAt(blocks - 1)->GetCount());
}

Vector TarvoUncertaintyField::GetSample(int index) const
{
    if (index < 0)
        return {};
    // Index 250 falls in block 2 at position 50. An index between the sample count and the end of
    // the last block is not rejected here, so callers stay below GetSampleCount.
    unsigned long block = unsigned(index) / TarvoUncertaintyFieldPointBlock::kCapacity;
    if (!m_blocks.IsValidIndex(block))
        return {};
    return m_blocks.GetAt(block)->GetSample(index % TarvoUncertaintyFieldPointBlock::kCapacity);
}

void TarvoUncertaintyField::AddSample(const Vector& sample)
{
    // An empty field has no last block to offer the sample to, so one is made first.
    if (m_blocks.GetSize() == 0)
        m_blocks.Add(new TarvoUncertaintyFieldPointBlock);
    if (!m_blocks.GetAt(m_blocks.GetUpperBound())->Add(sample)) {
        auto* block = new TarvoUncertaintyFieldPointBlock;
        block->Add(sample);
        m_blocks.Add(block);
    }
}

void TarvoUncertaintyField::Transform(const ::Transform& transform, bool rotationOnly)
{
    for (unsigned long i = 0; i < m_blocks.GetSize(); ++i)
        m_blocks.GetAt(i)->Transform(transform, rotationOnly);
}

void TarvoUncertaintyField::Scale(double factor)
{
    for (unsigned long i = 0; i < m_blocks.GetSize(); ++i)
        m_blocks.GetAt(i)->Scale(factor);
}

void TarvoUncertaintyField::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        // The byte must be consumed although nothing depends on it, because the blocks follow it
        // in the archive.
        BYTE version;
        ar >> version;
    }
    m_blocks.SerializeObArray(ar);
}

namespace
{

// One pass over the deviations: component-wise absolute sums, square sums and maxima, and the sums
// and maximum of the Cartesian lengths.
struct Spread {
    Vector absolute, squares, largest;
    double lengths = 0.0, lengthSquares = 0.0, longest = 0.0;
    int count = 0;

    // The length is passed separately because for polar differences the components mix lengths and
    // degrees, and no length could be computed from them.
    void Add(const Vector& components, double length)
    {
        const Vector a(std::fabs(components.x), std::fabs(components.y), std::fabs(components.z));
        absolute += a;
        squares += Vector(a.x * a.x, a.y * a.y, a.z * a.z);
        largest.Set(std::max(largest.x, a.x), std::max(largest.y, a.y), std::max(largest.z, a.z));
        lengths += length;
        lengthSquares += length * length;
        longest = std::max(longest, length);
        ++count;
    }
    void Into(UncertaintyStatistics& statistics) const
    {
        // Deviations of 3 and 4 along x have a square sum of 25; with n - 1 = 1 the rms is 5,
        // while the mean is 3.5 and the maximum 4. A single sample would divide by zero, hence the
        // other branch.
        if (count > 1) {
            const double dof = count - 1;
            statistics.rms.Set(std::sqrt(squares.x / dof), std::sqrt(squares.y / dof), std::sqrt(squares.z / dof));
            statistics.rmsMagnitude = std::sqrt(lengthSquares / dof);
        } else {
            statistics.rms = Vector();
            statistics.rmsMagnitude = 0.0;
        }
        statistics.maxAbs = largest;
        statistics.maxMagnitude = longest;
        // Divides by the count itself, so Into must not be called on an empty Spread; both callers
        // return early then.
        statistics.meanAbs = absolute / double(count);
        statistics.meanMagnitude = lengths / count;
        statistics.sampleCount = count;
    }
};

// Cylindrical (radius, degrees, height) or spherical (range, azimuth, zenith) coordinates.
Vector Polar(const Vector& position, int type)
{
    Vector polar;
    if (type == 2)
        position.XYZtoRTZ(polar);
    else
        position.XYZtoRTP(polar);
    return polar;
}

} // namespace

bool TarvoUncertaintyField::ComputeStatistics(UncertaintyStatistics& statistics, const ::Transform& rotation) const
{
    const int count = GetSampleCount();
    if (count == 0)
        return false;
    Spread spread;
    for (int i = 0; i < count; ++i) {
        // A deviation has no place of its own, so only the rotation applies; a translation would
        // add an offset to every sample.
        const Vector a = rotation.MultiplyRot(GetSample(i));
        spread.Add(a, a.Length());
    }
    spread.Into(statistics);
    return true;
}

bool TarvoUncertaintyField::ComputeStatisticsPolar(const Vector& point, UncertaintyStatistics& statistics,
                                                   const ::Transform& rotation, int type) const
{
    const int count = GetSampleCount();
    if (count == 0)
        return false;
    // The point is a position and takes the whole transform, unlike the deviations below.
    const Vector centre = rotation * point;
    const Vector nominal = Polar(centre, type);
    Spread spread;
    for (int i = 0; i < count; ++i) {
        const Vector m = rotation.MultiplyRot(GetSample(i));
        Vector d = nominal - Polar(centre + m, type);
        // Angles on either side of the wrap differ by nearly a full turn, such as 179.9 - (-179.9)
        // = 359.8, which would swamp the spread; unwrapped it counts as -0.2.
        d.y = UnwrapAngle180(d.y);
        // For type 2 the third component is a height and must not be wrapped.
        if (type != 2)
            d.z = UnwrapAngle180(d.z);
        spread.Add(d, m.Length());
    }
    spread.Into(statistics);
    return true;
}

bool TarvoUncertaintyField::ComputeStatisticsPolar(const Vector& point, UncertaintyStatistics& statistics,
                                                   int type) const
{
    return ComputeStatisticsPolar(point, statistics, ::Transform(), type);
}

Vector TarvoUncertaintyField::GetSampleWrapped(int index) const
{
    const int count = GetSampleCount();
    if (count == 0 || index < 0)
        return {};
    return GetSample(index % count);
}

void TarvoUncertaintyField::GetAllSamples(VectorArray& samples) const
{
    const int count = GetSampleCount();
    for (int i = 0; i < count; ++i)
        samples.Add(GetSample(i));
}

void TarvoUncertaintyField::LimitSamples(int maximum)
{
    maximum = std::max(maximum, 0);
    if (maximum >= GetSampleCount())
        return;
    const int capacity = TarvoUncertaintyFieldPointBlock::kCapacity;
    // Rounds up to whole blocks: a maximum of 250 keeps 3, and 200 keeps exactly 2.
    const unsigned long keep = unsigned(maximum / capacity + (maximum % capacity > 0 ? 1 : 0));
    while (m_blocks.GetSize() > keep)
        m_blocks.DeleteAt(m_blocks.GetUpperBound());
    // For 250 the last block is cut to 50. A remainder of 0 means that the last block stays full;
    // passing it to SetCount would empty that block.
    if (maximum % capacity >= 1 && m_blocks.GetSize() > 0)
        m_blocks.GetAt(m_blocks.GetUpperBound())->SetCount(maximum % capacity);
}

double TarvoUncertaintyField::GetMaxDeviation() const
{
    UncertaintyStatistics statistics;
    // The result can be ignored: for an empty field the statistics keep their initial zeros.
    ComputeStatistics(statistics);
    return statistics.maxMagnitude;
}
