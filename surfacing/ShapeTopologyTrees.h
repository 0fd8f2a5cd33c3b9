#pragma once
// Search trees over the vertices and the edges of an analysis shape's models, each item named by its
// model (the faces are searched by the shape's kernel shape). Built once over the models as placed;
// read by any number of threads at a time.
#include "kernel/IwBoxTree.h"
#include "kernel/IwTypes.h"

#include <vector>

class IwBrep;

class ShapeTopologyTrees
{
public:
    struct Vertex {
        int brep;
        IwVector3d point;
    };
    struct Edge {
        int brep;
        int edge; // among the model's edges
    };

    explicit ShapeTopologyTrees(const std::vector<const IwBrep*>& models);

    const std::vector<Vertex>& GetVertices() const { return m_vertices; }
    const std::vector<Edge>& GetEdges() const { return m_edges; }
    const IwBoxTree& GetVertexTree() const { return m_vertexTree; }
    const IwBoxTree& GetEdgeTree() const { return m_edgeTree; }

private:
    std::vector<Vertex> m_vertices;
    std::vector<Edge> m_edges;
    IwBoxTree m_vertexTree;
    IwBoxTree m_edgeTree;
};
