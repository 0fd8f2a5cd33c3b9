#pragma once
// A list of transforms, with their average.
#include "olmarek/Transform.h"
#include "platform/core/CArray.h"

class TransformArray : public CArray<Transform, const Transform&>
{
public:
    // The mean translation and the proper rotation nearest (in the Frobenius sense) to the mean rotation
    // matrix; identical inputs give that transform back, an empty list the identity.
    Transform Average() const;
};
