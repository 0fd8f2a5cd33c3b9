#pragma once
// The middle of each face of a model: the point and the unit normal (the face's orientation
// included) at the centre of the face's parameter box, the box of its trimming curves.
#include "kernel/IwTypes.h"

#include <vector>

class IwBrep;

// One centre and one normal per face, in face order, in the model's coordinates; false for a model
// without faces.
bool IwFaceCentresAndNormals(const IwBrep& brep, std::vector<IwVector3d>& centres, std::vector<IwVector3d>& normals);
