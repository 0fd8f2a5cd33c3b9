/*
 * Keeps the older spline object readable, storable and displayable, and supplies its data to the
 * kernel curve. Serialize fills the control points, order, range and knots; GetKnotArrays then
 * puts the knots into the form that MakeKernelCurve and ConvertToBSCurve both pass on. The control
 * points are owned through raw pointers, so every path that replaces them goes through
 * DeleteControlPoints. Conversion adds a new object and leaves this one in the job, hidden.
 */
#include "objects/BSpline.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/archive/CArchive.h"
#include "surfacing/DBSplineProps.h"

IMPLEMENT_SERIAL(BSpline, Blob, 0)

BSpline::BSpline() = default;

BSpline::~BSpline() { DeleteControlPoints(); }

void BSpline::DeleteControlPoints()
{
    // The array holds plain pointers, and RemoveAll alone would drop them without freeing the
    // points.
    for (INT_PTR i = 0; i < splinePoints.GetSize(); ++i)
        delete splinePoints[i];
    splinePoints.RemoveAll();
}

void BSpline::UpdateGeometry()
{
    // Clearing first keeps repeated updates from piling up vertices. The base update runs last,
    // once the vertices are there.
    ClearGraphics();
    for (INT_PTR i = 0; i < splinePoints.GetSize(); ++i)
        AddVertex(*splinePoints[i]);
    Blob::UpdateGeometry();
}

void BSpline::ScaleGeometry(double factor)
{
    // Only the control points change; knots and parameter range stay as they are. The display
    // vertices are separate and follow at the next UpdateGeometry.
    for (INT_PTR i = 0; i < splinePoints.GetSize(); ++i)
        splinePoints[i]->Scale(factor);
}

bool BSpline::ProjectPoint(const Vector&, Vector&, Vector&) { return false; }

void BSpline::OpenPropertiesDialog()
{
    // One dialog per object: when the tracker already has one up, no second is made.
    if (GetPropertiesTracker().IsAlreadyPopped(true))
        return;
    auto* dialog = new DBSplineProps(&GetPropertiesTracker());
    dialog->SetSpline(this);
    // A dialog whose window could not be created is still owned here and has to be deleted by
    // hand.
    if (!DlgFontCode::PreModelessWithFont(dialog, DBSplineProps::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void BSpline::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        // The count is taken afresh from the list, because the reader uses it both as the number
        // of copies and as the length of each. Four points give four lists of four entries.
        splinePointCount = WORD(splinePoints.GetSize());
        ar << BYTE(0) << reservedCount << splinePointCount;
        for (WORD repetition = 0; repetition < splinePointCount; ++repetition) {
            ar.WriteCount(DWORD(splinePoints.GetSize()));
            for (INT_PTR i = 0; i < splinePoints.GetSize(); ++i)
                ar.WriteObject(splinePoints[i]);
        }
        ar << curveOrder << splineParamStart << splineParamEnd;
        for (int32_t value : reservedInts)
            ar << value;
        knotVector.Serialize(ar);
        reservedVector.Serialize(ar);
        return;
    }
    // The version is read to keep the stream in step, but no branch depends on it. The count must
    // be known before ReadControlPoints, which loops on it; a count of 0 reads no list at all.
    BYTE version;
    ar >> version >> reservedCount >> splinePointCount;
    ReadControlPoints(ar);
    ar >> curveOrder >> splineParamStart >> splineParamEnd;
    for (int32_t& value : reservedInts)
        ar >> value;
    knotVector.Serialize(ar);
    reservedVector.Serialize(ar);
}

// The first copy of the list holds the control points; every later copy must name the same objects
// again, in the same order.
void BSpline::ReadControlPoints(CArchive& ar)
{
    // Frees points held from before, so reading into an object already filled does not leak them.
    DeleteControlPoints();
    for (WORD repetition = 0; repetition < splinePointCount; ++repetition) {
        const DWORD count = ar.ReadCount(2);
        if (count != splinePointCount)
            ar.ThrowError(CArchiveException::badIndex,
                          "A B-spline's control-point list does not hold the number of points it names.");
        if (repetition == 0) {
            // The list takes ownership of each point as it is read, so those already added are
            // freed with the object if a later check throws.
            for (DWORD i = 0; i < count; ++i)
                splinePoints.Add(ReadOwned<ControlPoint>(ar).release());
            continue;
        }
        // Compares object identity, not coordinates: a different point at the same place is
        // rejected too.
        for (DWORD i = 0; i < count; ++i)
            if (ar.ReadObjectReference(RUNTIME_CLASS(ControlPoint)) != splinePoints[INT_PTR(i)])
                ar.ThrowError(CArchiveException::badIndex,
                              "A B-spline's control-point list names points that are not its own.");
    }
}

void BSpline::GetKnotArrays(std::vector<int>& multiplicities, std::vector<double>& knots) const
{
    // Appends to both arrays, so callers pass them in empty. Knots 0, 0, 0, 0, 1, 1, 1, 1 give
    // eight entries of multiplicity 1, not two of multiplicity 4.
    for (int k = 0; k < knotVector.GetSize(); ++k) {
        multiplicities.push_back(1);
        knots.push_back(knotVector[k]);
    }
}

std::unique_ptr<IwBSplineCurve> BSpline::MakeKernelCurve() const
{
    std::vector<int> multiplicities;
    std::vector<double> knots;
    GetKnotArrays(multiplicities, knots);
    std::vector<IwVector3d> points;
    std::vector<double> weights;
    for (INT_PTR i = 0; i < splinePoints.GetSize(); ++i) {
        const ControlPoint& point = *splinePoints[i];
        points.emplace_back(point.x, point.y, point.z);
        weights.push_back(point.w);
    }
    std::unique_ptr<IwBSplineCurve> curve;
    // The kernel takes the degree, one less than the stored order: order 4 gives 3. The points go
    // in without the object's placement, and the result has to be tested for null.
    IwBSplineCurve::CreateCanonical(3, int(curveOrder) - 1, points, multiplicities, knots, weights, splineParamStart,
                                    splineParamEnd, curve);
    return curve;
}

BSCurve* BSpline::ConvertToBSCurve()
{
    CTDoc* document = GetDoc();
    // Checked before anything changes, so a null return leaves this object visible and the job
    // untouched.
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!active)
        return nullptr;
    SetVisible(false, true);
    auto* curve = new BSCurve;
    curve->GetColor() = GetColor();
    curve->curveLabel = "BKWMap";
    curve->curveTypeCode = 126;
    // The control points are handed over unplaced, so the new curve needs the same transform to
    // appear in the same position.
    curve->SetTransform(GetTransform());
    std::vector<int> multiplicities;
    std::vector<double> knots;
    GetKnotArrays(multiplicities, knots);
    VectorArray points;
    CDWordArray counts;
    GenVec knotValues(int(knots.size())), weights(int(splinePoints.GetSize()));
    // Points and weights travel in separate arrays matched by index, since a plain Vector has no
    // room for the weight.
    for (INT_PTR i = 0; i < splinePoints.GetSize(); ++i) {
        points.Add(*splinePoints[i]);
        weights[int(i)] = splinePoints[i]->w;
    }
    for (size_t k = 0; k < knots.size(); ++k) {
        counts.Add(DWORD(multiplicities[k]));
        knotValues[int(k)] = knots[k];
    }
    // A description that makes no curve leaves the new object empty; it answers every query with false.
    curve->CreateFromCanonical(3, int(curveOrder) - 1, points, 5, counts, knotValues, 1, weights, splineParamStart,
                               splineParamEnd);
    // The curve is added whether or not its creation succeeded, so a returned pointer alone does
    // not prove that it has a shape.
    active->GetBlobs().Add(curve);
    return curve;
}

void BSpline::DebugDump() const
{
    knotVector.Debug("knots");
    for (INT_PTR i = 0; i < splinePoints.GetSize(); ++i)
        splinePoints[i]->Debug("control point");
    reservedVector.Debug("reserved");
}
