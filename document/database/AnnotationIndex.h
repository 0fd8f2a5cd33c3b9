/*
 * Gives annotation positions a type of their own, while storage, comparison and adjustment after a
 * removal stay with ArrayIndex.
 */
#pragma once
#include "document/database/ArrayIndex.h"

// Position of an annotation in its collection's annotation list.
class AnnotationIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    AnnotationIndex() = default;
    // Explicit, so constructing from another index type must be spelled out.
    explicit AnnotationIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    AnnotationIndex(const AnnotationIndex&) = default;
    AnnotationIndex& operator=(const AnnotationIndex&) = default;
    ~AnnotationIndex() override = default;
};
