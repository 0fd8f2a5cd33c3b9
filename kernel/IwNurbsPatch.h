#pragma once
// A one-face model on a NURBS surface bounded by a part of the surface's parameter range.
#include "kernel/IwBrepFromSurfaces.h"

// Replaces the model with one face on the surface over [u0, u1] x [v0, v1] (clipped to the
// surface's own range). IW_ERR_GENERAL, the model left as it was, when the surface is malformed or
// the range holds no area of it.
IwStatus IwBrepFromNurbsPatch(const IwNurbsSurfaceData& surface, double u0, double u1, double v0, double v1,
                              IwBrep& brep);
