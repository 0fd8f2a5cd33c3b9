/*
 * Checks and evaluates position tolerances, simple and composite, on a planar face. The two
 * supports share their rules through CheckFacePosition and EvaluateFacePosition and differ in the
 * tolerance type they accept and the fitting call they pass in. Evaluation solves the face first
 * if it has no actual plane, and goes on only with both planes known. GetPlanarZoneData describes
 * the face to a datum evaluator, with the nominal plane in one frame and the measured corners in
 * another.
 */
#include "gdtengine/features/PlanePositionSupports.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/ExtentRectangle.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/PositionTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr int FacePositionSphericalZone = 26;
constexpr int FacePositionDiameterZone = 48;
constexpr int FacePositionRadialZone = 49;
constexpr int FacePositionMaterialCondition = 50;
constexpr int FacePositionNotPlanar = 129;
constexpr int FacePositionProjectedZone = 130;
// Covers two cases: an annotation that is not the expected kind of tolerance, and a face still
// lacking a plane after the attempt to solve it.
constexpr int FacePositionIncomplete = 27;

// The zone, datum and modifier tests of a face's position; every finding is reported.
bool CheckFacePosition(CGDTPlane& face, IGDTPosition& tolerance)
{
    // Both datum tests are called before their results are combined, so a failure of one does not
    // keep the other from running.
    const bool datums = tolerance.CheckDatums(false);
    bool result = tolerance.CheckNotDatum(&face) && datums;
    // Of the zone types 0 to 3, only 1 gets past these three tests. They are separate statements
    // rather than early returns, so a material condition is still reported after a refused zone.
    if (tolerance.GetZoneType() == 2)
        result = Refuse(FacePositionSphericalZone, face);
    if (tolerance.GetZoneType() == 0)
        result = Refuse(FacePositionDiameterZone, face);
    if (tolerance.GetZoneType() == 3)
        result = Refuse(FacePositionRadialZone, face);
    if (tolerance.GetMaterialCondition() == 1 || tolerance.GetMaterialCondition() == 2)
        result = Refuse(FacePositionMaterialCondition, tolerance);
    return result;
}

// Solves the face when needed, then runs the body; error 27 without a tolerance or both planes.
// A failure leaves status 3.
template <class Body> bool EvaluateFacePosition(CGDTPlane& face, IGDTPosition* tolerance, Body body)
{
    if (!tolerance)
        return Refuse(FacePositionIncomplete, face);
    // The result of Solve is not needed, because the completeness test below covers a failed fit.
    // It also catches a missing nominal plane, which fitting does not supply: a face can be solved
    // from its probe normals alone and still be refused here.
    if (!face.GetActualPlane().IsValid())
        face.Solve();
    if (!face.IsComplete()) {
        Refuse(FacePositionIncomplete, face);
        tolerance->SetStatus(3);
        return false;
    }
    // The body runs only with a tolerance that is not null and a face that has both planes.
    if (body(tolerance))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

// The extent rectangle about the extent centre's foot on the measured plane, else the corners of
// the face's points, else its point four times.
std::vector<CPoint> ZoneCorners(CGDTPlane& face)
{
    const CPlane actual = face.GetActualPlane();
    const CUnitVector direction = face.GetExtentDirection();
    std::vector<CPoint> corners;
    // Length and width start at zero in the feature, so an extent that was never set falls through
    // to the measured corners.
    if (direction.IsValid() && face.GetExtentLength() != 0.0 && face.GetExtentWidth() != 0.0) {
        // The projection returns a list; if it is empty the loop adds nothing and the corners of
        // the points are tried next.
        for (const CPoint& foot : ProjectPointOnPlane(face.GetExtentCentre(), actual))
            AppendExtentRectangle(corners, foot, actual.GetNormal(), direction, face.GetExtentLength(),
                                  face.GetExtentWidth());
        if (!corners.empty())
            return corners;
    }
    CPoint c1, c2, c3, c4;
    if (face.GetCornerPoints(c1, c2, c3, c4))
        return {c1, c2, c3, c4};
    // Four equal points shrink the zone to a single place on the measured plane but keep the count
    // the caller relies on.
    return std::vector<CPoint>(4, actual.GetPoint());
}
} // namespace

bool CPlanePositionSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    if (!tolerance)
        return false;
    // Runs before the projected zone test so that its findings are reported even when that test
    // refuses the tolerance. The projected zone is tested here because CheckFacePosition also
    // serves the composite check.
    const bool result = CheckFacePosition(m_owner, *tolerance);
    if (tolerance->IsProjectedZone())
        return Refuse(FacePositionProjectedZone, *tolerance);
    return result;
}

bool CPlanePositionSupport::Prepare(IGDTAnnotation* annotation, int a, int)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    // An annotation of another kind fails without a report; a zero argument is reported against
    // the tolerance.
    return tolerance && (a || Refuse(FacePositionNotPlanar, *tolerance));
}

bool CPlanePositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateFacePosition(m_owner, ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType),
                                [](IGDTPosition* t) { return CFittingGDT().EvaluatePosition(t); });
}

// Appends one entry to each list, so entries with the same index describe the same face and the
// lists must stay equally long. The guard stands before the first append, so a false return leaves
// them unchanged. Unlike Evaluate, this does not solve the face, which must already have both
// planes.
bool CPlanePositionSupport::GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator, const CVector&,
                                              std::vector<IGDTFeature*>& features, std::vector<CPoint>& points,
                                              std::vector<CVector>& directions, std::vector<CPoint>& pointsA,
                                              std::vector<CPoint>& pointsB, std::vector<CPoint>& pointsC,
                                              std::vector<CPoint>& pointsD, std::vector<double>& tolerances)
{
    if (!tolerance || !evaluator || !m_owner.IsComplete())
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    const CPlane nominal = m_owner.GetNominalPlane();
    // The nominal point and normal go into frame 0, while the measured corners below go into frame
    // 1; swapping the frames would mix nominal and measured positions.
    points.push_back(nominal.GetPoint().InverseTransform(frame0));
    directions.push_back(nominal.GetNormal().InverseTransform(frame0));
    const std::vector<CPoint> corners = ZoneCorners(m_owner);
    pointsA.push_back(corners[0].InverseTransform(frame1));
    pointsB.push_back(corners[1].InverseTransform(frame1));
    pointsC.push_back(corners[2].InverseTransform(frame1));
    pointsD.push_back(corners[3].InverseTransform(frame1));
    tolerances.push_back(tolerance->GetTolerance());
    // The list receives a pointer to the face itself, so the face must outlive its use.
    features.push_back(&m_owner);
    return true;
}

bool CPlaneCompositePositionSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTCompositePosition>(annotation, GDTIds::CompositePositionType);
    return tolerance && CheckFacePosition(m_owner, *tolerance);
}

bool CPlaneCompositePositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateFacePosition(
        m_owner, ToleranceOfKind<IGDTCompositePosition>(annotation, GDTIds::CompositePositionType),
        [](IGDTPosition* t) {
            // The cast down is valid because the pointer came from ToleranceOfKind as an
            // IGDTCompositePosition and was only widened to fit the shared helper.
            return CFittingGDT().EvaluateCompositePosition(static_cast<IGDTCompositePosition*>(t));
        });
}
} // namespace GDTAnalysis
