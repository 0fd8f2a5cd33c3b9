// The vertices of a face's edges.
#include "kernel/IwBrep.h"

#include "kernel/BrepData.h"

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

// Points are listed edge by edge and not merged, so a corner shared by two edges appears twice: a
// square face gives eight points.
std::vector<IwVector3d> IwBrep::GetFaceEdgeVertices(int face) const
{
    std::vector<IwVector3d> points;
    if (face < 0 || face >= GetFaceCount())
        return points;
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(m_data->Face(face), TopAbs_EDGE, edges);
    for (int e = 1; e <= edges.Extent(); ++e) {
        // A fresh map per edge reduces a closed edge, whose two ends are one vertex, to a single
        // point.
        TopTools_IndexedMapOfShape vertices;
        TopExp::MapShapes(edges(e), TopAbs_VERTEX, vertices);
        for (int v = 1; v <= vertices.Extent(); ++v)
            points.push_back(kernel::FromXYZ(BRep_Tool::Pnt(TopoDS::Vertex(vertices(v))).XYZ()));
    }
    return points;
}
