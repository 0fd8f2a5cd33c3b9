// CTApp: the program's small icons, their picture and the list made at start-up.
#include "app/CTApp.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/WinSystem.h"
#include "res/resource.h"

namespace
{
constexpr int kImageSize = 16;
constexpr int kImageCount = 3;
constexpr COLORREF kMaskColor = RGB(255, 0, 0);

// A framed square: the outline colour with the fill inside it.
void Square(CDC& dc, int x, int y, int size, COLORREF outline, COLORREF fill)
{
    dc.FillSolidRect(x, y, size, size, outline);
    dc.FillSolidRect(x + 1, y + 1, size - 2, size - 2, fill);
}

// Square-edged shapes only, so that every pixel is either the mask or a colour of its own.
void PaintSmallIcons(CDC& dc)
{
    dc.FillSolidRect(0, 0, kImageSize * kImageCount, kImageSize, kMaskColor);
    // A point: a cross with a marked centre.
    dc.FillSolidRect(1, 7, 14, 2, RGB(0, 0, 128));
    dc.FillSolidRect(7, 1, 2, 14, RGB(0, 0, 128));
    Square(dc, 5, 5, 6, RGB(0, 0, 128), RGB(255, 255, 0));
    // A group of points.
    for (const POINT at : {POINT{22, 2}, POINT{17, 9}, POINT{26, 9}})
        Square(dc, int(at.x), int(at.y), 5, RGB(0, 64, 0), RGB(0, 192, 64));
    // A collection: a folder with its tab.
    dc.FillSolidRect(33, 3, 6, 2, RGB(128, 96, 0));
    Square(dc, 33, 5, 14, RGB(128, 96, 0), RGB(240, 200, 64));
}

const platform::BitmapRegistration smallIcons(IDB_PROGRAM_SMALL_ICONS, kImageSize * kImageCount, kImageSize,
                                              PaintSmallIcons);
} // namespace

void CTApp::CreateSmallIcons()
{
    m_smallIcons.Create(GetSystemMetrics(SM_CXICON) / 2, GetSystemMetrics(SM_CYICON) / 2, ILC_MASK, 3, 0);
    CBitmap bitmap;
    bitmap.LoadBitmap(IDB_PROGRAM_SMALL_ICONS);
    m_smallIcons.Add(&bitmap, kMaskColor);
}
