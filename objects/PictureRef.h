#pragma once
// Designates a picture: its collection and its position in the collection's picture list.
#include "document/database/CollectionRef.h"
#include "document/database/PictureIndex.h"

class PictureRef : public CollectionRef
{
    DECLARE_SERIAL(PictureRef)
public:
    PictureRef() = default;
    PictureRef(const PictureRef& other) : CollectionRef(other), m_picture(other.m_picture) {}
    PictureRef(const CollectionRef& owner, const PictureIndex& index) : CollectionRef(owner), m_picture(index) {}
    PictureRef(const CollectionIndex& collection, const PictureIndex& index)
        : CollectionRef(collection), m_picture(index)
    {
    }
    ~PictureRef() override = default;
    PictureRef& operator=(const PictureRef& other);

    // The CollectionRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using CollectionRef::operator==;
    using CollectionRef::operator!=;
    bool operator==(const PictureRef& other) const;
    bool operator!=(const PictureRef& other) const { return !(*this == other); }

    // After a picture was removed: true when this reference designated it; a reference behind it
    // in the same collection moves down by one.
    bool AdjustForRemovedPicture(const PictureRef& removed);
    // Becomes `to` when it equals `from`.
    void ReplaceIf(const PictureRef& from, const PictureRef& to);

    const PictureIndex& GetPictureIndex() const { return m_picture; }
    void SetPictureIndex(const ArrayIndex& index) { m_picture = index; }

protected:
    PictureIndex m_picture;
};
