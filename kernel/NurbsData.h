#pragma once
// Open CASCADE B-splines of the kernel's NURBS records; included only by the kernel's own .cpp files.
#include "kernel/IwBrepFromSurfaces.h"

#include <Geom_BSplineSurface.hxx>

namespace kernel {

// Null when the record is malformed.
Handle(Geom_BSplineSurface) MakeBSplineSurface(const IwNurbsSurfaceData& surface);

} // namespace kernel
