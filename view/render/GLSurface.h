#pragma once
// Where the 3-D view draws: an OpenGL context with its colour buffer. The view's drawing code never
// knows which kind it has; tests and image captures use an offscreen one, the desktop a window's.
#include <vector>

#include "view/render/PixelFormat.h"

namespace render
{

class GLSurface
{
public:
    virtual ~GLSurface() = default;

    // Makes the context current for the calling thread; false when it has no usable context.
    virtual bool MakeCurrent() = 0;
    virtual CSize GetSize() const = 0;
    // A new client size; a non-positive size is ignored.
    virtual void Resize(CSize size) = 0;

    // Remembers the finished scene, then puts it back: whatever is drawn over the scene afterwards
    // (labels, prompts, rubber boxes) is erased by restoring it, as re-presenting a swapped frame does.
    virtual void KeepScene() = 0;
    virtual void RestoreScene() = 0;
    // Shows the finished frame.
    virtual void Present() = 0;

    // The pixel formats the surface can take, numbered from 1 in this order; empty when the surface
    // does not list them (it then has one format of its own, number 1).
    virtual std::vector<PIXELFORMATDESCRIPTOR> DescribePixelFormats() const { return {}; }
    // The window system's own choice for the wanted format: its number, 0 when nothing fits.
    virtual int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& wanted) const;
    // Takes the format of that number; false when the surface has no such format or cannot take it.
    virtual bool SetPixelFormat(int number);
    // The format taken, 0 while none is.
    int GetPixelFormat() const { return m_pixelFormat; }
    // The colour depth of the screen the surface is shown on.
    virtual int GetDisplayBitsPerPixel() const { return 32; }

protected:
    // Draws an image of the size (RGBA rows, bottom row first) over the colour buffer from its lower
    // left corner, through OpenGL so that the context's own buffer holds it.
    static void DrawImage(CSize size, const std::vector<unsigned char>& rgba);

    int m_pixelFormat = 0;
};

} // namespace render
