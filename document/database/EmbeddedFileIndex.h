#pragma once
#include "document/database/ArrayIndex.h"

// Position of an embedded file or plan in its collection's list.
class EmbeddedFileIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    EmbeddedFileIndex() = default;
    explicit EmbeddedFileIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    EmbeddedFileIndex(const EmbeddedFileIndex&) = default;
    EmbeddedFileIndex& operator=(const EmbeddedFileIndex&) = default;
    ~EmbeddedFileIndex() override = default;
};
