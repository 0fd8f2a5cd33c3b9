// CTDoc: surfaces made from picked spheres, from a plane bounded by a closed curve, and from objects
// that build their own surface.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwBSplineSurface.h"
#include "kernel/IwSurfaces.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "objects/SurfaceFromObject.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace
{
// The fit tolerance (inches) of a tube swept along a curve.
constexpr double kTubeToleranceInches = 0.001;

// The first pick as an object, or null.
Blob* FirstPick(CTDoc& doc)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    // An empty selection, a pick that is not an object and a reference the job no longer holds all
    // end as null, so callers need just one dynamic_cast to test both presence and kind.
    const auto* ref = selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0))
                                                       : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? doc.GetDatabase().GetBlob(*ref) : nullptr;
}

// The flag exists for its initialiser, which enters the command bodies in the table during static
// initialisation. The strings are lookup keys, so a renamed command must be changed here too.
const bool g_surfaceBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromSphere",
                              [](SelectionBodyCall& call) { call.doc.ConvertSphereToSurface(); });
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromPlaneAndClosedBSpline",
                              [](SelectionBodyCall& call) { call.doc.PlanarSurfaceFromCurveCommand(); });
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromCone",
                              [](SelectionBodyCall& call) { call.doc.ConvertConeToSurface(); });
    return true;
}();
} // namespace

void CTDoc::ConvertSphereToSurface()
{
    // Selection mode ends before the pick is read, so the selected references must survive that
    // call. It also ends when the pick turns out not to be a sphere.
    EndSelectionMode();
    if (auto* sphere = dynamic_cast<Ball*>(FirstPick(*this))) {
        BlobRef added;
        MakeSphereSurface("", GetDatabase().GetActiveCollection(), *sphere, sphere->m_normalsInward != 0, true, added);
    }
}

void CTDoc::ConvertConeToSurface()
{
    EndSelectionMode();
    // Unlike the sphere, the cone is not built with kernel calls here; the object makes its own
    // surface.
    if (auto* cone = dynamic_cast<Cone*>(FirstPick(*this)))
        MakeSurfaceFromObject(*cone);
}

// Returns 1 when the surface was made and 0 otherwise; added is written only on success. A null
// collection fails silently, a kernel failure shows a message.
int CTDoc::MakeSphereSurface(const CString& name, Collection* collection, Ball& sphere, bool keepOrientation,
                             bool openProperties, BlobRef& added)
{
    if (!collection)
        return 0;
    const Transform& placement = sphere.GetTransform();
    const Vector origin = placement.GetTranslation(), x = placement.GetXAxis(), y = placement.GetYAxis();
    std::unique_ptr<IwSphere> kernelSphere;
    auto brep = std::make_unique<IwBrep>();
    // The order of the two tests matters: the face is made from *kernelSphere, which may be
    // dereferenced only once the creation has succeeded.
    if (IwSphere::CreateCanonical(IwAxis2Placement({origin.x, origin.y, origin.z}, {x.x, x.y, x.z}, {y.x, y.y, y.z}),
                                  sphere.m_radius, kernelSphere) != IW_SUCCESS ||
        brep->CreateFaceFromSurface(*kernelSphere) != IW_SUCCESS) {
        AfxMessageBox(BKWLang.Get("Error generating surface"), MB_OK);
        return 0;
    }
    // Until release() the unique_ptr frees the brep on the failure path; from here the new surface
    // has it. The working colour is also taken only now, so a failed sphere uses none up.
    TrimmedSurf& surface =
        AddSurfaceFromObject(brep.release(), m_pWorkingColor->GetNewObjectColor(), name, *collection, keepOrientation);
    UpdateTreeAndView();
    if (openProperties)
        surface.OpenPropertiesDialog();
    added = surface.GetRef();
    return 1;
}

void CTDoc::PlanarSurfaceFromCurveCommand()
{
    const SelectionWrapper& selection = *m_pSelection;
    const auto* curveRef =
        selection.GetSelectedCount() > 1 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(1)) : nullptr;
    // The pick order is fixed: the plane first, the curve second. Picked the other way round, both
    // casts give null and nothing happens.
    auto* plane = dynamic_cast<Plane*>(FirstPick(*this));
    auto* curve = curveRef && m_pCollections->IsValidBlobRef(*curveRef)
                      ? dynamic_cast<BSCurve*>(m_pCollections->GetBlob(*curveRef))
                      : nullptr;
    if (!plane || !curve)
        return;
    MakePlanarSurfaceFromCurve(*plane, *curve, plane->GetName() + BKWLang.Get("bounded by") + curve->GetName());
}

// Flattens a placed copy of the curve onto the plane and uses it as the boundary of a planar face.
// Returns 1 when the surface was added, else 0.
int CTDoc::MakePlanarSurfaceFromCurve(Plane& plane, BSCurve& curve, const CString& name)
{
    // A copy in job coordinates: the curve object keeps its own.
    std::unique_ptr<IwBSplineCurve> bounding;
    curve.GetPlacedKernelCurve(bounding);
    auto brep = std::make_unique<IwBrep>();
    double first = 0.0, last = 0.0;
    if (bounding)
        bounding->GetNaturalInterval(first, last);
    // A curve that yields no kernel copy gets the same message as an open one. The ends are
    // compared within the tolerance of the new brep, which the face is then built with.
    if (!bounding || !bounding->IsClosed(first, last, brep->GetTolerance())) {
        AfxMessageBox(BKWLang.Get("Selected curve is not closed"), MB_OK);
        return 0;
    }
    // Moving the control points is enough to move the whole curve: projection onto a plane is an
    // affine map, and a B-spline follows its control points exactly under such a map as long as
    // the weights stay the same. On the plane z = 0, the control point (1, 2, 0.3) becomes (1, 2,
    // 0). Ends that coincide still coincide afterwards, so the closure tested above holds.
    for (int i = 0; i < bounding->GetControlPointCount(); ++i) {
        IwVector3d point;
        double weight = 1.0;
        bounding->GetControlPoint(i, point, weight);
        const Vector onPlane = plane.ProjectPoint(Vector(point.x, point.y, point.z));
        bounding->SetControlPoint(i, IwVector3d(onPlane.x, onPlane.y, onPlane.z), weight);
    }
    Vector normal;
    plane.GetDirection(normal);
    // No message is shown for a failure here; the caller learns of it from the 0 alone.
    if (brep->CreatePlanarFaceWith3DCurves(*bounding, IwVector3d(normal.x, normal.y, normal.z)) != IW_SUCCESS)
        return 0;
    AddSurfaceFromObject(brep.release(), m_pWorkingColor->GetNewObjectColor(), name,
                         *m_pCollections->GetActiveCollection(), true);
    UpdateTreeAndView();
    return 1;
}

bool CTDoc::CreateTubeSurface(const CString& name, Collection* collection, Cylinder& cylinder, bool normalsInward,
                              bool openProperties, BlobRef& added)
{
    if (!collection)
        return false;
    const Transform& placement = cylinder.GetTransform();
    const Vector origin = placement.GetTranslation(), x = placement.GetXAxis(), y = placement.GetYAxis();
    // The cylinder stores a diameter, the kernel call takes radii. Passing the same radius for
    // both ends makes the cone patch a straight tube: a diameter of 10 gives 5 and 5, swept from 0
    // to 360 degrees.
    const double radius = cylinder.m_diameter / 2.0;
    std::unique_ptr<IwConePatch> patch;
    auto brep = std::make_unique<IwBrep>();
    if (IwConePatch::CreateCanonical(IwAxis2Placement({origin.x, origin.y, origin.z}, {x.x, x.y, x.z}, {y.x, y.y, y.z}),
                                     radius, radius, cylinder.m_length, 0.0, 360.0, patch) != IW_SUCCESS ||
        brep->CreateFaceFromSurface(*patch) != IW_SUCCESS) {
        AfxMessageBox(BKWLang.Get("Error generating surface"), MB_OK);
        return false;
    }
    TrimmedSurf& surface =
        AddSurfaceFromObject(brep.release(), m_pWorkingColor->GetNewObjectColor(), name, *collection, normalsInward);
    // The source cylinder is hidden only once its surface exists; the failure returns above leave
    // it visible.
    cylinder.SetVisible(false, false);
    UpdateTreeAndView();
    if (openProperties)
        surface.OpenPropertiesDialog();
    added = surface.GetRef();
    return true;
}

bool CTDoc::CreateTubeAlongCurve(const CString& name, Collection* collection, BSCurve& curve, double diameter,
                                 BlobRef& added)
{
    if (!collection)
        return false;
    std::unique_ptr<IwBSplineCurve> path;
    // The path is already in job coordinates, so the swept surface needs no placement of its own.
    curve.GetPlacedKernelCurve(path);
    // The tube's section, a full circle about the origin across the X axis, swept along the curve.
    const std::unique_ptr<IwBSplineCurve> profile =
        IwBSplineCurve::CreateArc({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, diameter / 2.0, 360.0);
    std::unique_ptr<IwBSplineSurface> swept;
    auto brep = std::make_unique<IwBrep>();
    // The path is tested first because the sweep dereferences it, and the face is made only from a
    // sweep that succeeded. The tolerance is converted to the job's unit: in millimetres 0.001
    // inch becomes 0.0254.
    if (!path ||
        IwBSplineSurface::CreateSweptSurface(*profile, *path, kTubeToleranceInches * InchesToUnitsFactor(), swept) !=
            IW_SUCCESS ||
        brep->CreateFaceFromSurface(*swept) != IW_SUCCESS) {
        AfxMessageBox(BKWLang.Get("Error generating surface"), MB_OK);
        return false;
    }
    // An empty name is replaced by one made from the curve's name; a given name is used as it is.
    TrimmedSurf& tube = AddSurfaceFromObject(brep.release(), m_pWorkingColor->GetNewObjectColor(),
                                             name.IsEmpty() ? curve.GetName() + BKWLang.Get("Tube") : name,
                                             *collection, true);
    UpdateTreeAndView();
    added = tube.GetRef();
    return true;
}

bool CTDoc::MakeSurfaceFromObject(Blob& object)
{
    // The surface takes the object's name and goes to the active collection; the object's own
    // success flag is passed on.
    return object.CreateSurface(object.GetName(), m_pCollections->GetActiveCollection());
}
