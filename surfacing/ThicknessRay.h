#pragma once
// The argument record of CTDoc::ThicknessAlongRay: the material thickness behind a point of a CAD
// face, along a ray from that point cast against every other face of the job.
#include "objects/CadFace.h"
#include "olmarek/Vector.h"

struct ThicknessRay
{
    const CadFace* startFace = nullptr; // the face the ray starts on; none answers 0
    Vector origin;
    Vector direction; // the face's outward normal there; made unit length
    double distance = 0.0;         // out
    Vector* hitPoint = nullptr;    // out, when given
    Vector* hitNormal = nullptr;   // out, when given: the normal of the face that was hit
};
