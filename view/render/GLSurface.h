#pragma once
// Where the 3-D view draws: an OpenGL context with its colour buffer. The view's drawing code never
// knows which kind it has; tests and image captures use an offscreen one, the desktop a window's.
#include "platform/core/WinTypes.h"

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
};

} // namespace render
