#include "instruments/WatchClosestPoint.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/modes/DWatchWindow.h"
#include "objects/Container.h"
#include "objects/Target.h"

IMPLEMENT_SERIAL(WatchClosestPoint, WatchPointBase, 0)

void WatchClosestPoint::Serialize(CArchive& ar)
{
    WatchPointBase::Serialize(ar);
    SerializeKindVersion(ar);
}

void WatchClosestPoint::SetupColumns()
{
    m_window.SetRows({0.215, 0.215, 0.215, 0.215});
    m_window.SetCommonFontBoxes({1, 3, 5, 7});
}

void WatchClosestPoint::Refresh()
{
    if (!m_window.IsOpen() || !m_pDoc)
        return;
    TargetRef found;
    if (!m_pDoc->FindClosestPoint(m_livePoint, m_groups, m_points, found))
        return;
    const Target* point = m_pDoc->GetDatabase().GetTarget(found);
    m_nominal = *point->GetPosition();
    const BlobRef frame = m_reportingFrame->GetFrameRef(*m_pDoc);
    VectorTolerance tolerance;
    if (m_nCoordinateMode == cartesian && point->GetTolerance().HasTolerance() &&
        point->GetTolerance().GetToleranceInFrame(frame, tolerance))
        SetPointTolerance(frame, tolerance);
    else
        SetTitleSuffix(CString());
    UpdateTitle();
    TextBoxData names;
    names.rightAligned = 1;
    const Container* group = m_pDoc->GetDatabase().GetTargetGroup(found);
    names.lines.Add(group ? group->GetName() : CString());
    names.lines.Add(point->GetName());
    if (DWatchWindow* window = m_window.GetWindow())
        window->ApplyTextBoxData(9, names);
    RefreshForPoints(m_nominal, m_livePoint, false);
    if (m_nCoordinateMode == cartesian)
        ClearPointTolerance();
}
