/*
 * Pairs measured points with a nominal plane, held as an origin and a normal, and hands the pairs
 * to the engine's plane feature. BuildEngineFeature moves each point by the given transform,
 * projects it onto the plane in job units and converts lengths to engine units just before the
 * probe point is made. The normal is kept as it was set, so NominalDirection works out the unit
 * direction, with its reversal for indirect measurement, on demand. ProjectPoint answers the same
 * question for a single point, but takes its sign from the stored normal.
 */
#include "gdt/GDTFeaturePlane.h"

#include "document/CTDoc.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/EngineValues.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/InterfaceIds.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(GDTFeaturePlane, GDTFeatureBase, 0)

GDTFeaturePlane::GDTFeaturePlane()
{
    m_name = BKWLang.Get("Plane");
}

// The base starts out default-constructed and the assignment does all the copying, so a new field
// must be added to operator= or Clone will lose it.
GDTFeaturePlane::GDTFeaturePlane(const GDTFeaturePlane& other) : GDTFeatureBase()
{
    *this = other;
}

GDTFeaturePlane& GDTFeaturePlane::operator=(const GDTFeaturePlane& other)
{
    GDTFeatureBase::operator=(other);
    m_origin = other.m_origin;
    m_normal = other.m_normal;
    return *this;
}

void GDTFeaturePlane::Serialize(CArchive& ar)
{
    GDTFeatureBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        // Nothing here depends on the value, but the byte must be consumed or m_origin would be
        // read one byte too early.
        BYTE version;
        ar >> version;
    }
    m_origin.Serialize(ar);
    m_normal.Serialize(ar);
}

GDTFeatureBase* GDTFeaturePlane::Clone() const
{
    return new GDTFeaturePlane(*this);
}

CString GDTFeaturePlane::GetTypeName() const
{
    return BKWLang.Get("Plane");
}

void GDTFeaturePlane::ScaleLengths(double factor)
{
    GDTFeatureBase::ScaleLengths(factor);
    m_origin *= factor;
}

Vector GDTFeaturePlane::NominalDirection() const
{
    Vector n = m_normal;
    // SetPlane stores the normal unchecked, so its length is removed here on a copy: (0,0,2) gives
    // (0,0,1), or (0,0,-1) when measured indirectly.
    n.Normalize();
    return m_measuredIndirectly ? -n : n;
}

GDTAnalysis::IGDTFeature* GDTFeaturePlane::BuildEngineFeature(const BKWObArray<PointBucketPoint>& points,
                                                              const Transform& pointTransform,
                                                              PointMotionTracker& tracker, CStringArray& messages,
                                                              int datumPassOn, bool skipPool)
{
    GDTAnalysis::IGDTFeature* result;
    // When this returns true, result is the answer and no engine plane is built; otherwise result
    // is not used again.
    if (EndsBeforeBuilding(points, pointTransform, tracker, messages, datumPassOn, skipPool, result))
        return result;
    const CString identifier = GetIdentifier();

    const VXJobUnitsProfile jobUnits;
    const OstregaUnitsProfile engineUnits;
    const bool tracing = IsTracing();
    const bool debugging = IsDebugging();
    const Vector n = NominalDirection();
    // Only the copy goes to engine units; m_origin stays in job units for the projection below.
    // The unit normal n needs no conversion.
    Vector engineOrigin = m_origin;
    engineOrigin.Convert(jobUnits, engineUnits);
    const GDTAnalysis::CPlane nominalPlane(EnginePoint(engineOrigin), EngineVector(n));
    if (tracing) {
        CString line;
        line.Format("plane feature [%s],nominal plane,origin=(%.16e,%.16e,%.16e),normal=(%.16e,%.16e,%.16e)\n",
                    identifier, engineOrigin.x, engineOrigin.y, engineOrigin.z, n.x, n.y, n.z);
        Trace(line);
    }

    // A second plane in job units, because the points are projected before they are converted;
    // nominalPlane above is already in engine units.
    Plane projection;
    Transform placement;
    placement.Set(m_origin, n);
    projection.SetTransform(placement);

    BKWObArray<PointBucketPoint> working;
    CopyPoints(points, working);
    std::vector<GDTAnalysis::CProbePoint> probes;
    for (unsigned long j = 0; j < working.GetSize(); ++j) {
        const PointBucketPoint& entry = working[j];
        const Vector actual = pointTransform * entry.m_position;
        tracker.AddMotion(entry.m_position, actual);
        // projectionNormal is not used further: n goes into the probe point instead, since it
        // carries the reversal for indirect measurement.
        Vector nominal, projectionNormal;
        projection.ProjectPoint(actual, nominal, projectionNormal);
        const Vector actualNormal = ActualNormal(entry, pointTransform, n);

        if (debugging)
            AddDebugVectors(int(j), actual, actualNormal, nominal, n);

        // Converted on copies, so that actual and nominal, passed to AddDebugVectors above, remain
        // in job units.
        Vector engineActual = actual;
        engineActual.Convert(jobUnits, engineUnits);
        Vector engineNominal = nominal;
        engineNominal.Convert(jobUnits, engineUnits);
        const double radius = BKWUnits::Length::Convert(entry.m_offset1, jobUnits, engineUnits);
        probes.emplace_back(EnginePoint(engineActual), EngineVector(actualNormal), EnginePoint(engineNominal),
                            EngineVector(n), radius);
        if (tracing) {
            CString line;
            line.Format("plane feature [%s],probe point,actpt=(%.16e,%.16e,%.16e),actnormal=(%.16e,%.16e,%.16e),"
                        "nompt=(%.16e,%.16e,%.16e),nomnormal=(%.16e,%.16e,%.16e),radius=%.16e\n",
                        identifier.GetString(), engineActual.x, engineActual.y, engineActual.z, actualNormal.x,
                        actualNormal.y, actualNormal.z, engineNominal.x, engineNominal.y, engineNominal.z, n.x, n.y,
                        n.z, radius);
            Trace(line);
        }
    }

    // The name, nominal plane and probe points must all be set before Solve, which works on them.
    // The raw pointer is not deleted here but goes to PoolEngineFeature.
    auto* plane = new GDTAnalysis::CGDTPlane;
    plane->SetName(GDTAnalysis::CMyString(m_name.GetString()));
    plane->SetNominalPlane(nominalPlane);
    void* answer = nullptr;
    if (plane->QueryInterface(GDTIds::MeasurePoints, &answer))
        static_cast<GDTAnalysis::IMeasurePoints*>(answer)->SetProbePoints(probes);
    plane->Solve();
    return PoolEngineFeature(plane);
}

// To the plane's origin, not to the plane: the check's point sharing sends each point to the plane whose
// origin is nearest.
double GDTFeaturePlane::DistanceTo(const Vector& point) const
{
    // A point lying in the plane can still be far away: with the origin at (0,0,0) and normal
    // (0,0,1), the point (3,4,0) gives 5, not 0.
    return point.Distance(m_origin);
}

void GDTFeaturePlane::ProjectPoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                                   int& onEdge) const
{
    GDTFeatureBase::ProjectPoint(point, distance, closest, normal, onEdge);
    Plane projection;
    Transform placement;
    placement.Set(m_origin, m_normal);
    projection.SetTransform(placement);
    projection.ProjectPoint(point, closest, normal);
    const Vector offset = point - closest;
    // The sign is settled before the normal is reversed. For the plane z = 0 with normal (0,0,1),
    // the point (0,0,-2) gives -2 whether or not the feature is measured indirectly; only the
    // returned normal differs.
    distance = offset.Dot(normal) > 0 ? offset.Length() : -offset.Length();
    if (m_measuredIndirectly)
        normal = -normal;
}

bool GDTFeaturePlane::AddReportRows(GReportTable& table, int& row, bool withTitle)
{
    CString indirectNote;
    indirectNote.Format("(%s)", BKWLang.Get("Measured Indirectly").GetString());
    AddTitleRows(table, row, withTitle, 5, indirectNote);
    AddCentredRow(table, row, m_nominalLabel, true);
    AddCoordinateHeading(table, row);
    Vector origin = m_origin, normal = m_normal;
    if (const CTDoc* doc = GetCurrentDoc()) {
        // The origin is converted as a position and the normal as a direction, each into a local
        // copy; without a current document the stored values are shown.
        doc->ToWorking(m_origin, origin);
        doc->ToWorkingRot(m_normal, normal);
    }
    AddCoordinateRow(table, row, "Origin", origin);
    AddCoordinateRow(table, row, "Normal", normal);
    return true;
}

void GDTFeaturePlane::CreateDebugObjects(const CString& prefix)
{
    if (!IsDebugging())
        return;
    CString name;
    // Prefix "Check" and feature name "P1" give "Check-Plane-P1".
    name.Format("%s-Plane-%s", prefix.GetString(), m_name.GetString());
    AddDebugNominal(name, name, m_origin, NominalDirection());
}
