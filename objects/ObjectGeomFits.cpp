// The geometric objects as start values of geometry fits, and set from their results.
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Ellips.h"
#include "objects/Line.h"
#include "objects/Paraboloid.h"
#include "objects/Plane.h"
#include "olmarek/MathHelpers.h"
#include "tessagar/CircleFit.h"
#include "tessagar/ConeFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/EllipseFit.h"
#include "tessagar/LineFit.h"
#include "tessagar/ParaboloidFit.h"
#include "tessagar/PlaneFit.h"
#include "tessagar/SphereFit.h"

#include <algorithm>
#include <cmath>

namespace
{

// A fit of the class started from the guess.
template <class Fit, class Shape> GeomFit* Started(const Shape& guess)
{
    auto* fit = new Fit;
    fit->SetGuess(guess);
    return fit;
}

template <class Shape> const Shape* ShapeOf(GeomFit* fit)
{
    return fit ? dynamic_cast<const Shape*>(fit->GetGeometry()) : nullptr;
}

// A placement at the origin with the Z axis given and, when given, the X axis.
Transform Placement(const Vector& origin, Vector z, Vector x = Vector())
{
    Transform placement;
    z.Normalize();
    placement.Set(origin, z);
    x -= z * x.Dot(z);
    if (x.Normalize())
        placement.SetAxes(x, z.Cross(x), z);
    return placement;
}

} // namespace

GeomFit* Blob::CreateGeomFit()
{
    return nullptr;
}

bool Blob::ApplyGeomFit(GeomFit*)
{
    return false;
}

GeomFit* Ball::CreateGeomFit()
{
    GFSphere guess;
    guess.centre = GetSphereCenter();
    guess.radius = m_radius;
    auto* fit = static_cast<SphereFit*>(Started<SphereFit>(guess));
    // Outward normals are a ball's: its offsets lie outside the sphere.
    fit->m_bOutsideOffsets = m_normalsInward ? 0 : 1;
    return fit;
}

bool Ball::ApplyGeomFit(GeomFit* fit)
{
    const GFSphere* shape = ShapeOf<GFSphere>(fit);
    if (!shape || !(shape->radius > 0.0))
        return false;
    // A sphere's rotation only turns its display mesh: the fit leaves a pure translation.
    Transform placement;
    placement.SetTranslation(shape->centre);
    SetTransform(placement);
    m_radius = shape->radius;
    if (const auto* sphereFit = dynamic_cast<const SphereFit*>(fit))
        m_normalsInward = sphereFit->m_bOutsideOffsets ? 0 : 1;
    return true;
}

GeomFit* Circle::CreateGeomFit()
{
    GFCircle guess;
    GetPlaneOrigin(guess.centre);
    guess.normal = GetTransform().GetZAxis();
    guess.radius = m_radius;
    auto* fit = static_cast<CircleFit*>(Started<CircleFit>(guess));
    // Outward normals are a pin's: its offsets lie outside the circle.
    fit->m_bOutsideOffsets = m_normalsInward ? 0 : 1;
    return fit;
}

bool Circle::ApplyGeomFit(GeomFit* fit)
{
    const GFCircle* shape = ShapeOf<GFCircle>(fit);
    if (!shape || !(shape->radius > 0.0))
        return false;
    // Where the arc starts is what the placement from centre and normal makes of it.
    SetTransform(Placement(shape->centre, shape->normal));
    m_radius = shape->radius;
    if (const auto* circleFit = dynamic_cast<const CircleFit*>(fit))
        m_normalsInward = circleFit->m_bOutsideOffsets ? 0 : 1;
    return true;
}

GeomFit* Plane::CreateGeomFit()
{
    GFPlane guess;
    guess.point = GetTranslation();
    guess.normal = GetTransform().GetZAxis();
    return Started<PlaneFit>(guess);
}

bool Plane::ApplyGeomFit(GeomFit* fit)
{
    auto* planeFit = dynamic_cast<PlaneFit*>(fit);
    if (!planeFit || !ShapeOf<GFPlane>(fit))
        return false;
    SetTransform(planeFit->GetPlacement());
    VectorArray corners;
    planeFit->GetBoundingPoints(corners, false);
    if (corners.GetSize() < 3)
        return false;
    ClearOutline();
    // A hull of more corners than a plane draws keeps an even selection of them, still convex.
    const std::size_t hull = std::size_t(corners.GetSize());
    const std::size_t kept = std::min(hull, kMaxOutlineCorners);
    for (std::size_t k = 0; k < kept; ++k) {
        const Vector& corner = corners[INT_PTR(k * hull / kept)];
        AddOutlineCorner(corner.x, corner.y);
    }
    return true;
}

GeomFit* Line::CreateGeomFit()
{
    GFLine guess;
    GetEndPoints(guess.first, guess.second);
    return Started<LineFit>(guess);
}

bool Line::ApplyGeomFit(GeomFit* fit)
{
    const GFLine* shape = ShapeOf<GFLine>(fit);
    if (!shape || shape->first == shape->second)
        return false;
    SetFromPoints(shape->first, shape->second);
    return true;
}

GeomFit* Cylinder::CreateGeomFit()
{
    GFCylinder guess;
    GetAxisEndPoints(guess.first, guess.second);
    guess.radius = m_diameter / 2.0;
    auto* fit = static_cast<CylinderFit*>(Started<CylinderFit>(guess));
    // Outward normals are a shaft's: its offsets lie outside the cylinder.
    fit->m_bOutsideOffsets = m_normalsInward ? 0 : 1;
    GetTransform().Debug();
    return fit;
}

bool Cylinder::ApplyGeomFit(GeomFit* fit)
{
    const GFCylinder* shape = ShapeOf<GFCylinder>(fit);
    if (!shape || !(shape->radius > 0.0))
        return false;
    SetAxisEndPoints(shape->first, shape->second);
    m_diameter = 2.0 * shape->radius;
    if (const auto* cylinderFit = dynamic_cast<const CylinderFit*>(fit))
        m_normalsInward = cylinderFit->m_bOutsideOffsets ? 0 : 1;
    return true;
}

GeomFit* Cone::CreateGeomFit()
{
    GFCone guess;
    GetApex(guess.apex);
    GetAxisDirection(guess.axis);
    guess.halfAngle = m_includedAngle / 2.0 * DTR;
    guess.length = m_length;
    auto* fit = static_cast<ConeFit*>(Started<ConeFit>(guess));
    // Outward normals are a shaft's: its offsets lie outside the cone.
    fit->m_bOutsideOffsets = m_normalsInward ? 0 : 1;
    GetTransform().Debug();
    return fit;
}

bool Cone::ApplyGeomFit(GeomFit* fit)
{
    const GFCone* shape = ShapeOf<GFCone>(fit);
    if (!shape)
        return false;
    SetTransform(Placement(shape->apex, shape->axis, GetTransform().GetXAxis()));
    m_includedAngle = 2.0 * shape->halfAngle * RTD;
    m_length = shape->length;
    if (const auto* coneFit = dynamic_cast<const ConeFit*>(fit))
        m_normalsInward = coneFit->m_bOutsideOffsets ? 0 : 1;
    // A fitted cone is the bare surface.
    m_thickness = 0.0;
    return true;
}

GeomFit* Paraboloid::CreateGeomFit()
{
    GFParaboloid guess;
    guess.vertex = GetVertex();
    guess.axis = GetAxisDirection();
    guess.focalLength = GetFocalLength();
    guess.depth = m_length;
    return Started<ParaboloidFit>(guess);
}

bool Paraboloid::ApplyGeomFit(GeomFit* fit)
{
    const GFParaboloid* shape = ShapeOf<GFParaboloid>(fit);
    if (!shape || !(shape->focalLength > 0.0))
        return false;
    // The placement origin is the focus.
    SetTransform(Placement(shape->vertex + shape->axis * shape->focalLength, shape->axis, GetTransform().GetXAxis()));
    m_parameter = 4.0 * shape->focalLength;
    if (shape->depth > 0.0)
        m_length = shape->depth;
    // A fitted paraboloid is the bare surface.
    m_thickness = 0.0;
    return true;
}

GeomFit* Ellips::CreateGeomFit()
{
    GFEllipse guess;
    GetPlaneOrigin(guess.centre);
    guess.normal = GetTransform().GetZAxis();
    guess.majorAxis = GetTransform().GetXAxis();
    guess.major = m_major;
    guess.minor = m_minor;
    return Started<EllipseFit>(guess);
}

bool Ellips::ApplyGeomFit(GeomFit* fit)
{
    const GFEllipse* shape = ShapeOf<GFEllipse>(fit);
    if (!shape || !(shape->minor > 0.0))
        return false;
    SetTransform(Placement(shape->centre, shape->normal, shape->majorAxis));
    m_major = shape->major;
    m_minor = shape->minor;
    return true;
}
