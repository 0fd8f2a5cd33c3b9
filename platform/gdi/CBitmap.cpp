/*
 * Turns a registered painter function into a picture in stages: a static BitmapRegistration files
 * size and painter under a number, LoadImage takes over the number and size, and GetPixels runs
 * the painter on an image device context at the first request and caches the bytes. Later calls
 * return that cache until DeleteObject or another load empties it.
 */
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
    // Built on the first call, so registrations made by static objects in other translation units
    // find it ready whatever their initialisation order.
    static std::map<UINT, BitmapResource> resources;
    return resources;
}

// The greys that LR_LOADMAP3DCOLORS replaces, in the order of the system colours that replace them.
constexpr COLORREF k3dGreys[3] = {RGB(128, 128, 128), RGB(192, 192, 192), RGB(223, 223, 223)};
} // namespace

BOOL CBitmap::LoadImage(UINT resource, UINT flags)
{
    // Emptied first, so a failed load leaves no old picture behind.
    DeleteObject();
    auto found = Resources().find(resource);
    if (found == Resources().end() || found->second.width <= 0 || found->second.height <= 0)
        return FALSE;
    m_map3dColors = (flags & LR_LOADMAP3DCOLORS) != 0;
    if (m_map3dColors) {
        m_3dColors[0] = GetSysColor(COLOR_3DSHADOW);
        m_3dColors[1] = GetSysColor(COLOR_3DFACE);
        m_3dColors[2] = GetSysColor(COLOR_3DLIGHT);
    }
    m_resource = resource;
    m_width = found->second.width;
    m_height = found->second.height;
    return TRUE;
}

const std::vector<BYTE>& CBitmap::GetPixels() const
{
    if (!IsLoaded() || !m_pixels.empty())
        return m_pixels;
    const BitmapResource& source = Resources().at(m_resource);
    CImageDC picture(m_width, m_height);
    if (source.paint)
        source.paint(picture);
    m_pixels.resize(std::size_t(m_width) * std::size_t(m_height) * 4);
    BYTE* to = m_pixels.data();
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x, to += 4) {
            COLORREF color = picture.GetPixel(x, y);
            // Stops at the first match; a replacement colour that equals a later grey would
            // otherwise be replaced again.
            for (int grey = 0; m_map3dColors && grey < 3; ++grey)
                if (color == k3dGreys[grey]) {
                    color = m_3dColors[grey];
                    break;
                }
            to[0] = GetBValue(color);
            to[1] = GetGValue(color);
            to[2] = GetRValue(color);
            to[3] = 0xFF;
        }
    return m_pixels;
}

BOOL CBitmap::DeleteObject()
{
    const bool had = IsLoaded();
    m_resource = 0;
    m_width = m_height = 0;
    m_map3dColors = false;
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
    // Rows are unpadded: 48 pixels take 192 bytes.
    description->bmWidthBytes = m_width * 4;
    // Points into the cache, so it is valid only until the bitmap is deleted or reloaded.
    description->bmBits = const_cast<BYTE*>(GetPixels().data());
    return int(sizeof(BITMAP));
}

namespace platform {

BitmapRegistration::BitmapRegistration(UINT resource, int width, int height, BitmapPainter paint)
{
    // A second registration of the same number replaces the first.
    Resources().insert_or_assign(resource, BitmapResource{width, height, std::move(paint)});
}

bool HasBitmapResource(UINT resource) { return Resources().count(resource) != 0; }

} // namespace platform
