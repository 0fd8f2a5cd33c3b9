#include "platform/gdi/CBitmap.h"

#include "platform/gdi/CDC.h"

#include <map>

namespace
{
struct BitmapResource {
    int width = 0;
    int height = 0;
    platform::BitmapPainter paint;
};

std::map<UINT, BitmapResource>& Resources()
{
    static std::map<UINT, BitmapResource> resources;
    return resources;
}

// The pixel's colour with the greys of LR_LOADMAP3DCOLORS replaced.
COLORREF Map3dColor(COLORREF color)
{
    switch (color) {
    case RGB(128, 128, 128): return GetSysColor(COLOR_3DSHADOW);
    case RGB(192, 192, 192): return GetSysColor(COLOR_3DFACE);
    case RGB(223, 223, 223): return GetSysColor(COLOR_3DLIGHT);
    default: return color;
    }
}
} // namespace

BOOL CBitmap::LoadImage(UINT resource, UINT flags)
{
    DeleteObject();
    auto found = Resources().find(resource);
    if (found == Resources().end() || found->second.width <= 0 || found->second.height <= 0)
        return FALSE;
    const BitmapResource& source = found->second;
    CImageDC picture(source.width, source.height);
    if (source.paint)
        source.paint(picture);
    m_pixels.resize(std::size_t(source.width) * std::size_t(source.height) * 4);
    BYTE* to = m_pixels.data();
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x, to += 4) {
            COLORREF color = picture.GetPixel(x, y);
            if (flags & LR_LOADMAP3DCOLORS)
                color = Map3dColor(color);
            to[0] = GetBValue(color);
            to[1] = GetGValue(color);
            to[2] = GetRValue(color);
            to[3] = 0xFF;
        }
    m_resource = resource;
    m_width = source.width;
    m_height = source.height;
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    const bool had = IsLoaded();
    m_resource = 0;
    m_width = m_height = 0;
    m_pixels.clear();
    return had;
}

int CBitmap::GetBitmap(BITMAP* description) const
{
    if (!description || !IsLoaded())
        return 0;
    *description = BITMAP{};
    description->bmWidth = m_width;
    description->bmHeight = m_height;
    description->bmWidthBytes = m_width * 4;
    description->bmBits = const_cast<BYTE*>(m_pixels.data());
    return int(sizeof(BITMAP));
}

namespace platform {

BitmapRegistration::BitmapRegistration(UINT resource, int width, int height, BitmapPainter paint)
{
    Resources().insert_or_assign(resource, BitmapResource{width, height, std::move(paint)});
}

bool HasBitmapResource(UINT resource) { return Resources().count(resource) != 0; }

} // namespace platform
