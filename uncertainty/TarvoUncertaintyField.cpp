#include "uncertainty/TarvoUncertaintyField.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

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
