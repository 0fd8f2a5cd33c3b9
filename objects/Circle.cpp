#include "objects/Circle.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/BKWFeatureHoleCheck.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwError.h"
#include "objects/AxisReport.h"
#include "objects/Reflection.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "reports/GReportTable.h"
#include "surfacing/KernelValues.h"

#include <algorithm>
#include <memory>
#include <cmath>

IMPLEMENT_SERIAL(Circle, BaseCurve, 0)

namespace
{
constexpr int kMinimumSegments = 36;

constexpr const char* kCircleSource = "Circle";
} // namespace

void Circle::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_radius << m_sweep;
        m_reportOptions.Serialize(ar);
        ar << m_normalsInward;
        return;
    }
    BYTE version;
    ar >> version;
    if (version == 0) {
        Vector centre, normal;
        centre.Serialize(ar);
        normal.Serialize(ar);
        Transform placement;
        placement.Set(centre, normal);
        SetTransform(placement);
    }
    ar >> m_radius;
    if (version == 0) {
        double discarded;
        ar >> discarded;
    }
    if (version >= 2)
        ar >> m_sweep;
    if (version >= 3)
        m_reportOptions.Serialize(ar);
    if (version >= 4)
        ar >> m_normalsInward;
}

bool Circle::GetDirection(Vector& direction)
{
    direction = m_transform.GetZAxis();
    return true;
}

bool Circle::GetCenter(Vector& centre)
{
    GetPlaneOrigin(centre);
    return true;
}

bool Circle::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    const Vector local = m_transform.GetInverse() * point;
    const double a = std::atan2(local.y, local.x);
    const Vector onCircle(m_radius * std::cos(a), m_radius * std::sin(a), 0.0);
    projected = m_transform * onCircle;
    normal = m_transform.MultiplyRot(onCircle);
    if (m_normalsInward)
        normal = -normal;
    normal.Normalize();
    return true;
}

void Circle::ProjectOntoPlane(const Vector& point, Vector& result) const
{
    const Vector n = m_transform.GetZAxis();
    Vector origin;
    GetPlaneOrigin(origin);
    result = point - n * (n.Dot(point) - n.Dot(origin));
}

double Circle::DistanceToCircle(const Vector& point, double& radialDeviation, double& planeDistance) const
{
    Vector foot;
    ProjectOntoPlane(point, foot);
    planeDistance = point.Distance(foot);
    Vector origin;
    GetPlaneOrigin(origin);
    radialDeviation = foot.Distance(origin) - m_radius;
    return std::hypot(radialDeviation, planeDistance);
}

Blob* Circle::Clone()
{
    auto copy = std::make_unique<Circle>();
    copy->m_radius = m_radius;
    copy->m_segments = m_segments;
    copy->m_sweep = m_sweep;
    copy->m_reportOptions.CopyFrom(m_reportOptions);
    copy->m_normalsInward = m_normalsInward;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void Circle::UpdateGeometry()
{
    ClearGraphics();
    CTDoc* doc = GetDoc();
    const double unitsFactor = doc ? doc->InchesToUnitsFactor() : 1.0;
    // A radius of any size draws: the count is bounded before it becomes an integer.
    const double count = 6.28318 * m_radius * (m_sweep / 360.0) / unitsFactor;
    m_segments = WORD(count >= 0xFFFF ? 0xFFFF : count > kMinimumSegments ? int(count) : kMinimumSegments);
    const float step = float(m_sweep / m_segments);
    double angle = 0.0;
    for (int i = 0; i < m_segments; ++i) {
        AddVertexXYZ(m_radius * std::cos(angle * DTR), m_radius * std::sin(angle * DTR), 0.0);
        if (i > 0)
            AddEdge(i - 1, i);
        angle += step;
    }
    AddEdge(m_segments - 1, 0);
    m_facesShown = 0;
    Blob::UpdateGeometry();
}

void Circle::Mirror(const Transform& frame)
{
    Vector centre;
    GetPlaneOrigin(centre);
    const Vector origin = ReflectPoint(frame, centre);
    Vector x = ReflectDirection(frame, m_transform.GetXAxis());
    Vector y = -ReflectDirection(frame, m_transform.GetYAxis());
    x.Normalize();
    y.Normalize();
    // Y turned over with the sweep; Z completes a right-handed frame (the reflected normal).
    Transform placement;
    placement.SetRotation(x, y, x.Cross(y));
    placement.SetTranslation(origin);
    SetTransform(placement);
    m_sweep = -m_sweep;
    UpdateGeometry();
    Blob::Mirror(frame);
}

void Circle::Reverse()
{
    Transform placement;
    placement.SetRotation(m_transform.GetXAxis(), -m_transform.GetYAxis(), -m_transform.GetZAxis());
    Vector origin;
    GetPlaneOrigin(origin);
    placement.SetTranslation(origin);
    SetTransform(placement);
    UpdateGeometry();
}

bool Circle::IntersectCurve(const Vector& start, const Vector& end, Vector& point, double& distance)
{
    // The whole circle, whatever the sweep, against the segment in the kernel.
    const std::unique_ptr<IwBSplineCurve> circle =
        IwBSplineCurve::CreateArc(ToIw(m_transform.GetTranslation()), ToIw(m_transform.GetXAxis()),
                                  ToIw(m_transform.GetYAxis()), m_radius, 360.0);
    const std::unique_ptr<IwBSplineCurve> segment = IwBSplineCurve::CreateLineSegment(ToIw(start), ToIw(end));
    IwVector3d onCircle, onSegment;
    if (IwStatus status = circle->ClosestPoints(*segment, onCircle, onSegment); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kCircleSource, __LINE__);
        return false;
    }
    point = FromIw(onCircle);
    distance = (onCircle - onSegment).Length();
    return true;
}

bool Circle::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    StartXYZTable(table, doc, GetTypeNameTranslated(), GetFullName());
    Transform working = m_transform;
    if (doc)
        doc->ToWorkingTransform(m_transform, working);
    working.Normalize();
    unsigned row = 1;
    AddAxisVectorRow(table, row++, BKWLang.Get("Origin"), working.GetTranslation());
    if (m_reportOptions.m_bShowNormal)
        AddAxisVectorRow(table, row++, BKWLang.Get("Normal"), working.GetZAxis());
    if (m_reportOptions.m_bShowProjectedAngles)
        row = AddProjectedAngleRows(table, row, working.GetZAxis());
    table.AddTextCell(row, 0, BKWLang.Get("Radius"));
    table.AddDoubleCell(row, 1, m_radius);
    table.AddTextCell(row, 2, BKWLang.Get("Diameter"));
    table.AddDoubleCell(row, 3, 2.0 * m_radius);
    return true;
}

bool Circle::CreateFeatureCheck()
{
    CTDoc* doc = GetDoc();
    Collection* active = doc ? doc->GetDatabase().GetActiveCollection() : nullptr;
    if (!active)
        return false;
    auto check = std::make_unique<BKWFeatureHoleCheck>();
    check->SetName(m_name);
    HoleFeature& hole = check->GetNominalHole();
    GetPlaneOrigin(hole.position);
    GetDirection(hole.axis);
    hole.radius = m_radius;
    hole.depth = 3.0 * m_radius;
    check->GetFilter().SetDefaultsFromFeature(hole);
    active->GetFeatureChecks().Add(check.release());
    return true;
}
