/*
 * Checks and evaluates a position tolerance on a cylinder and turns the cylinder into the zone
 * data that such an evaluation needs. Evaluate makes sure a fit exists before handing the
 * tolerance to the fitting code. The zone data methods append one entry per call to parallel
 * vectors, with nominal geometry taken through the evaluator's frame 0 and measured geometry
 * through frame 1.
 */
#include "gdtengine/features/CylinderPositionSupport.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/ToleranceWithBonus.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionTolerance.h"

namespace GDTAnalysis
{

namespace
{
// Check and Evaluate take a null result to mean another kind of tolerance and return false without
// recording an error or status.
IGDTPosition* AsPosition(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTPosition>(tolerance, GDTIds::PositionType);
}
} // namespace

bool CCylinderPositionSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CCylinderPositionSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CCylinderPositionSupport::Check(IGDTAnnotation* annotation)
{
    IGDTPosition* tolerance = AsPosition(annotation);
    if (!tolerance)
        return false;
    bool result = tolerance->CheckDatums(false);
    // The call stands before && result so that it still runs after a failed datum check; the size
    // check in the return statement is ordered the same way.
    result = tolerance->CheckNotDatum(&m_owner) && result;
    if (tolerance->GetZoneType() == 2)
        result = Refuse(26, m_owner);
    // A composite position (it serves that Check too) needs no direction of its own here.
    void* composite = nullptr;
    if (tolerance->GetZoneType() == 1 && tolerance->GetZoneDirection().Length() == 0.0 &&
        !tolerance->QueryInterface(GDTIds::CompositePositionType, &composite))
        result = Refuse(109, *tolerance);
    return HasMaterialConditionSize(m_owner, tolerance->GetMaterialCondition()) && result;
}

bool CCylinderPositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTPosition* tolerance = AsPosition(annotation);
    if (!tolerance)
        return false;
    // Solve's return value is not used: the validity test below decides. Both cylinders are
    // needed, the nominal one to place the zone and the actual one to give the measured axis.
    if (!m_owner.IsSolved())
        m_owner.Solve();
    if (!m_owner.GetActualCylinder().IsValid() || !m_owner.GetNominalCylinder().IsValid()) {
        GetErrorList()->emplace_back(27, m_owner.GetName());
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (fitting.EvaluatePosition(tolerance))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

bool CCylinderPositionSupport::AxisSegment(IGDTPosition& tolerance, CPoint& first, CPoint& second)
{
    return m_owner.GetAxisSegment(tolerance.IsProjectedZone(), tolerance.GetProjectedZoneHeight(), first, second);
}

bool CCylinderPositionSupport::GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                      std::vector<IGDTFeature*>& features,
                                                      std::vector<CPoint>& axisPoints, std::vector<CVector>& directions,
                                                      std::vector<CPoint>& firstEnds, std::vector<CPoint>& secondEnds,
                                                      std::vector<double>& tolerances)
{
    // Every early exit comes before the first push_back, so a missing axis segment leaves the
    // vectors untouched.
    CPoint first, second;
    if (!tolerance || !evaluator || !AxisSegment(*tolerance, first, second))
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    // The zone lies about the nominal axis: the measured ends are judged against it.
    const CCylinder nominal = m_owner.GetNominalCylinder();
    axisPoints.push_back(nominal.GetAxisPoint().InverseTransform(frame0));
    directions.push_back(nominal.GetAxis().InverseTransform(frame0));
    firstEnds.push_back(first.InverseTransform(frame1));
    secondEnds.push_back(second.InverseTransform(frame1));
    double total = 0.0;
    // A false result here does not stop the entry: the total and the feature are still appended,
    // so the vectors stay aligned by index, and the caller learns of the failure only from the
    // return value.
    const bool found = ToleranceWithBonus(m_owner, *tolerance, total);
    tolerances.push_back(total);
    features.push_back(&m_owner);
    return found;
}

// Unlike the cylindrical case, the direction comes from the caller and not from the nominal axis;
// the nominal cylinder gives only the point that locates the zone.
bool CCylinderPositionSupport::GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                 const CVector& direction, std::vector<IGDTFeature*>& features,
                                                 std::vector<CPoint>& points, std::vector<CVector>& directions,
                                                 std::vector<CPoint>& pointsA, std::vector<CPoint>& pointsB,
                                                 std::vector<CPoint>& pointsC, std::vector<CPoint>& pointsD,
                                                 std::vector<double>& tolerances)
{
    CPoint first, second;
    if (!tolerance || !evaluator || !AxisSegment(*tolerance, first, second))
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    points.push_back(m_owner.GetNominalCylinder().GetAxisPoint().InverseTransform(frame0));
    directions.push_back(direction.InverseTransform(frame0));
    // The interface takes four points but an axis segment has two ends, so each end is passed
    // twice. Ends at heights 0 and 20 give A and B at 0, C and D at 20, before the frame is
    // applied.
    pointsA.push_back(first.InverseTransform(frame1));
    pointsB.push_back(first.InverseTransform(frame1));
    pointsC.push_back(second.InverseTransform(frame1));
    pointsD.push_back(second.InverseTransform(frame1));
    double total = 0.0;
    const bool found = ToleranceWithBonus(m_owner, *tolerance, total);
    tolerances.push_back(total);
    features.push_back(&m_owner);
    return found;
}
} // namespace GDTAnalysis
