#pragma once
// The job's CAD import options: which entity kinds to import, the point group that receives the
// points, the running number of unnamed points and whether blanked entities are dropped.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <cstdint>

// Not stored with the job: every document starts with these defaults.
struct CADFlags : public CObject
{
    int m_bPoints = 1;
    int m_bLines = 1;
    int m_bPlanes = 1;
    int m_bCircles = 1;
    int m_bCurves = 1;
    int m_bSurfaces = 1;
    int m_bAnnotations = 1;
    int m_bFrames = 1;
    CString m_strGroupName = "pts";
    uint32_t m_nPointNumber = 0;
    int m_bIgnoreNoShows = 1;
};
