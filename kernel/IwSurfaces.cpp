/*
 * Builds planes, spheres and cone or cylinder patches as Open CASCADE surfaces, each paired with a
 * parameter rectangle, and answers points, normals and projections on them. Each CreateCanonical
 * checks its input, turns the placement into axes through ToAx3 and fills in the surface and its
 * u0, u1, v0, v1 before handing the object out. The queries and CreateFaceFromSurface read that
 * same record, so the rectangle must fit the surface's own parametrisation.
 */
#include "kernel/IwSurfaces.h"

#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"
#include "kernel/SurfaceData.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <numbers>

namespace {

// Length below which the face builder takes a side of the parameter rectangle as shrunk to a
// point, as at a sphere's pole or a cone's apex.
constexpr double kTolerance = 1e-7;

// The placement as kernel axes; false when its axes are degenerate or not perpendicular.
bool ToAx3(const IwAxis2Placement& placement, gp_Ax3& axes)
{
    const IwVector3d x = placement.GetXAxis();
    const IwVector3d z = placement.GetZAxis();
    if (x.Length() < 1e-12 || z.Length() < 1e-12 * x.Length() * placement.GetYAxis().Length())
        return false;
    try {
        // Z is the main direction and X is made square to it; Y follows from the two. gp_Dir drops
        // the lengths, and parallel X and Z raise the failure caught below.
        axes = gp_Ax3(kernel::ToPnt(placement.GetOrigin()), gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z));
    } catch (const Standard_Failure&) {
        return false;
    }
    return true;
}

} // namespace

IwSurface::IwSurface(std::unique_ptr<kernel::SurfaceData> data) : m_data(std::move(data)) {}

// Defined here because the header only forward-declares SurfaceData, which unique_ptr needs
// complete to delete.
IwSurface::~IwSurface() = default;

IwStatus IwSurface::GlobalPointSolve(const IwVector3d& p, double tolerance, double& u, double& v) const
{
    try {
        GeomAPI_ProjectPointOnSurf solver;
        // One infinite bound, as on a plane, is enough to drop the whole rectangle and project
        // onto the unlimited surface.
        if (Precision::IsInfinite(m_data->u0) || Precision::IsInfinite(m_data->u1) ||
            Precision::IsInfinite(m_data->v0) || Precision::IsInfinite(m_data->v1))
            solver.Init(kernel::ToPnt(p), m_data->surface, tolerance);
        else
            solver.Init(kernel::ToPnt(p), m_data->surface, m_data->u0, m_data->u1, m_data->v0, m_data->v1,
                        tolerance);
        // Tested first because asking for the nearest of no solutions raises; u and v stay
        // untouched on this path.
        if (!solver.IsDone() || solver.NbPoints() == 0)
            return IW_ERR_GENERAL;
        solver.LowerDistanceParameters(u, v);
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

void IwSurface::GetNaturalUVDomain(double& u0, double& u1, double& v0, double& v1) const
{
    u0 = m_data->u0;
    u1 = m_data->u1;
    v0 = m_data->v0;
    v1 = m_data->v1;
}

IwVector3d IwSurface::EvaluatePoint(double u, double v) const
{
    return kernel::FromXYZ(m_data->surface->Value(u, v).XYZ());
}

IwVector3d IwSurface::EvaluateNormal(double u, double v) const
{
    // First derivatives suffice for a normal. It is undefined where one vanishes, as at a cone's
    // apex. The result is the surface's own normal, opposite to that of the face
    // CreateFaceFromSurface makes.
    GeomLProp_SLProps properties(m_data->surface, u, v, 1, Precision::Confusion());
    if (!properties.IsNormalDefined())
        return IwVector3d(0, 0, 1);
    return kernel::FromXYZ(properties.Normal().XYZ());
}

IwStatus IwPlane::CreateCanonical(const IwAxis2Placement& placement, std::unique_ptr<IwPlane>& plane)
{
    gp_Ax3 axes;
    if (!ToAx3(placement, axes))
        return IW_ERR_GENERAL;
    auto data = std::make_unique<kernel::SurfaceData>();
    data->surface = new Geom_Plane(axes);
    data->surface->Bounds(data->u0, data->u1, data->v0, data->v1);
    plane.reset(new IwPlane(std::move(data)));
    return IW_SUCCESS;
}

IwStatus IwSphere::CreateCanonical(const IwAxis2Placement& placement, double radius, std::unique_ptr<IwSphere>& sphere)
{
    gp_Ax3 axes;
    // Written as a negation so that a NaN radius fails too.
    if (!(radius > 0.0) || !std::isfinite(radius) || !ToAx3(placement, axes))
        return IW_ERR_GENERAL;
    auto data = std::make_unique<kernel::SurfaceData>();
    data->surface = new Geom_SphericalSurface(axes, radius);
    data->surface->Bounds(data->u0, data->u1, data->v0, data->v1);
    sphere.reset(new IwSphere(std::move(data)));
    return IW_SUCCESS;
}

IwStatus IwConePatch::CreateCanonical(const IwAxis2Placement& placement, double bottom, double top, double height,
                                      double startDegrees, double spanDegrees, std::unique_ptr<IwConePatch>& patch)
{
    gp_Ax3 axes;
    // Radii and a height that are no finite numbers make no surface Open CASCADE can bound.
    if (!(bottom >= 0.0) || !(top >= 0.0) || bottom + top <= 0.0 || !(height > 0.0) || !(spanDegrees > 0.0) ||
        !std::isfinite(bottom + top + height + startDegrees) || !ToAx3(placement, axes))
        return IW_ERR_GENERAL;
    // Turning the axes puts u = 0 at the start angle: a start of 90 and a span of 180 give u from
    // 0 to pi, covering 90 to 270 degrees.
    axes.Rotate(axes.Axis(), startDegrees * std::numbers::pi / 180.0);
    auto data = std::make_unique<kernel::SurfaceData>();
    data->u0 = 0.0;
    // The cap keeps the patch from overlapping itself and also turns an infinite span into a full
    // turn.
    data->u1 = std::fmin(spanDegrees, 360.0) * std::numbers::pi / 180.0;
    data->v0 = 0.0;
    // A cone of zero angle cannot be constructed, so radii equal to within rounding take the
    // cylinder, where v is plain height.
    if (std::fabs(top - bottom) <= 1e-12 * (top + bottom)) {
        data->surface = new Geom_CylindricalSurface(axes, bottom);
        data->v1 = height;
    } else {
        // The generator runs from the bottom rim to the top rim; v is the length along it.
        const double angle = std::atan((top - bottom) / height);
        // With bottom 1, top 3 and height 2 the angle is 45 degrees and v1 is 2.828; there the
        // radius is 1 + 2.828 * sin 45 = 3.
        data->surface = new Geom_ConicalSurface(axes, angle, bottom);
        data->v1 = height / std::cos(angle);
    }
    patch.reset(new IwConePatch(std::move(data)));
    return IW_SUCCESS;
}

IwStatus IwBrep::CreateFaceFromSurface(const IwSurface& surface)
{
    const kernel::SurfaceData& s = surface.Data();
    try {
        BRepBuilderAPI_MakeFace face(s.surface, s.u0, s.u1, s.v0, s.v1, kTolerance);
        if (!face.IsDone())
            return IW_ERR_GENERAL;
        // The kernel's natural normals point away from the axis; ours face it.
        m_data->SetShape(face.Face().Reversed());
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
