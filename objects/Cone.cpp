/*
 * Models a cone by its placement, included angle and length, and answers geometric queries from
 * them. The queries work on the unbounded surface and ignore the facets, angular range and wall.
 * UpdateGeometry builds the drawn shell from the same values plus those drawing settings, so code
 * that changes a field must run it before the drawing agrees again. Clone and Mirror do so
 * themselves; Serialize and ScaleGeometry do not.
 */
#include "objects/Cone.h"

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

IMPLEMENT_SERIAL(Cone, Blob, 0)

namespace
{
// An offset along the wall; a zero divisor gives a very large one instead of a division by zero.
double WallOffset(double thickness, double divisor)
{
    return divisor == 0.0 ? 1000000.0 : thickness / divisor;
}
} // namespace

void Cone::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_includedAngle << m_length << m_lengthFacets << m_thetaFacets << m_thetaStart << m_thetaSpan
           << m_thickness << m_normalsInward;
        return;
    }
    BYTE version;
    ar >> version >> m_includedAngle >> m_length >> m_lengthFacets >> m_thetaFacets >> m_thetaStart >> m_thetaSpan >>
        m_thickness;
    // A version 0 record ends before this field, so m_normalsInward keeps the value the object
    // already has.
    if (version >= 1)
        ar >> m_normalsInward;
}

bool Cone::GetDirection(Vector& direction)
{
    GetAxisDirection(direction);
    return true;
}

bool Cone::GetCenter(Vector& centre)
{
    GetApex(centre);
    return true;
}

void Cone::ClosestPoint(const Vector& point, Vector& closest, Vector& normal) const
{
    const Vector local = m_transform.GetInverse() * point;
    const double theta = std::atan2(local.y, local.x);
    const double rho = std::sqrt(local.x * local.x + local.y * local.y);
    const double half = m_includedAngle / 2.0 * DTR;
    // The generator (radius, height) through the apex, and the profile normal towards the axis.
    Vector generator(std::tan(half) * m_length, 0.0, m_length);
    generator.Normalize();
    // Projects the point, seen in the half-plane of its own theta, onto the generator line. At an
    // included angle of 90 the generator is (0.707, 0.707); a point with rho 2 and z 0 gives s =
    // 1.414 and the foot (1, 1). A negative s puts the foot beyond the apex, on the other nappe.
    const double s = rho * generator.x + local.z * generator.z;
    const double footRho = s * generator.x, footZ = s * generator.z;
    const double inwardRho = -generator.z, inwardZ = generator.x;
    closest = m_transform * Vector(std::cos(theta) * footRho, std::sin(theta) * footRho, footZ);
    normal = -m_transform.MultiplyRot(Vector(std::cos(theta) * inwardRho, std::sin(theta) * inwardRho, inwardZ));
    normal.Normalize();
}

bool Cone::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    ClosestPoint(point, projected, normal);
    if (m_normalsInward)
        normal = -normal;
    return true;
}

Blob* Cone::Clone()
{
    auto copy = std::make_unique<Cone>();
    copy->m_length = m_length;
    copy->m_includedAngle = m_includedAngle;
    copy->m_lengthFacets = m_lengthFacets;
    copy->m_thetaFacets = m_thetaFacets;
    copy->m_thetaStart = m_thetaStart;
    copy->m_thetaSpan = m_thetaSpan;
    copy->m_thickness = m_thickness;
    copy->m_normalsInward = m_normalsInward;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void Cone::UpdateGeometry()
{
    ClearGraphics();
    // The minimum of 3 is written back to the members, so a later save stores it too.
    m_thetaFacets = std::max<WORD>(m_thetaFacets, 3);
    m_lengthFacets = std::max<WORD>(m_lengthFacets, 3);
    const ShellFacets facets = DrawableShellFacets(m_lengthFacets, m_thetaFacets);
    const double half = m_includedAngle / 2.0 * DTR;
    const double rim = std::tan(half) * m_length;
    const double dr = rim / facets.length, dz = m_length / facets.length;
    Vector inward(-dz, 0.0, dr);
    inward.Normalize();

    ShellProfile profile;
    for (int i = 0; i <= facets.length; ++i) {
        profile.points.emplace_back(i * dr, 0.0, i * dz);
        profile.normals.push_back(inward);
    }
    // The outer wall runs back from rim to apex, so 10 length facets make 22 profile points. The
    // rim point moves sideways and keeps its height, the others move down the axis; dividing by
    // cosine and sine puts both on one line at the wall's thickness from the inner one. With a
    // half angle of 30 and a thickness of 1 the shifts are 1.155 and 2.
    for (int j = 0; j <= facets.length; ++j) {
        Vector p = profile.points[size_t(facets.length - j)];
        if (j == 0)
            p.x += WallOffset(m_thickness, std::cos(half));
        else
            p.z -= WallOffset(m_thickness, std::sin(half));
        profile.points.push_back(p);
        profile.normals.push_back(-inward);
    }
    const std::vector<unsigned char> smooth =
        BuildRevolvedShell(*this, profile, facets.length, facets.theta, m_thetaStart, m_thetaSpan);
    m_smoothFaces.SetSize(INT_PTR(smooth.size()));
    for (size_t f = 0; f < smooth.size(); ++f)
        m_smoothFaces.SetAt(INT_PTR(f), smooth[f]);
    Blob::UpdateGeometry();
}

void Cone::ScaleGeometry(double factor)
{
    // A uniform scale keeps angles, so the included angle stays.
    m_length *= factor;
    m_thickness *= factor;
}

void Cone::Mirror(const Transform& frame)
{
    Vector apex, axis;
    GetApex(apex);
    GetAxisDirection(axis);
    const Vector mirrored = ReflectPoint(frame, apex);
    Transform placement;
    // The direction is the reflected tip of the axis minus the reflected apex. Building a
    // placement from these avoids the left-handed frame that a reflected matrix would be.
    placement.Set(mirrored, ReflectPoint(frame, apex + axis) - mirrored);
    SetTransform(placement);
    UpdateGeometry();
    Blob::Mirror(frame);
}

bool Cone::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    StartXYZTable(table, doc, GetTypeNameTranslated(), GetFullName());
    Vector apex, direction;
    GetApex(apex);
    GetAxisDirection(direction);
    // Without a document the rows keep world coordinates.
    if (doc) {
        doc->ToWorking(apex, apex);
        doc->ToWorkingRot(direction, direction);
    }
    AddAxisVectorRow(table, 1, BKWLang.Get("Origin"), apex);
    AddAxisVectorRow(table, 2, BKWLang.Get("Direction"), direction);
    table.AddTextCell(3, 0, BKWLang.Get("Angle"));
    table.AddDoubleCell(3, 1, m_includedAngle);
    AddProjectedAngleRows(table, 4, direction);
    return true;
}
