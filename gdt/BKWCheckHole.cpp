/*
 * Checks measured holes against their nominal cylinders. Evaluate validates the input, aligns the
 * measurements and has the points sorted into one HoleResult per cylinder; it then fits a face
 * plane and an actual cylinder for each and turns their differences into errors for the tolerances
 * to judge. The results stay in m_results, where UpdateAnnotation reads them for the frame texts.
 * The order matters: association uses the alignment, and the cylinder build uses the nominal
 * cylinder to which the plane fit may have attached a surface reference.
 */
#include "gdt/BKWCheckHole.h"

#include "document/CTDoc.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/HoleFilter.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/CylinderFeature.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "tessagar/PlaneFit.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(BKWCheckHole, BKWFeatureCheckBase, 0)

namespace
{
// Serialize writes this number first and reads older records by it, so a new stored field needs a
// higher number and its own version test.
constexpr BYTE kHoleCheckVersion = 4;
// Glyphs of the GD&T symbol font, in characteristic order.
const char* const kCharacteristicGlyphs[BKWCheckHole::CharacteristicCount] = {
    "\u222B", "\u220F", "\u2211", "\u2202", "\u2210", "\u00AA", "\u00BA", "\u00B5", "\u2126"};

CString FormatValue(const CTDoc* doc, double value)
{
    if (doc)
        return doc->FormatNumber(value);
    CString text;
    text.Format("%g", value);
    return text;
}

// The hole a cylinder feature stands for; a hole without a length is three radii deep.
HoleFeature HoleOf(const GDTFeatureCylinder& cylinder, bool useLength)
{
    HoleFeature hole;
    hole.position = cylinder.GetLocation();
    hole.axis = cylinder.GetDirection();
    hole.radius = cylinder.GetRadius();
    // Without useLength the stored length is ignored: radius 2 gives depth 6 even if the cylinder
    // has a length.
    hole.depth = useLength && cylinder.GetLength() != 0.0 ? cylinder.GetLength() : 3.0 * cylinder.GetRadius();
    return hole;
}
} // namespace

double BKWCheckHole::HoleResult::GetError(int index) const
{
    // An index outside the array, negative or too large, yields the NormalAngle error instead of
    // reading out of bounds.
    return index >= 0 && index < NormalAngle ? Errors[size_t(index)] : Errors[NormalAngle];
}

BKWCheckHole::BKWCheckHole()
{
    m_checkKind = HolePosition;
}

BKWCheckHole& BKWCheckHole::operator=(const BKWCheckHole& other)
{
    if (this == &other)
        return *this;
    // Settings are copied here, but not m_results: those belong to an evaluation and are rebuilt
    // by it.
    BKWFeatureCheckBase::operator=(other);
    m_symmetric = other.m_symmetric;
    for (int i = 0; i < CharacteristicCount; ++i)
        m_tolerances[size_t(i)].Copy(other.m_tolerances[size_t(i)]);
    m_showFilterVolume = other.m_showFilterVolume;
    m_useSurfaceForNormal = other.m_useSurfaceForNormal;
    m_useSurfaceForZPosition = other.m_useSurfaceForZPosition;
    m_patternCenterAngles = other.m_patternCenterAngles;
    return *this;
}

// Stores the base record, the version, the switches and then the tolerances. Loading follows the
// version, because older records hold the tolerances in another place and form.
void BKWCheckHole::Serialize(CArchive& ar)
{
    BKWFeatureCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kHoleCheckVersion << m_symmetric << m_showFilterVolume << m_useSurfaceForNormal
           << m_useSurfaceForZPosition << m_patternCenterAngles;
        for (Tolerance& tolerance : m_tolerances)
            tolerance.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_symmetric;
    // Before version 4 the tolerances came straight after m_symmetric, so they must be read before
    // the other switches. Each was a flag and two numbers: 0.5 and 0.2 become the limits -0.5 and
    // 0.2, or -0.5 and 0.5 when symmetric. Numbers of a disabled one are still read, to keep the
    // archive in step.
    if (version < 4)
        for (Tolerance& tolerance : m_tolerances) {
            int enabled;
            double a, b;
            ar >> enabled >> a >> b;
            if (enabled)
                tolerance.Set(-std::fabs(a), m_symmetric ? std::fabs(a) : std::fabs(b));
        }
    // Each switch is read only from the version that introduced it; for older records the member
    // keeps the value it had.
    if (version >= 1)
        ar >> m_showFilterVolume;
    if (version >= 2)
        ar >> m_useSurfaceForNormal >> m_useSurfaceForZPosition;
    if (version >= 3)
        ar >> m_patternCenterAngles;
    if (version >= 4)
        for (Tolerance& tolerance : m_tolerances)
            tolerance.Serialize(ar);
    // The grid's switch follows the stored one, so that the next grid build keeps low/high limits.
    m_symmetricProperty = m_symmetric;
}

void BKWCheckHole::GetTypeName(CString& name) const
{
    name = BKWLang.Get("Hole");
}

// Builds one HoleResult per cylinder with its nominal face and its filtered points. Needs
// m_alignmentTransform to be set already.
void BKWCheckHole::AssociatePointsToFeatures()
{
    // This is a reference to m_unassignedPoints: all points are gathered there, and those that
    // some hole accepts are removed at the end, so the rest remain as the unassigned ones.
    BKWObArray<PointBucketPoint>& gathered = *m_unassignedPoints;
    gathered.DeleteAll();
    m_results.DeleteAll();
    m_measuredPoints->GatherPoints(gathered, &GetCloudThinner());
    std::vector<bool> assigned(gathered.GetSize(), false);

    for (unsigned long f = 0; f < m_features.GetSize(); ++f) {
        auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(m_features.GetAt(f));
        if (!cylinder)
            continue;
        Vector axis = cylinder->GetDirection();
        axis.Normalize();
        // The unit axis is written back to the feature itself, and only then is it copied as the
        // nominal cylinder, so both agree.
        cylinder->SetCylinder(cylinder->GetLocation(), axis, cylinder->GetRadius(), cylinder->GetLength());
        auto* result = new HoleResult;
        m_results.Add(result);
        result->NominalCylinder = *cylinder;

        // The face: the plane most nearly square to the axis, within 60 degrees; the earlier on a tie.
        const GDTFeaturePlane* face = nullptr;
        double best = 0.0;
        for (unsigned long p = 0; p < m_features.GetSize(); ++p) {
            auto* plane = dynamic_cast<GDTFeaturePlane*>(m_features.GetAt(p));
            if (!plane)
                continue;
            Vector normal = plane->GetDirection();
            normal.Normalize();
            plane->SetPlane(plane->GetLocation(), normal);
            // The value is 0 for a normal along the axis and grows with the tilt: 45 degrees gives
            // about 0.29 and is accepted, 75 degrees gives about 0.74 and is refused. The absolute
            // value makes the normal's sign irrelevant.
            const double d = 1.0 - std::fabs(normal.Dot(axis));
            if (d <= 0.5 && (!face || d < best)) {
                face = plane;
                best = d;
            }
        }
        if (face) {
            result->HasNominalPlane = 1;
            result->NominalPlane = *face;
        }

        HoleFilter filter;
        filter.SetDefaultsFromFeature(HoleOf(*cylinder, true));
        // Points that another hole has taken are not skipped, so one point can belong to several
        // results, for example a face point between two neighbouring holes.
        for (unsigned long j = 0; j < gathered.GetSize(); ++j) {
            // The alignment is applied to a copy; the gathered point keeps its measured position,
            // and so does the unassigned list.
            PointBucketPoint moved(gathered[j]);
            moved.m_position = m_alignmentTransform * moved.m_position;
            moved.m_direction = m_alignmentTransform.MultiplyRot(moved.m_direction);
            int kind = HoleFilter::Refused;
            // The modes are tried in this order and the first that accepts the point decides
            // whether it is a face or a hole point.
            for (int mode : {HoleFilter::SurfaceAndHole, HoleFilter::PinPuck, HoleFilter::InsideHole}) {
                filter.classificationMode = mode;
                kind = filter.Classify(moved);
                if (kind == HoleFilter::FacePoint || kind == HoleFilter::HolePoint)
                    break;
            }
            if (kind == HoleFilter::FacePoint)
                result->SurfacePoints.Add(moved);
            else if (kind == HoleFilter::HolePoint)
                result->HolePoints.Add(moved);
            else
                continue;
            assigned[j] = true;
        }
    }
    // Running backwards keeps the indices still to be visited in step with assigned while elements
    // are deleted.
    for (unsigned long j = gathered.GetSize(); j-- > 0;)
        if (assigned[j])
            gathered.DeleteAt(j);
}

// Returns 1 when the holes could be judged, with the verdict in m_status, and 0 when a message or
// a failed cylinder build prevented that.
int BKWCheckHole::Evaluate()
{
    if (!BKWFeatureCheckBase::Evaluate())
        return 0;
    // Everything from an earlier run is cleared first, so a return on bad input leaves no old
    // results behind.
    m_alignmentTransform.SetIdentity();
    m_alignmentValid = 0;
    m_results.DeleteAll();
    m_unassignedPoints->DeleteAll();

    int cylinders = 0, others = 0;
    for (unsigned long f = 0; f < m_features.GetSize(); ++f) {
        GDTFeatureBase* feature = m_features.GetAt(f);
        if (dynamic_cast<GDTFeatureCylinder*>(feature))
            ++cylinders;
        else if (!dynamic_cast<GDTFeaturePlane*>(feature))
            ++others;
    }
    // The input messages are collected without returning at once, so the user sees all of them
    // together; the test after the naming loop then stops the run.
    if (others > 0)
        m_messages.Add(BKWLang.Get("hole check should only contain planar and cylindrical features"));
    if (cylinders == 0)
        m_messages.Add(BKWLang.Get("no cylindrical features specified for hole check"));
    if (m_measuredPoints->GetPointCount() == 0)
        m_messages.Add(BKWLang.Get("need measurements for the check"));
    AddMessagesForDatumsWithoutPoints();
    // Numbering starts at 0 and counts cylinders only, so planes in between leave no gaps.
    int number = 0;
    for (unsigned long f = 0; f < m_features.GetSize(); ++f)
        if (dynamic_cast<GDTFeatureCylinder*>(m_features.GetAt(f))) {
            CString name;
            name.Format("%s %d", BKWLang.Get("Hole").GetString(), number++);
            m_features[f].SetName(name);
        }
    if (m_messages.GetSize() > 0)
        return 0;

    AlignForEvaluation(m_alignmentTransform, m_alignmentValid);
    CTDoc* document = GetDocument();
    AssociatePointsToFeatures();
    m_pointsAssociated = 1;
    // A single hole without hole points stops the evaluation, since no cylinder can be built for
    // it.
    for (unsigned long r = 0; r < m_results.GetSize(); ++r)
        if (m_results[r].HolePoints.GetSize() == 0) {
            m_messages.Add(BKWLang.Get("One or more cylindrical features did not receive at least 1 filtered measurement"));
            return 0;
        }

    // The centre is the mean of the nominal locations. It needs at least two holes: with one, the
    // centre would be that hole itself and the angles about it would have no meaning.
    Vector centre;
    const bool aboutCentre = m_patternCenterAngles && m_results.GetSize() >= 2;
    if (aboutCentre) {
        for (unsigned long r = 0; r < m_results.GetSize(); ++r)
            centre += m_results[r].NominalCylinder.GetLocation();
        centre = centre * (1.0 / double(m_results.GetSize()));
        // The input is a temporary copy because the result is written to the same variable.
        // ComputeErrors compares in working coordinates, so the centre must be in them too.
        if (document)
            document->ToWorking(Vector(centre), centre);
    }
    bool allComputed = true;
    for (unsigned long r = 0; r < m_results.GetSize(); ++r) {
        HoleResult& result = m_results[r];
        FitSurfacePlane(result);
        // The &= does not short-circuit, so the remaining holes are still built and get their
        // errors after one has failed.
        allComputed &= BuildActualCylinder(result);
        ComputeErrors(result, aboutCentre ? &centre : nullptr);
    }
    // A hole whose nominal stood in for its actual cylinder has no measured errors to judge.
    if (!allComputed)
        return 0;

    m_status = passed;
    // The first error outside its tolerance settles the verdict: the break leaves the inner loop
    // and the status test ends the outer one.
    for (unsigned long r = 0; r < m_results.GetSize() && m_status == passed; ++r)
        for (int c = 0; c < CharacteristicCount; ++c)
            if (m_tolerances[size_t(c)].Check(m_results[r].GetError(c)) != 0) {
                m_status = failed;
                break;
            }
    return 1;
}

void BKWCheckHole::FitSurfacePlane(HoleResult& result)
{
    // Clearing comes first, so that every early return below leaves the nominal cylinder without a
    // surface reference. Fewer than three points cannot define a plane.
    result.NominalCylinder.ClearSurfaceReference();
    if (result.SurfacePoints.GetSize() < 3)
        return;
    PlaneFit fit;
    fit.ShowProgress(0);
    for (unsigned long i = 0; i < result.SurfacePoints.GetSize(); ++i) {
        const PointBucketPoint& point = result.SurfacePoints[i];
        fit.AddData(point.m_name, point.m_position, point.m_offset1, point.m_offset2);
    }
    const Vector nominalNormal = result.NominalPlane.GetDirection();
    // The nominal face, if there is one, serves as the starting guess for the fit.
    if (result.HasNominalPlane) {
        GFPlane start;
        start.point = result.NominalPlane.GetLocation();
        start.normal = nominalNormal;
        fit.SetGuess(start);
    }
    FitSummary summary;
    fit.Fit(0, &summary);
    const GFPlane* fitted = fit.GetGeometry();
    if (!fitted)
        return;
    Vector normal = fitted->normal;
    normal.Normalize();
    // A fitted normal can come out on either side, so it is turned to the nominal one: (0, 0, -1)
    // against (0, 0, 1) has dot product -1 and is reversed.
    if (result.HasNominalPlane && normal.Dot(nominalNormal) < 0)
        normal = -normal;
    result.ActualPlane.SetNominalLabel(BKWLang.Get("Actual"));
    result.ActualPlane.SetPlane(fitted->point, normal);
    result.ActualPlaneFitted = 1;
    // The cylinder receives a pointer to the plane inside the same result, so that result must
    // stay where it is while the reference is in use.
    result.NominalCylinder.SetSurfaceReference(&result.ActualPlane, m_useSurfaceForNormal, m_useSurfaceForZPosition);
}

// Builds the measured cylinder from the hole points and returns whether that worked. On failure
// the nominal cylinder takes its place, so later steps still have values to work with.
bool BKWCheckHole::BuildActualCylinder(HoleResult& result)
{
    GDTFeatureBase::ClearFeaturePool();
    PointMotionTracker tracker;
    GDTFeatureCylinder actual;
    actual.SetNominalLabel(BKWLang.Get("Actual"));
    // The hole points are aligned already: the build moves them no further.
    const Transform identity;
    GDTAnalysis::IGDTFeature* engine =
        result.NominalCylinder.BuildEngineFeature(result.HolePoints, identity, tracker, m_messages, 0, false);
    // A build whose method set no actual cylinder leaves the engine's empty one.
    auto* cylinder = dynamic_cast<GDTAnalysis::IGDTSimpleCylinder*>(engine);
    const bool computed = cylinder && cylinder->GetActualCylinder().IsValid();
    if (computed) {
        // The values are copied into actual before the pool is cleared again, and engine is not
        // used after that.
        GDTFeatureCylinder::ReadActualCylinder(engine, actual);
    } else {
        m_messages.Add(BKWLang.Get("Unable to compute actual cylinder, will use nominal cylinder"));
        actual = result.NominalCylinder;
    }
    GDTFeatureBase::ClearFeaturePool();
    result.ActualComputed = 1;
    result.ActualCylinder = actual;
    return computed;
}

// Fills all errors as actual minus nominal in working coordinates. If c is given, the two angles
// are taken about that point, which must already be in working coordinates.
void BKWCheckHole::ComputeErrors(HoleResult& result, const Vector* c)
{
    const CTDoc* document = GetDocument();
    Vector a = result.ActualCylinder.GetLocation(), n = result.NominalCylinder.GetLocation();
    Vector actualDirection = result.ActualCylinder.GetDirection(), nominalDirection = result.NominalCylinder.GetDirection();
    if (document) {
        document->ToWorking(Vector(a), a);
        document->ToWorking(Vector(n), n);
        document->ToWorkingRot(Vector(actualDirection), actualDirection);
        document->ToWorkingRot(Vector(nominalDirection), nominalDirection);
    }
    // A difference of (3, 4, 12) gives radial 5 and magnitude 13; without a centre, theta is then
    // about 53.1 degrees and phi about 67.4.
    const Vector d = a - n;
    const double radial = std::sqrt(d.x * d.x + d.y * d.y);
    double theta, phi;
    if (c) {
        // Theta is how far the hole has turned about the centre: nominal (10, 0) and actual (10,
        // 0.1) about the origin give 0.01 radians, or 0.57 degrees. The difference can exceed half
        // a turn, as 179 and -179 degrees give 358, hence the folding further down.
        theta = std::atan2(a.y - c->y, a.x - c->x) - std::atan2(n.y - c->y, n.x - c->x);
        const double ra = std::hypot(a.x - c->x, a.y - c->y), rn = std::hypot(n.x - c->x, n.y - c->y);
        // Phi compares the elevations seen from the centre, each over its own horizontal distance.
        phi = std::atan2(a.z - c->z, ra) - std::atan2(n.z - c->z, rn);
    } else {
        theta = std::atan2(d.y, d.x);
        phi = std::atan2(d.z, radial);
    }
    result.Errors[Magnitude] = d.Length();
    result.Errors[X] = d.x;
    result.Errors[Y] = d.y;
    result.Errors[Z] = d.z;
    result.Errors[RadialMagnitude] = radial;
    result.Errors[ThetaAngle] = FoldedDegrees(theta);
    result.Errors[PhiAngle] = FoldedDegrees(phi);
    // Positive when the hole is too large: radius 5.05 against 5 gives 0.1.
    result.Errors[Diameter] = 2.0 * result.ActualCylinder.GetRadius() - 2.0 * result.NominalCylinder.GetRadius();
    result.Errors[NormalAngle] = nominalDirection.AngleBetween(actualDirection);
    const Tolerance& thetaTolerance = m_tolerances[ThetaAngle];
    const Tolerance& phiTolerance = m_tolerances[PhiAngle];
    if (c && ((thetaTolerance.m_bHighOn && thetaTolerance.m_bLowOn) || (phiTolerance.m_bHighOn && phiTolerance.m_bLowOn)))
        result.NominalCylinder.GetMessages().Add(BKWLang.Get("Angular Errors Relative to Pattern Center"));
}

void BKWCheckHole::UpdateAnnotation(AnnotationTextRecord& record)
{
    BKWFeatureCheckBase::UpdateAnnotation(record);
    record.SymbolText += " \u00A5";
    record.FrameFlag = 1;
    record.KeepLeadingZero = 1;
    for (int c = 0; c < CharacteristicCount; ++c) {
        CString text;
        if (m_tolerances[size_t(c)].FormatLimits(kCharacteristicGlyphs[c], text))
            record.ToleranceTexts.push_back(text);
    }
    // The frame gets at least one tolerance line, even when no characteristic has limits to print.
    if (record.ToleranceTexts.empty())
        record.ToleranceTexts.push_back(BKWLang.Get("NO TOL"));
    // Before an evaluation has produced results, only the limits are shown.
    if (m_results.GetSize() == 0)
        return;
    const CTDoc* document = GetDocument();
    for (int c = 0; c < CharacteristicCount; ++c) {
        Tolerance& tolerance = m_tolerances[size_t(c)];
        if (!tolerance.HasValue())
            continue;
        // The statistics are reset so that values from an earlier call do not count towards the
        // worst one; then every hole's error is fed in.
        tolerance.ResetStatistics();
        for (unsigned long r = 0; r < m_results.GetSize(); ++r)
            tolerance.Evaluate(m_results[r].GetError(c));
        double worstValue = 0.0, worstExcess = 0.0;
        tolerance.GetWorst(worstValue, worstExcess);
        // The status, the measured value and the excess are added together, so these three lists
        // stay in step line by line. An excess of exactly 0 counts as passed.
        record.LineStatus.push_back(worstExcess == 0.0 ? passed : failed);
        record.MeasuredTexts.push_back(FormatValue(document, worstValue));
        record.ExcessTexts.push_back(FormatValue(document, worstExcess));
    }
}

void BKWCheckHole::DrawFeatures(CTView* view)
{
    FeatureCheckBase::DrawFeatures(view);
    if (!m_showFilterVolume)
        return;
    BKWObArray<PointBucketPoint> points;
    m_measuredPoints->GatherPoints(points, &GetCloudThinner());
    double largestOffset = 0.0;
    // The first point sets the start value, so the largest offset is right even if all are
    // negative; with no points it stays 0.
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        largestOffset = i ? std::max(largestOffset, points[i].m_offset1) : points[i].m_offset1;
    for (unsigned long f = 0; f < m_features.GetSize(); ++f)
        if (const auto* cylinder = dynamic_cast<const GDTFeatureCylinder*>(m_features.GetAt(f))) {
            HoleFilter filter;
            filter.SetDefaultsFromFeature(HoleOf(*cylinder, false));
            // The measured offset can only widen the filter's default proximity, never narrow it.
            filter.planeProximity = std::max(filter.planeProximity, largestOffset);
            filter.Draw(view);
        }
}
