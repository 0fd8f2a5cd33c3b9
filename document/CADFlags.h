#pragma once
// The job's CAD import options: which entity kinds to import, the point group that receives the
// points, the running number of unnamed points and whether blanked entities are dropped.
#include "platform/core/CString.h"

struct CADFlags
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
    int m_nPointNumber = 0;
    int m_bIgnoreNoShows = 1;
};
