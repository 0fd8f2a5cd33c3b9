#pragma once
// The closest point of a shape to a point: the answer of Open CASCADE's distance between a vertex
// and the shape (the same support, point and parameters), found cheaply. The faces, edges and
// vertices are boxed once in a tree and visited nearest first; planes, cylinders, cones and
// spheres are projected onto in closed form, other surfaces from their nearest sample; a foot
// outside a face's trim is left to its edges and vertices. Built once over a shape that must not
// change; any number of threads may ask at a time. Included only by the kernel's .cpp files.
#include "kernel/IwBoxTree.h"
#include "kernel/IwTypes.h"

#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <memory>
#include <vector>

namespace kernel {

class ShapeClosest
{
public:
    enum class Support { Vertex, Edge, Face };
    struct Hit
    {
        Support support = Support::Face;
        // The vertex, edge or face touched, as the search keeps it: no copy, whose counting of its
        // references would have the threads asking at once contend.
        const TopoDS_Shape* shape = nullptr;
        gp_Pnt point;
        double u = 0.0, v = 0.0; // on a face
        double t = 0.0;          // on an edge
        int order = 0;           // the support's position among the shape's vertices, edges or faces, from 1
        int item = -1;           // the support as searched
    };

    explicit ShapeClosest(const TopoDS_Shape& shape);
    ~ShapeClosest();
    ShapeClosest(const ShapeClosest&) = delete;
    ShapeClosest& operator=(const ShapeClosest&) = delete;

    // False when the shape has nothing to measure to. hint, when given, names the support of an
    // earlier answer (-1 for none), which is measured first to narrow the search, and receives this
    // answer's; the answer is the same with any hint.
    bool Find(const gp_Pnt& p, Hit& hit, int* hint = nullptr) const;

    // The unit normal of the face that a face hit lies on, at its parameters, as kernel::FaceNormal
    // gives it: in closed form on planes, cylinders, cones and spheres.
    IwVector3d FaceNormal(const Hit& hit) const;

    // A vertex, edge or face as searched, the point asked about, and an item's answer to it.
    struct Item;
    struct Trims;
    struct Query;
    struct Candidate;

private:
    // False also when the item's answer would lie beyond the bound.
    bool Measure(const Item& item, Query& query, double bound, Candidate& c) const;

    std::vector<Item> m_items; // vertices, then edges, then faces
    std::unique_ptr<IwBoxTree> m_tree;
    std::unique_ptr<Trims> m_trims;
};

} // namespace kernel
