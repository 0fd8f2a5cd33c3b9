#pragma once
// The Open CASCADE side of an IwSurface; included only by the kernel's own .cpp files.
#include <Geom_Surface.hxx>

namespace kernel {

struct SurfaceData
{
    Handle(Geom_Surface) surface;
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0; // the natural parameter range
};

} // namespace kernel
