/*
 * Records where a list's images come from rather than any pixels: an entry names a bitmap strip
 * and a place in it, or holds an icon pointer. Create sets the image size and empties the table,
 * and until it has succeeded the adding methods return -1 and SetImageCount returns FALSE. Indexes
 * are plain positions, so removing an entry moves the later ones down by one.
 */
#include "platform/ui/CImageList.h"

#include "platform/gdi/CBitmap.h"

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_created = true;
    m_size = CSize(cx, cy);
    m_flags = flags;
    m_images.clear();
    return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF)
{
    if (!Create(cx, cx, ILC_MASK, 0, grow))
        return FALSE;
    m_bitmapId = bitmapId;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    const bool was = m_created;
    m_created = false;
    m_images.clear();
    return was;
}

int CImageList::AddBitmapStrip(UINT bitmapId, int count, COLORREF)
{
    if (!m_created || count <= 0)
        return -1;
    const int first = GetImageCount();
    for (int i = 0; i < count; ++i)
        m_images.push_back({bitmapId, i, nullptr});
    return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    if (!m_created || !bitmap || !bitmap->GetResourceId())
        return -1;
    // A bitmap 64 pixels wide in a list of 16 pixel images adds 64 / 16 = 4 entries; one narrower
    // than an image gives 0, which AddBitmapStrip answers with -1.
    return AddBitmapStrip(bitmap->GetResourceId(), bitmap->GetSize().cx / m_size.cx, mask);
}

int CImageList::Add(void* icon)
{
    if (!m_created)
        return -1;
    m_images.push_back({0, 0, icon});
    return GetImageCount() - 1;
}

BOOL CImageList::Remove(int index)
{
    if (index == -1) {
        m_images.clear();
        return TRUE;
    }
    if (index < 0 || index >= GetImageCount())
        return FALSE;
    m_images.erase(m_images.begin() + index);
    return TRUE;
}

BOOL CImageList::SetImageCount(UINT count)
{
    if (!m_created)
        return FALSE;
    const std::size_t old = m_images.size();
    m_images.resize(count);
    // Entries kept from before hold on to their sources; a new one takes its own list index as its
    // place in the strip.
    for (std::size_t i = old; i < m_images.size(); ++i)
        m_images[i] = {m_bitmapId, int(i), nullptr};
    return TRUE;
}

const CImageList::Source* CImageList::GetSource(int index) const
{
    return index >= 0 && index < GetImageCount() ? &m_images[std::size_t(index)] : nullptr;
}
