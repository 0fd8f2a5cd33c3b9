#pragma once
// Tubes swept along curves.
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"

// Replaces the model with one face: the tube of the outer diameter around the path, approximated
// within the tolerance. IW_ERR_GENERAL (the model unchanged) for an empty path, a diameter or
// tolerance that is not positive, or when the sweep fails.
IwStatus IwBrepCreateTubeAlongCurve(const IwBSplineCurve& path, double diameter, double tolerance, IwBrep& brep);
