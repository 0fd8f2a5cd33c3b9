#pragma once
// Designates an annotation: its collection and its position in the collection's annotation list.
#include "document/database/AnnotationIndex.h"
#include "document/database/CollectionRef.h"

class AnnotationRef : public CollectionRef
{
    DECLARE_SERIAL(AnnotationRef)
public:
    AnnotationRef() = default;
    AnnotationRef(const AnnotationRef& other) : CollectionRef(other), m_annotation(other.m_annotation) {}
    AnnotationRef(const CollectionRef& owner, const AnnotationIndex& index) : CollectionRef(owner), m_annotation(index)
    {
    }
    AnnotationRef(const CollectionIndex& collection, const AnnotationIndex& index)
        : CollectionRef(collection), m_annotation(index)
    {
    }
    ~AnnotationRef() override = default;
    AnnotationRef& operator=(const AnnotationRef& other);

    // The CollectionRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;
    // Sets the collection index and the annotation index to -1.
    void Invalidate() override;

    using CollectionRef::operator==;
    using CollectionRef::operator!=;
    bool operator==(const AnnotationRef& other) const;
    bool operator!=(const AnnotationRef& other) const { return !(*this == other); }

    // Both indices set (not -1); the ranges are the collection array's to check.
    bool IsValid() const { return CollectionRef::IsValid() && m_annotation.GetIndex() != -1; }
    // After an annotation was removed: true when this reference designated it; a reference behind
    // it in the same collection moves down by one. False for another collection.
    bool AdjustForRemovedAnnotation(const AnnotationRef& removed);
    // Becomes a copy of `to` when it equals `from`.
    void Replace(const AnnotationRef& from, const AnnotationRef& to);

    const AnnotationIndex& GetAnnotationIndex() const { return m_annotation; }
    void SetAnnotationIndex(const ArrayIndex& index) { m_annotation = index; }

protected:
    AnnotationIndex m_annotation;
};
