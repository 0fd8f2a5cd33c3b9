// Faceted bodies of the translator (faceted solids and surfaces) as polygonal surfaces: the
// translator tessellates them, and corners within 0.01 inch of each other share one polygon vertex.
#include "cad/catia/TTFTools.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/CADFlags.h"
#include "kernel/IwError.h"
#include "kernel/IwPolyBrep.h"
#include "kernel/IwTree.h"
#include "objects/PolySurf.h"
#include "olmarek/Transform.h"

#include <memory>

namespace {

// The scaled corner of a triangle; false when its coordinates lie outside the mesh's array.
bool MeshCorner(const TfuMeshVertices& vertices, const TfuMeshCorner& corner, double scale, IwVector3d& point)
{
    // The index points at the first of three consecutive floats. The count is tested before 3 is
    // subtracted, so the subtraction never goes below zero. With 9 coordinates, index 6 is the
    // last one accepted and 7 is refused.
    if (!vertices.coordinates || vertices.coordinateCount < 3 || corner.coordinate > vertices.coordinateCount - 3)
        return false;
    const float* xyz = vertices.coordinates + corner.coordinate;
    point = IwVector3d(double(xyz[0]) * scale, double(xyz[1]) * scale, double(xyz[2]) * scale);
    return true;
}

// Left squared so that callers compare it with a squared tolerance and need no square root.
double SquaredDistance(const IwVector3d& a, const IwVector3d& b)
{
    const IwVector3d d = a - b;
    return d.Dot(d);
}

} // namespace

// Returns 1 when a face was added, 0 when the triangle was skipped, or the kernel's status on
// failure. The caller passes the same shell and tree for all triangles of a body: the shell starts
// null and is filled by the first face, and the tree holds the vertices that later triangles can
// share.
int TTFTools::AddTriangle(const IwVector3d& p0, const IwVector3d& p1, const IwVector3d& p2, double tolerance,
                          std::vector<IwTreeObject>& objects, IwPolyBrep& brep, IwPolyShell*& shell, IwTree& tree,
                          IwPolyFace*& face)
{
    face = nullptr;
    const double t2 = tolerance * tolerance;
    IwExtent3d box;
    box.Add(p0);
    box.Add(p1);
    box.Add(p2);
    if (const IwStatus status = tree.GetObjectsInBox(box, objects); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, "TTFTools", __LINE__);
        return int(status);
    }
    const IwVector3d* corners[3] = {&p0, &p1, &p2};
    IwPolyVertex* matched[3] = {nullptr, nullptr, nullptr};
    for (const IwTreeObject& object : objects) {
        // AddTriangle puts nothing but vertices into the tree, so the cast below relies on this
        // test.
        if (object.kind != IW_POLY_VERTEX_KIND)
            return 0;
        auto* vertex = static_cast<IwPolyVertex*>(object.object);
        const IwVector3d& q = vertex->GetPoint();
        for (int c = 0; c < 3; ++c)
            if (!matched[c] && SquaredDistance(q, *corners[c]) < t2) {
                // A found vertex serves the first unmatched corner closer than the tolerance; a
                // distance of exactly the tolerance does not match.
                matched[c] = vertex;
                break;
            }
    }
    const bool sameVertex = (matched[0] && (matched[0] == matched[1] || matched[0] == matched[2])) ||
                            (matched[1] && matched[1] == matched[2]);
    // Triangles with a side shorter than the tolerance are dropped before the brep is touched.
    // With a tolerance of 0.01, a side of 0.008 gives 0.000064, which is below 0.0001, so the
    // triangle is skipped.
    if (sameVertex || SquaredDistance(p0, p1) < t2 || SquaredDistance(p1, p2) < t2 || SquaredDistance(p0, p2) < t2)
        return 0;
    face = brep.CreatePolyFace(shell);
    if (!shell)
        shell = face->GetPolyShell();
    IwPolyLoop* loop = face->StartEdgeLoop();
    // The edges run 0-1, 1-2 and 2-0, so edge c starts at corner c; the vertex lookup and the
    // normal below depend on this order. A null match means that no existing vertex was found for
    // that corner.
    for (int c = 0; c < 3; ++c)
        if (const IwStatus status =
                loop->AddEdge(tolerance, *corners[c], *corners[(c + 1) % 3], matched[c], matched[(c + 1) % 3]);
            status != IW_SUCCESS) {
            iwos_ErrorMessage(status, "TTFTools", __LINE__);
            return int(status);
        }
    if (const IwStatus status = loop->FinishEdgeLoop(); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, "TTFTools", __LINE__);
        return int(status);
    }
    // Each corner without a vertex takes the start of the edge leaving it, which goes into the tree.
    const auto& edges = loop->GetPolyEdges();
    for (int c = 0; c < 3; ++c) {
        if (matched[c])
            continue;
        IwPolyVertex* vertex = edges[std::size_t(c)]->GetStartVertex();
        IwExtent3d extent;
        extent.Add(vertex->GetPoint());
        // Without this entry later triangles could not find the vertex, and neighbouring faces
        // would not be joined.
        if (const IwStatus status = tree.AddToSpatialTree(IW_POLY_VERTEX_KIND, vertex, extent, 0);
            status != IW_SUCCESS) {
            iwos_ErrorMessage(status, "TTFTools", __LINE__);
            return int(status);
        }
    }
    // A face without a usable normal (its corners' cross product) is removed again; its new
    // vertices stay for later corners.
    const IwVector3d& a = edges[0]->GetStartVertex()->GetPoint();
    // Taken from the vertices and not from p0 to p2, because a shared vertex can lie up to the
    // tolerance away from the corner it replaced.
    const IwVector3d normal =
        (edges[1]->GetStartVertex()->GetPoint() - a).Cross(edges[2]->GetStartVertex()->GetPoint() - a);
    // The squared length is compared, so the limit on the cross product's length is 1e-12. The
    // face pointer is cleared so that the caller is not left with a deleted face.
    if (normal.Dot(normal) < 1e-24) {
        brep.DeletePolyFace(face);
        face = nullptr;
        return 0;
    }
    return 1;
}

// Goes over the mesh twice: once to measure and count, which the tree needs at creation, and once
// to build the faces. Returns -1 if there is no mesh and 1006 if the tree cannot be made. It uses
// the current document unchecked; TraverseRepItem has already tested it.
int TTFTools::MakePolySurf(TfuEntity item, const CString& name, COLORREF color, int layer, bool shown)
{
    CTDoc* document = GetCurrentDoc();
    TfuTessellationOptions options{6, {1, 1, 1, 0}};
    auto tessellation = TfuRecord<TfuTessellation>();
    tessellation.chordal = 400.0;
    tessellation.angle = 20.0;
    tessellation.flag = 1;
    TfuApi.TfuSetTessellationOptions(&options);
    if (TfuApi.TfuTessellate(item, &tessellation) != 0 || !tessellation.mesh)
        return -1;
    const TfuMesh& mesh = *tessellation.mesh;
    // In document units, like the scaled corners it is compared with: at 25.4 units to the inch it
    // is 0.254.
    const double tolerance = 0.01 * document->InchesToUnitsFactor();
    auto brep = std::make_unique<IwPolyBrep>(tolerance);

    // Walks every triangle whose three corners lie inside the coordinate array.
    auto eachTriangle = [&](auto&& visit) {
        if (!mesh.groups || !mesh.vertices)
            return;
        for (uint32_t g = 0; g < mesh.groupCount; ++g) {
            const TfuMeshGroup& group = mesh.groups[g];
            for (uint32_t i = 0; group.triangles && i < group.triangleCount; ++i) {
                IwVector3d p[3];
                bool inside = true;
                for (int c = 0; c < 3 && inside; ++c)
                    inside = MeshCorner(*mesh.vertices, group.triangles[i].corners[c], scale, p[c]);
                // One bad corner drops the whole triangle, and it does so alike in both passes, so
                // the count and the box match what is built.
                if (inside)
                    visit(p[0], p[1], p[2]);
            }
        }
    };
    IwExtent3d box;
    long triangles = 0;
    eachTriangle([&](const IwVector3d& p0, const IwVector3d& p1, const IwVector3d& p2) {
        box.Add(p0);
        box.Add(p1);
        box.Add(p2);
        ++triangles;
    });
    const int capacity = TreeCapacity(triangles);
    std::unique_ptr<IwTree> tree;
    if (IwTree::Create(box, capacity, capacity / 10, tree) != IW_SUCCESS) {
        TfuApi.TfuFreeMesh(tessellation.mesh);
        iwos_ErrorMessage(1006, "TTFTools", __LINE__);
        return 1006;
    }
    std::vector<IwTreeObject> objects;
    IwPolyShell* shell = nullptr;
    eachTriangle([&](const IwVector3d& p0, const IwVector3d& p1, const IwVector3d& p2) {
        IwPolyFace* face = nullptr;
        AddTriangle(p0, p1, p2, tolerance, objects, *brep, shell, *tree, face);
    });
    // The second pass still reads the coordinates, so the mesh can be freed only here; the mesh
    // reference must not be used after this.
    TfuApi.TfuFreeMesh(tessellation.mesh);

    CollectionBlobs& blobs = document->GetDatabase().GetActiveCollection()->GetBlobs();
    auto* surface = new PolySurf;
    surface->SetName(name.IsEmpty() ? blobs.MakeUniqueName("PolySurf", RUNTIME_CLASS(PolySurf), TRUE) : name);
    surface->GetColor().SetColorRef(color);
    surface->SetSourceIndex(WORD(cadSourceIndex));
    surface->SetMesh(brep.release());
    surface->SetSmoothShading(false); // lit by the job's lights
    // The vertices carry only the scale; the working transform set on the object does the placing.
    Transform working;
    document->FromWorkingTransform(Transform(), working);
    surface->SetTransform(working);
    blobs.Add(surface);
    AssignLayer(layer, *surface);
    surface->SetVisible(shown, true);
    return 0;
}
