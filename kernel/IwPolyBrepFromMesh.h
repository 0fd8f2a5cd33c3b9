#pragma once
// Polygon meshes made from triangulated models.
#include "kernel/IwBrep.h"
#include "kernel/IwPolyBrep.h"

#include <memory>

// A mesh of the triangles, sewn: nodes closer than the tolerance share one vertex, so that the faces
// of neighbouring model faces join along their common edges. Null when there are no triangles or a
// triangle names a node that is not there.
std::unique_ptr<IwPolyBrep> IwPolyBrepFromMesh(const IwMesh& mesh, double tolerance);
