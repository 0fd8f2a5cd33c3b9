#pragma once
// Points of each face of a model taken over the face's parameter box, the box of its trimming
// curves: its middle with the unit normal there (the face's orientation included), or a grid.
#include "kernel/IwTypes.h"

#include <vector>

class IwBrep;

// One centre and one normal per face, in face order, in the model's coordinates; false for a model
// without faces.
bool IwFaceCentresAndNormals(const IwBrep& brep, std::vector<IwVector3d>& centres, std::vector<IwVector3d>& normals);
// For each face, in face order, the points of an a x b grid over the middle 40 % of the face's
// parameter box that lie inside the face (a or b of 1 or less takes the middle); a face may get
// none. False when no face got a point.
bool IwSampleFacePoints(const IwBrep& brep, int a, int b, std::vector<std::vector<IwVector3d>>& points);
// The points of an a x b grid over one face's whole parameter box that lie inside the face or on its
// boundary, one row per u step in grid order (a or b of 1 or less takes the middle); rows may be
// empty. None for a bad index.
std::vector<std::vector<IwVector3d>> IwFaceGridRows(const IwBrep& brep, int face, int a, int b);
