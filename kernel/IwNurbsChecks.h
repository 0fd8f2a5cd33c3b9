#pragma once
// Whether a B-spline record makes a kernel curve or surface: degrees, counts, knots and weights that agree.
#include "kernel/IwBrepConstructor.h"
#include "kernel/IwBrepFromSurfaces.h"

bool IwNurbsSurfaceValid(const IwNurbsSurfaceData& surface);
// A space curve (dimension 3) or a curve of a surface's parameter plane (dimension 2).
bool IwNurbsCurveValid(const IwNurbsCurveData& curve);
