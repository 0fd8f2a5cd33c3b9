/*
 * Represents a sphere by its radius and placement, and draws it as a mesh made by turning a half
 * circle about the x axis. UpdateGeometry derives the whole mesh from the radius and the two facet
 * counts, so code that changes them has to call it afterwards, as Clone does. Projection and the
 * report work from the exact sphere, not from the facets.
 */
#include "objects/Ball.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "objects/AxisReport.h"
#include "objects/GraphicalBlob.h"
#include "objects/Reflection.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "reports/GReportTable.h"

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_SERIAL(Ball, Blob, 0)

void Ball::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_radius << m_thetaFacets << m_phiFacets << m_normalsInward;
        return;
    }
    BYTE version;
    ar >> version >> m_radius >> m_thetaFacets >> m_phiFacets;
    // Version 0 records have no normal direction, so the member keeps the value it had.
    if (version >= 1)
        ar >> m_normalsInward;
}

bool Ball::CreateSurface(const CString&, Collection*)
{
    // Both parameters are ignored: the surface takes the ball's own name and goes to the job's
    // active collection. Without a job the result is false.
    CTDoc* doc = GetDoc();
    BlobRef added;
    return doc && doc->MakeSphereSurface(m_name, doc->GetDatabase().GetActiveCollection(), *this,
                                         m_normalsInward != 0, false, added);
}

bool Ball::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    // With the centre at the origin and radius 5, the point (0, 0, 20) projects to (0, 0, 5).
    // Inward normals flip the normal only, never the projected point.
    Vector direction = point - GetSphereCenter();
    direction.Normalize();
    projected = GetSphereCenter() + direction * m_radius;
    normal = m_normalsInward ? -direction : direction;
    return true;
}

Blob* Ball::Clone()
{
    auto copy = std::make_unique<Ball>();
    copy->m_radius = m_radius;
    copy->m_thetaFacets = m_thetaFacets;
    copy->m_phiFacets = m_phiFacets;
    copy->m_normalsInward = m_normalsInward;
    CopyBaseTo(*copy);
    // The mesh is rebuilt, not copied, so the radius and facet counts must be set before this
    // call.
    copy->UpdateGeometry();
    return copy.release();
}

void Ball::UpdateGeometry()
{
    ClearGraphics();
    // phi facets + 1 rows of theta facets + 1 vertices.
    m_thetaFacets = WORD(std::clamp(int(m_thetaFacets), 3, kMaxShapeVertices / 4 - 1));
    // Its limit uses the theta count just clamped, so the order matters: with 9 theta facets a row
    // has 10 vertices, and at most kMaxShapeVertices / 10 rows fit. The clamped counts are kept in
    // the members and are stored with the job.
    m_phiFacets = WORD(std::clamp(int(m_phiFacets), 3, kMaxShapeVertices / (m_thetaFacets + 1) - 1));
    // The profile is a half circle from +x to -x. Six theta facets give steps of 30 degrees and 7
    // vertices.
    const double profileStep = 180.0 / m_thetaFacets;
    double angle = 0.0;
    for (int i = 0; i <= m_thetaFacets; ++i, angle += profileStep) {
        const Vector normal(std::cos(angle * DTR), std::sin(angle * DTR), 0.0);
        AddVertex(normal * m_radius, &normal);
    }
    Transform turn;
    turn.SetRotation(Vector(360.0 / m_phiFacets, 0.0, 0.0));
    // Each sweep starts at the row the previous one made.
    for (int k = 0, first = 0, last = m_thetaFacets; k < m_phiFacets; ++k) {
        // SweepClosedProfile returns the last vertex of the new row. With 6 theta facets the rows
        // are 0 to 6, then 7 to 13; first must be set from the old last before last is
        // overwritten.
        const int made = SweepClosedProfile(first, last, turn);
        first = last + 1;
        last = made;
    }
    // Sized after the sweeps, when the face count is final; every face is marked smooth.
    m_smoothFaces.SetSize(GetFaceCount());
    for (int f = 0; f < GetFaceCount(); ++f)
        m_smoothFaces.SetAt(f, 1);
    Blob::UpdateGeometry();
}

void Ball::Mirror(const Transform& frame)
{
    Transform placement;
    // A sphere is its own mirror image, so moving the centre is enough. The new placement holds a
    // translation only, and any earlier rotation is dropped.
    placement.SetTranslation(ReflectPoint(frame, GetSphereCenter()));
    SetTransform(placement);
    UpdateGeometry();
    Blob::Mirror(frame);
}

bool Ball::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    StartXYZTable(table, doc, GetTypeNameTranslated(), GetFullName());
    // Starts as the stored placement, which is what the report shows when there is no job to
    // convert it.
    Transform working = m_transform;
    if (doc)
        doc->ToWorkingTransform(m_transform, working);
    AddAxisVectorRow(table, 1, BKWLang.Get("Origin"), working.GetTranslation());
    table.AddTextCell(2, 0, BKWLang.Get("Radius"));
    table.AddDoubleCell(2, 1, m_radius);
    table.AddTextCell(2, 2, BKWLang.Get("Diameter"));
    table.AddDoubleCell(2, 3, 2.0 * m_radius);
    return true;
}
