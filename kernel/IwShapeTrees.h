#pragma once
// The search lists of a shape: its vertices, edges and faces with their boxes, each with the model
// and face it belongs to, so that point queries measure only the elements a box does not rule out.
#include "kernel/IwBrep.h"

#include <Bnd_Box.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

namespace kernel
{
struct ShapeElement
{
    TopoDS_Shape shape;
    TopoDS_Face face; // the element's first face
    int brep = 0;
    int faceIndex = 0; // of that face in its model
    bool seam = false; // an edge inside its one face (the seam of a closed surface)
    Bnd_Box box;
};

struct ShapeTrees
{
    std::vector<ShapeElement> vertices, edges, faces;
};

// Elements in model order, and within a model in the kernel's map order.
ShapeTrees BuildShapeTrees(const std::vector<const IwBrep*>& breps);
// No point of the box is nearer to the point than this; 0 inside, a huge value for a void box.
double LowerDistance(const Bnd_Box& box, const gp_Pnt& point);
} // namespace kernel
