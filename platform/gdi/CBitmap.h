#pragma once
// Bitmaps: pictures of 32-bit B, G, R, A pixels (top row first, alpha ignored) with their size,
// loaded from the program's bitmap resources; a picture is drawn when its pixels are first asked for.
// A translation unit registers the bitmaps it owns once, each drawn by a function on a device context
// of the bitmap's size:
//     static const platform::BitmapRegistration arrow(IDB_ARROW, 48, 16, [](CDC& dc) { ... });
#include "platform/core/CObject.h"
#include "platform/gdi/GdiTypes.h"

#include <functional>
#include <vector>

class CDC;

// LoadImage options.
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
// The three greys of a picture become the system's 3-D colours: RGB(128, 128, 128) the shadow,
// RGB(192, 192, 192) the face, RGB(223, 223, 223) the light edge.
constexpr UINT LR_LOADMAP3DCOLORS = 0x1000;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};

class CBitmap : public CObject
{
public:
    // False (and empty) when no bitmap of that number is registered.
    BOOL LoadBitmap(UINT resource) { return LoadImage(resource, LR_DEFAULTCOLOR); }
    BOOL LoadImage(UINT resource, UINT flags);
    BOOL DeleteObject();
    // Whether the bitmap holds a picture (the framework's handle).
    bool IsLoaded() const { return m_width > 0; }
    // Fills the description; 0 for an empty bitmap.
    int GetBitmap(BITMAP* description) const;
    CSize GetSize() const { return CSize(m_width, m_height); }
    const std::vector<BYTE>& GetPixels() const;
    // The bitmap resource the picture was loaded from; 0 for an empty bitmap.
    UINT GetResourceId() const { return m_resource; }

private:
    UINT m_resource = 0;
    int m_width = 0;
    int m_height = 0;
    // The system's 3-D colours at loading for LR_LOADMAP3DCOLORS: shadow, face, light edge.
    bool m_map3dColors = false;
    COLORREF m_3dColors[3] = {};
    mutable std::vector<BYTE> m_pixels; // empty until drawn
};

namespace platform {

using BitmapPainter = std::function<void(CDC& dc)>;

struct BitmapRegistration {
    BitmapRegistration(UINT resource, int width, int height, BitmapPainter paint);
};

// Whether a bitmap of that number is registered.
bool HasBitmapResource(UINT resource);

} // namespace platform
