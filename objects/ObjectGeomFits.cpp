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
    auto* fit = new PlaneFit;
    fit->m_placement = GetTransform();
    return fit;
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
    auto* fit = new CylinderFit;
    fit->m_placement = GetTransform();
    fit->m_radius = m_diameter / 2.0;
    // Outward normals are a shaft's: its offsets lie outside the cylinder.
    fit->m_bOutsideOffsets = m_normalsInward ? 0 : 1;
    fit->m_placement.Debug();
    return fit;
}

// A fit that made no cylinder leaves the cylinder as it was.
bool Cylinder::ApplyGeomFit(GeomFit* fit)
{
    auto* cylinderFit = dynamic_cast<CylinderFit*>(fit);
    if (!cylinderFit || !ShapeOf<GFCylinder>(fit) || !(cylinderFit->m_radius > 0.0))
        return false;
    SetTransform(cylinderFit->m_placement);
    m_diameter = 2.0 * cylinderFit->m_radius;
    m_normalsInward = cylinderFit->m_bOutsideOffsets ? 0 : 1;
    m_length = cylinderFit->m_length;
    return true;
}

GeomFit* Cone::CreateGeomFit()
{
    auto* fit = new ConeFit;
    fit->m_placement = GetTransform();
    fit->m_angle = m_includedAngle;
    // Outward normals are a shaft's: its offsets lie outside the cone.
    fit->m_bOutsideOffsets = m_normalsInward ? 0 : 1;
    fit->m_placement.Debug();
    return fit;
}

// A fit that made no cone leaves the cone as it was.
bool Cone::ApplyGeomFit(GeomFit* fit)
{
    auto* coneFit = dynamic_cast<ConeFit*>(fit);
    if (!coneFit || !ShapeOf<GFCone>(fit))
        return false;
    SetTransform(coneFit->m_placement);
    m_includedAngle = coneFit->m_angle;
    m_length = coneFit->m_length;
    // A fitted cone is the bare surface.
    m_thickness = 0.0;
    m_normalsInward = coneFit->m_bOutsideOffsets ? 0 : 1;
    return true;
}

GeomFit* Paraboloid::CreateGeomFit()
{
    auto* fit = new ParaboloidFit;
    fit->m_placement = GetTransform();
    fit->m_parameter = m_parameter;
    // Outward normals point away from the focus: the offsets lie outside the bowl.
    fit->m_bOutsideOffsets = m_normalsInward ? 0 : 1;
    return fit;
}

// A fit that made no paraboloid leaves the paraboloid as it was.
bool Paraboloid::ApplyGeomFit(GeomFit* fit)
{
    auto* paraboloidFit = dynamic_cast<ParaboloidFit*>(fit);
    if (!paraboloidFit || !ShapeOf<GFParaboloid>(fit) || !(paraboloidFit->m_parameter > 0.0))
        return false;
    SetTransform(paraboloidFit->m_placement);
    m_parameter = paraboloidFit->m_parameter;
    m_length = paraboloidFit->m_length;
    // A fitted paraboloid is the bare surface.
    m_thickness = 0.0;
    m_normalsInward = paraboloidFit->m_bOutsideOffsets ? 0 : 1;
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
