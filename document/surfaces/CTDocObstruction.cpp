// CTDoc: whether the job's surfaces hide a point from the viewer.
#include "document/CTDoc.h"

bool CTDoc::IsPointObstructed(const Vector& point, const Vector& towardViewer)
{
    Vector normal;
    BYTE facingAway = 0;
    return ViewRayTest(point, towardViewer, normal, facingAway) != 0;
}
