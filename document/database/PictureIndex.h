#pragma once
#include "document/database/ArrayIndex.h"

// Position of a picture in its collection's picture list.
class PictureIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    PictureIndex() = default;
    explicit PictureIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    PictureIndex(const PictureIndex&) = default;
    PictureIndex& operator=(const PictureIndex&) = default;
    ~PictureIndex() override = default;
};
