#include "instruments/WatchPointBase.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(WatchPointBase, WatchItem, 0)

void WatchPointBase::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
    m_tolerance.Serialize(ar);
}

bool WatchPointBase::ArrowTo(const Vector& nominal, Vector& tail, Vector& head, int states[4]) const
{
    if (!m_window.IsOpen())
        return WatchItem::GetArrow(tail, head, states);
    tail = m_livePoint;
    head = nominal;
    std::copy(m_states, m_states + 4, states);
    return true;
}

void WatchPointBase::SetPointTolerance(const BlobRef& frame, const VectorTolerance& tolerance)
{
    m_pointToleranceFrame = frame;
    m_pointTolerance = tolerance;
    m_bPointToleranceOn = 1;
}

void WatchPointBase::EditTolerance()
{
    m_tolerance.Edit();
    m_bToleranceOn = 0;
    for (const Tolerance& each : m_tolerance.m_tolerance)
        m_bToleranceOn = m_bToleranceOn || each.m_bHighOn || each.m_bLowOn;
    Refresh();
}

void WatchPointBase::RefreshForPoints(const Vector& a, const Vector& b, bool negate)
{
    if (!m_window.IsOpen())
        return;
    const double d = (a - b).Length();
    const Vector pa = ToReportingFrame(a);
    const Vector pb = ToReportingFrame(b);
    Vector difference = pa - pb;
    BKWObArray<TextBoxData> boxes;
    if (m_nCoordinateMode == cylindrical || m_nCoordinateMode == spherical) {
        Vector ca, cb;
        const bool cylinder = m_nCoordinateMode == cylindrical;
        cylinder ? pa.XYZtoRTZ(ca) : pa.XYZtoRTP(ca);
        cylinder ? pb.XYZtoRTZ(cb) : pb.XYZtoRTP(cb);
        AddRow(boxes, "R", ca.x - cb.x);
        AddRow(boxes, "T", ca.y - cb.y);
        AddRow(boxes, cylinder ? "Z" : "P", ca.z - cb.z);
    } else {
        AddRow(boxes, "X", difference.x);
        AddRow(boxes, "Y", difference.y);
        AddRow(boxes, "Z", difference.z);
    }
    AddRow(boxes, "d", negate ? -d : d);
    m_bOutOfTolerance = 0;
    for (int& state : m_states)
        state = -1;
    if (m_nCoordinateMode == cartesian && (m_bToleranceOn || m_bPointToleranceOn)) {
        const VectorTolerance* tolerance = &m_tolerance;
        if (m_bPointToleranceOn && m_pDoc) {
            CollectionArray& database = m_pDoc->GetDatabase();
            const Blob* frame = database.IsValidBlobRef(m_pointToleranceFrame) ? database.GetBlob(m_pointToleranceFrame)
                                                                               : nullptr;
            Transform reporting;
            m_reportingFrame->GetTransform(*m_pDoc, reporting);
            const bool sameAxes = frame && reporting.IsSameAxesIgnoringSign(frame->GetTransform(), 1.0);
            tolerance = sameAxes ? &m_pointTolerance : &m_tolerance;
            SetTitleSuffix(sameAxes ? BKWLang.Get("(Pt. Tol)") : CString());
            UpdateTitle();
        }
        const double values[4] = {std::fabs(difference.x), std::fabs(difference.y), std::fabs(difference.z), d};
        const int components[4] = {VectorTolerance::x, VectorTolerance::y, VectorTolerance::z,
                                   VectorTolerance::magnitude};
        const int slots[4] = {xState, yState, zState, magnitudeState};
        for (int q = 0; q < 4; ++q) {
            const Tolerance& limit = tolerance->m_tolerance[components[q]];
            TextBoxData& box = boxes[size_t(2 * q + 1)];
            int& state = m_states[slots[q]];
            box.hasUpperTag = limit.m_bHighOn != 0;
            if (limit.m_bHighOn) {
                state = 1;
                box.upperTag.Format("%10.*f", m_pDoc ? m_pDoc->m_nWatchPrecision : 4, limit.m_dHigh);
                if (limit.m_dHigh < values[q]) {
                    box.highlighted = box.upperTagHighlighted = true;
                    m_bOutOfTolerance = 1;
                    state = 0;
                }
            }
            box.hasLowerTag = limit.m_bLowOn != 0;
            if (limit.m_bLowOn) {
                if (state != 0)
                    state = 1;
                box.lowerTag.Format("%10.*f", m_pDoc ? m_pDoc->m_nWatchPrecision : 4, limit.m_dLow);
                if (limit.m_dLow > values[q]) {
                    box.highlighted = box.lowerTagHighlighted = true;
                    m_bOutOfTolerance = 1;
                    state = 0;
                }
            }
        }
    }
    Show(boxes);
}
