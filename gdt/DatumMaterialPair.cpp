/*
 * Stores which datum is meant as a reference and looks the datum up in the current document on
 * every call, so no datum pointer is kept that a removal could leave dangling. Merges, removals
 * and swaps therefore only rewrite the reference; the modifier is untouched by them. The texts go
 * through the virtual GetDatum, so the variant that holds its own datum reports that one.
 */
#include "gdt/DatumMaterialPair.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(DatumMaterialPair, CObject, 0)
IMPLEMENT_SERIAL(DatumMaterialPairNoRef, DatumMaterialPair, 0)

DatumMaterialPair& DatumMaterialPair::operator=(const DatumMaterialPair& other)
{
    m_datum = other.m_datum;
    m_modifier = other.m_modifier;
    return *this;
}

void DatumMaterialPair::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_datum.Serialize(ar);
    m_modifier.Serialize(ar);
}

DatumBase* DatumMaterialPair::GetDatum() const
{
    CTDoc* doc = GetCurrentDoc();
    // The reference is checked before the lookup because it may designate nothing, or a datum the
    // current document does not have.
    if (!doc || !doc->GetDatabase().IsValidDatumRef(m_datum))
        return nullptr;
    return doc->GetDatabase().GetDatum(m_datum);
}

void DatumMaterialPair::RemapReferencesForMerge(const MergeHelper& tables)
{
    tables.ConvertCollectionRef(m_datum);
}

bool DatumMaterialPair::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_datum.AdjustForRemovedCollection(removed);
}

bool DatumMaterialPair::AdjustForRemovedDatum(const DatumRef& removed)
{
    return m_datum.AdjustForRemovedDatum(removed);
}

void DatumMaterialPair::OnDatumsSwapped(const DatumRef& a, const DatumRef& b)
{
    // The else matters: with two independent tests, a reference to a would become b and then be
    // turned straight back into a.
    if (m_datum == a)
        m_datum = b;
    else if (m_datum == b)
        m_datum = a;
}

CString DatumMaterialPair::GetText() const
{
    const DatumBase* datum = GetDatum();
    // Without a datum the modifier's symbol is dropped too, so no symbol appears without its
    // letter.
    return datum ? datum->GetName() + m_modifier.GetSymbolText() : CString();
}

CString DatumMaterialPair::GetDatumName() const
{
    const DatumBase* datum = GetDatum();
    return datum ? datum->GetName() : CString();
}

DatumMaterialPairNoRef& DatumMaterialPairNoRef::operator=(const DatumMaterialPairNoRef& other)
{
    if (this == &other)
        return *this;
    DatumMaterialPair::operator=(other);
    m_held = other.m_held;
    m_name = other.m_name;
    // The base assignment leaves the name index out, so it is copied here.
    m_nameIndex = other.m_nameIndex;
    return *this;
}

void DatumMaterialPairNoRef::Serialize(CArchive& ar)
{
    // The base part comes first with its own version byte, followed by a second version byte, the
    // name and the held datum. Reading relies on this same order.
    DatumMaterialPair::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
    m_held.Serialize(ar);
}
