#include "kernel/IwPolyBrepFromMesh.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace
{
using Cell = std::array<long long, 3>;

Cell CellOf(const IwVector3d& p, double size)
{
    return {std::llround(std::floor(p.x / size)), std::llround(std::floor(p.y / size)),
            std::llround(std::floor(p.z / size))};
}

// The vertex within the tolerance of the point, looked up in the point's cell and its neighbours, or a
// new one.
IwPolyVertex* SharedVertex(IwPolyBrep& mesh, std::multimap<Cell, IwPolyVertex*>& cells, const IwVector3d& p,
                           double tolerance)
{
    const Cell home = CellOf(p, tolerance);
    for (long long dx = -1; dx <= 1; ++dx)
        for (long long dy = -1; dy <= 1; ++dy)
            for (long long dz = -1; dz <= 1; ++dz) {
                const auto [first, last] = cells.equal_range({home[0] + dx, home[1] + dy, home[2] + dz});
                for (auto it = first; it != last; ++it)
                    if ((it->second->GetPoint() - p).Length() < tolerance)
                        return it->second;
            }
    IwPolyVertex* vertex = mesh.AddVertex(p);
    cells.emplace(home, vertex);
    return vertex;
}
} // namespace

std::unique_ptr<IwPolyBrep> IwPolyBrepFromMesh(const IwMesh& mesh, double tolerance)
{
    if (mesh.triangles.empty() || !(tolerance > 0.0))
        return nullptr;
    auto made = std::make_unique<IwPolyBrep>();
    std::multimap<Cell, IwPolyVertex*> cells;
    std::vector<IwPolyVertex*> vertices;
    for (const IwVector3d& node : mesh.nodes)
        vertices.push_back(SharedVertex(*made, cells, node, tolerance));
    for (const auto& triangle : mesh.triangles) {
        std::vector<IwPolyVertex*> loop;
        for (int corner : triangle) {
            if (corner < 0 || size_t(corner) >= vertices.size())
                return nullptr;
            loop.push_back(vertices[size_t(corner)]);
        }
        // Corners sewn into one vertex leave no face.
        if (loop[0] != loop[1] && loop[1] != loop[2] && loop[0] != loop[2])
            made->AddFace(loop);
    }
    return made;
}
