/*
 * Checks how a collection's relationships are weighted, fitted, sorted, removed and moved, and how
 * references to them follow such changes. Most tests share a fixture with one single-value and one
 * three-value relationship, at indices 0 and 1. The dialog tests queue their answers on a scripted
 * UI host before the click or call that opens the box, then verify that every queued answer was
 * used. Weights are read back from the relationships themselves, so the tests see what the dialogs
 * changed in the job.
 */
#include "RelationshipJob.h"

#include "document/CTDoc.h"
#include "document/database/CollectionIndex.h"
#include "fitting/DRelationshipFitting.h"
#include "fitting/RelationshipFittingIds.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/DAutoRelationshipWeighting.h"
#include "instruments/InstrumentRef.h"
#include "objects/Plane.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"

namespace
{

// Creation order matters to the tests: scalar takes index 0 and vector index 1, and the sort
// cases, label edits and removal checks use these numbers directly.
class RelationshipList : public RelationshipJob
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the group, the plane and both relationships are then
        // added to what it prepares.
        RelationshipJob::SetUp();
        // Point 0 starts one unit above the floor, so the fit has a visible distance to close;
        // point 1 serves as the other end of the three-value relationship.
        group = &AddGroup("G", {{0, 0, 1}, {3, 4, 0}});
        BKWObArray<TargetRef> points;
        points.Add(PointOf(*group, 0));
        BKWObArray<BlobRef> objects;
        objects.Add(Add<Plane>("Floor").GetRef());
        doc.CreatePointsToObjectsRel("", "One value", points, objects, SurfProjOpts(), &scalar);
        doc.CreatePointToPointRel("", "Three values", PointOf(*group, 0), PointOf(*group, 1), &vector);
    }
    RelationshipWrapper& List() { return First().GetRelationships(); }

    // Plain pointers to objects held by the job. After a removal or a transfer they no longer tell
    // who holds the object.
    Container* group = nullptr;
    PointsToObjectsRel* scalar = nullptr;
    PointToPointRel* vector = nullptr;
};

TEST_F(RelationshipList, NormalizedWeightsGiveEveryEquationAndToleranceWidthTheSameShare)
{
    scalar->GetResultTolerance().m_bHighOn = 1;
    scalar->GetResultTolerance().m_dHigh = 0.1;
    vector->GetTolerance().m_tolerance[VectorTolerance::magnitude].m_bHighOn = 1;
    vector->GetTolerance().m_tolerance[VectorTolerance::magnitude].m_dHigh = 0.3;

    // Each weight is the mean count divided by the relationship's own count: 2 / 1 = 2 and 2 / 3,
    // so weight times count is 2 for both.
    List().NormalizeFitWeights(false); // evaluates both: 1 and 3 values, mean 2
    EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 2.0);
    EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 2.0 / 3.0);

    // The count weight is multiplied by mean range over own range: 2 * 0.2 / 0.1 = 4 and 2/3 * 0.2
    // / 0.3 = 4/9.
    List().NormalizeFitWeights(true); // mean tolerance range 0.2
    EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 4.0);
    EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 4.0 / 9.0);

    // A relationship left out of fits keeps its weight.
    vector->SetIncludedInFit(false);
    vector->SetFitWeight(5.0);
    // With vector left out, the mean covers scalar alone: 1 / 1 = 1. Had vector's three values
    // still counted, scalar would get 2 again.
    List().NormalizeFitWeights(false);
    EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 1.0);
    EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 5.0);
}

// The fitting dialog's weighting modes: the chosen mode normalises the weights; the box opens on
// the first mode every time, and Cancel leaves the weights.
TEST_F(RelationshipList, TheWeightingModesBoxOpensOnTheFirstModeAndAppliesTheChosenOne)
{
    scalar->GetResultTolerance().m_bHighOn = 1;
    scalar->GetResultTolerance().m_dHigh = 0.1;
    vector->GetTolerance().m_tolerance[VectorTolerance::magnitude].m_bHighOn = 1;
    vector->GetTolerance().m_tolerance[VectorTolerance::magnitude].m_dHigh = 0.3;
    BKWObArray<BlobRef> moved;
    moved.Add(group->GetRef());
    platform::ScriptedUiHost host;
    // The outer answer runs while the fitting dialog is open, and each inner answer has to be
    // queued before the click on the normalise button that opens the weighting box.
    host.AnswerModal<DRelationshipFitting>([&](DRelationshipFitting& fitting) {
        host.AnswerModal<DAutoRelationshipWeighting>([](DAutoRelationshipWeighting& box) {
            EXPECT_EQ(box.GetCheckedRadioButton(IDC_AUTO_WEIGHT_BY_COUNT, IDC_AUTO_WEIGHT_BY_TOLERANCE),
                      int(IDC_AUTO_WEIGHT_BY_COUNT));
            platform::UserActions::Click(box, IDC_AUTO_WEIGHT_BY_TOLERANCE);
            platform::UserActions::Click(box, IDOK);
        });
        platform::UserActions::Click(fitting, IDC_RELFIT_NORMALIZE);
        EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 4.0);
        EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 4.0 / 9.0);

        // The tolerance mode was chosen last time, so finding the count mode checked shows that
        // the choice is not remembered between openings.
        host.AnswerModal<DAutoRelationshipWeighting>([](DAutoRelationshipWeighting& box) {
            EXPECT_EQ(box.GetCheckedRadioButton(IDC_AUTO_WEIGHT_BY_COUNT, IDC_AUTO_WEIGHT_BY_TOLERANCE),
                      int(IDC_AUTO_WEIGHT_BY_COUNT));
            platform::UserActions::Click(box, IDCANCEL);
        });
        platform::UserActions::Click(fitting, IDC_RELFIT_NORMALIZE);
        EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 4.0);

        // OK without touching the buttons applies the count mode. The weights return from 4 and
        // 4/9 to 2 and 2/3, which shows that they are worked out afresh and not multiplied onto
        // the previous ones.
        host.AnswerModal<DAutoRelationshipWeighting>([](DAutoRelationshipWeighting& box) {
            platform::UserActions::Click(box, IDOK);
        });
        platform::UserActions::Click(fitting, IDC_RELFIT_NORMALIZE);
        EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 2.0);
        EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 2.0 / 3.0);
        platform::UserActions::Click(fitting, IDCANCEL);
    });
    // The dialog was closed with Cancel, which the call reports as false.
    EXPECT_FALSE(List().RunFitDialog(moved, BKWObArray<InstrumentRef>(), nullptr, nullptr));
    host.VerifyAllAnswersUsed();
}

// A weight typed as no finite number would turn every residual of its relationship into one: the fit
// that follows must still bring the point down to the floor.
TEST_F(RelationshipList, AWeightThatIsNoFiniteNumberLeavesTheFitSound)
{
    // Leaves the floor relationship as the sole one in the fit, so the expected result is simply z
    // = 0; the distance to point 1 cannot pull against it.
    vector->SetIncludedInFit(false);
    BKWObArray<BlobRef> moved;
    moved.Add(group->GetRef());
    platform::ScriptedUiHost host;
    // "1e999" looks like an ordinary number but exceeds the range of a double, so a check of the
    // spelling for "nan" or "inf" would not catch it.
    for (const char* notFinite : {"nan", "inf", "1e999"}) {
        SCOPED_TRACE(notFinite);
        host.AnswerModal<DRelationshipFitting>([&](DRelationshipFitting& fitting) {
            fitting.GetList().OnLabelEdited(0, notFinite);
            // The refused text leaves the weight at 1, the value it had before the edit.
            EXPECT_EQ(scalar->GetFitWeight(), 1.0);
            platform::UserActions::Click(fitting, IDC_RELFIT_RUN);
            const Vector point = *group->GetTargets()[0].GetPosition();
            EXPECT_NEAR(point.z, 0.0, 1e-6) << point.x << " " << point.y << " " << point.z;
            platform::UserActions::Click(fitting, IDCANCEL);
        });
        EXPECT_FALSE(List().RunFitDialog(moved, BKWObArray<InstrumentRef>(), nullptr, nullptr));
    }
    host.VerifyAllAnswersUsed();
}

// The fitting dialog's list hands its hooks the relationship index of a row, which sorting moves.
TEST_F(RelationshipList, TheFittingListActsOnTheRelationshipOfTheRowAndSortsByTheRelationships)
{
    // The residual column compares results, so both relationships are evaluated before any
    // sorting.
    scalar->Evaluate();
    vector->Evaluate();
    scalar->SetFitWeight(1.0);
    vector->SetFitWeight(3.0);
    BKWObArray<BlobRef> moved;
    moved.Add(group->GetRef());
    platform::ScriptedUiHost host;
    host.AnswerModal<DRelationshipFitting>([&](DRelationshipFitting& fitting) {
        RelationshipFittingFancyList& list = fitting.GetList();
        struct Case
        {
            int column, a, b;
            BOOL descending;
            int expected;
        };
        // Columns 0 to 2 compare weight, name and fit residual; column 3 reports a tie for this
        // pair. Swapping the two indices or asking for descending order flips the sign: weights 1
        // and 3 give -1 for (0, 1) ascending and 1 descending.
        const Case cases[] = {
            {0, 1, 0, FALSE, 1},  {0, 0, 1, FALSE, -1}, {0, 0, 1, TRUE, 1}, // the larger weight
            {1, 0, 1, FALSE, -1},                                          // "One value" before "Three values"
            {2, 1, 0, FALSE, 1},                                           // the larger fit residual
            {3, 1, 0, FALSE, 0},
        };
        for (const Case& c : cases) {
            const int order = list.SortCompareOperator(c.column, c.a, c.b, c.descending);
            // Reduced to its sign, since the size of a comparison result carries no meaning for
            // sorting.
            EXPECT_EQ(order > 0 ? 1 : order < 0 ? -1 : 0, c.expected) << c.column << " " << c.a << " " << c.b;
        }
        scalar->SetIncludedInFit(false); // a left-out relationship sorts below, whatever its weight
        scalar->SetFitWeight(9.0);
        EXPECT_LT(list.SortCompareOperator(0, 0, 1, FALSE), 0);
        // The list holds two relationships, so index 2 is the first one out of range.
        EXPECT_THROW(list.SortCompareOperator(0, 0, 2, FALSE), CInvalidArgException);

        // Descending by weight puts vector (3, included) in row 0 and scalar (9, left out) below
        // it. Row and relationship index now differ, which the next calls depend on.
        list.SetSortParameters(0, TRUE);
        ASSERT_EQ(list.GetItemData(0), DWORD_PTR(1)) << "the included relationship first";
        // The 0 here is a relationship index, not a row: scalar changes although row 0 shows
        // vector. The label edits below follow the same rule.
        list.OnCheckChange(0, TRUE);
        EXPECT_TRUE(scalar->IsIncludedInFit());
        list.OnLabelEdited(0, "2.5");
        EXPECT_EQ(scalar->GetFitWeight(), 2.5);
        EXPECT_EQ(vector->GetFitWeight(), 3.0);
        for (const char* notFinite : {"nan", "inf", "1e999"}) {
            list.OnLabelEdited(1, notFinite);
            EXPECT_EQ(vector->GetFitWeight(), 3.0) << notFinite;
        }

        COLORREF text = 0, background = 0;
        CFont* font = nullptr;
        // A weight of zero turns the row's text grey, and the return value 1 reports that the
        // drawing was changed. Index 2 lies past the end and gets 0 here, where the sort
        // comparison throws.
        vector->SetFitWeight(0.0);
        EXPECT_EQ(list.GetItemCustomDrawSpecs(1, 0, text, background, font), 1);
        EXPECT_EQ(text, RGB(190, 190, 190));
        EXPECT_EQ(list.GetItemCustomDrawSpecs(2, 0, text, background, font), 0);
        CString tip;
        EXPECT_EQ(list.GetToolTip(0, 0, tip), 0);
        platform::UserActions::Click(fitting, IDCANCEL);
    });
    EXPECT_FALSE(List().RunFitDialog(moved, BKWObArray<InstrumentRef>(), nullptr, nullptr));
    host.VerifyAllAnswersUsed();
}

TEST_F(RelationshipList, PositionsFollowRemovalAndTransfer)
{
    EXPECT_EQ(List().IndexOf(vector), 1);
    EXPECT_TRUE(List().HasShownPointToPoint());
    vector->SetShown(false);
    // vector is the single point-to-point relationship in the list, so hiding it turns the answer
    // to false even though it is still present.
    EXPECT_FALSE(List().HasShownPointToPoint());

    List().RemoveRelationship(scalar);
    EXPECT_EQ(List().IndexOf(vector), 0);
    // The relationship's own reference must give the new position too, not just the list's search.
    EXPECT_EQ(vector->GetRef().GetRelationshipIndex().GetIndex(), 0);
    // An arbitrary start value: a failed search must leave the output argument untouched.
    int found = -7;
    EXPECT_FALSE(List().Find(scalar, found));
    EXPECT_EQ(found, -7);

    RelationshipWrapper target;
    // Occupies index 0 of the target, so the transferred vector has to be appended at index 1 and
    // not replace what is there.
    target.AddRelationship(new PointToPointRel);
    List().TransferAllTo(target);
    EXPECT_EQ(List().GetCount(), 0);
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetAt(1), vector);
    // The back-pointer must move along with the relationship, otherwise it would still lead to the
    // emptied list.
    EXPECT_EQ(vector->GetWrapper(), &target);
    target.RemoveRelationship(vector); // the target owns it now
}

TEST(RelationshipReference, RemovalAndReplacementFollowTheCollectionAndPosition)
{
    auto ref = [](int collection, int index) {
        return RelationshipRef(CollectionIndex(collection), RelationshipIndex(index));
    };
    const RelationshipRef removed = ref(1, 2);
    struct Case
    {
        RelationshipRef held;
        bool designated;
        RelationshipRef after;
    };
    // With (1, 2) removed, the same reference is reported as designated, (1, 5) moves down to (1,
    // 4), (1, 1) lies before the gap and stays, and (0, 5) belongs to another collection and
    // stays.
    for (const Case& c : {Case{ref(1, 2), true, ref(1, 2)}, Case{ref(1, 5), false, ref(1, 4)},
                          Case{ref(1, 1), false, ref(1, 1)}, Case{ref(0, 5), false, ref(0, 5)}}) {
        RelationshipRef held = c.held;
        EXPECT_EQ(held.AdjustForRemovedRelationship(removed), c.designated);
        // For the removed relationship itself just the return value is checked, not what the
        // reference holds afterwards.
        if (!c.designated) {
            EXPECT_TRUE(held == c.after);
        }
    }

    RelationshipRef held = ref(1, 3);
    held.Replace(ref(1, 4), ref(2, 0));
    EXPECT_TRUE(held == ref(1, 3)) << "another relationship stays";
    held.Replace(ref(0, 3), ref(2, 0));
    EXPECT_TRUE(held == ref(1, 3)) << "the same position in another collection stays";
    held.Replace(ref(1, 3), ref(2, 0));
    EXPECT_TRUE(held == ref(2, 0));
}

// A relationship answers to the job that holds it, whichever job is current.
TEST_F(RelationshipList, DeletingARelationshipOfAnotherJobLeavesTheCurrentJobsList)
{
    CTDoc other;
    ASSERT_TRUE(other.OnNewDocument());
    // Makes the fixture's job current again, so that the relationship deleted below belongs to a
    // job that is not the current one.
    SetCurrentDoc(&doc);
    Collection& otherFirst = *other.GetDatabase().GetAt(0);
    // This local hides the fixture's group for the rest of the test; the points used below are
    // those of the other job.
    auto* group = new Container;
    group->SetName("H");
    group->AddTarget(Vector(0, 0, 0), "A", 0.0);
    group->AddTarget(Vector(1, 0, 0), "B", 0.0);
    otherFirst.GetBlobs().Add(group);
    PointToPointRel* distance = nullptr;
    other.CreatePointToPointRel("", "Other job's", PointOf(*group, 0), PointOf(*group, 1), &distance);
    ASSERT_NE(distance, nullptr);
    ASSERT_EQ(otherFirst.GetRelationships().GetCount(), 1);

    platform::ScriptedUiHost host;
    // The deletion asks first, so the answer must be waiting before Delete is called.
    host.AnswerMessageBox(IDYES, "Delete relationship: Other job's");
    distance->Delete();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(otherFirst.GetRelationships().GetCount(), 0);
    EXPECT_EQ(List().GetCount(), 2);
}

} // namespace
