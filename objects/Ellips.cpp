/*
 * Keeps an ellipse as a placement plus two radii and derives points, normals, the drawn polyline
 * and report rows from them. PointAt and NormalAt turn a parameter angle in degrees into job
 * coordinates, and the nearest-point search is built on both. That search starts at the best
 * quarter angle and lets EllipsePointSystem refine it. Code that changes the radii has to run
 * UpdateGeometry afterwards for the polyline to follow.
 */
#include "objects/Ellips.h"

#include "document/CTDoc.h"
#include "objects/AxisReport.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/OptimizationParameters.h"
#include "platform/archive/CArchive.h"
#include "reports/GReportTable.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(Ellips, BaseCurve, 0)

EllipsePointSystem::EllipsePointSystem(const Ellips& ellipse, const Vector& point) : m_ellipse(ellipse), m_point(point)
{
    m_title = "Finding nearest point on ellipse...";
    m_showProgress = 0;
}

// One unknown, the angle in degrees, and one residual, the plain distance; the solver moves the
// angle to shrink it. The ellipse is held by reference and must outlive the system.
void EllipsePointSystem::ComputeResiduals(double* residuals)
{
    residuals[0] = m_ellipse.PointAt(m_parameters[0]).Distance(m_point);
}

void Ellips::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        // The segment count is not stored, so reading leaves m_segments as it was, 40 in a new
        // object. Both branches must keep the same field order.
        ar << BYTE(0) << m_major << m_minor;
        return;
    }
    BYTE version;
    ar >> version >> m_major >> m_minor;
}

bool Ellips::GetDirection(Vector& direction)
{
    direction = m_transform.GetZAxis();
    return true;
}

void Ellips::ProjectOntoPlane(const Vector& point, Vector& result) const
{
    const Vector n = m_transform.GetZAxis();
    Vector origin;
    GetPlaneOrigin(origin);
    // The bracket is the signed height above the plane, which requires a unit normal. With normal
    // (0,0,1), centre z 2 and point z 5 it is 3, and the result has z 2.
    result = point - n * (n.Dot(point) - n.Dot(origin));
}

Vector Ellips::PointAt(double angle) const
{
    return m_transform * Vector(m_major * std::cos(angle * DTR), m_minor * std::sin(angle * DTR), 0.0);
}

Vector Ellips::NormalAt(double angle) const
{
    // The radii are swapped against PointAt because the normal follows the gradient (cos/major,
    // sin/minor), here multiplied by both radii. Only the rotation applies, as this is a
    // direction.
    Vector normal =
        m_transform.MultiplyRot(Vector(m_minor * std::cos(angle * DTR), m_major * std::sin(angle * DTR), 0.0));
    normal.Normalize();
    return normal;
}

double Ellips::CoarseNearestAngle(const Vector& point) const
{
    double best = 0.0, bestDistance = 1.0e9;
    for (double angle = 0.0; angle < 360.0; angle += 90.0) {
        const double distance = PointAt(angle).Distance(point);
        // The strict comparison keeps the earlier angle on a tie: a point at the centre of a
        // circle gives 0.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = angle;
        }
    }
    return best;
}

Vector Ellips::NearestPoint(const Vector& point, double& angle, Vector& normal) const
{
    EllipsePointSystem system(*this, point);
    system.Prepare(1, 1);
    CTDoc* doc = GetDoc();
    const OptimizationParameters defaults;
    const OptimizationParameters& parameters =
        doc ? doc->m_optimizationParameters : defaults;
    system.SetParameters(parameters, 0);
    // The coarse start matters because a local search begun on the far side could settle on the
    // wrong point. The angle found is not brought back into 0 to 360; sine and cosine accept it as
    // it is.
    system.m_parameters[0] = CoarseNearestAngle(point);
    system.m_perturbations[0] = parameters.m_angularPerturbation;
    system.Solve();
    angle = system.m_parameters[0];
    normal = NormalAt(angle);
    return PointAt(angle);
}

bool Ellips::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    double angle;
    projected = NearestPoint(point, angle, normal);
    return true;
}

Blob* Ellips::Clone()
{
    auto copy = std::make_unique<Ellips>();
    copy->m_major = m_major;
    copy->m_minor = m_minor;
    copy->m_segments = m_segments;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void Ellips::UpdateGeometry()
{
    ClearGraphics();
    m_segments = std::max<WORD>(m_segments, 3);
    // With 40 segments the step is 9 degrees: vertices run from 0 to 351, and the edge from vertex
    // 39 to vertex 0 closes the curve.
    const float step = float(360.0 / m_segments);
    double angle = 0.0;
    for (int i = 0; i < m_segments; ++i) {
        AddVertexXYZ(m_major * std::cos(angle * DTR), m_minor * std::sin(angle * DTR), 0.0);
        if (i > 0)
            AddEdge(i - 1, i);
        angle += step;
    }
    AddEdge(m_segments - 1, 0);
    m_facesShown = 0;
    Blob::UpdateGeometry();
}

void Ellips::ScaleGeometry(double factor)
{
    m_major *= factor;
    m_minor *= factor;
}

bool Ellips::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    StartXYZTable(table, doc, GetTypeNameTranslated(), GetFullName());
    // Without a job the ellipse's own placement is reported. The radii are written as stored.
    Transform working = m_transform;
    if (doc)
        doc->ToWorkingTransform(m_transform, working);
    working.Normalize();
    AddAxisVectorRow(table, 1, BKWLang.Get("Origin"), working.GetTranslation());
    AddAxisVectorRow(table, 2, BKWLang.Get("Normal"), working.GetZAxis());
    const unsigned row = AddProjectedAngleRows(table, 3, working.GetZAxis());
    table.AddTextCell(row, 0, BKWLang.Get("Major Radius"));
    table.AddDoubleCell(row, 1, m_major);
    table.AddTextCell(row, 2, BKWLang.Get("Minor Radius"));
    table.AddDoubleCell(row, 3, m_minor);
    table.AddTextCell(row + 1, 0, BKWLang.Get("Major Dia."));
    table.AddDoubleCell(row + 1, 1, 2.0 * m_major);
    table.AddTextCell(row + 1, 2, BKWLang.Get("Minor Dia"));
    table.AddDoubleCell(row + 1, 3, 2.0 * m_minor);
    return true;
}
