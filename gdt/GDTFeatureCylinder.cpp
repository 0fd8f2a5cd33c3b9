/*
 * Turns points measured on a cylinder into a pooled engine feature and keeps the nominal cylinder
 * they are compared with. A build first takes the base's early exits, then picks a method, by
 * point count unless one is set. It computes the actual cylinder directly or lets the engine fit
 * it, and finally corrects the result for a surface reference and for axis sense. Members hold job
 * units, and values are converted each time they cross to or from the engine. A feature loaded
 * with zero length also queues itself with the document through a shared slot, which must be
 * nulled before the feature goes away.
 */
#include "gdt/GDTFeatureCylinder.h"

#include "document/CTDoc.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/EngineValues.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/InterfaceIds.h"
#include "objects/Cylinder.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "reports/GReportTable.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(GDTFeatureCylinder, GDTFeatureBase, 0)

namespace
{
// Version 0 records hold the radius and hole flag, 1 adds the method and pin-nest flag, 2 adds the
// length. The axis point and direction follow in all of them.
constexpr BYTE kVersion = 2;

// Null when the feature is null or is not a simple cylinder.
GDTAnalysis::IGDTSimpleCylinder* SimpleCylinder(GDTAnalysis::IGDTFeature* feature)
{
    return dynamic_cast<GDTAnalysis::IGDTSimpleCylinder*>(feature);
}

// The texts double as lookup keys for BKWLang, so changing one here also changes the key its
// translation is looked up by.
const char* MethodText(int method)
{
    switch (method) {
    case GDTFeatureCylinder::FullCylinder:
        return "Full Cylinder Eval";
    case GDTFeatureCylinder::TransAxisCentre:
        return "Trans-Axis Center Pos. Meas.";
    case GDTFeatureCylinder::CentreAndAxis:
        return "Center and Surface Axis Meas.";
    case GDTFeatureCylinder::CentreAndDiameter:
        return "Center & Diam at Nominal Direction";
    default:
        return "Unknown";
    }
}
} // namespace

GDTFeatureCylinder::GDTFeatureCylinder()
{
    m_name = BKWLang.Get("Cylinder");
}

// Starts from the default state because the assignment leaves some members alone; a copy therefore
// never shares the source's queue slot.
GDTFeatureCylinder::GDTFeatureCylinder(const GDTFeatureCylinder& other) : GDTFeatureCylinder()
{
    *this = other;
}

// Whoever still shares the slot then finds null instead of a pointer to a destroyed feature.
GDTFeatureCylinder::~GDTFeatureCylinder()
{
    if (m_queuedForLength)
        *m_queuedForLength = nullptr;
}

// The surface reference, its two use flags and the queue slot are not taken over; this object
// keeps its own.
GDTFeatureCylinder& GDTFeatureCylinder::operator=(const GDTFeatureCylinder& other)
{
    GDTFeatureBase::operator=(other);
    m_axisPoint = other.m_axisPoint;
    m_axisDirection = other.m_axisDirection;
    m_radius = other.m_radius;
    m_isHole = other.m_isHole;
    m_evaluationMethod = other.m_evaluationMethod;
    m_pinNestCompensation = other.m_pinNestCompensation;
    m_length = other.m_length;
    return *this;
}

void GDTFeatureCylinder::Serialize(CArchive& ar)
{
    GDTFeatureBase::Serialize(ar);
    if (ar.IsStoring()) {
        // The casts fix the stored widths, which the loading branch must match exactly; the method
        // has to fit in one byte.
        ar << kVersion << m_radius << LONG(m_isHole) << BYTE(m_evaluationMethod) << LONG(m_pinNestCompensation)
           << m_length;
    } else {
        BYTE version;
        LONG value;
        ar >> version >> m_radius >> value;
        m_isHole = value;
        // Fields missing from an older record keep the values the object had before loading.
        if (version >= 1) {
            BYTE method;
            ar >> method >> value;
            m_evaluationMethod = method;
            m_pinNestCompensation = value;
        }
        if (version >= 2)
            ar >> m_length;
    }
    m_axisPoint.Serialize(ar);
    m_axisDirection.Serialize(ar);
    // Runs after the axis has been read, so the queued feature is otherwise complete. Without a
    // CTDoc behind the archive the cast gives null and nothing is queued.
    if (ar.IsLoading() && m_length == 0.0)
        QueueForLength(dynamic_cast<CTDoc*>(ar.m_pDocument));
}

// Cancels an earlier request before making a new one, so at most one live slot points at this
// feature. A null document only cancels.
void GDTFeatureCylinder::QueueForLength(CTDoc* document)
{
    if (m_queuedForLength)
        *m_queuedForLength = nullptr;
    m_queuedForLength.reset();
    if (!document)
        return;
    m_queuedForLength = std::make_shared<GDTFeatureBase*>(this);
    document->AddPendingFeatureUpdate(m_queuedForLength);
}

GDTFeatureBase* GDTFeatureCylinder::Clone() const
{
    return new GDTFeatureCylinder(*this);
}

CString GDTFeatureCylinder::GetTypeName() const
{
    return BKWLang.Get("Cylinder");
}

// The axis direction is left out because it carries no length.
void GDTFeatureCylinder::ScaleLengths(double factor)
{
    GDTFeatureBase::ScaleLengths(factor);
    m_axisPoint *= factor;
    m_radius *= factor;
    m_length *= factor;
}

// Measured to the axis point, not to the axis line or the surface. With the axis point at the
// origin, direction Z and radius 5, the point (5, 0, 12) lies on the surface but answers 13.
double GDTFeatureCylinder::DistanceTo(const Vector& point) const
{
    return point.Distance(m_axisPoint);
}

void GDTFeatureCylinder::ProjectPoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                                      int& onEdge) const
{
    // The base call supplies onEdge; the distance, closest point and normal are worked out again
    // below from the mantle.
    GDTFeatureBase::ProjectPoint(point, distance, closest, normal, onEdge);
    Cylinder mantle;
    PlaceMantle(mantle, m_axisPoint, m_axisDirection, m_radius, m_isHole);
    mantle.ProjectPoint(point, closest, normal);
    const Vector offset = point - closest;
    // Positive on the side the mantle's normal points to. The sign is taken before the normal is
    // reversed for an indirect measurement, so that flag changes the normal but not the distance.
    distance = offset.Dot(normal) > 0 ? offset.Length() : -offset.Length();
    if (m_measuredIndirectly)
        normal = -normal;
}

// One point gives TransAxisCentre, two CentreAndAxis, three to nine CentreAndDiameter, ten or more
// FullCylinder. Zero would also land in CentreAndDiameter, but a build without points has ended
// before this is asked.
int GDTFeatureCylinder::ChooseMethod(unsigned long pointCount)
{
    if (pointCount == 1)
        return TransAxisCentre;
    if (pointCount == 2)
        return CentreAndAxis;
    return pointCount <= 9 ? CentreAndDiameter : FullCylinder;
}

// The full fit needs the engine feature first and fills it in place, while the other methods
// compute their cylinder beforehand, so a failed line or circle fit returns null with nothing
// pooled.
GDTAnalysis::IGDTFeature* GDTFeatureCylinder::BuildEngineFeature(const BKWObArray<PointBucketPoint>& points,
                                                                 const Transform& pointTransform,
                                                                 PointMotionTracker& tracker, CStringArray& messages,
                                                                 int fitFirst, bool skipPool)
{
    // Holds a value only when EndsBeforeBuilding returns true.
    GDTAnalysis::IGDTFeature* result;
    if (EndsBeforeBuilding(points, pointTransform, tracker, messages, fitFirst, skipPool, result))
        return result;
    const CString identifier = GetIdentifier();
    const VXJobUnitsProfile jobUnits;
    const OstregaUnitsProfile engineUnits;

    Vector direction = m_axisDirection;
    direction.Normalize();
    Vector engineAxisPoint = m_axisPoint;
    engineAxisPoint.Convert(jobUnits, engineUnits);
    const double engineRadius = BKWUnits::Length::Convert(m_radius, jobUnits, engineUnits);
    const GDTAnalysis::CCylinder nominal(EnginePoint(engineAxisPoint), EngineVector(direction), engineRadius);
    if (IsTracing()) {
        CString line;
        line.Format("cylinder feature [%s],nominal cylinder,origin=(%.16e,%.16e,%.16e),dir=(%.16e,%.16e,%.16e),"
                    "radius=%.16e\n",
                    identifier.GetString(), engineAxisPoint.x, engineAxisPoint.y, engineAxisPoint.z, direction.x,
                    direction.y, direction.z, engineRadius);
        Trace(line);
    }

    if (IsDebugging())
        AddDebugFrame(DebugName("GDTDebug-Iter%d-Nominal-%s"), m_axisPoint, m_axisDirection);

    // A method set by the user is kept whatever the number of points; only Automatic looks at the
    // count.
    const int method = m_evaluationMethod == Automatic ? ChooseMethod(points.GetSize()) : m_evaluationMethod;
    CString note;
    note.Format("%s: %s", BKWLang.Get("Eval").GetString(), BKWLang.Get(MethodText(method)).GetString());
    if (m_evaluationMethod == Automatic)
        note += " (" + BKWLang.Get("Auto") + ")";
    m_messages.Add(note);
    Trace(note + "\n");
    // Only reports the use of the surface; the cylinder itself is moved later, in
    // ApplySurfaceReference.
    if (m_surfaceReference && (m_useSurfaceNormal || m_useSurfacePosition)) {
        CString surface = BKWLang.Get("Surf Meas used for ");
        if (m_useSurfaceNormal)
            surface += BKWLang.Get("Normal");
        if (m_useSurfaceNormal && m_useSurfacePosition)
            surface += ",";
        if (m_useSurfacePosition)
            surface += BKWLang.Get("ZAxisPos");
        m_messages.Add(surface);
    }

    BKWObArray<PointBucketPoint> compensated;
    if (m_pinNestCompensation)
        CopyPoints(points, compensated);
    // A reference to either the shifted copy or the caller's points, so compensated has to stay in
    // scope as long as working is used.
    const BKWObArray<PointBucketPoint>& working = m_pinNestCompensation ? compensated : points;

    // Methods 3 to 5 build the actual cylinder themselves; a fit that gives no line or circle ends
    // the build before an engine feature exists.
    GDTAnalysis::CCylinder built;
    const char* builtName = nullptr;
    switch (method) {
    case TransAxisCentre:
        built = CentreCylinder(working, pointTransform, tracker, nominal);
        builtName = "GDTDebug-Iter%d-Actuals-%s-EvalCenter";
        break;
    case CentreAndAxis:
        if (!AxisLineCylinder(working, pointTransform, tracker, nominal, built, messages))
            return nullptr;
        builtName = "GDTDebug-Iter%d-Actuals-%s-EvalCenterAxis";
        break;
    case CentreAndDiameter:
        if (!CentreCircleCylinder(working, pointTransform, tracker, nominal, built, messages))
            return nullptr;
        builtName = "GDTDebug-Iter%d-Actuals-%s-EvalCenterDiam";
        break;
    default:
        break;
    }

    auto* cylinder = new GDTAnalysis::CGDTCylinder;
    cylinder->SetInternal(m_isHole != 0);
    cylinder->SetName(GDTAnalysis::CMyString(m_name.GetString()));
    // The pool owns the feature from here on, before its actual cylinder is set; the steps below
    // change the pooled object through this pointer.
    GDTAnalysis::IGDTFeature* feature = PoolEngineFeature(cylinder);
    if (!feature)
        return nullptr;
    if (method == FullCylinder)
        FitFullCylinder(feature, working, pointTransform, tracker, messages, fitFirst, nominal);
    else if (builtName)
        SetBuiltCylinder(feature, built, nominal, builtName);

    ApplySurfaceReference(feature);
    // The actual axis points the way the nominal axis does.
    GDTFeatureCylinder actual;
    // Comes after the surface reference, whose normal may itself point against the nominal axis.
    // For a nominal axis of (0, 0, 1) and an actual of (0, 0, -1) the dot product is -1, so the
    // axis is reversed and written back.
    ReadActualCylinder(feature, actual);
    if (actual.m_axisDirection.Dot(m_axisDirection) < 0) {
        actual.m_axisDirection = -actual.m_axisDirection;
        WriteActualCylinder(actual, feature);
    }
    return feature;
}

// Reads the actual cylinder, changes its axis point, direction or both, and writes it back; the
// radius is carried through.
void GDTFeatureCylinder::ApplySurfaceReference(GDTAnalysis::IGDTFeature* feature)
{
    if (!m_surfaceReference)
        return;
    const bool moving = m_useSurfaceNormal || m_useSurfacePosition;
    GDTFeatureCylinder actual;
    if (moving)
        ReadActualCylinder(feature, actual);
    const Vector origin = m_surfaceReference->GetLocation();
    const Vector normal = m_surfaceReference->GetDirection();
    if (m_useSurfacePosition) {
        // The actual axis line meets the plane (the direction before the normal replaces it).
        const double along = actual.m_axisDirection.Dot(normal);
        // Slides the axis point along the axis to the plane. From (0, 0, 0) along (0.6, 0, 0.8) to
        // the plane z = 8, along is 0.8 and the step 8 / 0.8 = 10, giving (6, 0, 8); with the
        // normal already put in, it would be (0, 0, 8). An axis parallel to the plane has no
        // crossing and keeps its point.
        if (std::fabs(along) > 1e-12)
            actual.m_axisPoint += actual.m_axisDirection * ((origin - actual.m_axisPoint).Dot(normal) / along);
    }
    if (m_useSurfaceNormal)
        actual.m_axisDirection = normal;
    if (IsDebugging()) {
        AddDebugFrame(DebugName("GDTDebug-Iter%d-ActualSurf-%s"), origin, normal);
        AddDebugFrame(DebugName("GDTDebug-Iter%d-ActualCyl-%s"), actual.m_axisPoint, actual.m_axisDirection);
    }
    if (moving)
        WriteActualCylinder(actual, feature);
}

// Pairs each measured point with its projection on the nominal mantle and has the engine solve
// from these probe points.
void GDTFeatureCylinder::FitFullCylinder(GDTAnalysis::IGDTFeature* feature, const BKWObArray<PointBucketPoint>& points,
                                         const Transform& pointTransform, PointMotionTracker& tracker,
                                         CStringArray& messages, int fitFirst, const GDTAnalysis::CCylinder& nominal)
{
    const VXJobUnitsProfile jobUnits;
    const OstregaUnitsProfile engineUnits;
    Cylinder mantle;
    PlaceMantle(mantle, m_axisPoint, m_axisDirection, m_radius, m_isHole);
    std::vector<GDTAnalysis::CProbePoint> probes;
    int failures = 0;
    for (unsigned long j = 0; j < points.GetSize(); ++j) {
        const PointBucketPoint& entry = points[j];
        const Vector actual = pointTransform * entry.m_position;
        // Recorded before the projection, so points that fail to project still count towards the
        // motion.
        tracker.AddMotion(entry.m_position, actual);
        Vector nominalPoint, nominalNormal;
        if (!mantle.ProjectPoint(actual, nominalPoint, nominalNormal)) {
            ++failures;
            continue;
        }
        nominalNormal.Normalize();
        // Reversed before ActualNormal is asked, because that may answer the nominal normal
        // itself.
        if (m_measuredIndirectly)
            nominalNormal = -nominalNormal;
        const Vector actualNormal = ActualNormal(entry, pointTransform, nominalNormal);
        if (IsDebugging())
            AddDebugVectors(int(j), actual, actualNormal, nominalPoint, nominalNormal);
        // Converts copies, leaving the job-unit values as they are.
        Vector engineActual = actual, engineNominal = nominalPoint;
        engineActual.Convert(jobUnits, engineUnits);
        engineNominal.Convert(jobUnits, engineUnits);
        const double radius = BKWUnits::Length::Convert(entry.m_offset1, jobUnits, engineUnits);
        probes.emplace_back(EnginePoint(engineActual), EngineVector(actualNormal), EnginePoint(engineNominal),
                            EngineVector(nominalNormal), radius);
        if (IsTracing()) {
            CString line;
            line.Format("cylinder feature [%s],probe point,actpt=(%.16e,%.16e,%.16e),actnormal=(%.16e,%.16e,%.16e),"
                        "nompt=(%.16e,%.16e,%.16e),nomnormal=(%.16e,%.16e,%.16e),radius=%.16e\n",
                        GetIdentifier().GetString(), engineActual.x, engineActual.y, engineActual.z, actualNormal.x,
                        actualNormal.y, actualNormal.z, engineNominal.x, engineNominal.y, engineNominal.z,
                        nominalNormal.x, nominalNormal.y, nominalNormal.z, radius);
            Trace(line);
        }
    }
    // Failed points are left out of the fit without stopping it; the count goes to the feature's
    // own messages and to the caller's list.
    if (failures > 0) {
        CString message;
        message.Format("%d %s", failures, BKWLang.Get("failed point projections").GetString());
        m_messages.Add(message);
        messages.Add(message);
    }

    GDTAnalysis::IGDTSimpleCylinder* cylinder = SimpleCylinder(feature);
    void* answer = nullptr;
    // Stays null when the feature does not offer the interface; the solve then runs without probe
    // points being set.
    auto* measured = feature->QueryInterface(GDTIds::MeasurePoints, &answer)
                         ? static_cast<GDTAnalysis::IMeasurePoints*>(answer)
                         : nullptr;
    if (measured)
        measured->SetProbePoints(probes);
    if (!fitFirst) {
        cylinder->SetNominalCylinder(nominal);
        feature->Solve();
        AddDebugActual(feature, "GDTDebug-Iter%d-Actuals-%s-EvalFull");
        return;
    }
    // With fitFirst the solve runs on a default nominal cylinder. The fitted result is copied out
    // first, then the probe points are emptied, the real nominal is set and the copy is stored as
    // the actual.
    cylinder->SetNominalCylinder(GDTAnalysis::CCylinder());
    feature->Solve();
    const GDTAnalysis::CCylinder fitted = cylinder->GetActualCylinder();
    if (measured)
        measured->SetProbePoints({});
    cylinder->SetNominalCylinder(nominal);
    cylinder->SetActualCylinder(fitted);
    AddDebugActual(feature, "GDTDebug-Iter%d-Actuals-%s-EvalFull");
}

// Sets only the axis point, the normalised direction and the radius, in job units. The other
// members of out stay as they were, and all of it does when the feature is not a simple cylinder.
void GDTFeatureCylinder::ReadActualCylinder(GDTAnalysis::IGDTFeature* engineFeature, GDTFeatureCylinder& out)
{
    GDTAnalysis::IGDTSimpleCylinder* cylinder = SimpleCylinder(engineFeature);
    if (!cylinder)
        return;
    const VXJobUnitsProfile jobUnits;
    const OstregaUnitsProfile engineUnits;
    const GDTAnalysis::CCylinder actual = cylinder->GetActualCylinder();
    const GDTAnalysis::CPoint p = actual.GetAxisPoint();
    const GDTAnalysis::CVector d = actual.GetAxis();
    out.m_axisPoint = Vector(p.GetX(), p.GetY(), p.GetZ());
    out.m_axisPoint.Convert(engineUnits, jobUnits);
    out.m_axisDirection = Vector(d.GetX(), d.GetY(), d.GetZ());
    out.m_axisDirection.Normalize();
    out.m_radius = BKWUnits::Length::Convert(actual.GetRadius(), engineUnits, jobUnits);
}

// Counterpart of ReadActualCylinder. The direction is passed on as it stands, without being
// normalised here.
void GDTFeatureCylinder::WriteActualCylinder(const GDTFeatureCylinder& in, GDTAnalysis::IGDTFeature* engineFeature)
{
    GDTAnalysis::IGDTSimpleCylinder* cylinder = SimpleCylinder(engineFeature);
    if (!cylinder)
        return;
    const VXJobUnitsProfile jobUnits;
    const OstregaUnitsProfile engineUnits;
    Vector point = in.m_axisPoint;
    point.Convert(jobUnits, engineUnits);
    cylinder->SetActualCylinder(GDTAnalysis::CCylinder(EnginePoint(point), EngineVector(in.m_axisDirection),
                                                       BKWUnits::Length::Convert(in.m_radius, jobUnits, engineUnits)));
}

// The radius keeps cylinders that differ only in size apart in the pool: 12.5 adds "/r12.5". Radii
// that agree to 12 significant digits get the same text.
CString GDTFeatureCylinder::GetNominalIdentifier() const
{
    CString radius;
    radius.Format("/r%.12g", m_radius);
    return GDTFeatureBase::GetNominalIdentifier() + radius;
}

// Reports the nominal cylinder, not the measured one.
bool GDTFeatureCylinder::AddReportRows(GReportTable& table, int& row, bool withTitle)
{
    AddTitleRows(table, row, withTitle);
    AddCentredRow(table, row, m_nominalLabel, true);
    AddCoordinateHeading(table, row);
    // Adds an empty bordered cell to the heading row just written, since the radius and length
    // values below use column 4.
    table.AddTextCell(UINT(row - 1), 4, "");
    table.SetCellBorders(UINT(row - 1), 4, 1);
    Vector point = m_axisPoint, direction = m_axisDirection;
    // The axis is shown in the working frame when a document is current, otherwise in the stored
    // coordinates. The direction has its own conversion call, separate from the one for positions.
    if (const CTDoc* doc = GetCurrentDoc()) {
        doc->ToWorking(m_axisPoint, point);
        doc->ToWorkingRot(m_axisDirection, direction);
    }
    AddCoordinateRow(table, row, "Pt", point);
    AddCoordinateRow(table, row, "Dir", direction);
    table.AddTextCell(UINT(row), 0, BKWLang.Get("Radius"));
    table.AddDoubleCell(UINT(row++), 4, m_radius);
    table.AddTextCell(UINT(row), 0, BKWLang.Get("Length"));
    table.AddDoubleCell(UINT(row++), 4, m_length);
    return true;
}
