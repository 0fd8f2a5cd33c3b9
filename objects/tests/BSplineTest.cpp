// The B-spline object of older jobs: its stored record (the control-point list repeated once per
// point), hostile records, and its conversion into a kernel curve object when a job is opened.
#include "objects/BSpline.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/ControlPoint.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "surfacing/DBSplineProps.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bspline_test
{

// The cubic Bezier of four points at t, from the Bernstein polynomials.
Vector Bezier(const Vector p[4], double t)
{
    const double s = 1.0 - t;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, which puts the curve of kPoles at (2, 1.5,
    // 0.5).
    return p[0] * (s * s * s) + p[1] * (3 * s * s * t) + p[2] * (3 * s * t * t) + p[3] * (t * t * t);
}

// The poles do not lie in one plane, so no coordinate drops out of the comparisons made with them.
const Vector kPoles[4] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 1}};

// Order 4, the four poles with weight 1, knots 0 0 0 0 1 1 1 1 over (0, 1).
BSpline* MakeBezierSpline()
{
    // The caller owns the result: the tests either hold it in a unique_ptr or hand it to a
    // collection with Blobs(0).Add.
    auto* spline = new BSpline;
    for (const Vector& p : kPoles) {
        auto* point = new ControlPoint;
        point->Set(p.x, p.y, p.z);
        point->w = 1.0;
        spline->splinePoints.Add(point);
    }
    // The count is a field of its own and goes into the record ahead of the list, so it has to
    // match the points added above.
    spline->splinePointCount = 4;
    // Eight knots are four points plus order 4. Only the upper four are written here; the lower
    // four rely on Create giving zeros.
    spline->knotVector.Create(8);
    for (int k = 4; k < 8; ++k)
        spline->knotVector[k] = 1.0;
    // curveOrder stays at its default of 4, the value that stands in the record of an empty object
    // further down.
    return spline;
}

// A new document with two collections, so that the active collection can differ from the one that
// holds the object.
class BSplineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the bodies can use collections
        // 0 and 1 without checking for them.
        ASSERT_TRUE(doc.OnNewDocument());
        doc.GetDatabase().FindOrCreateCollection("Second");
    }
    CollectionBlobs& Blobs(unsigned long c) { return doc.GetDatabase().GetAt(c)->GetBlobs(); }

    // Members are built in this order and destroyed in reverse, so the scripted host is there
    // before the document and outlives it.
    platform::ScriptedUiHost host;
    CTDoc doc;
};

TEST_F(BSplineTest, StoredObjectReadsBackWithEveryField)
{
    std::unique_ptr<BSpline> spline(MakeBezierSpline());
    spline->SetName("Old curve");
    // Apart from the order, the values set from here on differ from the defaults (10, 0.0, 1.0,
    // 0), so a field that is skipped in reading shows up as its default.
    spline->reservedCount = 12;
    spline->curveOrder = 4;
    spline->splineParamStart = 0.125;
    spline->splineParamEnd = 0.875;
    spline->reservedInts[2] = -7;
    spline->reservedVector = Vector(1, 2, 3);
    spline->splinePoints[1]->w = 2.5;
    const RecordBytes bytes = Store(*spline);

    BSpline read;
    Load(bytes, read);
    EXPECT_EQ("Old curve", read.GetName());
    EXPECT_EQ(12, read.reservedCount);
    ASSERT_EQ(4, read.splinePointCount);
    ASSERT_EQ(4, read.splinePoints.GetSize());
    EXPECT_EQ(2.5, read.splinePoints[1]->w);
    EXPECT_EQ(kPoles[2].Distance(*read.splinePoints[2]), 0.0);
    EXPECT_EQ(4, read.curveOrder);
    EXPECT_EQ(0.125, read.splineParamStart);
    EXPECT_EQ(0.875, read.splineParamEnd);
    // The first two were not set above: 0 and 1 are their defaults, and they are stored like the
    // third.
    EXPECT_EQ(0, read.reservedInts[0]);
    EXPECT_EQ(1, read.reservedInts[1]);
    EXPECT_EQ(-7, read.reservedInts[2]);
    ASSERT_EQ(8, read.knotVector.GetSize());
    EXPECT_EQ(1.0, read.knotVector[4]);
    EXPECT_EQ(Vector(1, 2, 3).Distance(read.reservedVector), 0.0);
    EXPECT_TRUE(EveryPrefixThrows<BSpline>(bytes));
    // The display shows the control points, no edges.
    read.UpdateGeometry();
    EXPECT_EQ(4, read.GetVertexCount());
    EXPECT_EQ(0, read.GetEdgeCount());
    Vector projected, normal;
    // There is no curve to project onto before the conversion, so the call has to report failure.
    EXPECT_FALSE(read.ProjectPoint(Vector(), projected, normal));
}

TEST_F(BSplineTest, WithoutControlPointsNoListIsStored)
{
    BSpline empty;
    const RecordBytes expected = StoreRecord([&](CArchive& ar) {
        empty.Blob::Serialize(ar);
        // The casts fix the width of each stored field. The order, 4, follows the count of 0
        // directly; with points in the object the copies of the list stand between the two.
        ar << BYTE(0) << WORD(10) << WORD(0) << WORD(4) << 0.0 << 1.0 << LONG(0) << LONG(1) << LONG(0) << LONG(0);
        GenVec().Serialize(ar);
        // The last two are the empty knot vector and the reserved vector.
        Vector().Serialize(ar);
    });
    EXPECT_EQ(expected, Store(empty));
    BSpline read;
    Load(expected, read);
    EXPECT_EQ(0, read.splinePoints.GetSize());
}

TEST_F(BSplineTest, HostileControlPointListsAreRefused)
{
    // Writes a valid record up to and including the point count, so that each case below goes
    // wrong only in the lists that follow.
    auto header = [](CArchive& ar, WORD count) {
        BSpline().Blob::Serialize(ar);
        ar << BYTE(0) << WORD(10) << count;
    };
    // The caller owns the point. Each gets its own x, which tells the points apart.
    auto point = [](double x) {
        auto* p = new ControlPoint;
        p->x = x;
        p->w = 1.0;
        return p;
    };
    // A list shorter than the count it names.
    const RecordBytes shortList = StoreRecord([&](CArchive& ar) {
        header(ar, 2);
        std::unique_ptr<ControlPoint> only(point(1));
        ar.WriteCount(1);
        ar.WriteObject(only.get());
    });
    // A later copy of the list that names new points instead of the first copy's.
    const RecordBytes strangers = StoreRecord([&](CArchive& ar) {
        // The first copy names a and b, the second a and c. Both have the promised length, so only
        // the identity of the second point gives the record away.
        header(ar, 2);
        std::unique_ptr<ControlPoint> a(point(1)), b(point(2)), c(point(3));
        ar.WriteCount(2);
        ar.WriteObject(a.get());
        ar.WriteObject(b.get());
        ar.WriteCount(2);
        ar.WriteObject(a.get());
        ar.WriteObject(c.get());
    });
    // A count of 65535 copies of a 65535-point list in a few bytes.
    const RecordBytes huge = StoreRecord([&](CArchive& ar) {
        // 0xFFFE is the largest count that an MFC archive writes as a plain 16-bit value; 0xFFFF
        // announces a wider one.
        header(ar, 0xFFFE);
        ar.WriteCount(0xFFFE);
    });
    for (const RecordBytes* bytes : {&shortList, &strangers, &huge}) {
        BSpline read;
        // The refusal must arrive as an archive exception. Running out of memory while making room
        // for the huge list, for instance, would not pass.
        EXPECT_THROW(LoadRecord(*bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
    }
}

TEST_F(BSplineTest, ConversionMakesTheSameCubicInTheActiveCollection)
{
    BSpline* spline = MakeBezierSpline();
    Transform placement;
    // The shift has to reach the new curve as its placement: the description read back further
    // down has the unshifted poles, while projected points come out 10 further along X.
    placement.SetTranslation(10, 0, 0);
    spline->SetTransform(placement);
    spline->GetColor().SetColorRef(RGB(10, 20, 30));
    // The collection takes the object over; the test keeps using the pointer but does not delete
    // it.
    Blobs(0).Add(spline);
    doc.GetDatabase().SetActiveCollection(CollectionRef(CollectionIndex(1)));

    BSCurve* curve = spline->ConvertToBSCurve();
    ASSERT_NE(nullptr, curve);
    EXPECT_FALSE(spline->IsVisible());
    EXPECT_EQ(&Blobs(1), curve->GetOwnerList()); // the active collection, not the object's own
    EXPECT_EQ("BKWMap", curve->curveLabel);
    EXPECT_EQ(126, curve->curveTypeCode);
    EXPECT_EQ(RGB(10, 20, 30), curve->GetColor().GetColorRef());
    ASSERT_NE(nullptr, curve->GetCurve());
    curve->UpdateGeometry();
    // The degree is the order less one: 4 - 1 = 3.
    EXPECT_EQ(3, curve->curveDegree);
    EXPECT_EQ(4, curve->controlPointCount);
    EXPECT_EQ(0.0, curve->naturalStart);
    EXPECT_EQ(1.0, curve->naturalEnd);
    // The description reads back, and a curve that has one refuses another.
    int dimension = 0, degree = 0, form = 0, knotType = 0;
    VectorArray points;
    CDWordArray multiplicities;
    GenVec knots, weights;
    double start = -1, end = -1;
    ASSERT_TRUE(curve->GetCanonical(dimension, degree, points, form, multiplicities, knots, knotType, weights, start, end));
    EXPECT_EQ(3, degree);
    ASSERT_EQ(4, points.GetSize());
    EXPECT_EQ(kPoles[1].Distance(points[1]), 0.0);
    // The eight knots come back as two distinct values with a multiplicity of four each.
    ASSERT_EQ(2, multiplicities.GetSize());
    EXPECT_EQ(4u, multiplicities[0]);
    EXPECT_EQ(0.0, start);
    EXPECT_EQ(1.0, end);
    // The call asks for degree 1, so a description that took effect in spite of the refusal would
    // show in the degree checked next.
    EXPECT_FALSE(curve->CreateFromCanonical(3, 1, points, 0, multiplicities, knots, 0, weights, 0.0, 1.0));
    EXPECT_EQ(3, curve->GetCurve()->GetDegree());
    // Bezier is a polynomial without weights, so it can stand for the rational curve only because
    // all four weights are 1.
    for (double t : {0.0, 0.3, 0.65, 1.0}) {
        Vector projected, normal;
        const Vector expected = Bezier(kPoles, t) + Vector(10, 0, 0);
        ASSERT_TRUE(curve->ProjectPoint(expected, projected, normal));
        EXPECT_LT(projected.Distance(expected), 1e-9) << t;
    }
}

TEST_F(BSplineTest, ADescriptionThatMakesNoCurveStillGivesAnEmptyCurve)
{
    BSpline* spline = MakeBezierSpline();
    // Four points of order 3 would need 4 + 3 = 7 knots.
    spline->curveOrder = 3; // eight knots do not fit four points of order 3
    Blobs(0).Add(spline);
    BSCurve* curve = spline->ConvertToBSCurve();
    // The returned object alone does not prove a usable curve: callers have to look at GetCurve as
    // well, which is null here.
    ASSERT_NE(nullptr, curve);
    EXPECT_EQ(nullptr, curve->GetCurve());
    Vector projected, normal;
    EXPECT_FALSE(curve->ProjectPoint(Vector(), projected, normal));
}

TEST_F(BSplineTest, OpeningAJobConvertsEachLegacyObjectOnce)
{
    BSpline* spline = MakeBezierSpline();
    spline->SetName("Legacy");
    Blobs(0).Add(spline);
    ScratchFolder folder;
    const CString path = (folder / "legacy.dov").c_str();
    // Only the legacy object is in this file; the curve has to come from the opening below.
    ASSERT_TRUE(doc.OnSaveDocument(path));

    CTDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    // The second argument carries nothing but the type to count, so a null pointer is enough.
    // Objects of derived classes count too.
    auto count = [](CTDoc& job, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        int n = 0;
        // The qualified GetAt calls the base array's version directly, past anything of that name
        // in the derived list.
        for (unsigned long c = 0; c < job.GetDatabase().GetSize(); ++c)
            for (unsigned long b = 0; b < job.GetDatabase().GetAt(c)->GetBlobs().GetSize(); ++b)
                n += dynamic_cast<T*>(job.GetDatabase().GetAt(c)->GetBlobs().BKWObArray<Blob>::GetAt(b)) ? 1 : 0;
        return n;
    };
    // The conversion keeps the legacy object beside its curve, so each kind is found once.
    EXPECT_EQ(1, count(opened, (BSpline*)nullptr));
    EXPECT_EQ(1, count(opened, (BSCurve*)nullptr));

    // Saved with its curve and opened again: the legacy object stays hidden and no second curve.
    const CString again = (folder / "again.dov").c_str();
    ASSERT_TRUE(opened.OnSaveDocument(again));
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(again));
    EXPECT_EQ(1, count(reopened, (BSpline*)nullptr));
    EXPECT_EQ(1, count(reopened, (BSCurve*)nullptr));
}

TEST_F(BSplineTest, ThePropertiesDialogRenamesAndStaysOpen)
{
    BSpline* spline = MakeBezierSpline();
    spline->SetName("Legacy");
    spline->GetNoteLines().Add("kept");
    Blobs(0).Add(spline);
    spline->UpdateGeometry(); // as after loading: the object keeps its name, even an empty one
    // The current document is global state; it is cleared at the end because this document goes
    // away with the fixture.
    SetCurrentDoc(&doc);
    spline->ShowProperties();
    auto* dialog = dynamic_cast<DBSplineProps*>(spline->GetPropertiesTracker().GetDlg());
    ASSERT_NE(nullptr, dialog);
    CString caption, info, notes;
    dialog->GetWindowText(caption);
    dialog->GetDlgItemText(int(DBSplineProps::kInfo), info);
    dialog->GetDlgItemText(int(DBSplineProps::kNotes), notes);
    EXPECT_EQ("BSpline Properties", caption);
    EXPECT_EQ("4 Control Points, 4 Order", info);
    EXPECT_EQ("kept", notes);

    // Cleared so that the check after OK shows a change made through the dialog and not one left
    // from the set-up.
    doc.SetModifiedFlag(FALSE);
    platform::UserActions::Type(*dialog, int(DBSplineProps::kName), "");
    // The line break splits the text into two notes, which replace the old one: "kept" is gone and
    // the list has two entries.
    platform::UserActions::Type(*dialog, int(DBSplineProps::kNotes), "one\r\ntwo");
    platform::UserActions::Click(*dialog, IDOK);
    EXPECT_EQ("", spline->GetName());
    ASSERT_EQ(2, spline->GetNoteLines().GetSize());
    EXPECT_EQ("two", spline->GetNoteLines()[1]);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(dialog, spline->GetPropertiesTracker().GetDlg()); // still open

    platform::UserActions::Close(*dialog);
    EXPECT_FALSE(spline->GetPropertiesTracker().IsPopped());
    EXPECT_EQ("", spline->GetName()); // Cancel applies nothing more
    SetCurrentDoc(nullptr);
}

TEST(ControlPoint, HomogeneousFormAndScaling)
{
    // The constructor takes homogeneous coordinates and divides by the weight: (2, 4, 6) / 2 gives
    // (1, 2, 3). GetHomogeneous multiplies the weight back in.
    ControlPoint p(2, 4, 6, 2);
    EXPECT_EQ(Vector(1, 2, 3).Distance(p), 0.0);
    EXPECT_EQ(2.0, p.w);
    double X, Y, Z, W;
    p.GetHomogeneous(X, Y, Z, W);
    EXPECT_EQ(2.0, X);
    EXPECT_EQ(4.0, Y);
    EXPECT_EQ(6.0, Z);
    EXPECT_EQ(2.0, W);
    // Scaling multiplies the position and the weight alike, so w goes from 2 to 6.
    p.Scale(3.0);
    EXPECT_EQ(Vector(3, 6, 9).Distance(p), 0.0);
    EXPECT_EQ(6.0, p.w);
    // The weight is stored ahead of the coordinates, which are the divided ones.
    const RecordBytes expected = Golden().Byte(0).Double(6.0).Vector3(3, 6, 9);
    EXPECT_EQ(expected, Store(p));
}

} // namespace bspline_test
