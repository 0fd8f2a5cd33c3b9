#pragma once
// Models made of untrimmed NURBS faces, as translators hand them over.
#include "kernel/IwBrep.h"

#include <vector>

struct IwNurbsSurfaceData
{
    int uDegree = 1;
    int vDegree = 1;
    int uCount = 0;                 // control points along u
    int vCount = 0;                 // control points along v
    std::vector<IwVector3d> poles;  // u-major: pole (i, j) at i * vCount + j
    std::vector<double> weights;    // empty for a polynomial surface
    std::vector<double> uKnots;     // every knot, repeated by its multiplicity
    std::vector<double> vKnots;
    // The parameter domain; the knots' whole range along a direction whose first is not below its last.
    double uFirst = 0.0, uLast = 0.0, vFirst = 0.0, vLast = 0.0;
};

// Replaces the model with one face per surface, each bounded by its surface's parameter range.
// IW_ERR_GENERAL (and the model left empty) when a surface is malformed.
IwStatus IwBrepFromNurbsSurfaces(const std::vector<IwNurbsSurfaceData>& surfaces, IwBrep& brep);
