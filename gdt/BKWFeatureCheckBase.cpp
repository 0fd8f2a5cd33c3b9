#include "gdt/BKWFeatureCheckBase.h"

#include "gdt/AnnotationTextRecord.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(BKWFeatureCheckBase, FeatureCheckBase, 0)

BKWFeatureCheckBase::BKWFeatureCheckBase()
{
    m_checkFamily = 2;
}

BKWFeatureCheckBase& BKWFeatureCheckBase::operator=(const BKWFeatureCheckBase& other)
{
    if (this == &other)
        return *this;
    FeatureCheckBase::operator=(other);
    m_checkKind = other.m_checkKind;
    return *this;
}

void BKWFeatureCheckBase::Serialize(CArchive& ar)
{
    FeatureCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_checkKind;
        return;
    }
    BYTE version;
    ar >> version;
    if (version >= 1)
        ar >> m_checkKind;
}

void BKWFeatureCheckBase::UpdateAnnotation(AnnotationTextRecord& record)
{
    FeatureCheckBase::UpdateAnnotation(record);
    record.SymbolText = "\u00A3";
}
