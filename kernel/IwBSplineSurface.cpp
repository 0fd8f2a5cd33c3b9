// B-spline surfaces from their full description.
#include "kernel/IwBSplineSurface.h"

#include "kernel/BrepData.h"
#include "kernel/NurbsData.h"
#include "kernel/SurfaceData.h"

#include <BndLib_AddSurface.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <cmath>

namespace {
// The stored surface as a B-spline, sharing the same object and not copying it. The cast gives
// null for an empty surface, so callers test IsEmpty before they use the result.
Handle(Geom_BSplineSurface) Spline(const kernel::SurfaceData& data)
{
    return Handle(Geom_BSplineSurface)::DownCast(data.surface);
}

// Refreshes the stored parameter range from the surface, which must not be null. Every replacement
// or new knot vector has to be followed by this, since Trim clamps against the stored range.
void SetDomain(kernel::SurfaceData& data)
{
    data.surface->Bounds(data.u0, data.u1, data.v0, data.v1);
}

// Every knot repeated by its multiplicity; false for a count or knot out of range.
bool Expand(const std::vector<unsigned long>& multiplicities, const std::vector<double>& knots, int degree,
            std::vector<double>& expanded)
{
    if (multiplicities.size() != knots.size())
        return false;
    for (size_t k = 0; k < knots.size(); ++k) {
        // The degree has been checked by now, so the cast to unsigned cannot wrap. Degree + 1 is
        // the multiplicity of a clamped end knot.
        if (!std::isfinite(knots[k]) || multiplicities[k] < 1 || multiplicities[k] > unsigned(degree) + 1)
            return false;
        // Degree 3 with knots 0, 0.5, 1 and multiplicities 4, 1, 4 expands to nine values.
        expanded.insert(expanded.end(), multiplicities[k], knots[k]);
    }
    return true;
}
} // namespace

IwBSplineSurface::IwBSplineSurface() : IwSurface(std::make_unique<kernel::SurfaceData>()) {}

std::unique_ptr<IwBSplineSurface> IwBSplineSurface::Copy() const
{
    auto copy = std::make_unique<IwBSplineSurface>();
    if (!IsEmpty()) {
        // Copy returns the general geometry type, hence the cast back. An empty surface skips this
        // and gives an empty copy.
        copy->MutableData().surface = Handle(Geom_Surface)::DownCast(Data().surface->Copy());
        SetDomain(copy->MutableData());
    }
    return copy;
}

IwStatus IwBSplineSurface::SetCanonical(int uDegree, int vDegree, const std::vector<IwVector3d>& points, int,
                                        const std::vector<unsigned long>& uMultiplicities,
                                        const std::vector<unsigned long>& vMultiplicities,
                                        const std::vector<double>& uKnots, const std::vector<double>& vKnots, int,
                                        const std::vector<double>& weights)
{
    // The highest degree Open CASCADE accepts for a B-spline.
    constexpr int kMaxDegree = 25;
    if (uDegree < 1 || vDegree < 1 || uDegree > kMaxDegree || vDegree > kMaxDegree)
        return IW_ERR_GENERAL;
    // Everything is gathered and checked in this record first; the member changes only after the
    // new surface exists.
    IwNurbsSurfaceData record;
    record.uDegree = uDegree;
    record.vDegree = vDegree;
    if (!Expand(uMultiplicities, uKnots, uDegree, record.uKnots) ||
        !Expand(vMultiplicities, vKnots, vDegree, record.vKnots))
        return IW_ERR_GENERAL;
    // Control points = expanded knots - degree - 1: nine knots of degree 3 make five.
    record.uCount = int(record.uKnots.size()) - uDegree - 1;
    record.vCount = int(record.vKnots.size()) - vDegree - 1;
    // Too few knots make a count negative, for example 3 - 3 - 1 = -1. The test against 2 stops
    // that before the casts to size_t would turn it into a huge number.
    if (record.uCount < 2 || record.vCount < 2 ||
        points.size() != size_t(record.uCount) * size_t(record.vCount) ||
        (!weights.empty() && weights.size() != points.size()))
        return IW_ERR_GENERAL;
    // Equal neighbours pass, as repeated knots are normal here; only a step down is refused.
    for (size_t k = 1; k < record.uKnots.size(); ++k)
        if (record.uKnots[k] < record.uKnots[k - 1])
            return IW_ERR_GENERAL;
    for (size_t k = 1; k < record.vKnots.size(); ++k)
        if (record.vKnots[k] < record.vKnots[k - 1])
            return IW_ERR_GENERAL;
    bool rational = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const double w = weights.empty() ? 1.0 : weights[i];
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y) || !std::isfinite(points[i].z) ||
            !std::isfinite(w) || !(w > 0.0))
            return IW_ERR_GENERAL;
        // One weight other than exactly 1 makes the surface rational. Otherwise the record's
        // weights stay empty, even if the caller passed a full list of ones.
        rational = rational || w != 1.0;
    }
    record.poles = points;
    if (rational)
        record.weights = weights;
    Handle(Geom_BSplineSurface) surface = kernel::MakeBSplineSurface(record);
    if (surface.IsNull())
        return IW_ERR_GENERAL;
    MutableData().surface = surface;
    SetDomain(MutableData());
    return IW_SUCCESS;
}

bool IwBSplineSurface::IsEmpty() const { return Data().surface.IsNull(); }

bool IwBSplineSurface::IsRational() const
{
    // Weights may vary along one direction only, so either answer is enough.
    return !IsEmpty() && (Spline(Data())->IsURational() || Spline(Data())->IsVRational());
}

int IwBSplineSurface::GetControlPointCountU() const { return IsEmpty() ? 0 : Spline(Data())->NbUPoles(); }

int IwBSplineSurface::GetControlPointCountV() const { return IsEmpty() ? 0 : Spline(Data())->NbVPoles(); }

void IwBSplineSurface::GetControlPoint(int i, int j, IwVector3d& point, double& weight) const
{
    // An index out of range leaves both outputs as the caller set them.
    if (IsEmpty() || i < 0 || j < 0 || i >= GetControlPointCountU() || j >= GetControlPointCountV())
        return;
    // Open CASCADE counts poles from 1, so point (0, 0) is Pole(1, 1).
    point = kernel::FromXYZ(Spline(Data())->Pole(i + 1, j + 1).XYZ());
    weight = Spline(Data())->Weight(i + 1, j + 1);
}

IwExtent3d IwBSplineSurface::CalculateBoundingBox() const
{
    IwExtent3d extent;
    if (IsEmpty())
        return extent;
    Bnd_Box box;
    // Fits the surface itself, which can lie well inside the box of its control points; the 0.0
    // adds no margin.
    BndLib_AddSurface::AddOptimal(GeomAdaptor_Surface(Data().surface), 0.0, box);
    return kernel::ExtentOf(box);
}

IwStatus IwBSplineSurface::Trim(double u0, double u1, double v0, double v1)
{
    if (IsEmpty())
        return IW_ERR_GENERAL;
    const kernel::SurfaceData& data = Data();
    // On a domain of [0, 1] a request for [-1, 0.4] becomes [0, 0.4], while [2, 3] becomes the
    // reversed [2, 1] and fails the test below. fmax and fmin pass over a NaN, so such a limit
    // falls back to the domain's own.
    u0 = std::fmax(u0, data.u0), u1 = std::fmin(u1, data.u1);
    v0 = std::fmax(v0, data.v0), v1 = std::fmin(v1, data.v1);
    if (!(u0 < u1) || !(v0 < v1))
        return IW_ERR_GENERAL;
    try {
        // Segment cuts its object in place and may throw, so it works on a copy and the stored
        // surface survives a failure.
        Handle(Geom_BSplineSurface) part = Handle(Geom_BSplineSurface)::DownCast(data.surface->Copy());
        part->Segment(u0, u1, v0, v1);
        MutableData().surface = part;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    SetDomain(MutableData());
    return IW_SUCCESS;
}

IwStatus IwBSplineSurface::Reparametrize(double u0, double u1, double v0, double v1)
{
    if (IsEmpty() || !(u0 < u1) || !(v0 < v1))
        return IW_ERR_GENERAL;
    // This handle shares the stored surface, so setting knots on it changes the member directly.
    Handle(Geom_BSplineSurface) surface = Spline(Data());
    // Maps the distinct knots linearly, which keeps their relative spacing and thus the shape: 0,
    // 1, 4 onto [10, 20] gives 10, 12.5, 20. The last knot is set to b outright, so rounding
    // cannot move the end of the domain.
    auto remap = [](const TColStd_Array1OfReal& knots, double a, double b) {
        TColStd_Array1OfReal mapped(knots.Lower(), knots.Upper());
        const double first = knots(knots.Lower()), last = knots(knots.Upper());
        for (int k = knots.Lower(); k <= knots.Upper(); ++k)
            mapped(k) = k == knots.Upper() ? b : a + (knots(k) - first) * (b - a) / (last - first);
        return mapped;
    };
    try {
        surface->SetUKnots(remap(surface->UKnots(), u0, u1));
        surface->SetVKnots(remap(surface->VKnots(), v0, v1));
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    SetDomain(MutableData());
    return IW_SUCCESS;
}
