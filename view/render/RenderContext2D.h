#pragma once
// The surface a 2-D overlay is drawn on: the view on screen or an image (kind 1), a printed page
// (kind 2), its size in pixels and the factor for font sizes and offsets.
#include "platform/core/WinTypes.h"

class RenderContext2D
{
public:
    // The current view's client area on screen, scale 1.
    RenderContext2D();
    RenderContext2D(int kind, int width, int height, double scale)
        : Kind(kind), Width(width), Height(height), Scale(scale)
    {
    }
    virtual ~RenderContext2D() = default;

    int Kind = 1;
    int Width = 0;
    int Height = 0;
    double Scale = 1.0;
};
