/*
 * Stores samples as rows of a fixed float array with a count of the rows in use. Add grows the
 * count and refuses when full, which tells the field to open another block. Transform and Scale
 * rewrite just the rows in use, while copying and Serialize handle the whole array.
 */
#include "uncertainty/TarvoUncertaintyFieldPointBlock.h"

#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

#include <algorithm>

IMPLEMENT_SERIAL(TarvoUncertaintyFieldPointBlock, CObject, 0)

TarvoUncertaintyFieldPointBlock::TarvoUncertaintyFieldPointBlock(const TarvoUncertaintyFieldPointBlock& other)
    : CObject()
{
    *this = other;
}

TarvoUncertaintyFieldPointBlock&
TarvoUncertaintyFieldPointBlock::operator=(const TarvoUncertaintyFieldPointBlock& other)
{
    // Treats the array as one run of 300 floats, so rows beyond the count are copied too.
    std::copy(&other.m_samples[0][0], &other.m_samples[0][0] + kCapacity * 3, &m_samples[0][0]);
    m_count = other.m_count;
    return *this;
}

bool TarvoUncertaintyFieldPointBlock::Add(const Vector& sample)
{
    if (m_count >= kCapacity)
        return false;
    m_samples[m_count][0] = float(sample.x);
    m_samples[m_count][1] = float(sample.y);
    m_samples[m_count][2] = float(sample.z);
    ++m_count;
    return true;
}

Vector TarvoUncertaintyFieldPointBlock::GetSample(int position) const
{
    // The limit is the capacity, not the count, so a caller wanting real samples must compare with
    // GetCount.
    if (position < 0 || position >= kCapacity)
        return {};
    return {m_samples[position][0], m_samples[position][1], m_samples[position][2]};
}

void TarvoUncertaintyFieldPointBlock::Clear()
{
    std::fill(&m_samples[0][0], &m_samples[0][0] + kCapacity * 3, 0.0f);
    m_count = 0;
}

void TarvoUncertaintyFieldPointBlock::Transform(const ::Transform& transform, bool rotationOnly)
{
    for (int i = 0; i < m_count; ++i) {
        // Results are rounded back to float on each call, so repeated transforms accumulate
        // rounding.
        Vector v = GetSample(i);
        v = rotationOnly ? transform.MultiplyRot(v) : transform.Multiply(v);
        m_samples[i][0] = float(v.x);
        m_samples[i][1] = float(v.y);
        m_samples[i][2] = float(v.z);
    }
}

void TarvoUncertaintyFieldPointBlock::Scale(double factor)
{
    for (int i = 0; i < m_count; ++i) {
        for (float& component : m_samples[i])
            component = float(component * factor);
    }
}

void TarvoUncertaintyFieldPointBlock::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_count);
        // Unused rows are written as well, which gives every block the same size in the archive;
        // reading relies on this.
        for (const auto& sample : m_samples)
            ar << sample[0] << sample[1] << sample[2];
        return;
    }
    BYTE version;
    LONG count;
    ar >> version >> count;
    // Checked before the count is stored, because Transform and Scale use it as their loop bound
    // over the array.
    if (count < 0 || count > kCapacity)
        ar.ThrowError(CArchiveException::badIndex, "An uncertainty field block holds an impossible sample count.");
    for (auto& sample : m_samples)
        ar >> sample[0] >> sample[1] >> sample[2];
    m_count = count;
}
