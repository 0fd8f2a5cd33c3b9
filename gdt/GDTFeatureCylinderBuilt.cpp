// The actual cylinders a cylinder feature builds itself from few points (the points' centre, a
// line fitted through them, a circle fitted to them across the axis), their comparison points and
// the developer's debug objects.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/EngineValues.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/InterfaceIds.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Line.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "tessagar/CircleFit.h"
#include "tessagar/FitShapes.h"
#include "tessagar/LineFit.h"

#include <vector>

namespace
{
// Only the type changes here and in JobPoint: the numbers stay in the unit they come in, so
// cylinders that AddComparisonPoints places from them are in engine units.
Vector JobVector(const GDTAnalysis::CVector& v)
{
    return Vector(v.GetX(), v.GetY(), v.GetZ());
}

Vector JobPoint(const GDTAnalysis::CPoint& p)
{
    return Vector(p.GetX(), p.GetY(), p.GetZ());
}

// Takes its argument by value, so the caller's point stays in job units. Only positions go through
// here; a unit direction has no length unit to convert.
Vector ToEngine(Vector point)
{
    point.Convert(VXJobUnitsProfile(), OstregaUnitsProfile());
    return point;
}

// The method text is a key looked up in BKWLang, so the user reads the translated method name
// followed by the fit's own reason.
CString FitFailure(const char* method, const GeomFit& fit)
{
    CString message;
    message.Format("%s: %s", BKWLang.Get(method).GetString(), fit.GetFailureReason().GetString());
    return message;
}
} // namespace

// Works in whatever unit the caller passes: engine units from AddComparisonPoints, job units from
// AddDebugActual. The cylinder object stores a diameter, so a radius of 2.5 goes in as 5.
void GDTFeatureCylinder::PlaceMantle(Cylinder& mantle, const Vector& axisPoint, const Vector& axisDirection,
                                     double radius, int hole)
{
    Transform placement;
    placement.Set(axisPoint, axisDirection);
    mantle.SetTransform(placement);
    mantle.m_diameter = 2 * radius;
    mantle.m_length = 1.0;
    mantle.m_normalsInward = hole;
}

// Only the position is measured here; axis and radius are the nominal's. Points at (0,0,0) and
// (2,0,4) give the centre (1,0,2), which is then moved by the point transform and converted to
// engine units.
GDTAnalysis::CCylinder GDTFeatureCylinder::CentreCylinder(const BKWObArray<PointBucketPoint>& points,
                                                          const Transform& pointTransform, PointMotionTracker& tracker,
                                                          const GDTAnalysis::CCylinder& nominal)
{
    VectorArray positions;
    for (unsigned long j = 0; j < points.GetSize(); ++j)
        positions.Add(points[j].m_position);
    const Vector centre = positions.Average();
    const Vector actualCentre = pointTransform * centre;
    tracker.AddMotion(centre, actualCentre);
    return GDTAnalysis::CCylinder(EnginePoint(ToEngine(actualCentre)), nominal.GetAxis(), nominal.GetRadius());
}

bool GDTFeatureCylinder::AxisLineCylinder(const BKWObArray<PointBucketPoint>& points, const Transform& pointTransform,
                                          PointMotionTracker& tracker, const GDTAnalysis::CCylinder& nominal,
                                          GDTAnalysis::CCylinder& built, CStringArray& messages)
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return false;
    // Finds the measured point farthest from the nominal axis point, for PrepareFit. The strict
    // comparison keeps the first of equals: distances 3, 8, 8 give index 1.
    unsigned long farthest = 0;
    for (unsigned long j = 1; j < points.GetSize(); ++j)
        if (points[j].m_position.Distance(m_axisPoint) > points[farthest].m_position.Distance(m_axisPoint))
            farthest = j;
    LineFit fit;
    PrepareFit(fit, *doc, points[farthest].m_position);
    // Both offsets are zero, unlike in the circle fit, because the line runs through the measured
    // points themselves and has no side to offset towards.
    for (unsigned long j = 0; j < points.GetSize(); ++j)
        fit.AddData(points[j].m_name, points[j].m_position, 0.0, 0.0);
    RunFit(fit, *doc);
    Line line;
    if (!line.ApplyGeomFit(&fit)) {
        messages.Add(FitFailure("Center and Surface Axis Meas.", fit));
        return false;
    }
    Vector start, end;
    line.GetEndPoints(start, end);
    const Vector actualPoint = pointTransform * start;
    // The tracker gets the pair in job units, before and after the transform; the conversion to
    // engine units comes afterwards.
    tracker.AddMotion(start, actualPoint);
    Vector direction;
    line.GetAxisDirection(direction);
    // A direction takes only the rotation; the translation of the transform would tilt it.
    direction = pointTransform.MultiplyRot(direction);
    direction.Normalize();
    // A line yields no radius, so the nominal one is kept.
    built = GDTAnalysis::CCylinder(EnginePoint(ToEngine(actualPoint)), EngineVector(direction), nominal.GetRadius());
    return true;
}

bool GDTFeatureCylinder::CentreCircleCylinder(const BKWObArray<PointBucketPoint>& points,
                                              const Transform& pointTransform, PointMotionTracker& tracker,
                                              const GDTAnalysis::CCylinder& nominal, GDTAnalysis::CCylinder& built,
                                              CStringArray& messages)
{
    CTDoc* doc = GetCurrentDoc();
    // PrepareFit below reads the first point, so an empty set has to end here.
    if (!doc || points.GetSize() == 0)
        return false;
    // The points go onto the plane through the axis point across the nominal axis.
    GDTFeaturePlane across;
    // Points taken at different depths have to share one plane before a circle can pass through
    // them. With the axis along Z through the origin, (5,0,1) and (0,5,-3) become (5,0,0) and
    // (0,5,0).
    across.SetPlane(m_axisPoint, m_axisDirection);
    std::vector<Vector> projected;
    for (unsigned long j = 0; j < points.GetSize(); ++j) {
        double distance;
        Vector onPlane, normal;
        int onEdge;
        across.ProjectPoint(points[j].m_position, distance, onPlane, normal, onEdge);
        // Exactly one entry per point, in order: the fit below pairs projected[j] with the name
        // and offsets of points[j].
        projected.push_back(onPlane);
    }
    if (IsDebugging()) {
        CollectionBlobs& blobs = doc->GetDatabase().GetActiveCollection()->GetBlobs();
        if (auto* group = dynamic_cast<Container*>(
                blobs.GetAt(blobs.FindOrCreateGroup(DebugName("GDTDebug-Iter%d-CenterDiamProjCirclePts-%s"), true))))
            for (size_t k = 0; k < projected.size(); ++k) {
                CString name;
                name.Format("p%d", int(k));
                group->SetOrAddTarget(projected[k], name);
            }
    }

    CircleFit fit;
    // The probe stood inside a hole (offsets within the circle) and outside a pin.
    fit.m_bOutsideOffsets = m_isHole ? 0 : 1;
    PrepareFit(fit, *doc, points[0].m_position);
    for (unsigned long j = 0; j < points.GetSize(); ++j)
        fit.AddData(points[j].m_name, projected[j], points[j].m_offset1, points[j].m_offset2);
    RunFit(fit, *doc);
    const auto* circle = dynamic_cast<const GFCircle*>(fit.GetGeometry());
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (!circle || !(circle->radius > 0.0)) {
        messages.Add(FitFailure("Center & Diam at Nominal Direction", fit));
        return false;
    }
    const Vector actualCentre = pointTransform * circle->centre;
    tracker.AddMotion(circle->centre, actualCentre);
    // The fit supplies centre and radius, the nominal the axis. The radius is a plain number, so
    // it needs its own conversion beside ToEngine.
    built =
        GDTAnalysis::CCylinder(EnginePoint(ToEngine(actualCentre)), nominal.GetAxis(),
                               BKWUnits::Length::Convert(circle->radius, VXJobUnitsProfile(), OstregaUnitsProfile()));
    return true;
}

// The feature must be one of the engine's simple cylinders. The actual is set first because
// AddDebugActual at the end reads it back from the feature.
void GDTFeatureCylinder::SetBuiltCylinder(GDTAnalysis::IGDTFeature* feature, const GDTAnalysis::CCylinder& actual,
                                          const GDTAnalysis::CCylinder& nominal, const char* debugName)
{
    auto* cylinder = dynamic_cast<GDTAnalysis::IGDTSimpleCylinder*>(feature);
    cylinder->SetActualCylinder(actual);
    cylinder->SetNominalCylinder(nominal);
    AddComparisonPoints(feature, actual, nominal);
    if (IsTracing()) {
        const GDTAnalysis::CPoint p = actual.GetAxisPoint();
        const GDTAnalysis::CVector d = actual.GetAxis();
        CString line;
        // Sixteen decimals in exponent form give 17 significant digits, enough to restore each
        // double exactly from the trace.
        line.Format("cylinder feature [%s],actual cyl,actpt=(%.16e,%.16e,%.16e),actdir=(%.16e,%.16e,%.16e),"
                    "radius=%.16e\n",
                    GetIdentifier().GetString(), p.GetX(), p.GetY(), p.GetZ(), d.GetX(), d.GetY(), d.GetZ(),
                    actual.GetRadius());
        Trace(line);
    }
    AddDebugActual(feature, debugName);
}

void GDTFeatureCylinder::AddComparisonPoints(GDTAnalysis::IGDTFeature* feature, const GDTAnalysis::CCylinder& actual,
                                             const GDTAnalysis::CCylinder& nominal)
{
    if (!m_makeComparisonPoints)
        return;
    Cylinder onActual, onNominal;
    PlaceMantle(onActual, JobPoint(actual.GetAxisPoint()), JobVector(actual.GetAxis()), actual.GetRadius(), m_isHole);
    PlaceMantle(onNominal, JobPoint(nominal.GetAxisPoint()), JobVector(nominal.GetAxis()), nominal.GetRadius(),
                m_isHole);
    std::vector<GDTAnalysis::CCompPt> comparison;
    // Three rings of four points. In the mantle's own frame a radius of 5 gives (5,0,0), (0,5,0),
    // (-5,0,0) and (0,-5,0), then the same at heights 1 and 2. A point that fails to project onto
    // either mantle is left out.
    for (int z = 0; z < 3; ++z)
        for (double angle : {0.0, 90.0, 180.0, 270.0}) {
            const Vector q = onActual.GetTransform() * Vector::RTZtoXYZ(actual.GetRadius(), angle, z);
            Vector actualPoint, actualNormal, nominalPoint, nominalNormal;
            if (!onActual.ProjectPoint(q, actualPoint, actualNormal) ||
                !onNominal.ProjectPoint(q, nominalPoint, nominalNormal))
                continue;
            actualNormal.Normalize();
            nominalNormal.Normalize();
            // Both normals turn together, so actual and nominal keep the same sense, matching what
            // ProjectPoint hands back for such a feature.
            if (m_measuredIndirectly) {
                actualNormal = -actualNormal;
                nominalNormal = -nominalNormal;
            }
            // The point q lies on the actual cylinder by construction and is passed itself;
            // actualPoint is only needed for the projection call.
            comparison.emplace_back(EnginePoint(q), GDTAnalysis::CUnitVector(EngineVector(actualNormal)),
                                    EnginePoint(nominalPoint), GDTAnalysis::CUnitVector(EngineVector(nominalNormal)));
        }
    void* answer = nullptr;
    // A feature that does not offer this interface simply gets no comparison points.
    if (feature->QueryInterface(GDTIds::MeasurePoints, &answer))
        static_cast<GDTAnalysis::IMeasurePoints*>(answer)->SetComparisonPoints(comparison);
}

void GDTFeatureCylinder::AddDebugActual(GDTAnalysis::IGDTFeature* feature, const char* debugName)
{
    CTDoc* doc = GetCurrentDoc();
    if (!IsDebugging() || !doc)
        return;
    // A temporary feature that only carries the cylinder back in job units. The hole flag used for
    // the mantle below is this feature's own.
    GDTFeatureCylinder actual;
    ReadActualCylinder(feature, actual);
    const CString name = DebugName(debugName);
    auto* shape = new Cylinder;
    shape->SetName(name);
    PlaceMantle(*shape, actual.m_axisPoint, actual.m_axisDirection, actual.m_radius, m_isHole);
    doc->GetDatabase().GetActiveCollection()->GetBlobs().Add(shape);
    shape->UpdateGeometry();
    AddDebugFrame(name, actual.m_axisPoint, actual.m_axisDirection);
}

void GDTFeatureCylinder::CreateDebugObjects(const CString& prefix)
{
    if (!IsDebugging())
        return;
    // The axis is scaled by the length below, so it must be unit: a direction (0,0,2) with length
    // 10 would otherwise draw a line of 20.
    m_axisDirection.Normalize();
    CString lineName, vectorName;
    lineName.Format("%s-Cylinder-%s", prefix.GetString(), m_name.GetString());
    // Differs from the line's name only by the missing hyphen, which keeps the two names apart:
    // A-Cylinder-B and A-CylinderB.
    vectorName.Format("%s-Cylinder%s", prefix.GetString(), m_name.GetString());
    AddDebugNominal(lineName, vectorName, m_axisPoint, m_axisDirection * m_length);
}
