/*
 * Models a paraboloid by its focus, axis and one parameter P, and does its arithmetic in local
 * coordinates with the focus at the origin. Queries go through ClosestPoint, which reduces the
 * problem to the two-dimensional profile and solves a cubic; ProjectPoint adds only the choice of
 * normal side. The length, facet, angle and thickness members feed UpdateGeometry, which rebuilds
 * the drawn shell and must run after they change. The report turns the same focus, axis and P into
 * vertex and directrix in the working frame.
 */
#include "objects/Paraboloid.h"

#include "document/CTDoc.h"
#include "objects/AxisReport.h"
#include "objects/Reflection.h"
#include "objects/RevolvedShell.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "reports/GReportTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(Paraboloid, Blob, 0)

namespace
{
constexpr int kRuleBelow = 2;

// The real roots of x^3 + p x + q = 0.
std::vector<double> DepressedCubicRoots(double p, double q)
{
    // A positive discriminant means one real root, given by Cardano's formula. Otherwise the roots
    // come from the cosine form, repeated ones included: p = -3, q = 2 gives discriminant 0, r = 2
    // and phi = pi / 3, hence 1, 1 and -2.
    const double discriminant = q * q / 4.0 + p * p * p / 27.0;
    if (discriminant > 0.0) {
        const double root = std::sqrt(discriminant);
        return {std::cbrt(-q / 2.0 + root) + std::cbrt(-q / 2.0 - root)};
    }
    // With a discriminant of at most zero, p = 0 leaves only x^3 = 0; the formula below would
    // divide by zero.
    if (p == 0.0)
        return {0.0};
    const double r = 2.0 * std::sqrt(-p / 3.0);
    // Rounding can push the quotient just past 1 or -1, where acos gives NaN; the clamp prevents
    // that.
    const double phi = std::acos(std::clamp(3.0 * q / (p * r), -1.0, 1.0)) / 3.0;
    return {r * std::cos(phi), r * std::cos(phi - 2.0 * M_PI / 3.0), r * std::cos(phi - 4.0 * M_PI / 3.0)};
}
} // namespace

void Paraboloid::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_length << m_lengthFacets << m_thetaFacets << m_thetaStart << m_thetaSpan << m_thickness
           << m_parameter << m_normalsInward;
        return;
    }
    BYTE version;
    ar >> version >> m_length >> m_lengthFacets >> m_thetaFacets >> m_thetaStart >> m_thetaSpan >> m_thickness;
    // Older records lack the later fields, and those members then keep the values they had.
    if (version >= 1)
        ar >> m_parameter;
    // This needs both the transform restored by Blob::Serialize and the parameter just read. With
    // P = 5 the origin moves 3.75 back along the axis.
    if (version == 1) // the first records placed the origin 3 P / 4 above the focus
        SetTranslation(GetFocus() - GetAxisDirection() * (3.0 * m_parameter / 4.0));
    if (version >= 3)
        ar >> m_normalsInward;
}

bool Paraboloid::GetDirection(Vector& direction)
{
    direction = GetAxisDirection();
    return true;
}

// Turns the point into its angle theta and its profile coordinates rho and z, finds the nearest
// profile point and turns it back by theta. With P = 4 and the local point (1,0,1), a = 0.125 and
// b = 0, so the cubic is x^3 - 8 = 0. That gives x = 2 and height 0: the closest point is (2,0,0),
// the normal lies along (1,0,-1).
bool Paraboloid::ClosestPoint(const Vector& point, Vector& closest, Vector& normal) const
{
    const double P = m_parameter;
    // Written as a negated comparison so that a NaN parameter is refused along with zero.
    if (!(std::fabs(P) > 0.0))
        return false;
    const Vector local = m_transform.GetInverse() * point;
    const double theta = std::atan2(local.y, local.x);
    const double rho = std::sqrt(local.x * local.x + local.y * local.y);
    // Profile z = x^2 / P - P / 4; the nearest x solves 2 x^3 / P^2 + x (1 - 2 (z + P / 4) / P) - rho = 0.
    const double a = 2.0 / (P * P);
    const double b = 1.0 - 2.0 * (local.z + P / 4.0) / P;
    auto height = [P](double x) { return x * x / P - P / 4.0; };
    double best = 0.0, bestDistance = HUGE_VAL;
    // Dividing by a gives the form x^3 + p x + q. Its roots are all stationary points of the
    // distance, including a farthest one or one across the axis with negative x, so the distances
    // decide. On a tie the first root wins.
    for (double x : DepressedCubicRoots(b / a, -rho / a)) {
        const double d = std::hypot(x - rho, height(x) - local.z);
        if (d < bestDistance) {
            bestDistance = d;
            best = x;
        }
    }
    closest = m_transform * Vector(std::cos(theta) * best, std::sin(theta) * best, height(best));
    // The gradient of x^2 / P - z, which for positive P points away from the focus.
    const double nx = 2.0 * best / P, nz = -1.0;
    normal = m_transform.MultiplyRot(Vector(std::cos(theta) * nx, std::sin(theta) * nx, nz));
    normal.Normalize();
    return true;
}

bool Paraboloid::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    Vector closest, direction;
    if (!ClosestPoint(point, closest, direction))
        return false;
    projected = closest;
    normal = m_normalsInward ? -direction : direction;
    return true;
}

Blob* Paraboloid::Clone()
{
    auto copy = std::make_unique<Paraboloid>();
    copy->m_length = m_length;
    copy->m_parameter = m_parameter;
    copy->m_lengthFacets = m_lengthFacets;
    copy->m_thetaFacets = m_thetaFacets;
    copy->m_thetaStart = m_thetaStart;
    copy->m_thetaSpan = m_thetaSpan;
    copy->m_thickness = m_thickness;
    copy->m_normalsInward = m_normalsInward;
    CopyBaseTo(*copy);
    // Runs last because the shell is built from the members copied above. The unique_ptr frees the
    // copy if a step throws; after release the caller owns it.
    copy->UpdateGeometry();
    return copy.release();
}

void Paraboloid::UpdateGeometry()
{
    ClearGraphics();
    // The minimum of three is written back to the members, so it also reaches the job file and
    // later copies.
    m_thetaFacets = std::max<WORD>(m_thetaFacets, 3);
    m_lengthFacets = std::max<WORD>(m_lengthFacets, 3);
    const ShellFacets facets = DrawableShellFacets(m_lengthFacets, m_thetaFacets);
    const double P = m_parameter;
    // The rim lies m_length above the vertex, where x^2 / P = m_length. The defaults 20 and 5 give
    // a radius of 10, and 10 facets a step of 1. A product below zero counts as zero, keeping sqrt
    // off negative input.
    const double dr = std::sqrt(std::max(m_length * P, 0.0)) / facets.length;
    auto unit = [](Vector v) {
        v.Normalize();
        return v;
    };
    ShellProfile profile;
    // First the inner face, from the axis out to the rim, with normals towards the focus side.
    for (int i = 0; i <= facets.length; ++i) {
        const double x = i * dr;
        profile.points.emplace_back(x, 0.0, x * x / P - P / 4.0);
        profile.normals.push_back(unit(Vector(-2.0 * x / P, 0.0, 1.0)));
    }
    // Then the outer face from the rim back to the axis, so the profile is one continuous line of
    // 2 * (facets.length + 1) points. The thickness is measured along the axis, not across the
    // wall.
    for (int j = 0; j <= facets.length; ++j) {
        const double x = (facets.length - j) * dr;
        profile.points.emplace_back(x, 0.0, x * x / P - P / 4.0 - m_thickness);
        profile.normals.push_back(unit(Vector(2.0 * x / P, 0.0, -1.0)));
    }
    const std::vector<unsigned char> smooth =
        BuildRevolvedShell(*this, profile, facets.length, facets.theta, m_thetaStart, m_thetaSpan);
    m_smoothFaces.SetSize(INT_PTR(smooth.size()));
    for (size_t f = 0; f < smooth.size(); ++f)
        m_smoothFaces.SetAt(INT_PTR(f), smooth[f]);
    Blob::UpdateGeometry();
}

void Paraboloid::ScaleGeometry(double factor)
{
    // P is a length, so it scales linearly like the others. Factor 2 turns the default rim radius
    // sqrt(20 * 5) = 10 into sqrt(40 * 10) = 20.
    m_parameter *= factor;
    m_length *= factor;
    m_thickness *= factor;
}

void Paraboloid::Mirror(const Transform& frame)
{
    const Vector focus = ReflectPoint(frame, GetFocus());
    Transform placement;
    // The new axis is the difference of two reflected points, which cancels the frame's offset.
    // Both are taken from the old transform, so SetTransform has to come afterwards.
    placement.Set(focus, ReflectPoint(frame, GetFocus() + GetAxisDirection()) - focus);
    SetTransform(placement);
    UpdateGeometry();
    Blob::Mirror(frame);
}

void Paraboloid::GetAlternativeParameters(const Transform& frame, Vector& focus, Vector& vertex, Vector& normal,
                                          double& constant) const
{
    const Transform inverse = frame.GetInverse();
    focus = inverse * GetFocus();
    normal = inverse.MultiplyRot(GetAxisDirection());
    vertex = focus + normal * (-m_parameter / 4.0);
    const Vector onDirectrix = focus + normal * (-m_parameter / 2.0);
    // The constant completes the plane equation normal . x + constant = 0. For P = 5 and a frame
    // equal to the placement, the vertex is at z = -1.25 and the directrix at z = -2.5, so the
    // constant is 2.5.
    constant = -normal.Dot(onDirectrix);
}

void Paraboloid::GetAlternativeParametersInWorkingFrame(Vector& focus, Vector& vertex, Vector& normal,
                                                        double& constant) const
{
    CTDoc* doc = GetDoc();
    // Without a document a default-constructed Transform serves as the frame.
    GetAlternativeParameters(doc ? doc->GetWorkingTransform() : Transform(), focus, vertex, normal, constant);
}

bool Paraboloid::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    StartObjectTable(table, doc, GetTypeNameTranslated(), GetFullName());
    table.widthPercent = 70;
    auto lineBelow = [&table](UINT row) {
        for (UINT column = 0; column < 5; ++column)
            table.SetCellBorders(row, column, kRuleBelow);
    };
    table.AddEmptyCell(0, 0);
    table.AddTextCell(0, 1, BKWLang.Get("X"));
    table.AddTextCell(0, 2, BKWLang.Get("Y"));
    table.AddTextCell(0, 3, BKWLang.Get("Z"));
    table.AddEmptyCell(0, 4);
    table.SetHeaderRowCount(1);
    lineBelow(0);

    Vector focus, vertex, normal;
    double constant;
    GetAlternativeParametersInWorkingFrame(focus, vertex, normal, constant);
    AddAxisVectorRow(table, 1, "Focus", focus);
    AddAxisVectorRow(table, 2, "Vertex", vertex);
    table.AddTextCell(3, 0, BKWLang.Get("Focal Length"));
    table.AddDoubleCell(3, 1, GetFocalLength());
    // The focal length is a single number; empty cells fill the rest of the five columns.
    for (UINT column = 2; column < 5; ++column)
        table.AddEmptyCell(3, column);
    lineBelow(3);
    static const char* const abcd[4] = {"A", "B", "C", "D"};
    for (UINT column = 1; column < 5; ++column)
        table.AddTextCell(4, column, abcd[column - 1]);
    // The normal supplies A, B and C, and the plane constant goes into column 4 under D.
    AddAxisVectorRow(table, 5, "Directrix (Z)", normal);
    table.AddDoubleCell(5, 4, constant);
    lineBelow(5);

    AddProjectedAngleRows(table, 6, normal, "Z (deg.)");
    return true;
}
