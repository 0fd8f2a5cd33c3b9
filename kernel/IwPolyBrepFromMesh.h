#pragma once
// Polygon meshes made from triangulated models.
#include "kernel/IwBrep.h"
#include "kernel/IwPolyBrep.h"

#include <memory>

// A mesh of the triangles, one vertex per node and not yet sewn (IwPolyBrep::Sew joins the faces of
// neighbouring model faces along their common edges). Null when there are no triangles or a triangle
// names a node that is not there.
std::unique_ptr<IwPolyBrep> IwPolyBrepFromMesh(const IwMesh& mesh);
