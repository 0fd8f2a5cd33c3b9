/*
 * Drives geometry comparison relationships the way the view does and checks what they fit,
 * compare, report, store and show. The fixture puts picks into the document's selection and queues
 * dialog answers, then Complete runs the pick check and the selection body that makes the
 * relationship. Other cases build the relationship directly and evaluate it. Results are read back
 * as named criteria holding nominal, measured and delta values, and the report, the residuals and
 * the measured object are compared with numbers worked out from the chosen shapes.
 */
#include "RelationshipJob.h"

#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "relationships/CriteriaDouble.h"
#include "relationships/DGeomRelReportOptions.h"
#include "relationships/DGeometryRelationshipType.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/GeomRelTypeCircle.h"
#include "tessagar/GFCircProfile.h"
#include "platform/archive/CArchive.h"
#include "relationships/GeometryRelationship.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutRelationship.h"
#include "reports/GReportTable.h"
#include "reports/GReportTableCell.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"

#include <cmath>
#include <numbers>

// A circle kind that writes the oldest form of a type: version 0 with the statistics only.
class OldCircleType : public GeomRelTypeCircle
{
    // The class needs its own serial declaration because the archive notes the run-time class of a
    // stored object and creates that same class again on reading.
    DECLARE_SERIAL(OldCircleType)
public:
    void Serialize(CArchive& ar) override
    {
        // Reading goes to the base class, so the current reader has to cope with the old bytes
        // written below.
        if (!ar.IsStoring()) {
            GeomRelTypeCircle::Serialize(ar);
            return;
        }
        ar << BYTE(0) << m_dRms << m_dHighDeviation << m_dLowDeviation << m_dFirstStatistic << BYTE(0);
    }
};
IMPLEMENT_SERIAL(OldCircleType, GeomRelTypeCircle, 0)

namespace
{
using platform::UserActions;

constexpr double kDegree = std::numbers::pi / 180.0;

// A test adds shapes, picks them, queues the answers and calls Complete; Relationship and
// Criterion then give access to the outcome.
class GeometryRelationships : public RelationshipJob
{
protected:
    // Runs a geometry comparison mode as the view does: the check of the picks, then the body.
    bool Complete(SelectionMode mode, const char* body)
    {
        CTView view;
        SelectionBodyCall call(doc, view, mode);
        // The check has to come first, because it decides whether the body may run and leaves the
        // text for the user in the call.
        SelectionBodies::Run("GeometryRelationship::CheckPickedObjectTypes", call);
        // Copied before the early return, so that a test can read the text after a refusal.
        refusal = call.text;
        if (!call.accepted)
            return false;
        return SelectionBodies::Run(body, call);
    }
    // Order matters when two objects are picked for a comparison: the first is the nominal.
    void PickObject(const Blob& object) { doc.m_pSelection->picks.Add(new BlobRef(object.GetRef())); }
    // Adds the points one by one, not as a reference to the group, so the relationship lists them
    // singly.
    void PickPoints(Container& group)
    {
        for (int i = 0; i < int(group.GetTargets().GetSize()); ++i)
            doc.m_pSelection->pointPicks.Add(PointOf(group, i));
    }
    void KeepProposedName()
    {
        // The answer runs later, when the name dialog opens, so proposedName is filled only after
        // Complete has returned. The proposal is accepted as it stands.
        ui.AnswerModal<DAskUser>([this](DAskUser& box) {
            proposedName = box.m_strText;
            UserActions::Click(box, IDOK);
        });
    }
    // Gives null if the entry is of another kind. Inside the fixture this name hides the class
    // Relationship, which is why the class is written with a leading :: further down.
    GeometryRelationship* Relationship(int index = 0)
    {
        return dynamic_cast<GeometryRelationship*>(First().GetRelationships().GetAt(index));
    }
    // Looks a criterion up by name, since its position can change when the user reorders the list.
    // The cast holds for criteria with real values, not for integer ones.
    static const CriteriaDouble& Criterion(GeometryRelationship& relationship, const char* name)
    {
        unsigned long index = 0;
        EXPECT_TRUE(relationship.GetCriteria().FindByName(name, index)) << name;
        return static_cast<const CriteriaDouble&>(relationship.GetCriteria()[index]);
    }
    // Points on a circle in the plane z = centre.z.
    Container& CirclePoints(const char* name, const Vector& centre, double radius, int count)
    {
        Container& group = Add<Container>(name);
        for (int i = 0; i < count; ++i) {
            // The points are spread evenly over the full turn, so with 12 points they are 30
            // degrees apart. The last one does not fall on the first, because i stops before
            // count.
            const double angle = 2.0 * std::numbers::pi * i / count;
            CString pointName;
            pointName.Format("P%d", i + 1);
            group.AddTarget(centre + Vector(std::cos(angle), std::sin(angle), 0.0) * radius, pointName, 0.0);
        }
        return group;
    }
    // A relationship of the kind, named "Rel", in the first collection's list.
    GeometryRelationship* AddRelationship(const CRuntimeClass* kind)
    {
        auto* relationship = new GeometryRelationship;
        // The kind has to be set before points or a nominal are given, as it decides which shape
        // is fitted and which criteria exist.
        EXPECT_TRUE(relationship->SetTypeFromObjectClass(kind));
        relationship->SetName("Rel");
        First().GetRelationships().AddRelationship(relationship);
        return relationship;
    }
    // A circle relationship of the group's first point and the nominal.
    GeometryRelationship* OfFirstPoint(Container& group, Circle& nominal)
    {
        GeometryRelationship* relationship = AddRelationship(RUNTIME_CLASS(Circle));
        BKWObArray<TargetRef> single;
        // Just one point is listed and its group is not, so the tests can tell use of a point from
        // use of a whole group.
        single.Add(PointOf(group, 0));
        relationship->SetPointsAndNominal(BKWObArray<BlobRef>(), single, nominal.GetRef());
        return relationship;
    }
    Circle& NominalCircle(const Vector& centre, double radius)
    {
        Circle& circle = Add<Circle>("Bore", Along(centre, Vector(0, 0, 1)));
        // A circle holds its radius while the criterion reports a diameter, so 5.1 here appears as
        // 10.2.
        circle.m_radius = radius;
        return circle;
    }
    Cylinder& AddCylinder(const char* name, const Vector& origin, const Vector& axis, double diameter)
    {
        Cylinder& cylinder = Add<Cylinder>(name, Along(origin, axis));
        cylinder.m_diameter = diameter;
        return cylinder;
    }
    // A nominal cylinder along z through the origin, and a measured one 0.4 larger, through (0, 1, 0)
    // and tilted 2 degrees about y: the axes are 1 apart along their common normal (the y axis).
    GeometryRelationship& CompareTwoCylinders()
    {
        Cylinder& nominal = AddCylinder("Nominal", Vector(0, 0, 0), Vector(0, 0, 1), 10.0);
        Cylinder& measured = AddCylinder("Measured", Vector(0, 1, 0),
                                         Vector(std::sin(2.0 * kDegree), 0.0, std::cos(2.0 * kDegree)), 10.4);
        // Picked as nominal, then measured. The signs of the deltas follow from this: 10.4 - 10.0
        // gives a diameter delta of +0.4.
        PickObject(nominal);
        PickObject(measured);
        KeepProposedName();
        EXPECT_TRUE(Complete(SelectionMode::RelationshipsGeometryComparisonCompareOnly,
                             "CTDoc::OnRelationshipsGeometryComparisonCompareOnly"));
        return *Relationship();
    }

    platform::testing::ScriptedUi ui;
    // The name offered in the last dialog that KeepProposedName answered.
    CString proposedName;
    // The text left by the last pick check; it is replaced with every call of Complete.
    CString refusal;
};

TEST_F(GeometryRelationships, FittedCircleIsMadeOnceAndComparedWithTheNominal)
{
    // The nominal is 0.1 larger in radius than the points and its centre is 0.2 away in x, so the
    // size and position deltas have different, known values.
    Circle& nominal = NominalCircle(Vector(1, 2, 3), 5.1);
    Container& points = CirclePoints("P", Vector(1.2, 2, 3), 5.0, 12);
    PickObject(nominal);
    PickPoints(points);
    KeepProposedName();
    ASSERT_TRUE(Complete(SelectionMode::RelationshipsGeometryComparisonFitAndCompareToNominal,
                         "CTDoc::OnRelationshipsGeometryComparisonFitAndCompareToNominal"));
    ui.VerifyAllAnswersUsed();
    // The proposal joins the fitted kind and the nominal's name.
    EXPECT_EQ(proposedName, "Fit Circle - Bore");

    GeometryRelationship* relationship = Relationship();
    ASSERT_NE(relationship, nullptr);
    EXPECT_EQ(relationship->GetName(), "Fit Circle - Bore");
    EXPECT_EQ(relationship->GetType().GetName(), "Circle");
    // A comparison made this way does not take part in the fit until it is included.
    EXPECT_FALSE(relationship->IsIncludedInFit());
    EXPECT_TRUE(relationship->IsTrapAllowed());
    EXPECT_TRUE(relationship->IsFitValid());
    // The body has already evaluated the relationship, so the results below need no further call.
    EXPECT_FALSE(relationship->NeedsEvaluation());

    auto* measured = dynamic_cast<Circle*>(relationship->GetMeasuredObject());
    ASSERT_NE(measured, nullptr);
    // The measured object is named after the relationship, with the kind at the end.
    EXPECT_EQ(measured->GetName(), "Fit Circle - Bore Fit Obj: Circle");
    EXPECT_NEAR(measured->m_radius, 5.0, 1e-9);

    const CStringArray& lines = relationship->GetResultLines();
    ASSERT_EQ(lines.GetSize(), 3);
    // The points lie exactly on a circle, so the RMS rounds to zero at four decimals.
    EXPECT_EQ(lines[0], "Fitted 12 points, RMS = 0.0000");
    EXPECT_EQ(lines[1], "Nominal Circle: " + nominal.GetFullName());
    EXPECT_EQ(lines[2], "Measured Circle: " + measured->GetFullName());

    const CriteriaDouble& diameter = Criterion(*relationship, "Diameter");
    EXPECT_DOUBLE_EQ(diameter.m_dNominal, 10.2);
    EXPECT_NEAR(diameter.m_dMeasured, 10.0, 1e-9);
    // Delta is measured minus nominal: 10.0 - 10.2.
    EXPECT_NEAR(diameter.m_dDelta, -0.2, 1e-9);
    EXPECT_NEAR(Criterion(*relationship, "X").m_dDelta, 0.2, 1e-9);
    EXPECT_NEAR(Criterion(*relationship, "Mag XYZ").m_dDelta, 0.2, 1e-9);
    EXPECT_NEAR(Criterion(*relationship, "Angle Between").m_dDelta, 0.0, 1e-6);
    // This criterion is the distance between the two centres, so it has a delta but no nominal
    // value.
    EXPECT_FALSE(Criterion(*relationship, "Mag XYZ").m_bNominalSet);
    const CriteriaDouble& form = Criterion(*relationship, "Circularity");
    EXPECT_TRUE(form.m_bMeasuredSet);
    EXPECT_NEAR(form.m_dMeasured, 0.0, 1e-9);
    EXPECT_TRUE(Criterion(*relationship, "RMS").m_bMeasuredSet);

    // An associated point off the circle is fitted at once, into the same object.
    Container& extra = Add<Container>("Extra");
    // The fitted circle reaches x = 1.2 + 5 = 6.2, so this point lies 0.1 outside and spoils the
    // perfect form.
    extra.AddTarget(Vector(6.3, 2, 3), "E", 0.0);
    // Counted after the extra group was added, so an equal count later means the new fit added no
    // object.
    const unsigned long objects = First().GetBlobs().GetSize();
    relationship->AddAssociation(PointOf(extra, 0));
    EXPECT_EQ(relationship->GetPoints().GetSize(), 13u);
    EXPECT_FALSE(relationship->NeedsEvaluation());
    EXPECT_EQ(First().GetBlobs().GetSize(), objects);
    // The fit updates the existing circle, so references and pointers to it stay good.
    EXPECT_EQ(relationship->GetMeasuredObject(), measured);
    EXPECT_GT(Criterion(*relationship, "Circularity").m_dMeasured, 0.0);
}

TEST_F(GeometryRelationships, ADeletedMeasuredObjectIsMadeAgainByTheNextFit)
{
    Circle& nominal = NominalCircle(Vector(0, 0, 0), 5.0);
    Container& points = CirclePoints("P", Vector(0, 0, 0), 5.0, 8);
    GeometryRelationship* relationship = AddRelationship(RUNTIME_CLASS(Circle));
    BKWObArray<BlobRef> groups;
    groups.Add(new BlobRef(points.GetRef()));
    relationship->SetPointsAndNominal(groups, BKWObArray<TargetRef>(), nominal.GetRef());
    relationship->Evaluate();
    ASSERT_TRUE(relationship->HasMeasuredObject());

    BKWObArray<BlobRef> doomed;
    // Deleting goes through the document, which is how the relationship learns that its measured
    // object is gone.
    doomed.Add(new BlobRef(relationship->GetMeasuredRef()));
    doc.DeleteObjects(doomed);
    EXPECT_FALSE(relationship->HasMeasuredObject());
    EXPECT_TRUE(relationship->HasNominalObject());
    // The loss of the object flags the relationship; without the flag the next fit would not be
    // known to be due.
    EXPECT_TRUE(relationship->NeedsEvaluation());
    relationship->Evaluate();
    ASSERT_NE(relationship->GetMeasuredObject(), nullptr);
    // The new object gets the same kind of name as the first, built from the relationship's name
    // Rel.
    EXPECT_EQ(relationship->GetMeasuredObject()->GetName(), "Rel Fit Obj: Circle");
}

// Without an active collection there is nowhere to make the measured object: the fit is still compared
// with the nominal, and no object is made.
TEST_F(GeometryRelationships, WithoutAnActiveCollectionTheFitMakesNoMeasuredObject)
{
    Circle& nominal = NominalCircle(Vector(0, 0, 0), 5.0);
    Container& points = CirclePoints("P", Vector(0, 0, 0), 5.0, 8);
    GeometryRelationship* relationship = AddRelationship(RUNTIME_CLASS(Circle));
    BKWObArray<BlobRef> groups;
    groups.Add(new BlobRef(points.GetRef()));
    relationship->SetPointsAndNominal(groups, BKWObArray<TargetRef>(), nominal.GetRef());
    // Counted before the evaluation, so that any object made by the fit would show.
    const unsigned long objects = First().GetBlobs().GetSize();
    // Index 99 designates no collection in this job, which leaves the database without an active
    // one.
    doc.GetDatabase().SetActiveCollection(CollectionRef(CollectionIndex(99)));
    relationship->Evaluate();
    EXPECT_FALSE(relationship->HasMeasuredObject());
    EXPECT_EQ(First().GetBlobs().GetSize(), objects);
    EXPECT_GE(Criterion(*relationship, "Circularity").m_dMeasured, 0.0);
    // The evaluation counts as complete although no object could be made, so the relationship is
    // not evaluated again and again for that reason.
    EXPECT_FALSE(relationship->NeedsEvaluation());
}

// A plan step may name a nominal or measured object since deleted: no relationship is made from it.
TEST_F(GeometryRelationships, ANominalThatNoLongerExistsMakesNoRelationship)
{
    Circle& nominal = NominalCircle(Vector(0, 0, 0), 5.0);
    Circle& measured = NominalCircle(Vector(0, 0, 1), 5.0);
    // A reference with a plausible form but no object behind it; the assertion below makes sure of
    // this before the calls rely on it.
    const BlobRef gone(CollectionIndex(0), BlobIndex(999));
    ASSERT_FALSE(doc.GetDatabase().IsValidBlobRef(gone));
    const int before = First().GetRelationships().GetCount();
    // The nominal is checked even though the lists of points and groups are empty as well.
    EXPECT_FALSE(doc.CreateFitToNominalRel(BKWObArray<TargetRef>(), BKWObArray<BlobRef>(), gone));
    // One missing side is enough for a refusal, so each position is tried with a valid object in
    // the other.
    EXPECT_FALSE(doc.CreateObjectToNominalRel(gone, measured.GetRef()));
    EXPECT_FALSE(doc.CreateObjectToNominalRel(nominal.GetRef(), gone));
    EXPECT_EQ(First().GetRelationships().GetCount(), before);
}

TEST_F(GeometryRelationships, ComparingTwoCylindersGivesAxisAngleAndMutualPerpendicular)
{
    GeometryRelationship& relationship = CompareTwoCylinders();
    EXPECT_EQ(relationship.GetName(), "Cylinder: Measured - Nominal");
    EXPECT_FALSE(relationship.HasPoints());

    // 10.4 - 10.0; sizes are compared directly, without a fit.
    EXPECT_NEAR(Criterion(relationship, "Diameter").m_dDelta, 0.4, 1e-12);
    EXPECT_NEAR(Criterion(relationship, "Angle Between").m_dDelta, 2.0, 1e-9);
    EXPECT_NEAR(Criterion(relationship, "Mutual Perp. Dist.").m_dDelta, 1.0, 1e-12);
    // The distance between the two origins, (0, 0, 0) and (0, 1, 0). It equals the distance
    // between the axes here because the origins lie on the common normal.
    EXPECT_NEAR(Criterion(relationship, "Mag XYZ").m_dDelta, 1.0, 1e-12);
    EXPECT_NEAR(Criterion(relationship, "Origin Y").m_dMeasured, 1.0, 1e-12);
    // Two objects and no fit: no form and no RMS.
    EXPECT_FALSE(Criterion(relationship, "Cylindricity").m_bMeasuredSet);
    EXPECT_FALSE(Criterion(relationship, "RMS").m_bMeasuredSet);

    // A frame at (10, 0, 0) turned 90 degrees about z moves positions, not sizes, distances or angles.
    Transform placement;
    // The frame's x axis is world y and its y axis is world -x, which makes a mix-up of axes or
    // signs visible.
    placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    placement.SetTranslation(10, 0, 0);
    relationship.GetReportingFrame().SetFrameRef(Add<Frame>("F", placement).GetRef());
    relationship.Evaluate();
    // The measured origin (0, 1, 0) is (-10, 1, 0) from the frame's origin. Along the frame's axes
    // this is x = 1 and y = 10.
    EXPECT_NEAR(Criterion(relationship, "Origin X").m_dMeasured, 1.0, 1e-12);
    EXPECT_NEAR(Criterion(relationship, "Origin Y").m_dMeasured, 10.0, 1e-12);
    // The nominal origin is (-10, 0, 0) from the frame, so its y is 10 too and the difference of
    // the origins now lies in x.
    EXPECT_NEAR(Criterion(relationship, "Origin Y").m_dNominal, 10.0, 1e-12);
    EXPECT_NEAR(Criterion(relationship, "Angle Between").m_dDelta, 2.0, 1e-9);
    EXPECT_NEAR(Criterion(relationship, "Mutual Perp. Dist.").m_dDelta, 1.0, 1e-12);
    EXPECT_NEAR(Criterion(relationship, "Mag XYZ").m_dDelta, 1.0, 1e-12);
    EXPECT_NEAR(Criterion(relationship, "Diameter").m_dDelta, 0.4, 1e-12);
}

TEST_F(GeometryRelationships, ReportTableJudgesTolerancesAndDropsEmptyColumns)
{
    GeometryRelationship& relationship = CompareTwoCylinders();
    CriteriaGroup& criteria = relationship.GetCriteria();
    unsigned long diameter = 0, angle = 0;
    ASSERT_TRUE(criteria.FindByName("Diameter", diameter));
    ASSERT_TRUE(criteria.FindByName("Angle Between", angle));
    // Just the high limit is on, so a delta of 0.4 exceeds 0.3 by 0.1, which is the figure
    // expected in the tolerance column.
    criteria[diameter].m_tolerance.m_bHighOn = 1;
    criteria[diameter].m_tolerance.m_dHigh = 0.3;
    // The angle of 2 degrees lies well inside, so the table has one failure, one pass and one
    // criterion without a tolerance.
    criteria[angle].m_tolerance.Set(-5.0, 5.0);

    GReportTable table;
    ASSERT_TRUE(relationship.GetDetailReportTable(table));
    EXPECT_EQ(table.title, relationship.GetName());
    EXPECT_EQ(table.widthPercent, 60);
    EXPECT_EQ(table.GetHeaderRowCount(), 1);
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    // Shown criteria with a value: Diameter, Angle Between, Mutual Perp. Dist.
    EXPECT_EQ(rows, 4u);
    // Name, nominal, measured, delta and tolerance; the columns for the limits themselves are off
    // by default.
    EXPECT_EQ(columns, 5u);
    int span = 0;
    bool out = false;
    EXPECT_EQ(table.GetCellText(1, 0, span, out), "Diameter");
    EXPECT_EQ(table.GetCellText(0, 4, span, out), "Tolerance");
    EXPECT_EQ(table.GetCellText(1, 4, span, out), "0.1000");
    GReportTableCell* cell = nullptr;
    ASSERT_TRUE(table.FindCell(1, 4, cell));
    COLORREF colour = 0;
    EXPECT_TRUE(cell->GetBackgroundColor(colour));
    // A failed judgement shows the amount on red; a pass shows the word alone, centred.
    EXPECT_EQ(colour, RGB(255, 0, 0));
    EXPECT_EQ(table.GetCellText(2, 4, span, out), "Pass");
    ASSERT_TRUE(table.FindCell(2, 4, cell));
    EXPECT_EQ(cell->GetAlignment(), 1);
    EXPECT_FALSE(table.FindCell(3, 4, cell)) << "no tolerance, no judgement";

    // Only the nominal: measured, delta and tolerance columns go; the tolerance-range columns stay.
    // New references bring the job's default settings back.
    BlobRef none;
    // An invalid reference stands for having no measured object.
    none.Invalidate();
    relationship.SetObjects(relationship.GetNominalRef(), none);
    // SetObjects has dropped the tolerances set above, so anything the next table needs is set
    // after this call.
    EXPECT_FALSE(criteria[diameter].m_tolerance.IsSet());
    criteria.m_bShowToleranceColumns = 1;
    criteria[diameter].m_tolerance.m_bHighOn = 1;
    criteria[diameter].m_tolerance.m_dHigh = 0.3;
    relationship.Evaluate();
    GReportTable nominalOnly;
    relationship.GetDetailReportTable(nominalOnly);
    nominalOnly.GetDimensions(rows, columns);
    // The name and the nominal remain, followed by the low and high limits. Columns without any
    // value are left out, which moves the limits to positions 2 and 3.
    EXPECT_EQ(columns, 4u);
    EXPECT_EQ(nominalOnly.GetCellText(0, 1, span, out), "Nominal");
    EXPECT_EQ(nominalOnly.GetCellText(0, 2, span, out), "Low Tol.");
    EXPECT_EQ(nominalOnly.GetCellText(0, 3, span, out), "High Tol.");
    // The limit itself is shown here, not an amount out: with no delta there is nothing to judge.
    EXPECT_EQ(nominalOnly.GetCellText(1, 3, span, out), "0.3000");
}

TEST_F(GeometryRelationships, OptimisedCriteriaBecomeWeightedResiduals)
{
    GeometryRelationship& relationship = CompareTwoCylinders();
    CriteriaGroup& criteria = relationship.GetCriteria();
    unsigned long diameter = 0, angle = 0;
    criteria.FindByName("Diameter", diameter);
    criteria.FindByName("Angle Between", angle);
    // The diameter adds its delta; the angle adds its delta and its amount out. Within a criterion
    // the delta comes first.
    criteria[diameter].m_bOptimizeDelta = 1;
    criteria[diameter].m_dDeltaWeight = 2.0;
    criteria[angle].m_bOptimizeDelta = 1;
    criteria[angle].m_bOptimizeAmountOut = 1;
    criteria[angle].m_dAmountWeight = 3.0;
    criteria[angle].m_tolerance.Set(-1.0, 1.0);
    EXPECT_EQ(criteria.CountResiduals(), 3);
    relationship.Evaluate();
    const GenVec& values = relationship.GetValues();
    const GenVec& residuals = relationship.GetResiduals();
    ASSERT_EQ(values.GetSize(), 3);
    ASSERT_EQ(residuals.GetSize(), 3);
    EXPECT_NEAR(values[0], 0.4, 1e-12);
    // A residual is the value times its weight: 0.4 times 2.
    EXPECT_NEAR(residuals[0], 0.8, 1e-12);
    EXPECT_NEAR(values[1], 2.0, 1e-9);
    // The delta weight of the angle was not set, and the equal value shows that it is 1 by
    // default.
    EXPECT_NEAR(residuals[1], 2.0, 1e-9);
    // The angle of 2 degrees is 1 past the limit of 1, and the weight of 3 makes the residual 3.
    EXPECT_NEAR(values[2], 1.0, 1e-9);
    EXPECT_NEAR(residuals[2], 3.0, 1e-9);
}

TEST_F(GeometryRelationships, FitOnlyTakesTheKindFromTheTypeDialog)
{
    Container& group = Add<Container>("S");
    // Five steps in theta and six in phi give 30 points on a sphere of radius 2 around the origin.
    // The poles are left out, so no position is repeated.
    for (double theta = 0.3; theta < 3.0; theta += 0.6)
        for (double phi = 0.0; phi < 6.2; phi += 1.1)
            group.AddTarget(Vector(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)) *
                                2.0,
                            "P", 0.0);
    PickPoints(group);
    ui.AnswerModal<DGeometryRelationshipType>([](DGeometryRelationshipType& dialog) {
        // The first kind is preselected when the picks contain no nominal to take the kind from.
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_GEOM_REL_FIRST_TYPE), 1u);
        // The radio buttons follow the order of the kinds, in which Sphere comes second, so their
        // identifiers have to stay consecutive.
        UserActions::Click(dialog, IDC_GEOM_REL_FIRST_TYPE + 1);
        UserActions::Click(dialog, IDOK);
    });
    KeepProposedName();
    ASSERT_TRUE(Complete(SelectionMode::RelationshipsGeometryComparisonFitOnly,
                         "CTDoc::OnRelationshipsGeometryComparisonFitOnly"));
    ui.VerifyAllAnswersUsed();
    // Without a nominal the name ends after the kind.
    EXPECT_EQ(proposedName, "Fit Sphere");
    GeometryRelationship* relationship = Relationship();
    ASSERT_NE(relationship, nullptr);
    auto* ball = dynamic_cast<Ball*>(relationship->GetMeasuredObject());
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->m_radius, 2.0, 1e-9);
    EXPECT_NEAR(Criterion(*relationship, "Diameter").m_dMeasured, 4.0, 1e-9);
    // There is no object to compare with, so the fit gives measured values alone.
    EXPECT_FALSE(Criterion(*relationship, "Diameter").m_bNominalSet);
}

TEST_F(GeometryRelationships, TooFewPointsFailTheFitWithoutMakingAnObject)
{
    Circle& nominal = NominalCircle(Vector(0, 0, 0), 5.0);
    // Two points do not define a circle.
    Container& points = CirclePoints("P", Vector(0, 0, 0), 5.0, 2);
    PickObject(nominal);
    PickPoints(points);
    KeepProposedName();
    // The operation itself succeeds: the relationship is kept, so more points can be added to it
    // later, and only its fit is marked invalid.
    ASSERT_TRUE(Complete(SelectionMode::RelationshipsGeometryComparisonFitAndCompareToNominal,
                         "CTDoc::OnRelationshipsGeometryComparisonFitAndCompareToNominal"));
    GeometryRelationship* relationship = Relationship();
    ASSERT_NE(relationship, nullptr);
    EXPECT_FALSE(relationship->IsFitValid());
    EXPECT_FALSE(relationship->HasMeasuredObject());
    // The message takes the place of the RMS line, and the line for the measured circle is absent
    // because there is none.
    ASSERT_EQ(relationship->GetResultLines().GetSize(), 2);
    EXPECT_EQ(relationship->GetResultLines()[0], "Not enough points for fit.");
    // The nominal's own values are still filled in, while delta, form and RMS depend on a fit and
    // stay unset.
    EXPECT_TRUE(Criterion(*relationship, "Diameter").m_bNominalSet);
    EXPECT_FALSE(Criterion(*relationship, "Diameter").m_bDeltaSet);
    EXPECT_FALSE(Criterion(*relationship, "Circularity").m_bMeasuredSet);
    EXPECT_FALSE(Criterion(*relationship, "RMS").m_bMeasuredSet);
}

TEST_F(GeometryRelationships, PicksOfAnotherKindAreRefusedWithTheValidTypes)
{
    // The leading blank belongs to the list, as the text is compared in full. The order is that of
    // the type buttons.
    const char* names = " Circle, Sphere, Plane, Line, Cylinder, Cone, Paraboloid, Ellipse";
    EXPECT_EQ(GeomRelTypeBase::ListTypeNames(), names);
    // A frame is none of the listed kinds, so the pick check refuses it and the body does not run.
    PickObject(Add<Frame>("F"));
    EXPECT_FALSE(Complete(SelectionMode::RelationshipsGeometryComparisonFitAndCompareToNominal,
                          "CTDoc::OnRelationshipsGeometryComparisonFitAndCompareToNominal"));
    EXPECT_EQ(refusal, names);

    // Two objects must be of one kind.
    doc.m_pSelection->picks.DeleteAll();
    PickObject(NominalCircle(Vector(), 1.0));
    // A circle and a plane are both valid kinds on their own; it is the pair that is refused.
    PickObject(Add<Plane>("Pl"));
    EXPECT_FALSE(Complete(SelectionMode::RelationshipsGeometryComparisonCompareOnly,
                          "CTDoc::OnRelationshipsGeometryComparisonCompareOnly"));
    EXPECT_EQ(First().GetRelationships().GetCount(), 0);
    // The document operation refuses them too, before any question.
    const BlobRef circle = NominalCircle(Vector(), 2.0).GetRef(), plane = Add<Plane>("Pl2").GetRef();
    EXPECT_FALSE(doc.CreateObjectToNominalRel(circle, plane));
    EXPECT_EQ(First().GetRelationships().GetCount(), 0);
}

TEST_F(GeometryRelationships, CancellingTheNameMakesNoRelationship)
{
    PickObject(AddCylinder("A", Vector(), Vector(0, 0, 1), 1.0));
    PickObject(AddCylinder("B", Vector(), Vector(0, 0, 1), 1.0));
    // The name is asked before the relationship enters the list, so Cancel leaves nothing to
    // remove.
    ui.AnswerModal<DAskUser>([](DAskUser& box) { UserActions::Click(box, IDCANCEL); });
    Complete(SelectionMode::RelationshipsGeometryComparisonCompareOnly,
             "CTDoc::OnRelationshipsGeometryComparisonCompareOnly");
    EXPECT_EQ(First().GetRelationships().GetCount(), 0);
}

TEST_F(GeometryRelationships, RepickedGroupsReplaceThePointsAndTheRecordRoundTrips)
{
    Circle& nominal = NominalCircle(Vector(0, 0, 0), 5.0);
    Container& first = CirclePoints("A", Vector(0, 0, 0), 5.0, 6);
    Container& second = CirclePoints("B", Vector(0, 0, 0), 4.0, 6);
    // Starts with a single listed point so that the repick below has something to replace.
    GeometryRelationship* relationship = OfFirstPoint(first, nominal);
    EXPECT_TRUE(relationship->UsesGroupOrPoint(PointOf(first, 0)));
    // A group counts as used when one of its points is listed, but the group's other points do
    // not.
    EXPECT_TRUE(relationship->UsesGroupOrPoint(first.GetRef()));
    EXPECT_FALSE(relationship->UsesGroupOrPoint(PointOf(first, 1)));

    // A point of a listed group and the same point listed singly are both fitted.
    CTView view;
    SelectionBodyCall call(doc, view, SelectionMode::RelationshipPointGroups);
    const RelationshipRef receiver = relationship->GetRef();
    doc.m_pSelection->SetRelationshipRef(&receiver);
    // A named variable, because the call keeps its address.
    const BlobRef group = second.GetRef();
    call.references = {&group};
    // For this kind of relationship the second repick command addresses the points, and the groups
    // picked replace the singly listed points too.
    call.values = {double(ID_REPICK_SECOND)};
    ASSERT_TRUE(SelectionBodies::Run("Relationship::SetFromSelection", call));
    EXPECT_EQ(relationship->GetPoints().GetSize(), 0u);
    ASSERT_EQ(relationship->GetPointGroups().GetSize(), 1u);
    relationship->AddAssociation(PointOf(second, 2));
    // Listing the point again would fit it twice, so it is left out.
    EXPECT_EQ(relationship->GetPoints().GetSize(), 0u) << "its group is listed";
    relationship->AddAssociation(PointOf(first, 2));
    BKWObArray<TargetRef> gathered;
    relationship->GatherPoints(gathered);
    // Six points from the listed group and the one point of the first group that was added.
    EXPECT_EQ(gathered.GetSize(), 7u);
    EXPECT_TRUE(relationship->IsFitValid());
    // Six points lie at radius 4 and one at radius 5, so the fitted diameter is drawn above 8.
    // AddAssociation has already run the fit.
    EXPECT_GT(Criterion(*relationship, "Diameter").m_dMeasured, 8.0);

    unsigned long index = 0;
    relationship->GetCriteria().FindByName("X", index);
    // A limit that differs from the defaults shows that the criteria's settings are stored with
    // the record.
    relationship->GetCriteria()[index].m_tolerance.Set(-0.1, 0.1);
    GeometryRelationship read;
    Load(Store(*relationship), read);
    EXPECT_EQ(read.GetName(), "Rel");
    EXPECT_EQ(read.GetType().GetName(), "Circle");
    // The state of the fit is stored as well, so a loaded relationship does not have to be fitted
    // to know it.
    EXPECT_EQ(read.IsFitValid(), relationship->IsFitValid());
    EXPECT_EQ(read.GetNominalRef(), relationship->GetNominalRef());
    EXPECT_EQ(read.GetMeasuredRef(), relationship->GetMeasuredRef());
    EXPECT_EQ(read.GetPointGroups().GetSize(), 1u);
    EXPECT_EQ(read.GetPoints().GetSize(), 1u);
    EXPECT_EQ(read.GetCriteria()[index].m_tolerance.m_dHigh, 0.1);
    EXPECT_FALSE(read.IsIncludedInFit());
}

TEST_F(GeometryRelationships, UsingAGroupOrPointFlagsTheRelationship)
{
    Circle& nominal = NominalCircle(Vector(0, 0, 0), 5.0);
    Container& first = CirclePoints("A", Vector(0, 0, 0), 5.0, 6);
    Container& other = CirclePoints("B", Vector(0, 0, 0), 5.0, 6);
    GeometryRelationship* relationship = OfFirstPoint(first, nominal);

    struct Case
    {
        const char* what;
        CollectionRef* ref;
        bool uses;
    };
    TargetRef listed = PointOf(first, 0), unlisted = PointOf(first, 1);
    // The group reference is tried apart from its points, because UsesObject takes points and
    // whole objects through the same base class.
    BlobRef holder = first.GetRef(), stranger = other.GetRef();
    for (const Case& c : {Case{"the listed point", &listed, true}, Case{"another point of its group", &unlisted, false},
                          Case{"the group of the listed point", &holder, true},
                          Case{"an unrelated group", &stranger, false}}) {
        // Evaluating at the start of each round clears the flag left by the previous one; without
        // this a later case would answer true for the wrong reason.
        relationship->Evaluate();
        ASSERT_FALSE(relationship->NeedsEvaluation());
        EXPECT_EQ(relationship->UsesObject(*c.ref), c.uses) << c.what;
        // The question has a side effect: a yes also marks the relationship for evaluation, and a
        // no leaves it as it was.
        EXPECT_EQ(relationship->NeedsEvaluation(), c.uses) << c.what;
    }
    // Sets the flag again, since the last case of the loop left it clear.
    ASSERT_TRUE(relationship->UsesObject(listed));
    EXPECT_TRUE(relationship->UsesObject(stranger)) << "a flagged relationship answers true for anything";
}

TEST_F(GeometryRelationships, ACalloutPointsAtTheMeasuredObjectElseTheNominal)
{
    CTView view;
    // Drawing goes to an off-screen surface of the window's size, so pixel positions can be
    // computed without a display.
    view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(200, 150)));
    doc.AddView(&view);
    view.Create(nullptr, "3-D view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 0);
    // Made current because the callout needs a view to turn a position into a pixel. This is
    // undone before the view is destroyed.
    SetCurrentView(&view);

    // Spheres: the anchor is the object's origin, whatever kind it is.
    Ball& nominal = Add<Ball>("Nominal", Along(Vector(1, 2, 3), Vector(0, 0, 1)));
    Ball& measured = Add<Ball>("Measured", Along(Vector(-2, 0, 1), Vector(0, 0, 1)));
    GeometryRelationship* relationship = AddRelationship(RUNTIME_CLASS(Ball));
    CalloutRelationship callout;
    callout.m_relationship = relationship->GetRef();
    CPoint anchor;
    // With neither object set there is nothing to point at, and the call says so by returning
    // false.
    EXPECT_FALSE(callout.GetAnchor(&anchor)) << "neither object";

    // Projects a position with the same view, so the comparison does not depend on the camera's
    // default settings.
    auto pixel = [&](const Vector& at) {
        int xy[2];
        view.WorldToScreen(at, xy);
        return CPoint(xy[0], xy[1]);
    };
    relationship->SetPointsAndNominal(BKWObArray<BlobRef>(), BKWObArray<TargetRef>(), nominal.GetRef());
    ASSERT_TRUE(callout.GetAnchor(&anchor));
    // The relationship has just a nominal so far, so the callout falls back on its origin.
    EXPECT_EQ(anchor, pixel(Vector(1, 2, 3)));
    relationship->SetObjects(nominal.GetRef(), measured.GetRef());
    ASSERT_TRUE(callout.GetAnchor(&anchor));
    // The measured object takes precedence as soon as there is one, although the nominal is still
    // set.
    EXPECT_EQ(anchor, pixel(Vector(-2, 0, 1)));

    SetCurrentView(nullptr);
    view.DestroyWindow();
}

TEST_F(GeometryRelationships, AVersionZeroRecordKeepsProfileAndCriteriaAfterTheType)
{
    const BlobRef nominal = NominalCircle(Vector(), 5.0).GetRef();
    // Writes the record by hand in its stored order: base part, version and flag, groups, points,
    // measured and nominal references, type, profile, criteria. The reader depends on this order,
    // so none of the steps can be swapped.
    const RecordBytes old = StoreRecord([&](CArchive& ar) {
        ::Relationship base;
        base.SetName("Old");
        base.Serialize(ar);
        ar << BYTE(0) << LONG(1);
        BKWObArray<BlobRef>().SerializeObArray(ar);
        BKWObArray<TargetRef>().SerializeObArray(ar);
        BlobRef measured;
        // The record has a place for the measured reference even when there is no such object.
        measured.Invalidate();
        measured.Serialize(ar);
        BlobRef(nominal).Serialize(ar);
        BKWObHolder<GeomRelTypeBase> type;
        // The old type writes its statistics alone, so the profile and the criteria follow as
        // separate parts of the relationship's record.
        type.Set(new OldCircleType);
        type.Get()->m_dRms = 0.25;
        type.Serialize(ar);
        BKWObHolder<GFitProfile> profile;
        profile.Set(new GFCircProfile);
        profile.Get()->m_strName = "Saved";
        profile.Serialize(ar);
        CriteriaGroup criteria;
        // A single criterion is stored, fewer than a circle has by default, so a size of 1 after
        // loading proves that the stored list replaced the default one.
        criteria.Declare("Diameter", false).m_tolerance.Set(-0.1, 0.1);
        criteria.Serialize(ar);
    });
    GeometryRelationship read;
    Load(old, read);
    EXPECT_EQ(read.GetName(), "Old");
    EXPECT_TRUE(read.IsFitValid());
    EXPECT_EQ(read.GetNominalRef(), nominal);
    EXPECT_FALSE(read.HasMeasuredObject());
    EXPECT_EQ(read.GetType().m_dRms, 0.25);
    // The saved profile has to survive the loading of the type, which comes before it in the
    // record.
    EXPECT_EQ(read.GetFitProfile().m_strName, "Saved");
    ASSERT_EQ(read.GetCriteria().GetSize(), 1u);
    EXPECT_EQ(read.GetCriteria()[0].m_tolerance.m_dHigh, 0.1);
}

TEST_F(GeometryRelationships, SettingsGoToTheDefaultsAndToRelationshipsOfTheSameKind)
{
    GeometryRelationship& relationship = CompareTwoCylinders();
    // The two cylinders of the first comparison are still picked; without clearing them the second
    // call would see four objects.
    doc.m_pSelection->picks.DeleteAll();
    PickObject(AddCylinder("C", Vector(), Vector(0, 0, 1), 1.0));
    PickObject(AddCylinder("D", Vector(), Vector(0, 0, 1), 1.0));
    KeepProposedName();
    Complete(SelectionMode::RelationshipsGeometryComparisonCompareOnly,
             "CTDoc::OnRelationshipsGeometryComparisonCompareOnly");
    GeometryRelationship* other = Relationship(1);
    ASSERT_NE(other, nullptr);

    unsigned long diameter = 0;
    relationship.GetCriteria().FindByName("Diameter", diameter);
    relationship.GetCriteria()[diameter].m_tolerance.Set(-0.2, 0.2);
    // Moves the criterion down one place, from index 0 to 1. The variable diameter keeps the old
    // index, so it no longer points at this criterion afterwards.
    relationship.GetCriteria().Move(diameter, false);
    relationship.ApplySettingsToAllOfType();
    // Both the order and the limits are passed on to the second relationship.
    EXPECT_EQ(other->GetCriteria()[1].m_strName, "Diameter");
    EXPECT_EQ(other->GetCriteria()[1].m_tolerance.m_dHigh, 0.2);
    // Its results were computed with the old settings, so it is flagged.
    EXPECT_TRUE(other->NeedsEvaluation());

    relationship.SaveSettingsAsDefault();
    GeometryRelationship fresh;
    fresh.SetTypeFromObjectClass(RUNTIME_CLASS(Cylinder));
    // This relationship was never part of the comparison, so the order and limits it receives can
    // come only from the saved defaults.
    fresh.ApplyDocumentDefaults();
    EXPECT_EQ(fresh.GetCriteria()[1].m_strName, "Diameter");
    EXPECT_EQ(fresh.GetCriteria()[1].m_tolerance.m_dHigh, 0.2);
    // The document keeps one set of defaults per kind, and saving replaces the set for cylinders
    // without adding a ninth.
    EXPECT_EQ(doc.m_geomRelTypes.GetSize(), 8u);
}

TEST_F(GeometryRelationships, ReportOptionsEditTheLiveListAndCancelRestoresIt)
{
    GeometryRelationship& relationship = CompareTwoCylinders();
    CriteriaGroup& criteria = relationship.GetCriteria();
    // The criteria are captured by reference because the dialog changes the live list, which the
    // script checks while the dialog is still open.
    ui.AnswerModal<DGeomRelReportOptions>([&criteria](DGeomRelReportOptions& dialog) {
        ASSERT_EQ(dialog.m_list.GetItemCount(), int(criteria.GetSize()));
        EXPECT_EQ(dialog.m_list.GetItemText(0, 0), "Diameter");
        EXPECT_EQ(dialog.m_list.GetItemText(0, 3), "0.4000");
        EXPECT_EQ(dialog.m_list.GetSingleSelection(), -1);
        UserActions::Click(dialog, IDC_CRITERIA_EDIT); // nothing selected: nothing to edit
        dialog.m_list.ToggleCheckByOperator(0);
        EXPECT_EQ(criteria[0].m_bReport, 0);
        dialog.m_list.ClickByOperator(0);
        UserActions::Click(dialog, IDC_CRITERIA_MOVE_UP);
        // The first entry cannot move up, and the click leaves the order alone.
        EXPECT_EQ(criteria[0].m_strName, "Diameter");
        UserActions::Click(dialog, IDC_CRITERIA_MOVE_DOWN);
        EXPECT_EQ(criteria[1].m_strName, "Diameter");
        // The selection moves along with the criterion, so repeated clicks keep moving the same
        // one.
        EXPECT_EQ(dialog.m_list.GetSingleSelection(), 1);
        UserActions::Click(dialog, IDCANCEL);
    });
    // Opens the same options dialog that ShowReportOptions opens below.
    relationship.ShowProperties();
    // Cancel has to bring back both the order and the report switch, as the changes had already
    // reached the live list.
    EXPECT_EQ(criteria[0].m_strName, "Diameter");
    EXPECT_EQ(criteria[0].m_bReport, 1);
    EXPECT_TRUE(Criterion(relationship, "Diameter").m_bDeltaSet) << "values computed again";

    ui.AnswerModal<DGeomRelReportOptions>([](DGeomRelReportOptions& dialog) {
        // Takes the diameter, at row 0, out of the report.
        dialog.m_list.ToggleCheckByOperator(0);
        UserActions::Click(dialog, IDC_CRITERIA_SHOW_TOLERANCES);
        UserActions::Click(dialog, IDOK);
    });
    relationship.ShowReportOptions();
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(criteria.m_bShowToleranceColumns, 1);
    GReportTable table;
    relationship.GetDetailReportTable(table);
    int span = 0;
    bool out = false;
    // The hidden diameter leaves no gap; the next shown criterion moves up into row 1.
    EXPECT_EQ(table.GetCellText(1, 0, span, out), "Angle Between");
}

} // namespace
