#pragma once
// The argument record of CTDoc::ThicknessAlongRay.
#include "objects/CadFace.h"
#include "olmarek/Vector.h"

struct ThicknessRay
{
    // The face the ray starts on; every face carrying its face id is left out of the cast.
    CadFace startFace;
    Vector origin;
    // Made unit length by the cast; the ray runs against it, into the material behind the face.
    Vector direction;
    double distance = 0.0;
    Vector* hitPoint = nullptr;
    Vector* hitNormal = nullptr;
};
