#include "kernel/IwFaceForms.h"

#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"

#include <Adaptor3d_Curve.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <gp_Circ.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <vector>

namespace {

bool IsFace(const IwBrep& brep, int face) { return face >= 0 && face < brep.GetFaceCount(); }

Handle(Geom_Surface) FaceSurface(const IwBrep& brep, int face)
{
    return BRep_Tool::Surface(brep.Data().Face(face));
}

IwVector3d FromDir(const gp_Dir& d) { return IwVector3d(d.X(), d.Y(), d.Z()); }

IwAxis2Placement FromAx3(const gp_Ax3& axes, const gp_Pnt& origin)
{
    return IwAxis2Placement(kernel::FromXYZ(origin.XYZ()), FromDir(axes.XDirection()), FromDir(axes.YDirection()));
}

// The circle through three points; false when they are (nearly) on one line.
bool CircleThrough(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c, gp_Pnt& centre, gp_Dir& normal, double& radius)
{
    const gp_Vec ab(a, b), ac(a, c);
    const gp_Vec n = ab.Crossed(ac);
    const double n2 = n.SquareMagnitude();
    if (n2 < 1e-24 * ab.SquareMagnitude() * ac.SquareMagnitude() || n2 == 0.0)
        return false;
    const gp_Vec toCentre = (n.Crossed(ab) * ac.SquareMagnitude() + ac.Crossed(n) * ab.SquareMagnitude()) / (2.0 * n2);
    centre = a.Translated(toCentre);
    normal = gp_Dir(n);
    radius = toCentre.Magnitude();
    return true;
}

// Whether the curve between the parameters is an arc within the tolerance, sampled at 13 points.
bool IsArc(const Adaptor3d_Curve& curve, double first, double last, double tolerance, gp_Ax3& axes, double& radius)
{
    constexpr int kSamples = 13;
    std::vector<gp_Pnt> points;
    for (int i = 0; i < kSamples; ++i)
        points.push_back(curve.Value(first + (last - first) * i / (kSamples - 1)));
    gp_Pnt centre;
    gp_Dir normal;
    if (!CircleThrough(points.front(), points[kSamples / 2], points.back(), centre, normal, radius)) {
        // A closed profile: take three points spread over it.
        if (!CircleThrough(points[0], points[kSamples / 3], points[2 * kSamples / 3], centre, normal, radius))
            return false;
    }
    const gp_Pln plane(centre, normal);
    for (const gp_Pnt& p : points)
        if (plane.Distance(p) > tolerance || std::abs(p.Distance(centre) - radius) > tolerance)
            return false;
    gp_Dir x(gp_Vec(centre, points.front()));
    axes = gp_Ax3(centre, normal, x);
    return true;
}

} // namespace

IwFaceForm IwFaceForms::Recognize(const IwBrep& brep, int face, double tolerance)
{
    if (!IsFace(brep, face))
        return IwFaceForm::Other;
    try {
        const Handle(Geom_Surface) surface = FaceSurface(brep, face);
        switch (GeomAdaptor_Surface(surface).GetType()) {
        case GeomAbs_Plane:
            return IwFaceForm::Plane;
        case GeomAbs_Cylinder:
            return IwFaceForm::Cylinder;
        case GeomAbs_Cone:
            return IwFaceForm::Cone;
        case GeomAbs_Sphere:
        case GeomAbs_Torus:
        case GeomAbs_SurfaceOfRevolution:
            return IwFaceForm::Revolution;
        case GeomAbs_SurfaceOfExtrusion:
            return IwFaceForm::Extrusion;
        default:
            return GeomLib_IsPlanarSurface(surface, tolerance).IsPlanar() ? IwFaceForm::Plane : IwFaceForm::Other;
        }
    } catch (const Standard_Failure&) {
        return IwFaceForm::Other;
    }
}

bool IwFaceForms::DropPointOnPlane(const IwBrep& brep, int face, double tolerance, const IwVector3d& point,
                                   IwVector3d& foot, IwVector3d& normal)
{
    if (!IsFace(brep, face))
        return false;
    try {
        const Handle(Geom_Surface) surface = FaceSurface(brep, face);
        const GeomLib_IsPlanarSurface planar(surface, tolerance);
        if (!planar.IsPlanar())
            return false;
        const gp_Pln plane = planar.Plan();
        // Orient the plane's normal as the surface's own normal in the middle of the face.
        double u0, u1, v0, v1;
        BRepTools::UVBounds(brep.Data().Face(face), u0, u1, v0, v1);
        gp_Pnt middle;
        gp_Vec du, dv;
        surface->D1((u0 + u1) / 2, (v0 + v1) / 2, middle, du, dv);
        gp_Dir n = plane.Axis().Direction();
        if (du.Crossed(dv).Dot(gp_Vec(n)) < 0.0)
            n.Reverse();
        const gp_Pnt p = kernel::ToPnt(point);
        const double height = gp_Vec(plane.Location(), p).Dot(gp_Vec(n));
        foot = kernel::FromXYZ(p.XYZ() - n.XYZ() * height);
        normal = FromDir(n);
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool IwFaceForms::GetCylinder(const IwBrep& brep, int face, IwCylinderForm& form)
{
    if (!IsFace(brep, face))
        return false;
    try {
        const GeomAdaptor_Surface adaptor(FaceSurface(brep, face));
        if (adaptor.GetType() != GeomAbs_Cylinder)
            return false;
        const gp_Cylinder cylinder = adaptor.Cylinder();
        double u0, u1, v0, v1;
        BRepTools::UVBounds(brep.Data().Face(face), u0, u1, v0, v1);
        const gp_Ax3& axes = cylinder.Position();
        form.placement = FromAx3(axes, axes.Location().Translated(gp_Vec(axes.Direction()) * v0));
        form.radius = cylinder.Radius();
        form.height = v1 - v0;
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool IwFaceForms::GetExtrusion(const IwBrep& brep, int face, double arcTolerance, IwExtrusionForm& form)
{
    if (!IsFace(brep, face))
        return false;
    try {
        const GeomAdaptor_Surface adaptor(FaceSurface(brep, face));
        if (adaptor.GetType() != GeomAbs_SurfaceOfExtrusion)
            return false;
        double u0, u1, v0, v1;
        BRepTools::UVBounds(brep.Data().Face(face), u0, u1, v0, v1);
        form.direction = FromDir(adaptor.Direction());
        form.length = v1 - v0;
        gp_Ax3 axes;
        form.arcProfile = IsArc(*adaptor.BasisCurve(), u0, u1, arcTolerance, axes, form.arcRadius);
        if (form.arcProfile)
            form.arcPlacement = FromAx3(axes, axes.Location());
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}
