#pragma once
// The axes of a mirror cube from the mean lines of sight of two instruments that autocollimate on
// two of its faces. Faces 1, 2, 3 are the cube's +X, +Y, +Z faces; 4, 5, 6 are -Y, -Z, -X.
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"

struct MirrorCubeAxes
{
    // The angle (degrees) between the two measured axes, and its excess over the cube face angle.
    double measuredAngle = 0.0;
    double angularError = 0.0;
    // Rotation: the cube's unit axes; translation zero.
    Transform orientation;
};

// False for a face outside 1 to 6, the same face twice or two opposite faces.
bool MirrorCubeFacesValid(int face1, int face2);

// The faces must be valid. sight1, sight2: the instruments' mean directions towards their faces.
// weighting (0 to 100) is the share of the angular error taken out of the first known axis (in the
// order X, Y, Z); the rest stays with the second.
MirrorCubeAxes SolveMirrorCubeAxes(int face1, const Vector& sight1, int face2, const Vector& sight2, int weighting,
                                   double cubeFaceAngle);
