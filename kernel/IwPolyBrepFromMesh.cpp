/*
 * Builds a polygon mesh from an indexed triangulation: nodes become vertices in the same order, so
 * a triangle's corner numbers index them directly.
 */
#include "kernel/IwPolyBrepFromMesh.h"

#include <vector>

std::unique_ptr<IwPolyBrep> IwPolyBrepFromMesh(const IwMesh& mesh)
{
    if (mesh.triangles.empty())
        return nullptr;
    auto made = std::make_unique<IwPolyBrep>();
    std::vector<IwPolyVertex*> vertices;
    for (const IwVector3d& node : mesh.nodes)
        vertices.push_back(made->AddVertex(node));
    for (const auto& triangle : mesh.triangles) {
        std::vector<IwPolyVertex*> loop;
        for (int corner : triangle) {
            // One bad corner abandons the whole mesh, and made frees it.
            if (corner < 0 || size_t(corner) >= vertices.size())
                return nullptr;
            loop.push_back(vertices[size_t(corner)]);
        }
        made->AddFace(loop);
    }
    return made;
}
