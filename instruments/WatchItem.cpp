#include "instruments/WatchItem.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "instruments/Instrument.h"
#include "instruments/modes/DWatchWindow.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/AskUser.h"
#include "platform/archive/CArchive.h"
#include "olmarek/BKWObArray.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(WatchItem, CObject, 0)

WatchItem::WatchItem() : m_window(*this), m_reportingFrame(std::make_unique<FrameOfReferenceWrapper>())
{
    SetupColumns();
}

void WatchItem::SerializeKindVersion(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

void WatchItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_nCoordinateMode) << m_dTolerance << LONG(m_bToleranceOn);
    } else {
        BYTE version;
        ar >> version >> m_nCoordinateMode >> m_dTolerance >> m_bToleranceOn;
    }
}

void WatchItem::EditProjectionOptions()
{
    BKWLang.ShowMessage("Projection options not available for this type of watch window.");
}

CString WatchItem::GetTitle() const
{
    CString title = m_reportingFrame->UsesWorkingFrame() ? CString() : CString("[FoR] ");
    title += m_strName;
    if (!m_strTitleSuffix.IsEmpty())
        title += " " + m_strTitleSuffix;
    return title;
}

bool WatchItem::OnReportingFrameRemoved(const CollectionRef& removed)
{
    if (!m_reportingFrame->OnCollectionDeleted(removed))
        return false;
    CloseWindow();
    return true;
}

bool WatchItem::OnReportingFrameObjectRemoved(const BlobRef& removed)
{
    if (!m_reportingFrame->OnObjectDeleted(removed))
        return false;
    CloseWindow();
    return true;
}

void WatchItem::RedirectReportingFrame(const BlobRef& from, const BlobRef& to)
{
    m_reportingFrame->OnObjectMoved(from, to);
}

void WatchItem::ConvertReferences(MergeHelper& tables)
{
    m_reportingFrame->RemapReferences(tables);
}

void WatchItem::OnObjectChanged(const BlobRef& changed)
{
    if (m_pDoc && m_reportingFrame->GetFrameRef(*m_pDoc) == changed)
        Refresh();
}

void WatchItem::UpdateTitle()
{
    if (DWatchWindow* window = m_window.GetWindow(); window && window->GetSafeHwnd())
        window->SetWindowText(GetTitle());
}

void WatchItem::OpenWindow()
{
    m_window.Open();
    if (DWatchWindow* window = m_window.GetWindow(); window && window->GetSafeHwnd())
        window->SetWindowText(m_strTitleSuffix.IsEmpty() ? m_strName : m_strName + " " + m_strTitleSuffix);
}

bool WatchItem::GetArrow(Vector&, Vector&, int states[4]) const
{
    std::fill(states, states + 4, -1);
    return false;
}

void WatchItem::SetupColumns()
{
    m_window.SetRows({0.333, 0.333});
    m_window.SetCommonFontBoxes({1, 3, 5});
}

void WatchItem::TakeLiveReading(const Instrument& instrument)
{
    m_livePoint = instrument.GetLivePoint();
    m_dLivePlanarOffset = instrument.GetCurrentPlanarOffset();
    m_dLiveRadialOffset = instrument.GetCurrentRadialOffset();
}

void WatchItem::SetTextBoxes(const CStringArray& lines)
{
    if (!m_window.IsOpen())
        return;
    BKWObArray<TextBoxData> boxes;
    TextBoxData& box = boxes[boxes.Add(new TextBoxData)];
    box.rightAligned = 1;
    box.lines.Copy(lines);
    Show(boxes);
}

CString WatchItem::Format(double value) const
{
    CString text;
    text.Format("% 10.*f", m_pDoc ? m_pDoc->m_nWatchPrecision : 4, AdjustDoubleForRounding(value));
    return text;
}

void WatchItem::AddRow(BKWObArray<TextBoxData>& boxes, const char* label, double value) const
{
    TextBoxData name;
    name.rightAligned = 1;
    name.lines.Add(BKWLang.Get(label));
    TextBoxData number;
    number.rightAligned = 1;
    number.lines.Add(Format(value));
    boxes.Add(name);
    boxes.Add(number);
}

void WatchItem::Show(const BKWObArray<TextBoxData>& boxes)
{
    if (DWatchWindow* window = m_window.GetWindow()) {
        window->SetTextBoxData(boxes);
        window->Redraw();
    }
}

Vector WatchItem::ToReportingFrame(const Vector& world) const
{
    Vector local = world;
    if (m_pDoc)
        m_reportingFrame->PointToFrame(*m_pDoc, world, local);
    return local;
}

void WatchItem::Refresh()
{
    if (!m_window.IsOpen())
        return;
    const Vector p = ToReportingFrame(m_livePoint);
    BKWObArray<TextBoxData> boxes;
    if (m_nCoordinateMode == cylindrical) {
        Vector rtz;
        p.XYZtoRTZ(rtz);
        AddRow(boxes, "R", rtz.x);
        AddRow(boxes, "T", UnwrapAngle(rtz.y));
        AddRow(boxes, "Z", rtz.z);
    } else if (m_nCoordinateMode == spherical) {
        Vector rtp;
        p.XYZtoRTP(rtp);
        AddRow(boxes, "R", rtp.x);
        AddRow(boxes, "T", UnwrapAngle(rtp.y));
        AddRow(boxes, "P", rtp.z);
    } else {
        AddRow(boxes, "X", p.x);
        AddRow(boxes, "Y", p.y);
        AddRow(boxes, "Z", p.z);
    }
    Show(boxes);
}

void WatchItem::RefreshForPoints(const Vector& a, const Vector& b, bool negate)
{
    if (!m_window.IsOpen())
        return;
    const double d = (a - b).Length();
    const Vector pa = ToReportingFrame(a);
    const Vector pb = ToReportingFrame(b);
    BKWObArray<TextBoxData> boxes;
    if (m_nCoordinateMode == cylindrical || m_nCoordinateMode == spherical) {
        Vector ca, cb;
        const bool cylinder = m_nCoordinateMode == cylindrical;
        cylinder ? pa.XYZtoRTZ(ca) : pa.XYZtoRTP(ca);
        cylinder ? pb.XYZtoRTZ(cb) : pb.XYZtoRTP(cb);
        AddRow(boxes, "R", ca.x - cb.x);
        AddRow(boxes, "T", UnwrapAngle180(ca.y - cb.y));
        AddRow(boxes, cylinder ? "Z" : "P", cylinder ? ca.z - cb.z : UnwrapAngle180(ca.z - cb.z));
    } else {
        const Vector difference = pa - pb;
        AddRow(boxes, "X", difference.x);
        AddRow(boxes, "Y", difference.y);
        AddRow(boxes, "Z", difference.z);
    }
    const double shown = negate ? -d : d;
    AddRow(boxes, "d", shown);
    m_bOutOfTolerance = 0;
    if (m_bToleranceOn && std::fabs(shown) > m_dTolerance) {
        boxes[boxes.GetSize() - 1].highlighted = true;
        m_bOutOfTolerance = 1;
    }
    Show(boxes);
}

void WatchItem::RefreshForTransform(const Transform& transform)
{
    if (!m_window.IsOpen())
        return;
    Transform local = transform;
    if (m_pDoc)
        m_reportingFrame->TransformToFrame(*m_pDoc, transform, local);
    const Vector t = local.GetTranslation();
    BKWObArray<TextBoxData> boxes;
    AddRow(boxes, "X", t.x);
    AddRow(boxes, "Y", t.y);
    AddRow(boxes, "Z", t.z);
    AddRow(boxes, "d", t.Length());
    Vector angles;
    local.GetRotation(angles);
    AddRow(boxes, "Rx", angles.x);
    AddRow(boxes, "Ry", angles.y);
    AddRow(boxes, "Rz", angles.z);
    Vector axis;
    double theta = 0.0;
    local.GetRotation(axis, theta);
    AddRow(boxes, "Theta", theta);
    Show(boxes);
}

void WatchItem::RefreshForValue(double value)
{
    if (!m_window.IsOpen())
        return;
    BKWObArray<TextBoxData> boxes;
    TextBoxData& box = boxes[boxes.Add(new TextBoxData)];
    box.rightAligned = 1;
    box.lines.Add(Format(value));
    m_bOutOfTolerance = 0;
    if (m_bToleranceOn && std::fabs(value) > m_dTolerance) {
        box.highlighted = true;
        m_bOutOfTolerance = 1;
    }
    Show(boxes);
}

void WatchItem::EditTolerance()
{
    double tolerance = m_dTolerance;
    if (!AskUser(BKWLang.Get("Tolerance? (0 for none)"), tolerance))
        return;
    m_dTolerance = tolerance;
    m_bToleranceOn = tolerance != 0.0;
    Refresh();
}
