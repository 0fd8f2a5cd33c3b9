// Plane: the surface bounded by the plane's outline.
#include "objects/Plane.h"

#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "objects/TrimmedSurf.h"

#include <memory>
#include <vector>

bool Plane::CreateSurface(const CString& name, Collection* target)
{
    // Hidden before anything can fail; it stays hidden when the surface cannot be made.
    SetVisible(false, false);
    if (!target)
        return false;
    // Fewer than three corners enclose no area, so no face can be bounded.
    if (m_outline.size() < 3) {
        iwos_ErrorMessage(IW_ERR_GENERAL, "PLANE", __LINE__);
        return false;
    }
    std::vector<IwVector3d> corners;
    for (const Vector2D& corner : m_outline) {
        // The outline is stored in the plane's own XY, so each corner gets z = 0 before the
        // placement carries it into job coordinates.
        const Vector world = m_transform.Multiply(Vector(corner.x, corner.y, 0.0));
        corners.emplace_back(world.x, world.y, world.z);
    }
    std::vector<std::unique_ptr<IwBSplineCurve>> edges;
    std::vector<const IwBSplineCurve*> loop;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The modulo closes the loop: with four corners, the edge for i = 3 runs from corner 3
        // back to corner 0.
        edges.push_back(IwBSplineCurve::CreateLineSegment(corners[i], corners[(i + 1) % corners.size()]));
        if (!edges.back()) {
            iwos_ErrorMessage(IW_ERR_GENERAL, "PLANE", __LINE__);
            return false;
        }
        // The loop only borrows the curves. They belong to edges, which must outlive the face
        // creation below.
        loop.push_back(edges.back().get());
    }
    // The face faces along the normal when the outline runs counter-clockwise about it.
    Vector normal = m_transform.GetZAxis();
    if (!IsOutlineCounterClockwise())
        normal = normal * -1.0;
    auto brep = std::make_unique<IwBrep>();
    // Until this succeeds the brep is still held by its unique_ptr, so a failure frees it and
    // leaves the target collection untouched.
    if (const IwStatus status = brep->CreatePlanarFaceWith3DCurves(loop, IwVector3d(normal.x, normal.y, normal.z));
        status != IW_SUCCESS) {
        iwos_ErrorMessage(status, "PLANE", __LINE__);
        return false;
    }
    auto* surface = new TrimmedSurf;
    surface->GetColor() = m_color;
    // An empty name falls back to the plane's own name.
    surface->SetName(name.IsEmpty() ? m_name : name);
    surface->SetBrep(brep.release());
    target->GetBlobs().Add(surface);
    surface->AssignFaceIds();
    surface->UpdateGeometry();
    return true;
}
