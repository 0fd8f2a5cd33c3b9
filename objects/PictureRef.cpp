/*
 * Addresses a picture by collection and list position, and corrects that address when pictures are
 * removed or replaced.
 */
#include "objects/PictureRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PictureRef, CollectionRef, 0)

PictureRef& PictureRef::operator=(const PictureRef& other)
{
    CollectionRef::operator=(other);
    m_picture = other.m_picture;
    return *this;
}

void PictureRef::Serialize(CArchive& ar)
{
    CollectionRef::Serialize(ar);
    SerializePart(ar, m_picture);
}

void PictureRef::OnInvalidReference()
{
    CollectionRef::OnInvalidReference();
}

bool PictureRef::AdjustForRemovedPicture(const PictureRef& removed)
{
    // Positions in other collections are unaffected. Within the same one, removing index 2 turns a
    // reference to 5 into 4 and returns false, while a reference to 2 returns true.
    if (CollectionRef::operator!=(removed))
        return false;
    return m_picture.AdjustForRemoval(removed.m_picture);
}

void PictureRef::ReplaceIf(const PictureRef& from, const PictureRef& to)
{
    if (*this == from)
        *this = to;
}

bool PictureRef::operator==(const PictureRef& other) const
{
    return CollectionRef::operator==(other) && m_picture == other.m_picture;
}
