/*
 * Supplies report pictures as pixel images, either read from a file or drawn in code. Both loaders
 * clear the target first, so a failed call leaves no earlier picture behind. The logo is painted
 * on an off-screen drawing surface and then copied pixel by pixel into the image.
 */
#include "reports/ReportImages.h"

#include "objects/PictureFile.h"
#include "olmarek/CDibSection.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

namespace
{
// 0xAARRGGBB pixels into the image, opaque.
void CopyPixels(int width, int height, const unsigned char* data, int stride, CDibSection& image)
{
    image.Create(width, height);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes, so the row is located on the byte pointer before it is read as
        // 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            // Drops the alpha byte: 0xFF183C8C becomes RGB(24, 60, 140).
            image.SetPixel(x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
        }
    }
}

// The program's logo, 200 x 128: the product name under a tracker's target on a dark blue plate.
void DrawProgramLogo(CDibSection& image)
{
    constexpr int kWidth = 200, kHeight = 128;
    CImageDC dc(kWidth, kHeight);
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    CPen edge(PS_SOLID, 1, RGB(16, 40, 96));
    CBrush plate(RGB(24, 60, 140));
    dc.SelectObject(&edge);
    dc.SelectObject(&plate);
    dc.RoundRect(2, 2, kWidth - 2, kHeight - 2, 24, 24);
    CPen ring(PS_SOLID, 4, RGB(255, 255, 255));
    // Filled with the plate's colour, the circles look like open rings. The larger one must come
    // first, or its filling would cover the smaller.
    CBrush hollow(RGB(24, 60, 140));
    dc.SelectObject(&ring);
    dc.SelectObject(&hollow);
    dc.Ellipse(76, 10, 124, 58);
    dc.Ellipse(92, 26, 108, 42);
    dc.MoveTo(100, 4);
    dc.LineTo(100, 64);
    dc.MoveTo(70, 34);
    dc.LineTo(130, 34);
    CFont font;
    font.CreatePointFont(260, "Sans");
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    CRect band(0, 70, kWidth, kHeight - 8);
    dc.DrawText("Veltrane", &band, DT_CENTER);
    CopyPixels(kWidth, kHeight, dc.GetData(), dc.GetStride(), image);
}
} // namespace

bool LoadImageFile(const CString& path, CDibSection& image)
{
    image = CDibSection();
    return !path.IsEmpty() && LoadPictureFile(path, image) && !image.IsEmpty();
}

bool LoadBitmapResource(UINT id, CDibSection& image)
{
    image = CDibSection();
    if (id != IDB_PROGRAM_LOGO)
        return false;
    // Drawn once, on the first request; later calls copy the finished picture.
    static const CDibSection logo = [] {
        CDibSection drawn;
        DrawProgramLogo(drawn);
        return drawn;
    }();
    image = logo;
    return !image.IsEmpty();
}
