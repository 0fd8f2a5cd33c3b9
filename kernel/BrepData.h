#pragma once
// The Open CASCADE side of an IwBrep; included only by the kernel's own .cpp files.
#include "kernel/IwTypes.h"

#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <cstdint>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <vector>

class Bnd_Box;

namespace kernel {

struct BrepData
{
    TopoDS_Shape shape;
    std::vector<uint32_t> faceIds; // parallel to faces()
    double tolerance = 0.0;        // the model's own, once set; 0 while its faces give it

    // The faces in the kernel's order (rebuilt after every change of the shape).
    const TopTools_IndexedMapOfShape& Faces() const;
    const TopoDS_Face& Face(int index) const;
    // The edges in the kernel's order (rebuilt after every change of the shape).
    const TopTools_IndexedMapOfShape& Edges() const;
    void SetShape(const TopoDS_Shape& newShape);
    void Changed()
    {
        m_facesValid = false;
        m_edgesValid = false;
        ++generation;
    }
    // Counts the changes of the shape, ids and tolerance, so that what was derived from them can tell
    // it is out of date.
    uint64_t generation = 0;

private:
    mutable TopTools_IndexedMapOfShape m_faces;
    mutable bool m_facesValid = false;
    mutable TopTools_IndexedMapOfShape m_edges;
    mutable bool m_edgesValid = false;
};

inline gp_Pnt ToPnt(const IwVector3d& v) { return gp_Pnt(v.x, v.y, v.z); }
inline IwVector3d FromXYZ(const gp_XYZ& p) { return IwVector3d(p.X(), p.Y(), p.Z()); }
// The transformation from a placement's local axes into its frame.
gp_Trsf ToTrsf(const IwAxis2Placement& placement);
// The box as an extent; empty for a void box.
IwExtent3d ExtentOf(const Bnd_Box& box);
// The outward unit normal of a face at (u, v).
IwVector3d FaceNormal(const TopoDS_Face& face, double u, double v);

} // namespace kernel
