#pragma once
// A surface's face ids as a vector, to compare and walk in tests.
#include "objects/TrimmedSurf.h"
#include "platform/core/Arrays.h"

#include <vector>

inline std::vector<unsigned> FaceIdsOf(const TrimmedSurf& surface)
{
    CDWordArray ids;
    surface.GetFaceIds(ids);
    std::vector<unsigned> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        out.push_back(unsigned(ids[i]));
    return out;
}
