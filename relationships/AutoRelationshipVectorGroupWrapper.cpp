/*
 * Keeps a reference to the vector group that a relationship fills, and creates the group on
 * demand. GetVectorGroup resolves the stored reference or replaces it with that of a new group.
 * The deletion handlers invalidate it when its target goes, so that the next request starts
 * afresh, and moves and merges rewrite it in place.
 */
#include "relationships/AutoRelationshipVectorGroupWrapper.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/MergeHelper.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "relationships/Relationship.h"

IMPLEMENT_SERIAL(AutoRelationshipVectorGroupWrapper, CObject, 0)

void AutoRelationshipVectorGroupWrapper::Serialize(CArchive& ar)
{
    // Both branches must keep the same order and widths. The version is read to move past its byte
    // and is not compared.
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_enabled;
    } else {
        BYTE version;
        ar >> version >> m_enabled;
    }
    m_group->Serialize(ar);
}

VectorContainer* AutoRelationshipVectorGroupWrapper::GetVectorGroup(const Relationship& relationship)
{
    CTDoc* doc = relationship.GetDocument();
    if (!doc)
        return nullptr;
    CollectionArray& database = doc->GetDatabase();
    // A reference that is unset, stale or points to a blob of another class falls through to the
    // creation below.
    if (m_group->IsValid() && database.IsValidBlobRef(*m_group)) {
        if (auto* group = DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(*m_group)))
            return group;
    }
    Collection* active = database.GetActiveCollection();
    if (!active)
        return nullptr;
    CString name = BKWLang.Get("Auto Vectors: ") + relationship.GetName();
    auto* group = DYNAMIC_DOWNCAST(VectorContainer, active->GetBlobs().CreateVectorGroup(name));
    doc->DeferTreeUpdate();
    // On failure the old reference stays, so a later call tries again.
    if (group)
        *m_group = group->GetRef();
    return group;
}

bool AutoRelationshipVectorGroupWrapper::OnCollectionDeleted(const CollectionRef& removed)
{
    // An unset reference is not adjusted and reports false.
    if (!m_group->IsValid() || !m_group->AdjustForRemovedCollection(removed))
        return false;
    m_group->Invalidate();
    return true;
}

bool AutoRelationshipVectorGroupWrapper::OnObjectDeleted(const BlobRef& removed)
{
    if (!m_group->IsValid() || !m_group->AdjustForRemovedItem(removed))
        return false;
    m_group->Invalidate();
    return true;
}

void AutoRelationshipVectorGroupWrapper::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    if (m_group->IsValid())
        m_group->Replace(from, to);
}

void AutoRelationshipVectorGroupWrapper::RemapReferences(MergeHelper& tables)
{
    tables.ConvertCollectionRef(*m_group);
}
