/*
 * Keeps datum and modifier pairs in order and passes on to them the events that change what their
 * references mean: merges, removals and swaps. Removals run through DeleteWhere, whose test may
 * also adjust the pair it looks at, so one pass drops dead references and shifts the surviving
 * ones. The text methods and CollectDatums resolve each pair to its datum at the time of the call,
 * so their results depend on the current document.
 */
#include "gdt/DatumList.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(DatumList, CObject, 0)

DatumList& DatumList::operator=(const DatumList& other)
{
    if (this != &other)
        m_pairs.Copy(other.m_pairs);
    return *this;
}

void DatumList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The list's own version byte precedes the array's data; reading must consume it even
        // though its value is not used.
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_pairs.SerializeObArray(ar);
}

CString DatumList::GetText() const
{
    CString text;
    // The separator depends on position alone, so a missing datum still leaves its hyphen: A, a
    // missing datum and C give "A--C".
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i)
        text += (i ? "-" : "") + m_pairs.GetAt(i)->GetText();
    return text;
}

CString DatumList::GetNamesText() const
{
    CString text;
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i)
        text += (i ? "-" : "") + m_pairs.GetAt(i)->GetDatumName();
    return text;
}

template <class Test> void DatumList::DeleteWhere(Test test)
{
    for (unsigned long i = 0; i < m_pairs.GetSize();) {
        // After a deletion the index stays, because the next pair now sits at i. Each pair is thus
        // tested exactly once, which matters for tests that shift indices: a second run would
        // shift them twice.
        if (test(*m_pairs.GetAt(i)))
            m_pairs.DeleteAt(i);
        else
            ++i;
    }
}

void DatumList::RemoveDatum(const DatumRef& removed)
{
    // Plain comparison only: references to later datums keep their index here, unlike in
    // OnDatumRemoved.
    DeleteWhere([&](const DatumMaterialPair& pair) { return pair.GetDatumRef() == removed; });
}

void DatumList::RemapReferencesForMerge(const MergeHelper& tables)
{
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i)
        m_pairs.GetAt(i)->RemapReferencesForMerge(tables);
}

bool DatumList::OnCollectionRemoved(const CollectionRef& removed)
{
    DeleteWhere([&](DatumMaterialPair& pair) { return pair.AdjustForRemovedCollection(removed); });
    return false;
}

void DatumList::OnDatumRemoved(const DatumRef& removed)
{
    DeleteWhere([&](DatumMaterialPair& pair) { return pair.AdjustForRemovedDatum(removed); });
}

void DatumList::OnDatumsSwapped(const DatumRef& a, const DatumRef& b)
{
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i)
        m_pairs.GetAt(i)->OnDatumsSwapped(a, b);
}

void DatumList::CollectDatums(CArray<DatumBase*>& datums) const
{
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i) {
        DatumBase* datum = m_pairs.GetAt(i)->GetDatum();
        // A null datum counts as already listed and is skipped. The search also covers what the
        // caller's array held before, so several lists can be collected into one array without
        // duplicates.
        bool listed = !datum;
        for (INT_PTR k = 0; k < datums.GetSize() && !listed; ++k)
            listed = datums.GetAt(k) == datum;
        if (!listed)
            datums.Add(datum);
    }
}

void DatumList::MoveAllTo(DatumList& other)
{
    m_pairs.MoveAllTo(other.m_pairs);
}
