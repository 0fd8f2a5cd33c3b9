#pragma once
// A face of a model bent to pass through measured points.
#include "kernel/IwBrep.h"

#include <vector>

// Replaces morphed by one face over the nominal face's parameter range whose surface passes within the
// tolerance of the points, deforming the nominal surface as little as it can. IW_ERR_GENERAL when
// there are no points or the kernel cannot make it.
IwStatus MorphFaceToPoints(const IwBrep& nominal, int face, const std::vector<IwVector3d>& points, double tolerance,
                           IwBrep& morphed);
