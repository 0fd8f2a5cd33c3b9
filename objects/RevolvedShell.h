#pragma once
// The display shell of the objects revolved about their local Z axis (cones, paraboloids): a
// profile in the local XZ plane swept through an angular range, with walls at its ends when the
// range is not a full turn.
#include "olmarek/Transform.h"

#include <vector>

class Blob;

struct ShellProfile {
    std::vector<Vector> points;  // in the local XZ plane, in loop order
    std::vector<Vector> normals; // one per point
};

// The facet counts a shell is drawn with: the stored ones, lowered where the shell would need more
// display vertices than 16-bit indices address (the stored counts are left as they are).
struct ShellFacets {
    int length;
    int theta;
};
ShellFacets DrawableShellFacets(int lengthFacets, int thetaFacets);

// Adds the shell's vertices, edges and faces to the object's display model; returns one smooth
// flag per face (1 for the swept faces, 0 for the end walls). lengthFacets is the number of inner
// profile segments; the profile holds 2 (lengthFacets + 1) points, inner line then outer line.
std::vector<unsigned char> BuildRevolvedShell(Blob& object, const ShellProfile& profile, int lengthFacets,
                                              int thetaFacets, double thetaStart, double thetaSpan);

// Appends a copy of the ring of n vertices from first mapped through the motion, with the ring's
// normals (in and out) turned along, and joins the two rings with edges and quads, the closing
// quad from the last vertex back to the first included. Returns the first vertex of the new ring.
int SweepClosedRing(Blob& object, int first, int n, const Transform& motion, std::vector<Vector>& normals);
