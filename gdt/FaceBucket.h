#pragma once
// The CAD faces picked in the 3-D view for a GD&T feature; the faces are not owned and are valid
// only while the job's surfaces exist.
#include "objects/CadFace.h"
#include "platform/core/CObject.h"

#include <vector>

class FaceBucket : public CObject
{
    DECLARE_DYNCREATE(FaceBucket)
public:
    std::vector<CadFace> faces;
};
