#pragma once
// The inspected part of the main job, in millimetres in the job's frame: a 200 x 150 x 25 plate whose top
// face is datum A (z = 0, the plate below it), whose faces x = 0 and y = 0 are datums B and C, and with four
// through bores of diameter 12 along z. Its nominal point groups, and the tooling balls of the fixture that
// locate the tracker.
#include "olmarek/Vector.h"

#include <string>
#include <vector>

namespace inspection
{

struct NominalPoint {
    std::string name;
    Vector position;
};

struct NominalGroup {
    std::string name;
    std::vector<NominalPoint> points;
};

enum class FeatureShape { Plane, Cylinder };

// A feature of the part: its nominal plane (a point and the outward normal) or bore (a point of the axis,
// its direction and the diameter), with the nominal points measured on it.
struct PartFeature {
    std::string name;
    FeatureShape shape;
    Vector point;
    Vector direction;
    double diameter;
    NominalGroup nominals;
};

constexpr double kBoreDiameter = 12.0;

// The fixture's tooling balls, off the part: the tracker is located on them.
NominalGroup ReferenceBalls();
// Points on datums A, B and C (three, two, one) that align the part to its nominals.
NominalGroup AlignmentPoints();
// Datum planes A, B, C, then bores H1-H4.
std::vector<PartFeature> Features();

} // namespace inspection
