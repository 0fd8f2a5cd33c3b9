#include "gdt/Annotation.h"

#include "document/Collection.h"
#include "document/CollectionAnnotations.h"
#include "gdt/AnnotationRef.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Annotation, DatabaseItem, 0)

void Annotation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(12) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}

void Annotation::GetAnnotationRef(AnnotationRef& ref) const
{
    CollectionRef collection;
    if (m_ownerList && m_ownerList->GetCollection())
        collection = m_ownerList->GetCollection()->GetRef();
    ref = AnnotationRef(collection, m_index);
}

void Annotation::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum)
{
    VectorArray points;
    if (!IsShown() || !GetPickPoints(points))
        return;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        Vector q = transform.Multiply(points[i]);
        minimum.SetMin(q);
        maximum.SetMax(q);
    }
}

void Annotation::RemapReferencesForMerge(MergeHelper&) {}
bool Annotation::OnCollectionRemoved(const CollectionRef&)
{
    return false;
}
void Annotation::OnObjectRemoved(const BlobRef&) {}
void Annotation::ReplaceObjectReference(const BlobRef&, const BlobRef&) {}

bool Annotation::IsSameAnnotation(const AnnotationRef& removed)
{
    AnnotationRef own;
    GetAnnotationRef(own);
    if (own.CollectionRef::operator!=(removed))
        return false;
    return m_index.AdjustForRemoval(removed.GetAnnotationIndex());
}
