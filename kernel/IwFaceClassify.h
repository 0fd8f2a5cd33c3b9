#pragma once
// Where a point lies against one face of a model, in the model's coordinates: the kernel's point
// classes 101 off the face, 102 inside it, 103 on an edge of its boundary, 104 at a vertex.
#include "kernel/IwTypes.h"

class IwBrep;

inline constexpr int IW_PC_OUTSIDE = 101;
inline constexpr int IW_PC_INTERIOR = 102;
inline constexpr int IW_PC_EDGE = 103;
inline constexpr int IW_PC_VERTEX = 104;

// The class of p against the face: off it when p is farther than the tolerance from the face's
// surface or its foot lies outside the trimmed face. IW_ERR_GENERAL for a bad index or when the
// kernel cannot classify.
IwStatus IwClassifyPointOnFace(const IwBrep& brep, int face, const IwVector3d& p, double tolerance, int& pointClass);
