// The projection outputs' pictures: the object's surface at the foot, its offset surface dashed
// above it, the probe ball, and an arrow or a point for what the output makes. A chosen picture
// has a light background.
#include "relationships/ProjectionOutputPictures.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/CButton.h"

#include <cstdint>

namespace
{
constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr int kSurfaceY = 26;
constexpr int kOffsetY = 17;
constexpr int kProbeY = 7;
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kMark = RGB(192, 0, 0);

enum class Mark { arrowDown, arrowUp, point };

struct PictureContent {
    bool offsetArrow; // the arrow or point is at the offset surface, not at the probe
    Mark mark;
    int pointY;       // the point's height when the mark is a point
};

void Background(CDC& dc, bool chosen)
{
    dc.FillSolidRect(0, 0, kWidth, kHeight, chosen ? RGB(255, 255, 160) : RGB(212, 208, 200));
    dc.FillSolidRect(2, kSurfaceY, kWidth - 4, 3, RGB(64, 64, 160));
    for (int x = 2; x < kWidth - 4; x += 6)
        dc.FillSolidRect(x, kOffsetY, 3, 1, RGB(64, 64, 160));
    dc.Ellipse(18, kProbeY - 5, 29, kProbeY + 6);
}

// A vertical arrow at x from one height to the other, its head at the second.
void Arrow(CDC& dc, int x, int from, int to)
{
    CPen pen(PS_SOLID, 2, kMark);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x, from);
    dc.LineTo(x, to);
    const int back = to > from ? -4 : 4;
    const POINT head[3] = {{x - 3, to + back}, {x + 3, to + back}, {x, to}};
    dc.Polygon(head, 3);
    dc.SelectObject(old);
}

void Paint(CDC& dc, const PictureContent& content, bool chosen)
{
    Background(dc, chosen);
    const int top = content.offsetArrow ? kOffsetY : kProbeY + 6;
    const int x = content.offsetArrow ? 38 : 23;
    switch (content.mark) {
    case Mark::arrowDown:
        Arrow(dc, x, top, kSurfaceY - 1);
        break;
    case Mark::arrowUp:
        Arrow(dc, x, kSurfaceY - 1, top);
        break;
    case Mark::point:
        dc.FillSolidRect(21, content.pointY - 2, 5, 5, kMark);
        break;
    }
}

// In m_bOutput order.
constexpr PictureContent kContents[7] = {
    {false, Mark::arrowDown, 0}, {false, Mark::arrowUp, 0},          {true, Mark::arrowDown, 0},
    {true, Mark::arrowUp, 0},    {false, Mark::point, kProbeY},      {false, Mark::point, kOffsetY},
    {false, Mark::point, kSurfaceY}};

struct PictureRegistrations {
    PictureRegistrations()
    {
        for (int output = 0; output < 7; ++output)
            for (const bool chosen : {false, true}) {
                const ProjectionOutputPicture& ids = kProjectionOutputPictures[output];
                platform::BitmapRegistration(chosen ? ids.chosen : ids.normal, kWidth, kHeight,
                                             [output, chosen](CDC& dc) { Paint(dc, kContents[output], chosen); });
            }
    }
};
const PictureRegistrations registrations;
} // namespace

void ShowProjectionOutputPicture(CButton& button, int output, bool chosen)
{
    const ProjectionOutputPicture& ids = kProjectionOutputPictures[output];
    button.ModifyStyle(0, BS_BITMAP);
    button.SetBitmap(reinterpret_cast<void*>(std::uintptr_t(chosen ? ids.chosen : ids.normal)));
}
