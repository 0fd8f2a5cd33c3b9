#pragma once
// The pick-kind codes of selection steps. A single kind takes one pick and moves to the next step;
// an open-ended kind collects picks until the operator presses Enter or Space.
#include "platform/core/WinTypes.h"

namespace PickKind
{
constexpr BYTE Point = 1;
constexpr BYTE Line = 2;
constexpr BYTE Instrument = 3;
constexpr BYTE Circle = 4;
constexpr BYTE Frame = 5;
constexpr BYTE Object = 6;
constexpr BYTE Plane = 7;
constexpr BYTE PointGroup = 8;
constexpr BYTE Cylinder = 9;
constexpr BYTE Curve = 10;
constexpr BYTE Surface = 11;
constexpr BYTE MoveInstrument = 12; // no pick: the instrument of the previous step follows the mouse
constexpr BYTE Sphere = 13;
constexpr BYTE Paraboloid = 14;
constexpr BYTE Cone = 15;
constexpr BYTE VectorGroup = 16;
constexpr BYTE ScreenLocation = 18;
constexpr BYTE Perimeter = 19;
constexpr BYTE Points = 20;
constexpr BYTE Objects = 21;
constexpr BYTE Instruments = 22;
constexpr BYTE Curves = 23;
constexpr BYTE Surfaces = 24;
constexpr BYTE CloudPoints = 25;
constexpr BYTE SurfaceLocations = 26;
constexpr BYTE PointGroups = 27;
constexpr BYTE VectorGroups = 28;
constexpr BYTE TemporarySurfacePoint = 29;
constexpr BYTE Cloud = 30;
constexpr BYTE Clouds = 31;
constexpr BYTE Vertex = 32;
constexpr BYTE BSplines = 33;
constexpr BYTE BSpline = 34;
constexpr BYTE MoveObjects = 35; // no pick: the objects of the previous step follow the mouse
constexpr BYTE PolySurface = 36;
constexpr BYTE Collection = 37;
constexpr BYTE Collections = 38;
constexpr BYTE Lines = 39;
constexpr BYTE Vectors = 40;
constexpr BYTE SurfaceLocation = 41;
constexpr BYTE Annotation = 42;
constexpr BYTE Annotations = 43;
constexpr BYTE Relationship = 44;
constexpr BYTE Frames = 45;
constexpr BYTE Faces = 46;
constexpr BYTE Face = 47;
} // namespace PickKind
