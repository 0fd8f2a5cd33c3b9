#pragma once
// Designates an annotation: its collection and its position in the collection's annotation list.
#include "document/AnnotationIndex.h"
#include "document/CollectionRef.h"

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

    const AnnotationIndex& GetAnnotationIndex() const { return m_annotation; }
    void SetAnnotationIndex(const ArrayIndex& index) { m_annotation = index; }

protected:
    AnnotationIndex m_annotation;
};
