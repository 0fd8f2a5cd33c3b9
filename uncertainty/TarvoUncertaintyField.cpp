#include "uncertainty/TarvoUncertaintyField.h"

#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "uncertainty/UncertaintyStatistics.h"
#include "platform/core/Exceptions.h"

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
    return int(TarvoUncertaintyFieldPointBlock::kCapacity * (blocks - 1) + m_blocks.GetAt(blocks - 1)->GetCount());
}

Vector TarvoUncertaintyField::GetSample(int index) const
{
    if (index < 0)
        return {};
    unsigned long block = unsigned(index) / TarvoUncertaintyFieldPointBlock::kCapacity;
    if (!m_blocks.IsValidIndex(block))
        return {};
    return m_blocks.GetAt(block)->GetSample(index % TarvoUncertaintyFieldPointBlock::kCapacity);
}

void TarvoUncertaintyField::AddSample(const Vector& sample)
{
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
        BYTE version;
        ar >> version;
    }
    m_blocks.SerializeObArray(ar);
    if (ar.IsLoading()) {
        for (unsigned long i = 0; i < m_blocks.GetSize(); ++i) {
            if (!m_blocks.GetAt(i))
                ar.ThrowError(CArchiveException::badIndex, "An uncertainty field holds an empty block.");
        }
    }
}

namespace
{

// Accumulates the squares of the components and lengths of deviations.
struct Spread {
    Vector squares;
    double lengths = 0.0;
    int count = 0;

    void Add(const Vector& deviation)
    {
        squares += Vector(deviation.x * deviation.x, deviation.y * deviation.y, deviation.z * deviation.z);
        lengths += deviation.Dot(deviation);
        ++count;
    }
    void Into(UncertaintyStatistics& statistics) const
    {
        statistics.m_axes.Set(std::sqrt(squares.x / count), std::sqrt(squares.y / count), std::sqrt(squares.z / count));
        statistics.m_magnitude = std::sqrt(lengths / count);
    }
};

// The components of a position about the point: cylindrical (radius, degrees, height) or
// spherical (range, azimuth, zenith).
Vector Polar(const Vector& offset, int type)
{
    Vector polar;
    if (type == 2)
        offset.XYZtoRTZ(polar);
    else
        offset.XYZtoRTP(polar);
    return polar;
}

// The smallest signed difference of two angles in degrees.
double AngleDifference(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

} // namespace

bool TarvoUncertaintyField::ComputeStatistics(UncertaintyStatistics& statistics, const ::Transform& rotation) const
{
    const int count = GetSampleCount();
    if (count == 0)
        return false;
    Spread spread;
    for (int i = 0; i < count; ++i)
        spread.Add(rotation.MultiplyRot(GetSample(i)));
    spread.Into(statistics);
    return true;
}

bool TarvoUncertaintyField::ComputeStatisticsPolar(const Vector& point, UncertaintyStatistics& statistics,
                                                   const ::Transform& rotation, int type) const
{
    const int count = GetSampleCount();
    if (count == 0)
        return false;
    const Vector centre = rotation * point;
    const Vector nominal = Polar(centre, type);
    Spread spread;
    for (int i = 0; i < count; ++i) {
        const Vector sample = Polar(centre + rotation.MultiplyRot(GetSample(i)), type);
        const double second = AngleDifference(sample.y, nominal.y);
        const double third = type == 2 ? sample.z - nominal.z : AngleDifference(sample.z, nominal.z);
        spread.Add(Vector(sample.x - nominal.x, second, third));
    }
    spread.Into(statistics);
    return true;
}
