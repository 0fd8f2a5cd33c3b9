#pragma once
// The B-spline curve object of older jobs: its own control points, knot vector, order and parameter
// range. Nothing makes one any more; opening a job turns each into a kernel curve object and hides
// it (ConvertToBSCurve), and it is stored again with the job.
#include "objects/Blob.h"
#include "objects/ControlPoint.h"
#include "olmarek/GenVec.h"
#include "olmarek/Vector.h"

#include <cstdint>
#include <memory>
#include <vector>

class BSCurve;
class IwBSplineCurve;

class BSpline : public Blob
{
    DECLARE_SERIAL(BSpline)
public:
    BSpline();
    ~BSpline() override;

    void DeleteControlPoints();
    // Display: one vertex per control point, no edges.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    void OpenPropertiesDialog() override;
    // The object offers no projection.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    CString GetTypeName() override { return "B-Spline"; }
    // Version byte, counts, the control points, order, range, four reserved numbers, knots, a
    // reserved vector. The control-point list is stored once per control point, its later copies
    // referring back to the objects of the first.
    void Serialize(CArchive& ar) override;

    // Every knot with multiplicity 1, in order (repeated knots stand for higher multiplicities).
    void GetKnotArrays(std::vector<int>& multiplicities, std::vector<double>& knots) const;
    // The kernel curve the object describes (empty when the description makes none).
    std::unique_ptr<IwBSplineCurve> MakeKernelCurve() const;
    // Hides this object and adds a kernel curve object of the same shape, colour and placement to
    // the job's active collection; returns it (null without a job or an active collection).
    BSCurve* ConvertToBSCurve();
    // Knots, control points and the reserved vector to the developer trace.
    void DebugDump() const;

    WORD reservedCount = 10;
    WORD splinePointCount = 0;
    double splineParamStart = 0.0;
    double splineParamEnd = 1.0;
    WORD curveOrder = 4;
    int32_t reservedInts[4] = {0, 1, 0, 0};
    Vector reservedVector;
    CTypedPtrArray<CObArray, ControlPoint*> splinePoints; // owned
    GenVec knotVector;

private:
    void ReadControlPoints(CArchive& ar);
};
