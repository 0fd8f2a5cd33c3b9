/*
 * Maintains the two object references of a relationship while objects are picked, moved, changed,
 * deleted or merged. The handlers do not compute: they adjust or invalidate m_first and m_second
 * and, where the result may be out of date, set m_needsEvaluation for a later evaluation. Derived
 * classes call Resolves before they fetch an object, since the getters assume a document.
 */
#include "relationships/ObjectToObjectRelationship.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "objects/Blob.h"
#include "objects/TargetRef.h"
#include "platform/archive/CArchive.h"
#include "res/resource.h"

IMPLEMENT_SERIAL(ObjectToObjectRelationship, Relationship, 0)

ObjectToObjectRelationship::ObjectToObjectRelationship()
{
    m_first.Invalidate();
    m_second.Invalidate();
}

void ObjectToObjectRelationship::Serialize(CArchive& ar)
{
    Relationship::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion;
        m_first.Serialize(ar);
        m_second.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    // Version 0 stored bare item numbers, so 5 and 7 are read below as items 5 and 7 of collection
    // 0.
    if (version >= 1) {
        m_first.Serialize(ar);
        m_second.Serialize(ar);
        return;
    }
    LONG first, second;
    ar >> first >> second;
    m_first = BlobRef(CollectionIndex(0), BlobIndex(int(first)));
    m_second = BlobRef(CollectionIndex(0), BlobIndex(int(second)));
}

Blob* ObjectToObjectRelationship::GetFirstObject() const
{
    // Dereferences the document unchecked. Resolves covers both the document and the reference, so
    // call it first.
    return GetDocument()->GetDatabase().GetBlob(m_first);
}

Blob* ObjectToObjectRelationship::GetSecondObject() const
{
    return GetDocument()->GetDatabase().GetBlob(m_second);
}

bool ObjectToObjectRelationship::Resolves(const BlobRef& object) const
{
    const CTDoc* doc = GetDocument();
    return object.IsValid() && doc && doc->GetDatabase().IsValidBlobRef(object);
}

void ObjectToObjectRelationship::SetObjects(const BlobRef& first, const BlobRef& second)
{
    m_first = first;
    m_second = second;
    // New references make any earlier result out of date.
    m_needsEvaluation = 1;
}

void ObjectToObjectRelationship::ToggleHighlight()
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    for (const BlobRef* object : {&m_first, &m_second}) {
        // An unresolved reference is skipped, so one missing object does not keep the other from
        // being highlighted.
        if (Resolves(*object))
            doc->GetDatabase().GetBlob(*object)->SetHighlighted(true);
    }
    doc->RepaintTreeAndUpdateView();
}

bool ObjectToObjectRelationship::OnCollectionDeleted(const CollectionRef& removed)
{
    // When the base class answers true, the two references are left unadjusted.
    if (Relationship::OnCollectionDeleted(removed))
        return true;
    bool lost = false;
    for (BlobRef* object : {&m_first, &m_second}) {
        // The loop goes on after a hit: when both objects were in the removed collection, both
        // references are invalidated.
        if (object->IsValid() && object->AdjustForRemovedCollection(removed)) {
            object->Invalidate();
            lost = true;
        }
    }
    if (lost)
        m_needsEvaluation = 1;
    return lost;
}

bool ObjectToObjectRelationship::OnObjectDeleted(const BlobRef& removed)
{
    if (Relationship::OnObjectDeleted(removed))
        return true;
    bool lost = false;
    for (BlobRef* object : {&m_first, &m_second}) {
        // A true answer means this reference designated the removed item. A relationship of an
        // object with itself loses both references here.
        if (object->IsValid() && object->AdjustForRemovedItem(removed)) {
            object->Invalidate();
            lost = true;
        }
    }
    if (lost)
        m_needsEvaluation = 1;
    return lost;
}

void ObjectToObjectRelationship::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    Relationship::OnObjectMoved(from, to);
    // No new evaluation is requested, because the same object is merely found under another
    // reference.
    m_first.Replace(from, to);
    m_second.Replace(from, to);
}

void ObjectToObjectRelationship::RemapReferences(MergeHelper& tables)
{
    Relationship::RemapReferences(tables);
    tables.ConvertCollectionRef(m_first);
    tables.ConvertCollectionRef(m_second);
}

void ObjectToObjectRelationship::OnObjectChanged(const BlobRef& changed)
{
    Relationship::OnObjectChanged(changed);
    if (!m_needsEvaluation && (m_first == changed || m_second == changed))
        m_needsEvaluation = 1;
}

void ObjectToObjectRelationship::OnTargetChanged(const TargetRef& changed)
{
    // The target reference is converted to an object reference first, so a changed target counts
    // as a change of that object.
    if (!m_needsEvaluation && (m_first == BlobRef(changed) || m_second == BlobRef(changed)))
        m_needsEvaluation = 1;
}

bool ObjectToObjectRelationship::TakePickedReference(const std::vector<const CollectionRef*>& picks, int command,
                                                     int& pending, bool (*admits)(CTDoc& doc, const BlobRef& picked))
{
    if (picks.empty())
        return false;
    // Set before the pick is tested, so a refused pick leaves the command pending. After a refused
    // pick for ID_REPICK_FIRST, a call with command -1 and an admitted pick still replaces
    // m_first.
    if (command != -1)
        pending = command;
    const auto* picked = dynamic_cast<const BlobRef*>(picks.front());
    CTDoc* doc = GetDocument();
    // The order matters: admits receives dereferenced pointers, so both must be known to be
    // non-null.
    if (!picked || !doc || !admits(*doc, *picked))
        return false;
    if (pending == int(ID_REPICK_FIRST))
        m_first = *picked;
    else if (pending == int(ID_REPICK_SECOND))
        m_second = *picked;
    doc->UpdateTree();
    pending = -1;
    Update(true);
    return true;
}
