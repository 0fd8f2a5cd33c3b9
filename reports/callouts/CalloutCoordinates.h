#pragma once
// Callout positions are pixels of the 3-D view divided by the callout scale: the smaller of the
// view's client width and height, at least 3. They read the current 3-D view.
#include "olmarek/Vector2D.h"
#include "platform/core/WinTypes.h"

class Ray;

double GetCalloutScale();
CPoint GetViewCenterPixel();
Vector2D GetViewCenterPosition();
Vector2D PixelToCalloutPosition(const CPoint& pixel);
// Each coordinate truncated toward zero.
CPoint CalloutPositionToPixel(const Vector2D& position);
// The view border in callout positions: left edge going down, bottom edge going right, right edge
// going up, top edge going left.
void MakeViewBorderRays(Ray rays[4]);
// The same for a client area of the given size.
double CalloutScaleOf(CSize client);
void MakeViewBorderRays(CSize client, Ray rays[4]);
