#pragma once
// A VDA-FS file's polynomial segments and patches as the kernel's B-splines and back; included only by
// the kernel's own .cpp files. Segments become Bezier pieces joined at knots of full multiplicity, which
// are then removed where the pieces join smoothly; a B-spline becomes one segment or patch per knot span,
// exactly when it is polynomial and within a tolerance when it is rational.
#include "kernel/vdafs/VdafsFile.h"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include <string>
#include <vector>

namespace vdafs
{

// How far apart the ends of neighbouring segments or the edges of neighbouring patches may lie to be
// joined (midway between them), in millimetres.
inline constexpr double kJoinGap = 0.01;
// The tolerance within which rational geometry is written as polynomials, in millimetres.
inline constexpr double kApproximationTolerance = 1e-7;

// The curve as B-splines: one, or one for each run of segments between gaps wider than kJoinGap.
std::vector<Handle(Geom_BSplineCurve)> CurveSplines(const Curve& curve);
// The curve in the parameter plane, over its whole range; null (with why) across a gap.
Handle(Geom2d_BSplineCurve) PlaneCurveSpline(const PlaneCurve& curve, std::string& why);
// Null (with why) when neighbouring patches do not meet.
Handle(Geom_BSplineSurface) SurfaceSpline(const Surface& surface, std::string& why);

// The segments of the curve over its parameter range, its coordinates multiplied by scale; false when
// a rational curve could not be approximated.
bool CurveSegments(const Handle(Geom_BSplineCurve) & curve, double scale, Curve& into);
bool PlaneSegments(const Handle(Geom2d_BSplineCurve) & curve, PlaneCurve& into);
bool SurfacePatches(const Handle(Geom_BSplineSurface) & surface, double scale, Surface& into);

// Runs the segments the other way over the negated parameters: [-b, -a] for [a, b].
void Reverse(Curve& curve);
void Reverse(PlaneCurve& curve);
// Exchanges s and t, which turns the surface's normal; its curves on it exchange theirs to stay on it.
void SwapParameters(Surface& surface);
void SwapParameters(PlaneCurve& curve);

} // namespace vdafs
