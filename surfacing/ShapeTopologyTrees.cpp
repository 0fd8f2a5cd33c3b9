/*
 * Flattens the vertices and edges of several models into two lists and builds a box tree over
 * each. A box has the same position in the tree's input as its item has in the list, which is what
 * links a tree entry to its model. Vertices are copied and edges named by number, so no pointer to
 * a model is kept.
 */
#include "surfacing/ShapeTopologyTrees.h"

#include "kernel/IwBrep.h"

namespace
{
IwBoxTree::Box BoxOf(const IwExtent3d& extent)
{
    return {{extent.min.x, extent.min.y, extent.min.z}, {extent.max.x, extent.max.y, extent.max.z}};
}

std::vector<ShapeTopologyTrees::Vertex> VerticesOf(const std::vector<const IwBrep*>& models)
{
    std::vector<ShapeTopologyTrees::Vertex> vertices;
    for (int b = 0; b < int(models.size()); ++b)
        for (const IwVector3d& point : models[size_t(b)]->GetVertices())
            vertices.push_back({b, point});
    return vertices;
}

// The edges with a curve, and their boxes in the same order.
std::vector<ShapeTopologyTrees::Edge> EdgesOf(const std::vector<const IwBrep*>& models,
                                              std::vector<IwBoxTree::Box>& boxes)
{
    // Item and box are added together, so skipping an edge can't shift one list against the other.
    // If edge 1 of three has an empty box, the list holds edges 0 and 2, with boxes 0 and 1.
    std::vector<ShapeTopologyTrees::Edge> edges;
    for (int b = 0; b < int(models.size()); ++b)
        for (int e = 0; e < models[size_t(b)]->GetEdgeCount(); ++e)
            if (const IwExtent3d extent = models[size_t(b)]->CalculateEdgeBoundingBox(e); !extent.IsEmpty()) {
                edges.push_back({b, e});
                boxes.push_back(BoxOf(extent));
            }
    return edges;
}

// A point becomes a box of zero size, with equal corners.
std::vector<IwBoxTree::Box> PointBoxes(const std::vector<ShapeTopologyTrees::Vertex>& vertices)
{
    std::vector<IwBoxTree::Box> boxes;
    for (const auto& vertex : vertices)
        boxes.push_back(
            {{vertex.point.x, vertex.point.y, vertex.point.z}, {vertex.point.x, vertex.point.y, vertex.point.z}});
    return boxes;
}

} // namespace

// The vertex tree reads m_vertices, so that member must stay declared before it. The edge tree
// starts empty because its boxes come out of EdgesOf together with the edges.
ShapeTopologyTrees::ShapeTopologyTrees(const std::vector<const IwBrep*>& models)
    : m_vertices(VerticesOf(models)), m_vertexTree(PointBoxes(m_vertices)), m_edgeTree({})
{
    std::vector<IwBoxTree::Box> boxes;
    m_edges = EdgesOf(models, boxes);
    m_edgeTree = IwBoxTree(std::move(boxes));
}
