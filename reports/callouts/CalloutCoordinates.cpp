/*
 * Converts between pixels of the current 3-D view and callout positions, and gives the view's
 * centre and border in those positions. The functions without a size argument read the client area
 * afresh on each call, so a stored position keeps its place relative to the view when the window
 * is resized.
 */
#include "reports/callouts/CalloutCoordinates.h"

#include "olmarek/Ray.h"
#include "view/render/RenderContext2D.h"

#include <algorithm>

namespace
{
CSize ViewClientSize()
{
    RenderContext2D view; // the current view's client area
    return CSize(view.Width, view.Height);
}
} // namespace

double CalloutScaleOf(CSize client)
{
    // In an 800 x 600 view the scale is 600, and pixel (300, 150) is position (0.5, 0.25). The
    // lower bound of 3 keeps the divisions by the scale finite when the client area is empty.
    return std::max(double(std::min(client.cx, client.cy)), 3.0);
}

double GetCalloutScale()
{
    return CalloutScaleOf(ViewClientSize());
}

CPoint GetViewCenterPixel()
{
    CSize client = ViewClientSize();
    return CPoint(client.cx / 2, client.cy / 2);
}

Vector2D GetViewCenterPosition()
{
    return PixelToCalloutPosition(GetViewCenterPixel());
}

Vector2D PixelToCalloutPosition(const CPoint& pixel)
{
    double s = GetCalloutScale();
    return Vector2D(pixel.x * (1.0 / s), pixel.y * (1.0 / s));
}

CPoint CalloutPositionToPixel(const Vector2D& position)
{
    double s = GetCalloutScale();
    // The casts drop the fraction: 0.29 at scale 100 comes out just below 29 and gives pixel 28.
    return CPoint(LONG(position.x * s), LONG(position.y * s));
}

void MakeViewBorderRays(CSize client, Ray rays[4])
{
    double s = CalloutScaleOf(client);
    // For 800 x 600 the corners are (0, 0), (0, 1), (1.333, 1) and (1.333, 0).
    // Callout::PlaceAtViewBorder relies on this order when it takes index 1 as the bottom edge and
    // 2 as the right edge.
    const Vector corners[4] = {Vector(0, 0, 0), Vector(0, client.cy / s, 0), Vector(client.cx / s, client.cy / s, 0),
                               Vector(client.cx / s, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        const Vector& next = corners[(i + 1) % 4];
        const Vector& from = corners[i];
        rays[i] = Ray(from, Vector(next.x - from.x, next.y - from.y, 0));
    }
}

void MakeViewBorderRays(Ray rays[4])
{
    MakeViewBorderRays(ViewClientSize(), rays);
}
