/*
 * Turns every measured point into a probe point against one fixed nominal location and passes them
 * to the engine's point feature. A point has no direction of its own, so (0,0,1) stands in
 * wherever the engine or a caller wants one. BuildEngineFeature converts the location to engine
 * units once, then moves and converts each measured point in turn. ProjectPoint works without the
 * engine: the closest point is the location itself, whatever point is asked about.
 */
#include "gdt/GDTFeaturePoint.h"

#include "document/CTDoc.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/EngineValues.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/InterfaceIds.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"

#include <vector>

IMPLEMENT_SERIAL(GDTFeaturePoint, GDTFeatureBase, 0)

GDTFeaturePoint::GDTFeaturePoint()
{
    m_name = BKWLang.Get("Point");
}

// Copying is left to operator=, as Clone comes through here too; a field missing there would be
// missing from clones.
GDTFeaturePoint::GDTFeaturePoint(const GDTFeaturePoint& other) : GDTFeatureBase()
{
    *this = other;
}

GDTFeaturePoint& GDTFeaturePoint::operator=(const GDTFeaturePoint& other)
{
    GDTFeatureBase::operator=(other);
    m_location = other.m_location;
    return *this;
}

void GDTFeaturePoint::Serialize(CArchive& ar)
{
    GDTFeatureBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        // Read only to move the archive past it, so that m_location starts at the right byte.
        BYTE version;
        ar >> version;
    }
    m_location.Serialize(ar);
}

GDTFeatureBase* GDTFeaturePoint::Clone() const
{
    return new GDTFeaturePoint(*this);
}

CString GDTFeaturePoint::GetTypeName() const
{
    return BKWLang.Get("Point");
}

void GDTFeaturePoint::ScaleLengths(double factor)
{
    GDTFeatureBase::ScaleLengths(factor);
    // Scaling by 25.4 takes a location of (1,2,0) to (25.4,50.8,0).
    m_location *= factor;
}

GDTAnalysis::IGDTFeature* GDTFeaturePoint::BuildEngineFeature(const BKWObArray<PointBucketPoint>& points,
                                                              const Transform& pointTransform,
                                                              PointMotionTracker& tracker, CStringArray& messages,
                                                              int datumPassOn, bool skipPool)
{
    GDTAnalysis::IGDTFeature* result;
    // A true return means that result already holds what the caller gets, and nothing below runs.
    if (EndsBeforeBuilding(points, pointTransform, tracker, messages, datumPassOn, skipPool, result))
        return result;
    const CString identifier = GetIdentifier();

    const VXJobUnitsProfile jobUnits;
    const OstregaUnitsProfile engineUnits;
    const bool tracing = IsTracing();
    // Converted once before the loop, since all probe points share this nominal; m_location itself
    // stays in job units.
    Vector nominal = m_location;
    nominal.Convert(jobUnits, engineUnits);
    const Vector up(0, 0, 1);
    if (tracing) {
        // Used for the trace line alone, and normalized on a copy so that nominal keeps its
        // length: a nominal of (3,0,4) is traced with the vector (0.6,0,0.8).
        Vector towards = nominal;
        towards.Normalize();
        CString line;
        line.Format("point feature [%s],nominal point,point=(%.16e,%.16e,%.16e),nominal vector=(%.16e,%.16e,%.16e)\n",
                    identifier.GetString(), nominal.x, nominal.y, nominal.z, towards.x, towards.y, towards.z);
        Trace(line);
    }

    BKWObArray<PointBucketPoint> working;
    CopyPoints(points, working);
    std::vector<GDTAnalysis::CProbePoint> probes;
    for (unsigned long j = 0; j < working.GetSize(); ++j) {
        const PointBucketPoint& entry = working[j];
        const Vector actual = pointTransform * entry.m_position;
        tracker.AddMotion(entry.m_position, actual);
        // Indirect measurement reverses only the direction given to ActualNormal; the nominal
        // normal in the probe point remains (0,0,1).
        Vector actualNormal = ActualNormal(entry, pointTransform, m_measuredIndirectly ? -up : up);
        actualNormal.Normalize();
        Vector engineActual = actual;
        engineActual.Convert(jobUnits, engineUnits);
        // The offset is a length, so it needs the same unit conversion as the coordinates; the
        // normals do not.
        const double radius = BKWUnits::Length::Convert(entry.m_offset1, jobUnits, engineUnits);
        probes.emplace_back(EnginePoint(engineActual), EngineVector(actualNormal), EnginePoint(nominal),
                            EngineVector(up), radius);
        if (tracing) {
            CString line;
            line.Format("point feature [%s],probe point,actpt=(%.16e,%.16e,%.16e),actnormal=(%.16e,%.16e,%.16e),"
                        "nompt=(%.16e,%.16e,%.16e),nomnormal=(%.16e,%.16e,%.16e),radius=%.16e\n",
                        identifier.GetString(), engineActual.x, engineActual.y, engineActual.z, actualNormal.x,
                        actualNormal.y, actualNormal.z, nominal.x, nominal.y, nominal.z, up.x, up.y, up.z, radius);
            Trace(line);
        }
    }

    // The nominal point and the probe points have to be in place before Solve. PoolEngineFeature
    // then takes the pointer, and its return value is what the caller receives.
    auto* point = new GDTAnalysis::CGDTPoint;
    point->SetName(GDTAnalysis::CMyString(m_name.GetString()));
    point->SetNominalPoint(EnginePoint(nominal));
    point->SetNominalVector(GDTAnalysis::CUnitVector(0, 0, 1));
    void* answer = nullptr;
    // A non-zero return counts as success here, and answer is used only in that case.
    if (point->QueryInterface(GDTIds::MeasurePoints, &answer))
        static_cast<GDTAnalysis::IMeasurePoints*>(answer)->SetProbePoints(probes);
    point->Solve();
    return PoolEngineFeature(point);
}

void GDTFeaturePoint::ProjectPoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                                   int& onEdge) const
{
    // onEdge is not set again below, so the caller sees whatever this call leaves in it; the other
    // outputs are replaced.
    GDTFeatureBase::ProjectPoint(point, distance, closest, normal, onEdge);
    distance = point.Distance(m_location);
    closest = m_location;
    // For a location at (0,0,0), the point (0,3,4) gives distance 5 and normal (0,0.6,0.8).
    // Indirect measurement turns the normal to (0,-0.6,-0.8) and leaves the distance at 5.
    normal = point - m_location;
    normal.Normalize();
    if (m_measuredIndirectly)
        normal = -normal;
}

bool GDTFeaturePoint::AddReportRows(GReportTable& table, int& row, bool withTitle)
{
    AddTitleRows(table, row, withTitle);
    AddCentredRow(table, row, BKWLang.Get("Nominal"), true);
    AddCoordinateHeading(table, row);
    Vector location = m_location;
    // Writes to the local copy; with no current document the row shows the location as stored.
    if (const CTDoc* doc = GetCurrentDoc())
        doc->ToWorking(m_location, location);
    AddCoordinateRow(table, row, "Pt", location);
    return true;
}
