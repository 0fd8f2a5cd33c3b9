#pragma once
// What morphing a nominal face through measured points needs, shared by the morph and the deviation
// mesh: the face and its surface in job coordinates, the points inside the face with their
// parameters, and the fit tried in turn.
#include "kernel/IwMorph.h"
#include "olmarek/BKWObArray.h"

#include <memory>
#include <vector>

class CTDoc;
class TargetRef;
class TrimmedSurf;
struct CadFace;

// A fit's shape: control points and degrees in U and V.
struct MorphFitShape {
    int uControls = 7, vControls = 7, uDegree = 4, vDegree = 4;

    static MorphFitShape First() { return {7, 7, 4, 4}; }
    static MorphFitShape Second() { return {4, 4, 3, 3}; }
};

struct MorphInput {
    TrimmedSurf* surface = nullptr;   // the job's surface of the picked face
    std::unique_ptr<IwBrep> world;    // its model in job coordinates
    int face = 0;                     // the picked face's index in it
    std::vector<IwMorphPoint> points; // the points inside the face, with their parameters
    double tolerance = 0.0;           // the approximation tolerance (0.01 inch in job units)
    double extension = 0.0;           // how far the fitted surface is extended (2 inch in job units)
};

enum class MorphFitResult {
    Failed,
    Fitted,       // one of the fit shapes
    Approximated, // the nominal surface deformed through the points
};

// Finds the picked face's surface (by face id), copies it to job coordinates and keeps the points whose
// closest point lies inside the face (not on its boundary) with their parameters on its surface.
// False when the surface cannot be found or copied.
bool PrepareMorph(CTDoc& doc, const CadFace& picked, const BKWObArray<TargetRef>& points, MorphInput& input);

// Tries the fit shapes in turn, then, when allowed, the approximation of the nominal surface through
// the points; the result is extended, and trimmed like the nominal face when asked.
MorphFitResult FitMorphedFace(const MorphInput& input, const std::vector<MorphFitShape>& shapes, bool approximate,
                              bool trim, IwBrep& morphed, IwMorphReport* report = nullptr);
