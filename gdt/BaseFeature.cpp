/*
 * Writes one version byte and reads it back, which fixes where a subclass's own data begins in the
 * archive.
 */
#include "gdt/BaseFeature.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(BaseFeature, CObject, 0)

void BaseFeature::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

void BaseFeature::ScaleLengths(double) {}

void BaseFeature::Copy(const BaseFeature&) {}
