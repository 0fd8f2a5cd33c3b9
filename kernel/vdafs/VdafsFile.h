#pragma once
// A VDA-FS file (DIN 66301, version 2.0) as its entities: the header, then points, point sets, circles,
// curves, surfaces, curves on surfaces and faces, each under its name, some within named sets, then the
// trailer. Curves and surfaces are polynomial: a curve is a chain of segments over increasing parameter
// values, a surface a grid of patches; each segment and patch is a polynomial in its own parameters,
// which run from 0 to 1 over it. Coordinates are millimetres.
#include "kernel/IwTypes.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vdafs
{

// The highest order (degree + 1) of a segment or patch this program reads.
inline constexpr int kMostOrder = 26;

// A segment in space: the coefficients of x, y and z, from the constant term on.
struct Segment
{
    std::vector<double> x, y, z;
    int Order() const { return int(x.size()); }
};

// "CURVE": segment i runs over [params[i], params[i + 1]].
struct Curve
{
    std::vector<double> params;
    std::vector<Segment> segments;
};

// A segment in a surface's parameter plane: the coefficients of s and t.
struct PlaneSegment
{
    std::vector<double> s, t;
    int Order() const { return int(s.size()); }
};

struct PlaneCurve

{
    std::vector<double> params;
    std::vector<PlaneSegment> segments;
};

// A patch: the coefficient of s^i t^j at i + j * orderS.
struct Patch
{
    int orderS = 0, orderT = 0;
    std::vector<double> x, y, z;
};

// "SURF": patch (i, j) at i + j * (paramsS.size() - 1) spans [paramsS[i], paramsS[i + 1]] x
// [paramsT[j], paramsT[j + 1]].
struct Surface
{
    std::vector<double> paramsS, paramsT;
    std::vector<Patch> patches;
};

// "POINT" (one point), "PSET" and "MDI" (whose directions are not kept).
struct Points
{
    std::vector<IwVector3d> points;
    bool set = false; // a PSET's or an MDI's, also of one point
};

// "CIRCLE": centre, radius, the directions of angle 0 and of a quarter turn, and the angles in radians.
struct Circle
{
    IwVector3d centre;
    double radius = 0.0;
    IwVector3d v1, v2;
    double start = 0.0, end = 0.0;
};

// "CONS": a curve in the parameter plane of a surface, with the curve in space it stands for (whose
// parameters run from start to end).
struct CurveOnSurface
{
    std::string surface, curve;
    double start = 0.0, end = 0.0;
    PlaneCurve inPlane;
};

// A part of a face's boundary: a curve on its surface, run from one parameter to another.
struct BoundaryUse
{
    std::string curveOnSurface;
    double from = 0.0, to = 0.0;
};

// "FACE": the part of a surface within the first loop and outside the others.
struct Face
{
    std::string surface;
    std::vector<std::vector<BoundaryUse>> loops;
};

struct Entity

{
    std::string name;
    std::string keyword; // of its statement, in capitals (empty for one made to be written)
    std::string set;     // the set it stands in, empty for none
    long record = 0; // where it starts, from 1
    bool leftOut = false; // read, but not to be made: a note of the file says why
    std::variant<Points, Circle, Curve, Surface, CurveOnSurface, Face> geometry;
};

struct File

{
    std::string name; // of the header and the trailer
    std::vector<std::string> header;
    std::vector<Entity> entities;
    // What was passed over: the kinds of statement this program does not read, one line each.
    std::vector<std::string> passedOver;
    // What the reading met and took as it could, or left out, one sentence each.
    std::vector<std::string> notes;
};

// Reads the whole text into the file. Every count and order is checked against what the text holds: a
// statement whose values do not fit ends the reading with the reason (naming the record) and nothing is
// kept. What the reading can take it takes, with a note for each thing it took otherwise or left out: a
// name given before (to an entity or a set) is read with a number after it; a curve on a surface or a
// face that refers to a name the file does not give (or gives to another kind, or, for a face's boundary,
// on another surface) is left out; a set still open at the end is closed there; a file may end without
// its END record.
bool ReadFile(std::string_view text, File& file, std::string& error);

// The file's text: its header records, its entities (sets opened and closed around their entities) and
// the trailer.
std::string WriteFile(const File& file);

} // namespace vdafs
