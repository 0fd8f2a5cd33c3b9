/*
 * Ties a named nominal point to the annotation that shows it. The annotation reference object
 * exists for the target's whole life; having no annotation is expressed by an invalid reference,
 * not by a null pointer. The removal handlers shift a valid reference and invalidate it once its
 * annotation is gone.
 */
#include "gdt/DatumTarget.h"

#include "document/files/MergeHelper.h"
#include "gdt/AnnotationRef.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(DatumTarget, CObject, 0)

DatumTarget::DatumTarget() : m_annotation(std::make_unique<AnnotationRef>())
{
    m_annotation->Invalidate();
}

DatumTarget::DatumTarget(const DatumTarget& other) : DatumTarget()
{
    *this = other;
}

// The reference's value is copied into this target's own AnnotationRef, so shifting or
// invalidating it later does not affect the other target.
DatumTarget& DatumTarget::operator=(const DatumTarget& other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_nominal = other.m_nominal;
    *m_annotation = *other.m_annotation;
    return *this;
}

DatumTarget::~DatumTarget() = default;

void DatumTarget::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
    m_nominal.Serialize(ar);
    m_annotation->Serialize(ar);
}

void DatumTarget::RemapReferencesForMerge(const MergeHelper& tables)
{
    // An invalid reference names no collection, so there is nothing to convert.
    if (m_annotation->IsValid())
        tables.ConvertCollectionRef(*m_annotation);
}

bool DatumTarget::OnCollectionRemoved(const CollectionRef& removed)
{
    // The validity test must come first, since the adjustment rewrites the reference. A true
    // answer from it means the annotation went with the collection.
    if (m_annotation->IsValid() && m_annotation->AdjustForRemovedCollection(removed))
        m_annotation->Invalidate();
    return false;
}

void DatumTarget::OnAnnotationRemoved(const AnnotationRef& removed)
{
    if (m_annotation->IsValid() && m_annotation->AdjustForRemovedAnnotation(removed))
        m_annotation->Invalidate();
}
