#pragma once
// The shapes that geometry fits produce, in the coordinates of the data (internal length unit).
#include "olmarek/Vector.h"

struct GFShape {
    virtual ~GFShape() = default;
};

struct GFSphere : GFShape {
    Vector centre;
    double radius = 0.0;
};

struct GFCircle : GFShape {
    Vector centre, normal;
    double radius = 0.0;
};

struct GFPlane : GFShape {
    Vector point, normal;
};

// A line through its two defining points, which span the data along it.
struct GFLine : GFShape {
    Vector first, second;
};

// The axis ends span the data along the axis.
struct GFCylinder : GFShape {
    Vector first, second;
    double radius = 0.0;
};

// The axis runs from the apex into the opening; the length reaches the farthest point.
struct GFCone : GFShape {
    Vector apex, axis;
    double halfAngle = 0.0; // radians
    double length = 0.0;
};

// The axis runs from the vertex into the bowl; the focus lies focalLength along it.
struct GFParaboloid : GFShape {
    Vector vertex, axis;
    double focalLength = 0.0;
    double depth = 0.0; // of the farthest point along the axis
};

struct GFEllipse : GFShape {
    Vector centre, normal, majorAxis;
    double major = 0.0, minor = 0.0;
};
