#pragma once
// The kinds of geometry that picked points are fitted into, numbered as the fit takes them.

enum class FitKind : int {
    Sphere = 0,
    Circle = 1,
    Plane = 2,
    Paraboloid = 3,
    Cylinder = 4,
    Cone = 5,
    Line = 6,
    Ellipse = 7,
};
