// The pictures of the hole filter's nine distances (bitmaps 900 to 908, in the order of
// HoleFilter::GetPropertyPicture): a section through the face around the hole, the hole wall and a
// pin puck standing in it, with the distance the value sets drawn in red.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CGdiObject.h"

namespace
{
constexpr int kWidth = 260;
constexpr int kHeight = 290;
constexpr UINT kFirstPicture = 900;

// The section: the part left and right of the hole below the face at y = 120, the hole axis at
// x = 130, the hole wall at x = 100 and x = 160, the puck from y = 60 to y = 200.
constexpr int kAxis = 130, kFace = 120, kBottom = 240, kWallLeft = 100, kWallRight = 160;
constexpr int kPuckLeft = 112, kPuckRight = 148, kPuckTop = 60, kPuckBottom = 200;

struct Mark {
    bool puck;      // the pin puck is drawn
    RECT band;      // a red band (empty when none)
    POINT from, to; // a red dimension line
};

void PaintSection(CDC& dc, const Mark& mark)
{
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    dc.FillSolidRect(10, kFace, kWallLeft - 10, kBottom - kFace, RGB(192, 192, 192));
    dc.FillSolidRect(kWallRight, kFace, kWidth - 10 - kWallRight, kBottom - kFace, RGB(192, 192, 192));
    if (mark.puck)
        dc.FillSolidRect(kPuckLeft, kPuckTop, kPuckRight - kPuckLeft, kPuckBottom - kPuckTop, RGB(128, 128, 128));
    CPen axis(PS_DOT, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&axis);
    dc.MoveTo(kAxis, 20);
    dc.LineTo(kAxis, kHeight - 20);
    if (mark.band.right > mark.band.left)
        dc.FillSolidRect(&mark.band, RGB(255, 160, 160));
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.MoveTo(mark.from.x, mark.from.y);
    dc.LineTo(mark.to.x, mark.to.y);
    dc.SelectObject(old);
}

const Mark kMarks[9] = {
    // The face around the hole: its outer radius, its inner radius, the distance from the face.
    {false, {0, 0, 0, 0}, {kAxis, kFace - 12}, {kWidth - 20, kFace - 12}},
    {false, {0, 0, 0, 0}, {kAxis, kFace - 12}, {kWallRight + 20, kFace - 12}},
    {false, {kWallRight + 20, kFace - 16, kWidth - 20, kFace + 16}, {kWidth - 30, kFace}, {kWidth - 30, kFace - 16}},
    // The hole wall: its top offset below the face, its bottom offset, the distance from the wall.
    {false, {0, 0, 0, 0}, {kWallRight + 8, kFace}, {kWallRight + 8, kFace + 25}},
    {false, {0, 0, 0, 0}, {kWallRight + 8, kBottom}, {kWallRight + 8, kBottom - 25}},
    {false, {kWallRight - 12, kFace + 25, kWallRight + 12, kBottom - 25}, {kWallRight, 180}, {kWallRight - 12, 180}},
    // The pin puck: its top offset, its bottom offset, the distance from its side.
    {true, {0, 0, 0, 0}, {kPuckRight + 6, kPuckTop}, {kPuckRight + 6, kPuckTop + 25}},
    {true, {0, 0, 0, 0}, {kPuckRight + 6, kPuckBottom}, {kPuckRight + 6, kPuckBottom - 25}},
    {true,
     {kPuckRight - 10, kPuckTop + 25, kPuckRight + 10, kPuckBottom - 25},
     {kPuckRight, 130},
     {kPuckRight + 10, 130}},
};

const bool g_holeFilterPicturesRegistered = [] {
    for (UINT i = 0; i < 9; ++i)
        platform::BitmapRegistration(kFirstPicture + i, kWidth, kHeight, [i](CDC& dc) { PaintSection(dc, kMarks[i]); });
    return true;
}();
} // namespace
