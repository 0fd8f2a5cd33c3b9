#include "objects/WeightWrapper.h"

#include "document/files/MergeHelper.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_SERIAL(WeightWrapper, CObject, 0)

void WeightWrapper::Clear()
{
    m_sets.DeleteAll();
    m_frame.Invalidate();
}

WeightSet* WeightWrapper::FindWeightSet(const CString& name) const
{
    for (unsigned long i = 0; i < m_sets.GetSize(); ++i) {
        if (StringHelper::NameCompare(m_sets.GetAt(i)->m_name, name))
            return m_sets.GetAt(i);
    }
    return nullptr;
}

bool WeightWrapper::OnCollectionRemoved(const CollectionRef& removed)
{
    if (!m_frame.AdjustForRemovedCollection(removed))
        return false;
    m_frame.Invalidate();
    return true;
}

bool WeightWrapper::OnBlobRemoved(const BlobRef& removed)
{
    if (!m_frame.AdjustForRemovedItem(removed))
        return false;
    m_frame.Invalidate();
    return true;
}

void WeightWrapper::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    m_frame.Replace(from, to);
}

bool WeightWrapper::RemapCollectionIndices(const MergeHelper& tables)
{
    return tables.ConvertCollectionRef(m_frame);
}

void WeightWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1);
        m_frame.Serialize(ar);
    } else {
        BYTE version;
        ar >> version;
        if (version >= 1) {
            m_frame.Serialize(ar);
        } else {
            LONG object;
            ar >> object;
            m_frame = BlobRef(CollectionIndex(0), BlobIndex(object));
        }
    }
    m_sets.SerializeObArray(ar);
}
