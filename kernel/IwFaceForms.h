#pragma once
// The elementary forms recognised in the surface of a model's face, in the model's coordinates.
#include "kernel/IwTypes.h"

class IwBrep;

enum class IwFaceForm {
    Other,      // free-form and unrecognised surfaces
    Plane,
    Cylinder,
    Cone,
    Revolution, // a surface of revolution that is no cylinder or cone (spheres and tori too)
    Extrusion,  // a surface of linear extrusion
};

// A cylinder: the placement's Z along the axis, its origin at the face's lowest axial position.
struct IwCylinderForm
{
    IwAxis2Placement placement;
    double radius = 0.0;
    double height = 0.0;
};

// An extrusion: its unit direction and length over the face; the profile's circle when the profile
// is an arc (placement's Z along the circle's normal, origin at its centre).
struct IwExtrusionForm
{
    IwVector3d direction;
    double length = 0.0;
    bool arcProfile = false;
    IwAxis2Placement arcPlacement;
    double arcRadius = 0.0;
};

class IwFaceForms
{
public:
    // Other for a bad face index. Planes are recognised within the tolerance.
    static IwFaceForm Recognize(const IwBrep& brep, int face, double tolerance);
    // The foot of the point on the face's plane and the plane's normal, oriented as the surface's
    // own normal; false when the face is not planar within the tolerance.
    static bool DropPointOnPlane(const IwBrep& brep, int face, double tolerance, const IwVector3d& point,
                                 IwVector3d& foot, IwVector3d& normal);
    // False unless the face's surface is a cylinder.
    static bool GetCylinder(const IwBrep& brep, int face, IwCylinderForm& form);
    // False unless the face's surface is an extrusion; the profile counts as an arc when 13 points
    // spread over it lie within the arc tolerance of one circle.
    static bool GetExtrusion(const IwBrep& brep, int face, double arcTolerance, IwExtrusionForm& form);
};
