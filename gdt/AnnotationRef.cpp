/*
 * Adds an annotation index to a collection reference, so that the two are copied, stored, compared
 * and invalidated together. The collection part is handled by the base class and the index by its
 * own type.
 */
#include "gdt/AnnotationRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(AnnotationRef, CollectionRef, 0)

AnnotationRef& AnnotationRef::operator=(const AnnotationRef& other)
{
    CollectionRef::operator=(other);
    m_annotation = other.m_annotation;
    return *this;
}

void AnnotationRef::Serialize(CArchive& ar)
{
    CollectionRef::Serialize(ar);
    SerializePart(ar, m_annotation);
}

void AnnotationRef::OnInvalidReference()
{
    CollectionRef::OnInvalidReference();
}

void AnnotationRef::Invalidate()
{
    CollectionRef::Invalidate();
    m_annotation.SetIndex(-1);
}

bool AnnotationRef::operator==(const AnnotationRef& other) const
{
    return CollectionRef::operator==(other) && m_annotation == other.m_annotation;
}

bool AnnotationRef::AdjustForRemovedAnnotation(const AnnotationRef& removed)
{
    // The qualified call compares the collections alone. The class's own != would compare the
    // index as well, and references behind the removed one would never move down.
    if (CollectionRef::operator!=(removed))
        return false;
    return m_annotation.AdjustForRemoval(removed.m_annotation);
}

void AnnotationRef::Replace(const AnnotationRef& from, const AnnotationRef& to)
{
    if (*this == from)
        *this = to;
}
