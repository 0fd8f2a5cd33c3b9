#pragma once
// The mesher's triangles of a set of meshed faces, refined until no facet edge is longer than a limit
// and no facet's aspect ratio (longest edge over the height onto it) exceeds another. Edges are split
// where every facet holding them sees the same new point (on the model's edge curve for a face
// boundary, on the face's surface inside it), so neighbouring faces stay joined; facets are turned
// only inside a face, to the Delaunay rule. Work stops after a bounded number of facets, and for a
// facet whose splits stop bettering its shape.
#include "kernel/IwBrep.h"

#include <vector>

class TopoDS_Face;

namespace kernel
{

// The faces must carry the mesher's triangulation. IW_ERR_GENERAL when the length limit was not met
// within the facet budget; the mesh then holds the refinement reached.
IwStatus MeshFacesWithLimits(const std::vector<TopoDS_Face>& faces, const IwTessLimits& limits, IwMesh& mesh);

} // namespace kernel
