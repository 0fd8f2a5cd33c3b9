// CTDoc: B-spline curves where two surfaces meet and where a plane cuts a surface.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/BSCurve.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"

// Cuts surfaces with each other or with a plane and turns the resulting kernel curves into
// document objects. Both methods work on a world-placed copy of each surface's brep, let the
// kernel fill a list of curves, and pass each curve to AddCurve with a new working colour. Here a
// null collection means the active one, and true means that the run finished, even if no curve
// came out of it.
bool CTDoc::IntersectSurfaces(TrimmedSurf& first, TrimmedSurf& second, const CString& baseName, double& tolerance,
                              Collection* into)
{
    Collection* active = GetDatabase().GetActiveCollection();
    if (!into && !active)
        return false;
    Collection& collection = into ? *into : *active;
    const std::unique_ptr<IwBrep> a(first.CopyBrepToWorld()), b(second.CopyBrepToWorld());
    if (!a || !b)
        return false;
    // The surface with more faces (the second on a tie) is cut face by face, the other takes part whole.
    const bool firstIsCut = a->GetFaceCount() > b->GetFaceCount();
    // With 12 faces against 3, the 12-face brep is cut: the loop makes 12 kernel calls, each
    // against the whole 3-face brep.
    const IwBrep& cut = firstIsCut ? *a : *b;
    const IwBrep& other = firstIsCut ? *b : *a;
    BKWProgress progress(BKWLang.Get("Intersecting..."));
    int made = 0;
    const int faces = cut.GetFaceCount();
    for (int face = 0; face < faces; ++face) {
        std::vector<std::unique_ptr<IwBSplineCurve>> curves;
        // A face the kernel cannot intersect gives no curve; the others still do.
        if (cut.IntersectFace(face, other, tolerance, curves) != IW_SUCCESS)
            curves.clear();
        // Only a face that gives several curves numbers them. The counter runs on across faces, so
        // two faces giving 2 and 3 curves use the suffixes 0, 1 and then 2, 3, 4.
        const bool numbered = curves.size() > 1;
        for (auto& curve : curves) {
            CString name = baseName;
            if (numbered)
                name.Format("%s%d", (const char*)baseName, made);
            AddCurve(std::move(curve), name, m_pWorkingColor->GetNewObjectColor(), collection);
            ++made;
        }
        progress.Update(face, faces);
    }
    progress.Kill();
    UpdateTreeAndView();
    return true;
}

// False means that the surface gave no brep copy, the plane gave no direction or the kernel
// failed. A plane that misses the surface is no failure as long as the kernel reports success with
// an empty list.
bool CTDoc::IntersectPlaneAndSurface(Plane& plane, TrimmedSurf& surface, Collection& collection, double& tolerance,
                                     const CString& baseName)
{
    const std::unique_ptr<IwBrep> cut(surface.CopyBrepToWorld());
    Vector normal;
    if (!cut || !plane.GetDirection(normal))
        return false;
    // The plane's translation serves as its point and its direction as the normal, matching the
    // world placement of the brep copy.
    const Vector origin = plane.GetTransform().GetTranslation();
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    if (cut->SectionWithPlane({origin.x, origin.y, origin.z}, {normal.x, normal.y, normal.z}, tolerance, curves) !=
        IW_SUCCESS)
        return false;
    // A single curve takes the base name as it is; three curves get the suffixes 0, 1 and 2.
    for (size_t i = 0; i < curves.size(); ++i) {
        CString name = baseName;
        if (curves.size() > 1)
            name.Format("%s%d", (const char*)baseName, int(i));
        AddCurve(std::move(curves[i]), name, m_pWorkingColor->GetNewObjectColor(), collection);
    }
    UpdateTreeAndView();
    return true;
}
