#pragma once
// A face of a model morphed through measured points: a B-spline surface fitted to the points at
// their parameters on the face's surface, or the face's surface deformed through them.
#include "kernel/IwBrep.h"

#include <vector>

// The shape of a fitted surface: control points and degree in U and V.
struct IwMorphFit {
    int uControls = 7, vControls = 7;
    int uDegree = 4, vDegree = 4;
};

// A measured point with the parameters of its closest point on the nominal face's surface.
struct IwMorphPoint {
    IwVector3d point;
    double u = 0.0, v = 0.0;
};

// How the morphed face is finished.
struct IwMorphFinish {
    double extension = 0.0; // the surface is extended by this length beyond each boundary (0: not)
    bool trim = false;      // the face is bounded like the nominal face (on an extended surface only)
};

// What the finished face came out as.
struct IwMorphReport {
    bool extended = false;
    bool trimmed = false;
};

// Replaces morphed by one face on the B-spline surface of the fit's shape that fits the points best
// (least squares) at their parameters, over the nominal face's parameter box, turned like the nominal
// face. IW_ERR_GENERAL when the points do not determine the surface (fewer than four, or all on one
// line) or the shape is invalid (degrees 1 to 8, from degree + 1 up to 30 control points each way).
IwStatus IwFitMorphFace(const IwBrep& nominal, int face, const std::vector<IwMorphPoint>& points, const IwMorphFit& fit,
                        const IwMorphFinish& finish, IwBrep& morphed, IwMorphReport* report = nullptr);
// Replaces morphed by one face on the nominal face's surface deformed to pass within the tolerance of
// the points, deforming it as little as it can, finished as above. IW_ERR_GENERAL when there are no
// points or the kernel cannot make it.
IwStatus IwApproximateMorphFace(const IwBrep& nominal, int face, const std::vector<IwVector3d>& points,
                                double tolerance, const IwMorphFinish& finish, IwBrep& morphed,
                                IwMorphReport* report = nullptr);
