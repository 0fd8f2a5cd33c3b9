// Surfaces swept by a profile along a path.
#include "kernel/IwBSplineSurface.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/SurfaceData.h"

#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <GeomFill_Pipe.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <memory>

IwStatus IwBSplineSurface::CreateSweptSurface(const IwBSplineCurve& profile, const IwBSplineCurve& path,
                                              double tolerance, std::unique_ptr<IwBSplineSurface>& surface)
{
    if (profile.IsEmpty() || path.IsEmpty() || !(tolerance > 0.0))
        return IW_ERR_GENERAL;
    try {
        // The profile goes to the path's start, the world X axis along the path's first tangent.
        const Handle(Geom_BSplineCurve)& guide = path.Data().curve;
        gp_Pnt start;
        gp_Vec tangent;
        guide->D1(guide->FirstParameter(), start, tangent);
        // Without a direction at the start the profile cannot be placed, and gp_Dir would throw on
        // a zero vector. The limit follows the tolerance: 0.01 gives 1e-8.
        if (tangent.Magnitude() <= tolerance * 1e-6)
            return IW_ERR_GENERAL;
        gp_Trsf toStart;
        // Each gp_Ax3 takes its direction as main axis and picks the other two itself, which
        // settles the roll about the tangent. A path starting along world X only shifts the
        // profile.
        toStart.SetDisplacement(gp_Ax3(gp::Origin(), gp::DX()), gp_Ax3(start, gp_Dir(tangent)));
        Handle(Geom_Curve) section = Handle(Geom_Curve)::DownCast(profile.Data().curve->Transformed(toStart));
        // The corrected Frenet frame avoids the sudden turns a plain one makes where the path's
        // curvature changes sign.
        GeomFill_Pipe pipe(guide, section, GeomFill_IsCorrectedFrenet);
        // False allows a rational result.
        pipe.Perform(tolerance, false);
        if (!pipe.IsDone() || pipe.Surface().IsNull())
            return IW_ERR_GENERAL;
        auto swept = std::make_unique<IwBSplineSurface>();
        // The pipe may deliver another surface type.
        swept->MutableData().surface = GeomConvert::SurfaceToBSplineSurface(pipe.Surface());
        swept->MutableData().surface->Bounds(swept->MutableData().u0, swept->MutableData().u1,
                                             swept->MutableData().v0, swept->MutableData().v1);
        // Handed over only now, so earlier failures leave the caller's surface alone.
        surface = std::move(swept);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
