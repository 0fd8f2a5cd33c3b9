#pragma once
// The CAD faces picked in the 3-D view for a GD&T feature; the faces are not owned and are valid
// only while the job's surfaces exist.
#include "objects/CadFace.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Arrays.h"

#include <vector>

class FaceBucket : public CObject
{
    DECLARE_DYNCREATE(FaceBucket)
public:
    std::vector<CadFace> faces;
};

// The ids of the picked faces in pick order, repeats kept; entries without a face are skipped.
CDWordArray PickedFaceIds(const FaceBucket& picked);
// "1 Face Selected", "3 Faces Selected" for the ids' count.
CString FacesText(const CDWordArray& ids);
