#pragma once
// The pick kinds of selection steps. A single kind takes one pick and moves to the next step;
// an open-ended kind collects picks until the operator presses Enter or Space.
#include "platform/core/WinTypes.h"

enum class PickKind : BYTE {
    None = 0, // no step is waiting for a pick
    Point = 1,
    Line = 2,
    Instrument = 3,
    Circle = 4,
    Frame = 5,
    Object = 6,
    Plane = 7,
    PointGroup = 8,
    Cylinder = 9,
    Curve = 10,
    Surface = 11,
    MoveInstrument = 12, // no pick: the instrument of the previous step follows the mouse
    Sphere = 13,
    Paraboloid = 14,
    Cone = 15,
    VectorGroup = 16,
    ScreenLocation = 18,
    Perimeter = 19,
    Points = 20,
    Objects = 21,
    Instruments = 22,
    Curves = 23,
    Surfaces = 24,
    CloudPoints = 25,
    SurfaceLocations = 26,
    PointGroups = 27,
    VectorGroups = 28,
    TemporarySurfacePoint = 29,
    Cloud = 30,
    Clouds = 31,
    Vertex = 32,
    BSplines = 33,
    BSpline = 34,
    MoveObjects = 35, // no pick: the objects of the previous step follow the mouse
    PolySurface = 36,
    Collection = 37,
    Collections = 38,
    Lines = 39,
    Vectors = 40,
    SurfaceLocation = 41,
    Annotation = 42,
    Annotations = 43,
    Relationship = 44,
    Frames = 45,
    Faces = 46,
    Face = 47,
};

// The kind of a step's pick-kind code; None for -1, which no step has.
constexpr PickKind PickKindOf(int code)
{
    return code < 0 || code > 255 ? PickKind::None : static_cast<PickKind>(code);
}
