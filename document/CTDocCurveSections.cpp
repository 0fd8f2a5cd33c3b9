// CTDoc: B-spline curves where two surfaces meet and where a plane cuts a surface.
#include "document/CTDoc.h"

#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/BSCurve.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"

// Cuts the first surface face by face against the whole second one. Curves are added as each face
// is done, so a false return can follow curves already added from earlier faces.
bool CTDoc::IntersectSurfaces(TrimmedSurf& first, TrimmedSurf& second, const CString& baseName, double tolerance,
                              Collection& collection)
{
    // World copies put both surfaces in one coordinate space; they are owned here and freed on
    // every return.
    const std::unique_ptr<IwBrep> cut(first.CopyBrepToWorld()), other(second.CopyBrepToWorld());
    if (!cut || !other)
        return false;
    int made = 0;
    for (int face = 0; face < cut->GetFaceCount(); ++face) {
        std::vector<std::unique_ptr<IwBSplineCurve>> curves;
        if (cut->IntersectFace(face, *other, tolerance, curves) != IW_SUCCESS)
            return false;
        // Numbering is decided per face, but the counter runs across faces. With base name "Cut",
        // one curve on face 0 is "Cut" and two on face 1 are "Cut1" and "Cut2".
        const bool numbered = curves.size() > 1;
        for (auto& curve : curves) {
            CString name = baseName;
            if (numbered)
                name.Format("%s%d", (const char*)baseName, made);
            AddCurve(std::move(curve), name, m_pWorkingColor->GetNewObjectColor(), collection);
            ++made;
        }
    }
    // Surfaces that do not meet also give true, with nothing added.
    return true;
}

bool CTDoc::IntersectPlaneAndSurface(Plane& plane, TrimmedSurf& surface, Collection& collection, double tolerance,
                                     const CString& baseName)
{
    const std::unique_ptr<IwBrep> cut(surface.CopyBrepToWorld());
    Vector normal;
    if (!cut || !plane.GetDirection(normal))
        return false;
    // The plane is passed to the kernel as a point and a normal, the point being its transform's
    // translation.
    const Vector origin = plane.GetTransform().GetTranslation();
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    if (cut->SectionWithPlane({origin.x, origin.y, origin.z}, {normal.x, normal.y, normal.z}, tolerance, curves) !=
        IW_SUCCESS)
        return false;
    for (size_t i = 0; i < curves.size(); ++i) {
        CString name = baseName;
        // Numbers start at 0, so two curves become "Cut0" and "Cut1", while a single one keeps the
        // bare name.
        if (curves.size() > 1)
            name.Format("%s%d", (const char*)baseName, int(i));
        AddCurve(std::move(curves[i]), name, m_pWorkingColor->GetNewObjectColor(), collection);
    }
    return true;
}
