#include "relationships/RelationshipWrapper.h"

#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(RelationshipWrapper, CObject, 0)

void RelationshipWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_relationships.SerializeObArray(ar);
    if (ar.IsLoading()) {
        for (unsigned long i = 0; i < m_relationships.GetSize(); ++i) {
            if (!m_relationships.GetAt(i))
                ar.ThrowError(CArchiveException::badIndex, "A relationship list of the job holds an empty entry.");
        }
        RelinkAfterLoad();
    }
}

Relationship* RelationshipWrapper::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        throw CInvalidArgException("relationship index out of range");
    return m_relationships.GetAt(static_cast<unsigned long>(index));
}

int RelationshipWrapper::AddRelationship(Relationship* relationship)
{
    relationship->SetWrapper(this);
    return int(m_relationships.Add(relationship));
}

bool RelationshipWrapper::FindByName(const CString& name, int& found) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (StringHelper::NameCompare(GetAt(i)->GetName(), name)) {
            found = i;
            return true;
        }
    }
    return false;
}

void RelationshipWrapper::RemoveRelationship(Relationship* relationship)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i) == relationship) {
            m_relationships.DeleteAt(static_cast<unsigned long>(i));
            return;
        }
    }
}

CString RelationshipWrapper::MakeUniqueName(const CString& base, bool increment) const
{
    CString name = base;
    int found;
    while (FindByName(name, found)) {
        if (increment)
            StringHelper::IncrementName(name, 1);
        else
            name += "*";
    }
    return name;
}

void RelationshipWrapper::RelinkAfterLoad()
{
    ForEach([this](Relationship& r) { r.SetWrapper(this); });
}

void RelationshipWrapper::SetAllShown(bool shown)
{
    ForEach([shown](Relationship& r) { r.SetShown(shown); });
}

void RelationshipWrapper::OnCollectionDeleted(const CollectionRef& removed)
{
    ForEach([&](Relationship& r) { r.OnCollectionDeleted(removed); });
}

void RelationshipWrapper::OnObjectDeleted(const BlobRef& removed)
{
    ForEach([&](Relationship& r) { r.OnObjectDeleted(removed); });
}

void RelationshipWrapper::OnTargetDeleted(const TargetRemoval& removed)
{
    ForEach([&](Relationship& r) { r.OnTargetDeleted(removed); });
}

void RelationshipWrapper::OnTargetRenumbered(const TargetRef& group, const TargetIndex& index)
{
    ForEach([&](Relationship& r) { r.OnTargetRenumbered(group, index); });
}

void RelationshipWrapper::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    ForEach([&](Relationship& r) { r.OnObjectMoved(from, to); });
}

void RelationshipWrapper::RemapReferences(MergeHelper& tables)
{
    ForEach([&](Relationship& r) { r.RemapReferences(tables); });
}

void RelationshipWrapper::OnObjectChanged(const BlobRef& changed)
{
    ForEach([&](Relationship& r) { r.OnObjectChanged(changed); });
}

void RelationshipWrapper::OnTargetChanged(const TargetRef& changed)
{
    ForEach([&](Relationship& r) { r.OnTargetChanged(changed); });
}

void RelationshipWrapper::CopySettingsToAll(Relationship* source)
{
    ForEach([source](Relationship& r) { r.CopySettingsFrom(source); });
}

// No report window is opened on the list yet.
void RelationshipWrapper::RefreshReportWindows() {}
