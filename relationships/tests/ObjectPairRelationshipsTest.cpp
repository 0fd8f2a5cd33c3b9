// The direction and frame-to-frame relationships: results against closed forms, failures, reference
// upkeep, records, dialogs and their report sections.
#include "RelationshipJob.h"

#include "document/CTDoc.h"
#include "instruments/modes/DWatchWindow.h"
#include "objects/DVectorTolerance.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/DFrameConstraint.h"
#include "relationships/DFrameTolerance.h"
#include "relationships/DVectorConstraints.h"
#include "relationships/DObjectToObjectDirectionRelationshipProp.h"
#include "relationships/DObjectDirectionTolerance.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipComputations.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "olmarek/BKWObArray.h"

#include <cmath>
#include <string>

namespace
{

using platform::UserActions;

// GetDlgItemText takes an int where the resource ids are UINT, hence the cast. The text comes back
// by value and is a snapshot: call again after a click to see a change.
CString ItemText(const CWnd& dialog, UINT id)
{
    CString text;
    dialog.GetDlgItemText(int(id), text);
    return text;
}

// Holds one direction relationship between two skew lines, set up but not evaluated. A test that
// needs results calls Evaluate first, then reads Lines and the getters.
class DirectionRelationship : public RelationshipJob
{
protected:
    void SetUp() override
    {
        RelationshipJob::SetUp();
        // Axis A: the z axis. Axis B: along x through (0, 5, 3); the common perpendicular is 5 long.
        lineA = &Add<Line>("A", Along(Vector(0, 0, 0), Vector(0, 0, 1)));
        lineB = &Add<Line>("B", Along(Vector(0, 5, 3), Vector(1, 0, 0)));
        // The last argument receives the new relationship. The job's first relationship is this
        // same object, so the fixture only borrows the pointer, and changes made through it are
        // seen by the job.
        doc.AddObjectToObjectDirectionRel("", "Dir", lineA->GetRef(), lineB->GetRef(), &relationship);
    }
    // Refers to the relationship's own list, so it shows the latest Evaluate and changes with the
    // next one.
    const CStringArray& Lines() { return relationship->GetResultLines(); }

    Line* lineA = nullptr;
    Line* lineB = nullptr;
    ObjectToObjectDirectionRel* relationship = nullptr;
};

TEST_F(DirectionRelationship, SkewAxesGiveTheAngleAndTheCommonPerpendicular)
{
    ASSERT_NE(relationship, nullptr);
    EXPECT_EQ(First().GetRelationships().GetAt(0), relationship);
    EXPECT_EQ(relationship->Evaluate(), 1);
    // The perpendicular runs along y from (0, 0, 3) to (0, 5, 3); the 3 lies along A and adds
    // nothing to the 5.
    EXPECT_NEAR(relationship->GetAngle(), 90.0, 1e-9);
    EXPECT_NEAR(relationship->GetDistance(), 5.0, 1e-9);
    ASSERT_EQ(Lines().GetSize(), 3);
    EXPECT_EQ(Lines()[0], "Direction: A to B");
    EXPECT_EQ(Lines()[1], relationship->GetReportingFrameLine());
    EXPECT_EQ(Lines()[2], "Angle Between 90.0000,  Mutual Perp. 5.0000");
    ASSERT_EQ(relationship->GetValues().GetSize(), 2);
    // The new axis constraint pulls the angle to 0 and leaves the distance free.
    ASSERT_EQ(relationship->GetResiduals().GetSize(), relationship->GetConstraint().GetActiveCount());
    // 90 measured less the 0 the constraint pulls to. Only active constraints contribute an entry,
    // so the free distance has none.
    EXPECT_NEAR(relationship->GetResiduals()[0], 90.0, 1e-9);
}

TEST_F(DirectionRelationship, NominalAngleReportsTheDifference)
{
    // A nominal of 0 counts as none and reports the angle between the axes. Otherwise the result
    // is the size of the difference without a sign: 90 against 120 gives 30, not -30.
    const struct {
        double nominal;
        double angle;
        const char* word;
    } cases[] = {{0.0, 90.0, "Between"}, {90.0, 0.0, "from Nominal"}, {120.0, 30.0, "from Nominal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nominal);
        relationship->SetNominalAngle(c.nominal);
        ASSERT_EQ(relationship->Evaluate(), 1);
        EXPECT_NEAR(relationship->GetAngle(), c.angle, 1e-9);
        // The word is expected right after "Angle ", which is six characters long, so at index 6.
        EXPECT_EQ(Lines()[2].Find(c.word), 6);
    }
}

TEST_F(DirectionRelationship, ParallelAxesMeasureTheirSeparation)
{
    // The axis points down, so the angle is 180 and not folded to 0: the sense of a direction
    // counts. Parallel lines have no single common perpendicular; the distance is measured across
    // them, from (0, 0) to (3, 4), which is 5, and the height 7 plays no part.
    Line& parallel = Add<Line>("C", Along(Vector(3, 4, 7), Vector(0, 0, -1)));
    relationship->SetObjects(lineA->GetRef(), parallel.GetRef());
    ASSERT_EQ(relationship->Evaluate(), 1);
    EXPECT_NEAR(relationship->GetAngle(), 180.0, 1e-9);
    EXPECT_NEAR(relationship->GetDistance(), 5.0, 1e-9);
}

TEST_F(DirectionRelationship, AnObjectWithoutDirectionKeepsTheEarlierNumbers)
{
    ASSERT_EQ(relationship->Evaluate(), 1);
    const double angle = relationship->GetAngle(), distance = relationship->GetDistance();
    Container& group = AddGroup("G", {{1, 2, 3}});
    relationship->SetObjects(lineA->GetRef(), group.GetRef());
    EXPECT_EQ(relationship->Evaluate(), 0);
    // Two lines: the heading and the reason, which stands where the reporting-frame line is after
    // a success.
    ASSERT_EQ(Lines().GetSize(), 2);
    EXPECT_EQ(Lines()[0], "Direction: A to G");
    EXPECT_EQ(Lines()[1], "One of the objects does not contain a direction vector.");
    ASSERT_EQ(relationship->GetValues().GetSize(), 2);
    EXPECT_EQ(relationship->GetValues()[0], angle);
    EXPECT_EQ(relationship->GetValues()[1], distance);
    EXPECT_EQ(relationship->GetAngle(), angle);
    EXPECT_EQ(relationship->GetDistance(), distance);
    // A failed evaluation also clears the flag, so the failure counts as an up-to-date result.
    EXPECT_FALSE(relationship->NeedsEvaluation());

    // The one-shot form has no reporting-frame line and changes nothing.
    CStringArray lines;
    EXPECT_EQ(ComputeObjectToObjectDirection(group.GetRef(), lineA->GetRef(), lines, nullptr), 0);
    ASSERT_EQ(lines.GetSize(), 1);
}

TEST_F(DirectionRelationship, MissingAndStaleReferencesAreReportedNotResolved)
{
    BlobRef unset;
    unset.Invalidate();
    // A reference past the end of the list counts as missing instead of throwing.
    relationship->SetObjects(unset, BlobRef(CollectionIndex(0), BlobIndex(99)));
    EXPECT_EQ(relationship->Evaluate(), 0);
    ASSERT_EQ(Lines().GetSize(), 2);
    EXPECT_EQ(Lines()[0], "First Object Not Specified.");
    EXPECT_EQ(Lines()[1], "Second Object Not Specified.");
    // No run came before this one, and a failed run adds no values of its own.
    EXPECT_EQ(relationship->GetValues().GetSize(), 0);
}

TEST_F(DirectionRelationship, RemovingAnObjectInvalidatesItsReferenceAndShiftsTheOther)
{
    ASSERT_EQ(relationship->Evaluate(), 1);
    // Read before the removal: B stands behind A in the list and moves down by one when A goes.
    const int indexB = lineB->GetRef().GetBlobIndex().GetIndex();
    // Goes through the database, which passes the removal on to the relationships; deleting from
    // the list directly would leave both references as they were.
    doc.GetDatabase().RemoveBlob(lineA->GetRef());
    EXPECT_FALSE(relationship->GetFirstRef().IsValid());
    EXPECT_EQ(relationship->GetSecondRef().GetBlobIndex().GetIndex(), indexB - 1);
    EXPECT_TRUE(relationship->NeedsEvaluation());
    EXPECT_EQ(relationship->Evaluate(), 0);
    EXPECT_EQ(Lines()[0], "First Object Not Specified.");
}

TEST_F(DirectionRelationship, AMovedObjectFlagsTheRelationship)
{
    // Clears the flag first, so that it can only come from the notification below. No object
    // really moves; the call alone has to set it.
    ASSERT_EQ(relationship->Evaluate(), 1);
    relationship->OnObjectChanged(lineB->GetRef());
    EXPECT_TRUE(relationship->NeedsEvaluation());
}

TEST_F(DirectionRelationship, RecordRoundTripAndOlderVersions)
{
    // Each value set here differs from its default, so a field lost in the record would show up in
    // the comparisons.
    relationship->SetNominalAngle(45.0);
    relationship->GetAngleTolerance().Set(-1.0, 1.0);
    relationship->GetDistanceTolerance().Set(-0.5, 0.25);
    relationship->GetConstraint().GetLength().Set(-2.0, 2.0);
    const RecordBytes stored = Store(*relationship);
    ObjectToObjectDirectionRel read;
    Load(stored, read);
    EXPECT_EQ(read.GetFirstRef(), lineA->GetRef());
    EXPECT_EQ(read.GetSecondRef(), lineB->GetRef());
    EXPECT_EQ(read.GetNominalAngle(), 45.0);
    EXPECT_TRUE(read.GetAngleTolerance() == relationship->GetAngleTolerance());
    EXPECT_TRUE(read.GetDistanceTolerance() == relationship->GetDistanceTolerance());
    EXPECT_EQ(read.GetConstraint().GetLength().m_dLow, -2.0);
    EXPECT_TRUE(read.NeedsEvaluation());
    // The record cut short at any length must fail to load with an exception and not yield a
    // half-filled relationship.
    EXPECT_TRUE(EveryPrefixThrows<ObjectToObjectDirectionRel>(stored));

    // Version 0 of the pair: two object indexes in collection 0. Version 0 of the direction: only
    // the two tolerances follow.
    ObjectToObjectRelationship pairOnly;
    // The bytes of the common base part, written by a plain Relationship. The old record is put
    // together from them and the hand-written remainder.
    const RecordBytes base = StoreRecord([](CArchive& ar) {
        Relationship plain;
        plain.Serialize(ar);
    });
    RecordBytes old = base;
    for (BYTE b : StoreRecord([&](CArchive& ar) {
             // Pair version 0, the two object indexes, then direction version 0. BYTE and LONG fix
             // the widths at one and four bytes, and the distance tolerance precedes the angle's;
             // another order would be read as other fields.
             ar << BYTE(0) << LONG(3) << LONG(1) << BYTE(0);
             relationship->GetDistanceTolerance().Serialize(ar);
             relationship->GetAngleTolerance().Serialize(ar);
         }))
        old.push_back(b);
    ObjectToObjectDirectionRel ancient;
    Load(old, ancient);
    EXPECT_EQ(ancient.GetFirstRef(), BlobRef(CollectionIndex(0), BlobIndex(3)));
    EXPECT_EQ(ancient.GetSecondRef(), BlobRef(CollectionIndex(0), BlobIndex(1)));
    // Not in the old record, so the nominal angle and the constraint below keep the values of a
    // new object.
    EXPECT_EQ(ancient.GetNominalAngle(), 0.0);
    EXPECT_TRUE(ancient.GetDistanceTolerance() == relationship->GetDistanceTolerance());
    EXPECT_EQ(ancient.GetConstraint().GetActiveCount(), ObjectToObjectDirectionRel().GetConstraint().GetActiveCount());
}

TEST_F(DirectionRelationship, AUnitChangeScalesOnlyTheLengths)
{
    relationship->GetAngleTolerance().Set(-1.0, 1.0);
    relationship->GetDistanceTolerance().Set(-1.0, 1.0);
    relationship->SetNominalAngle(30.0);
    // The factor reaches the distance tolerance, 1 to 25.4. The angle tolerance and the nominal
    // angle are in degrees and must stay.
    relationship->ScaleLengths(25.4);
    EXPECT_EQ(relationship->GetAngleTolerance().m_dHigh, 1.0);
    EXPECT_EQ(relationship->GetDistanceTolerance().m_dHigh, 25.4);
    EXPECT_EQ(relationship->GetNominalAngle(), 30.0);
}

TEST_F(DirectionRelationship, TextBoxesAndReportTableMarkWhatIsOutOfTolerance)
{
    // Only the angle gets limits: 90 lies outside -1 to 1, while the distance, with no tolerance,
    // has nothing to be marked for.
    relationship->GetAngleTolerance().Set(-1.0, 1.0);
    BKWObArray<TextBoxData> boxes;
    relationship->Evaluate();
    relationship->BuildTextBoxes(boxes);
    ASSERT_EQ(boxes.GetSize(), 2u);
    EXPECT_EQ(boxes[0].lines[0], "Angle Bet");
    EXPECT_EQ(boxes[0].lines[1], "   90.0000");
    EXPECT_TRUE(boxes[0].highlighted);
    EXPECT_FALSE(boxes[1].highlighted);

    GReportTable table;
    EXPECT_TRUE(relationship->GetReportTable(table));
    int span = 0;
    bool outside = false;
    EXPECT_EQ(table.GetCellText(0, 0, span, outside), "Angle Between (deg.)");
    // GetCellText returns the text and writes the span and the mark through its last two
    // arguments. The first cell covers two columns; the verdict stands in column 3.
    EXPECT_EQ(span, 2);
    EXPECT_EQ(table.GetCellText(0, 3, span, outside), "Out of Tol.");
    // Blank and not a pass: the distance has no tolerance to be judged by.
    EXPECT_EQ(table.GetCellText(1, 3, span, outside), "");
}

TEST_F(DirectionRelationship, DialogsChangeTolerancesAndNominalAngle)
{
    platform::ScriptedUiHost host;
    // The answer is registered before EditTolerance opens the dialog, and then runs while the
    // dialog is up, in place of a user.
    host.AnswerModal<DObjectDirectionTolerance>([](DObjectDirectionTolerance& dialog) {
        UserActions::Click(dialog, IDC_LENGTH_HIGH_ON);
        UserActions::Type(dialog, IDC_LENGTH_HIGH, "0.2");
        UserActions::Click(dialog, IDOK);
    });
    relationship->EditTolerance();
    EXPECT_TRUE(relationship->GetDistanceTolerance().m_bHighOn);
    EXPECT_EQ(relationship->GetDistanceTolerance().m_dHigh, 0.2);
    EXPECT_FALSE(relationship->GetAngleTolerance().IsSet());

    host.AnswerModal<DObjectToObjectDirectionRelationshipProp>([](DObjectToObjectDirectionRelationshipProp& dialog) {
        UserActions::Type(dialog, IDC_DIRECTION_NOMINAL_VALUE, "90");
        UserActions::Click(dialog, IDOK);
    });
    relationship->ShowProperties();
    EXPECT_EQ(relationship->GetNominalAngle(), 90.0);
    host.VerifyAllAnswersUsed();
}

// The tolerance dialog refuses a switched-on pair whose high value is below its low one, angle pair
// first, and stays open with nothing copied back.
TEST_F(DirectionRelationship, TheToleranceDialogRefusesAnInvertedPairThatIsSwitchedOn)
{
    struct Row {
        const char* name;
        bool angleLowOn;
        double angleHigh, angleLow;
        bool lengthLowOn;
        double lengthHigh, lengthLow;
        const char* refusal; // empty: accepted
    };
    // With both pairs inverted only the angle message appears, as that pair is checked first. High
    // 1 below low 2 passes when the low limit is off, and 1.5 against 1.5 passes because only a
    // low value above the high one is refused.
    const Row rows[] = {
        {"angle inverted", true, 1.0, 2.0, true, 2.0, 1.0, "Angular low tolerance exceeds high tolerance."},
        {"length inverted", true, 2.0, 1.0, true, 1.0, 2.0, "Length low tolerance exceeds high tolerance."},
        {"both inverted", true, 1.0, 2.0, true, 1.0, 2.0, "Angular low tolerance exceeds high tolerance."},
        {"inverted with a low switch off", false, 1.0, 2.0, false, 1.0, 2.0, ""},
        {"equal limits", true, 1.5, 1.5, true, 0.5, 0.5, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The relationship is shared by all rows. The reset undoes an accepted row and puts the
        // switches off, which the script relies on, since a click toggles them.
        relationship->GetAngleTolerance() = Tolerance();
        relationship->GetDistanceTolerance() = Tolerance();
        // Copies and not references, or the check after a refusal would compare each tolerance
        // with itself.
        const Tolerance angleBefore = relationship->GetAngleTolerance();
        const Tolerance lengthBefore = relationship->GetDistanceTolerance();
        platform::ScriptedUiHost host;
        const bool refused = *row.refusal != 0;
        host.AnswerModal<DObjectDirectionTolerance>([&](DObjectDirectionTolerance& dialog) {
            auto number = [](double value) {
                CString text;
                text.Format("%g", value);
                return text;
            };
            UserActions::Click(dialog, IDC_HIGH_LIMIT_ON);
            UserActions::Type(dialog, IDC_HIGH_LIMIT, number(row.angleHigh));
            UserActions::Type(dialog, IDC_LOW_LIMIT, number(row.angleLow));
            if (row.angleLowOn)
                UserActions::Click(dialog, IDC_LOW_LIMIT_ON);
            UserActions::Click(dialog, IDC_LENGTH_HIGH_ON);
            UserActions::Type(dialog, IDC_LENGTH_HIGH, number(row.lengthHigh));
            UserActions::Type(dialog, IDC_LENGTH_LOW, number(row.lengthLow));
            if (row.lengthLowOn)
                UserActions::Click(dialog, IDC_LENGTH_LOW_ON);
            // Registered before the click on OK, because the message comes up inside that click.
            if (refused)
                host.AnswerMessageBox(IDOK, row.refusal);
            UserActions::Click(dialog, IDOK);
            // After a refusal the dialog is still open and EditTolerance would not return; Cancel
            // ends it.
            if (refused)
                UserActions::Click(dialog, IDCANCEL);
        });
        relationship->EditTolerance();
        host.VerifyAllAnswersUsed();
        if (refused) {
            EXPECT_TRUE(relationship->GetAngleTolerance() == angleBefore);
            EXPECT_TRUE(relationship->GetDistanceTolerance() == lengthBefore);
            continue;
        }
        EXPECT_TRUE(host.MessageTexts().empty());
        const Tolerance& angle = relationship->GetAngleTolerance();
        const Tolerance& length = relationship->GetDistanceTolerance();
        EXPECT_TRUE(angle.m_bHighOn);
        EXPECT_EQ(angle.m_dHigh, row.angleHigh);
        EXPECT_EQ(bool(angle.m_bLowOn), row.angleLowOn);
        // A low value is stored even when its switch is off: 2 in the fourth row.
        EXPECT_EQ(angle.m_dLow, row.angleLow);
        EXPECT_TRUE(length.m_bHighOn);
        EXPECT_EQ(length.m_dHigh, row.lengthHigh);
        EXPECT_EQ(bool(length.m_bLowOn), row.lengthLowOn);
        EXPECT_EQ(length.m_dLow, row.lengthLow);
    }
}

TEST_F(DirectionRelationship, ATextThatIsNoNumberKeepsTheToleranceDialogOpen)
{
    platform::ScriptedUiHost host;
    host.AnswerModal<DObjectDirectionTolerance>([&](DObjectDirectionTolerance& dialog) {
        UserActions::Click(dialog, IDC_LENGTH_HIGH_ON);
        UserActions::Type(dialog, IDC_LENGTH_HIGH, "abc");
        // The first OK meets text that is no number, shows this message and leaves the dialog open
        // with the entry to correct. The second OK then closes it with 0.5.
        host.AnswerMessageBox(IDOK, "Please enter a number.");
        UserActions::Click(dialog, IDOK);
        UserActions::Type(dialog, IDC_LENGTH_HIGH, "0.5");
        UserActions::Click(dialog, IDOK);
    });
    relationship->EditTolerance();
    host.VerifyAllAnswersUsed();
    EXPECT_TRUE(relationship->GetDistanceTolerance().m_bHighOn);
    EXPECT_EQ(relationship->GetDistanceTolerance().m_dHigh, 0.5);
}

TEST_F(DirectionRelationship, ThePropertiesDialogShowsTheNominalAngleAndCancelKeepsIt)
{
    relationship->SetNominalAngle(30.0);
    // Clears the flag before the dialog opens, so the last check shows that Cancel raised none.
    relationship->Evaluate();
    platform::ScriptedUiHost host;
    host.AnswerModal<DObjectToObjectDirectionRelationshipProp>([](DObjectToObjectDirectionRelationshipProp& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_DIRECTION_NOMINAL_VALUE), "30");
        UserActions::Type(dialog, IDC_DIRECTION_NOMINAL_VALUE, "45");
        UserActions::Click(dialog, IDCANCEL);
    });
    relationship->ShowProperties();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(relationship->GetNominalAngle(), 30.0);
    EXPECT_FALSE(relationship->NeedsEvaluation());
}

TEST_F(DirectionRelationship, PicksReplaceTheObjectOfThePendingCommand)
{
    Plane& plane = Add<Plane>("P", Along(Vector(0, 0, 0), Vector(1, 0, 0)));
    const BlobRef picked = plane.GetRef();
    // An empty pick is refused; the same command with one object then succeeds and replaces the
    // second reference only.
    EXPECT_FALSE(relationship->SetFromSelection({}, ID_REPICK_SECOND));
    EXPECT_TRUE(relationship->SetFromSelection({&picked}, ID_REPICK_SECOND));
    EXPECT_EQ(relationship->GetFirstRef(), lineA->GetRef());
    EXPECT_EQ(relationship->GetSecondRef(), picked);
    ASSERT_EQ(relationship->Evaluate(), 1);
    // A plane's direction is its normal, here x, at a right angle to the z axis of A.
    EXPECT_NEAR(relationship->GetAngle(), 90.0, 1e-9);
}

// Two frames that start in the same place, and the relationship between them. A stays put in the
// tests, so the transform given to B is at once the transform of B relative to A.
class FrameToFrame : public RelationshipJob
{
protected:
    void SetUp() override
    {
        RelationshipJob::SetUp();
        reference = &Add<Frame>("A");
        corresponding = &Add<Frame>("B");
        doc.CreateFrameToFrameRel("", "F2F", reference->GetRef(), corresponding->GetRef(), &relationship);
    }
    // B: A turned by the angle about z and moved by the offset.
    void PlaceB(double degrees, const Vector& offset)
    {
        // Sets B's placement afresh at each call and does not add to the previous one. The
        // relationship is not evaluated here.
        Transform placement;
        placement.SetRotation(Vector(0, 0, 1), degrees);
        placement.SetTranslation(offset.x, offset.y, offset.z);
        corresponding->SetTransform(placement);
    }

    Frame* reference = nullptr;
    Frame* corresponding = nullptr;
    FrameToFrameRel* relationship = nullptr;
};

TEST_F(FrameToFrame, IdenticalFramesGiveZerosAndZeroResiduals)
{
    ASSERT_EQ(relationship->Evaluate(), 1);
    ASSERT_EQ(relationship->GetValues().GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(relationship->GetValues()[i], 0.0, 1e-12);
    // A new relationship constrains these six components and neither magnitude, so there are no
    // further residuals.
    ASSERT_EQ(relationship->GetResiduals().GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(relationship->GetResiduals()[i], 0.0, 1e-12);
    const CStringArray& lines = relationship->GetResultLines();
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_EQ(lines[0], "Frames: A to B");
    EXPECT_EQ(lines[2], "Translation: dx 0.0000, dy 0.0000, dz 0.0000, dMag 0.0000");
    EXPECT_EQ(lines[3], "Rotation: Rx 0.0000, Ry 0.0000, Rz 0.0000, Total Angle 0.0000 deg.");
}

TEST_F(FrameToFrame, ATurnAndShiftAreReportedInTheReferenceFrame)
{
    PlaceB(10.0, Vector(1, 2, 2));
    relationship->GetReportingFrame().SetFrameRef(reference->GetRef());
    ASSERT_EQ(relationship->Evaluate(), 1);
    EXPECT_NEAR(relationship->GetRotation().z, 10.0, 1e-9);
    EXPECT_NEAR(relationship->GetRotation().x, 0.0, 1e-9);
    EXPECT_NEAR(relationship->GetTotalAngle(), 10.0, 1e-9);
    // dMag is sqrt(1 + 4 + 4) = 3, the figure GetDeviation returns as its value too.
    EXPECT_EQ(relationship->GetResultLines()[2], "Translation: dx 1.0000, dy 2.0000, dz 2.0000, dMag 3.0000");
    double value = 0, magnitude = 0;
    EXPECT_EQ(relationship->GetDeviation(value, magnitude), 1);
    EXPECT_NEAR(value, 3.0, 1e-12);
    // The relative transform maps A's coordinates of B's origin.
    EXPECT_LT(relationship->GetRelativeTransform().GetTranslation().Distance(Vector(1, 2, 2)), 1e-12);
}

TEST_F(FrameToFrame, OrientationToleranceFlagsTheComponentsNotTheTotalAngle)
{
    PlaceB(10.0, Vector());
    relationship->GetTolerance().m_orientation.m_dHigh = 5.0;
    relationship->GetTolerance().m_orientation.m_bHighOn = 1;
    ASSERT_EQ(relationship->Evaluate(), 1);
    BKWObArray<TextBoxData> boxes;
    relationship->BuildTextBoxes(boxes);
    ASSERT_EQ(boxes.GetSize(), 16u);
    // Column by column: labels, translation values, labels, rotation values and the total angle.
    EXPECT_EQ(boxes[8].lines[0], " Rx");
    // Boxes 12 to 15 hold Rx, Ry, Rz and the total angle. Rz and the total are both 10, above the
    // limit of 5, but only Rz is marked.
    EXPECT_FALSE(boxes[12].highlighted);
    EXPECT_FALSE(boxes[13].highlighted);
    EXPECT_TRUE(boxes[14].highlighted);
    EXPECT_FALSE(boxes[15].highlighted);
    EXPECT_TRUE(relationship->GetTolerance().IsOutOfTolerance(relationship->GetRelativeTransform()));
    int results[5];
    double excesses[5];
    EXPECT_EQ(relationship->GetTolerance().Check(relationship->GetRelativeTransform(), results, excesses), 1);
    // Entry 4 belongs to the orientation. It exceeds the high limit by 10 - 5 = 5.
    EXPECT_EQ(results[4], 2);
    EXPECT_NEAR(excesses[4], 5.0, 1e-9);
}

TEST_F(FrameToFrame, OrientationMagnitudeConstraintLimitsTheTotalAngle)
{
    // Turned about a tilted axis so that |(Rx, Ry, Rz)| differs from the total angle.
    Transform placement;
    placement.SetRotation(Vector(1, 1, 1), 30.0);
    corresponding->SetTransform(placement);
    Constraint& magnitude = relationship->GetConstraint().m_orientation.magnitude;
    magnitude.m_dHigh = 1.0;
    magnitude.m_bHighOn = 1;
    magnitude.m_bLowOn = 0;
    ASSERT_EQ(relationship->Evaluate(), 1);
    const GenVec& residuals = relationship->GetResiduals();
    ASSERT_EQ(residuals.GetSize(), 7);
    // The magnitude comes after the six components and is measured on the total angle: 30 - 1 =
    // 29. The length of (Rx, Ry, Rz) would give another number.
    EXPECT_NEAR(residuals[6], 29.0, 1e-9);
    // Entries 0 to 2 belong to the translation, so Rx is entry 3. Its constraint pulls to 0, which
    // leaves the angle itself.
    EXPECT_NEAR(residuals[3], relationship->GetRotation().x, 1e-12);
}

TEST_F(FrameToFrame, TheTextWindowShowsFourRowsOfLabelValueLabelValue)
{
    PlaceB(10.0, Vector(1, 2, 2));
    relationship->GetReportingFrame().SetFrameRef(reference->GetRef());
    relationship->ShowTextWindow(true);
    auto* window = dynamic_cast<DWatchWindow*>(relationship->GetTextWindow());
    ASSERT_NE(window, nullptr);
    BKWObArray<TextBox>& boxes = window->GetTextBoxes();
    ASSERT_EQ(boxes.GetSize(), 16u);
    // The window's boxes row by row: " X " dx " Rx" Rx, " Y " dy " Ry" Ry, " Z " dz " Rz" Rz, " D " D "TAng" TAng.
    const struct {
        unsigned long box;
        const char* label;
        double value;
    } rows[] = {{0, " X ", 1.0}, {2, " Rx", 0.0}, {4, " Y ", 2.0}, {6, " Ry", 0.0},
                {8, " Z ", 2.0}, {10, " Rz", 10.0}, {12, " D ", 3.0}, {14, "TAng", 10.0}};
    // A value stands in the box after its label. The window counts row by row where BuildTextBoxes
    // counts column by column: the value of Rz is box 2 * 4 + 3 = 11 here and 3 * 4 + 2 = 14
    // there.
    for (const auto& row : rows) {
        ASSERT_GT(boxes[row.box].m_lines.GetSize(), 0) << row.label;
        EXPECT_EQ(boxes[row.box].m_lines[0], row.label);
        ASSERT_GT(boxes[row.box + 1].m_lines.GetSize(), 0) << row.label;
        EXPECT_NEAR(std::stod(std::string(boxes[row.box + 1].m_lines[0])), row.value, 1e-4) << row.label;
    }
    relationship->ShowTextWindow(false);
}

TEST_F(FrameToFrame, FramesAreThoseOfTheRelationshipsOwnJob)
{
    PlaceB(0.0, Vector(1, 2, 2));
    // Another job is the current one: it holds no frames at the relationship's references.
    CTDoc other;
    other.OnNewDocument();
    SetCurrentDoc(&other);
    // An EXPECT and not an ASSERT: an early return would skip the next line and leave the current
    // job pointing at other, which is destroyed when the test ends.
    EXPECT_EQ(relationship->Evaluate(), 1);
    SetCurrentDoc(&doc);
    EXPECT_EQ(relationship->GetResultLines()[2], "Translation: dx 1.0000, dy 2.0000, dz 2.0000, dMag 3.0000");
}

TEST_F(FrameToFrame, MissingFramesAndNonFramePicks)
{
    BlobRef unset;
    unset.Invalidate();
    relationship->SetObjects(unset, unset);
    EXPECT_EQ(relationship->Evaluate(), 0);
    ASSERT_EQ(relationship->GetResultLines().GetSize(), 2);
    EXPECT_EQ(relationship->GetResultLines()[0], "Reference Frame Not Specified.");
    EXPECT_EQ(relationship->GetResultLines()[1], "Corresponding Frame Not Specified.");
    BKWObArray<TextBoxData> boxes;
    relationship->BuildTextBoxes(boxes);
    // Without results there is nothing to show: no boxes and no table, though the table's title is
    // filled in.
    EXPECT_TRUE((boxes.GetSize() == 0));
    GReportTable table;
    EXPECT_FALSE(relationship->GetReportTable(table));
    EXPECT_FALSE(table.title.IsEmpty());

    Plane& plane = Add<Plane>("P");
    const BlobRef notAFrame = plane.GetRef(), frame = reference->GetRef();
    EXPECT_FALSE(relationship->SetFromSelection({&notAFrame}, ID_REPICK_FIRST));
    EXPECT_FALSE(relationship->GetFirstRef().IsValid());
    // The pending command stays for the next pick.
    EXPECT_TRUE(relationship->SetFromSelection({&frame}, -1));
    // -1 names no new command, so the frame goes where the refused pick was meant to go.
    EXPECT_EQ(relationship->GetFirstRef(), frame);
}

TEST_F(FrameToFrame, RecordRoundTripAndScaling)
{
    relationship->GetTolerance().m_position.m_tolerance[VectorTolerance::x].Set(-0.1, 0.1);
    relationship->GetTolerance().m_orientation.Set(-2.0, 2.0);
    relationship->GetConstraint().m_position.magnitude.Set(0.0, 1.0);
    const RecordBytes stored = Store(*relationship);
    FrameToFrameRel read;
    Load(stored, read);
    EXPECT_EQ(read.GetFirstRef(), reference->GetRef());
    EXPECT_TRUE(read.GetTolerance().m_orientation == relationship->GetTolerance().m_orientation);
    EXPECT_TRUE(read.GetTolerance().m_position == relationship->GetTolerance().m_position);
    EXPECT_EQ(read.GetConstraint().GetActiveCount(), 7);
    EXPECT_TRUE(EveryPrefixThrows<FrameToFrameRel>(stored));

    // Lengths grow tenfold, 0.1 to 1 and 1 to 10; the orientation limit is in degrees and stays at
    // 2.
    read.ScaleLengths(10.0);
    EXPECT_NEAR(read.GetTolerance().m_position.m_tolerance[VectorTolerance::x].m_dHigh, 1.0, 1e-15);
    EXPECT_EQ(read.GetTolerance().m_orientation.m_dHigh, 2.0);
    EXPECT_EQ(read.GetConstraint().m_position.magnitude.m_dHigh, 10.0);
}

TEST_F(FrameToFrame, DialogCancelRulesDifferForToleranceAndConstraint)
{
    platform::ScriptedUiHost host;
    // The orientation sub-dialog frees all four members; Cancel afterwards undoes it.
    FrameConstraint& constraint = relationship->GetConstraint();
    // Scripts are matched by dialog type. A click on an edit button opens a DVectorConstraints,
    // whose script, registered further down, runs inside that click; the status text is read after
    // it has returned.
    host.AnswerModal<DFrameConstraint>([](DFrameConstraint& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_FRAME_ORIENTATION_STATUS), "Constraint Active!");
        UserActions::Click(dialog, IDC_FRAME_EDIT_ORIENTATION);
        EXPECT_EQ(ItemText(dialog, IDC_FRAME_ORIENTATION_STATUS), "Unconstrained");
        EXPECT_EQ(ItemText(dialog, IDC_FRAME_POSITION_STATUS), "Constraint Active!");
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerModal<DVectorConstraints>([](DVectorConstraints& rows) {
        // A new constraint has the high and low limits of all three components on, so six clicks
        // turn them off.
        for (UINT id : {IDC_VECTOR_LIMIT_X_HIGH_ON, IDC_VECTOR_LIMIT_X_LOW_ON, IDC_VECTOR_LIMIT_Y_HIGH_ON,
                        IDC_VECTOR_LIMIT_Y_LOW_ON, IDC_VECTOR_LIMIT_Z_HIGH_ON, IDC_VECTOR_LIMIT_Z_LOW_ON})
            UserActions::Click(rows, int(id));
        UserActions::Click(rows, IDOK);
    });
    // The set-up may already have changed the job, so the flag is cleared to show what the dialog
    // alone does.
    doc.SetModifiedFlag(FALSE);
    relationship->EditFitConstraints();
    // Back at six: the edit accepted in the sub-dialog was undone by Cancel in the outer one.
    EXPECT_EQ(constraint.GetActiveCount(), 6);
    EXPECT_TRUE(relationship->NeedsEvaluation());
    EXPECT_FALSE(doc.IsModified()) << "a cancelled edit changes nothing";

    // OK keeps a sub-dialog edit.
    host.AnswerModal<DFrameConstraint>([](DFrameConstraint& dialog) {
        UserActions::Click(dialog, IDC_FRAME_EDIT_POSITION);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerModal<DVectorConstraints>([](DVectorConstraints& rows) {
        UserActions::Click(rows, IDC_VECTOR_LIMIT_MAGNITUDE_HIGH_ON);
        UserActions::Type(rows, IDC_VECTOR_LIMIT_MAGNITUDE_HIGH, "0.5");
        UserActions::Click(rows, IDOK);
    });
    relationship->EditFitConstraints();
    EXPECT_TRUE(constraint.m_position.magnitude.m_bHighOn);
    EXPECT_EQ(constraint.m_position.magnitude.m_dHigh, 0.5);
    EXPECT_TRUE(doc.IsModified()) << "an accepted constraint is unsaved work";

    // Cancelling the tolerance dialog keeps a position edit; an inverted orientation is refused.
    host.AnswerModal<DFrameTolerance>([](DFrameTolerance& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_FRAME_POSITION_STATUS), "Tolerance NOT Active.");
        EXPECT_EQ(ItemText(dialog, IDC_HIGH_LIMIT), "0.0") << "the program's number format";
        UserActions::Click(dialog, IDC_FRAME_EDIT_POSITION);
        EXPECT_EQ(ItemText(dialog, IDC_FRAME_POSITION_STATUS), "Tolerance Active.");
        UserActions::Click(dialog, IDC_HIGH_LIMIT_ON);
        UserActions::Click(dialog, IDC_LOW_LIMIT_ON);
        UserActions::Type(dialog, IDC_HIGH_LIMIT, "1");
        UserActions::Type(dialog, IDC_LOW_LIMIT, "2");
        // High 1 below low 2 with both limits on: OK is refused and the dialog stays open, so the
        // script has to leave by Cancel.
        UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerModal<DVectorTolerance>([](DVectorTolerance& vectorTolerance) {
        // Row 0 is the x component. The script fills the dialog's data directly and ends it,
        // without going through the controls.
        vectorTolerance.m_rows[0].highOn = 1;
        vectorTolerance.m_rows[0].high = 0.5;
        vectorTolerance.EndDialog(IDOK);
    });
    host.AnswerMessageBox(IDOK, "Unvalid condition.  Low Tolerance cannot exceed high tolerance.");
    relationship->EditTolerance();
    // The outer Cancel drops the orientation values but not the position edit, unlike the
    // constraint dialog above, where it undid the sub-dialog's edit too.
    EXPECT_FALSE(relationship->GetTolerance().m_orientation.IsSet());
    EXPECT_TRUE(relationship->GetTolerance().m_position.m_tolerance[VectorTolerance::x].m_bHighOn);
    host.VerifyAllAnswersUsed();
}

TEST_F(FrameToFrame, HtmlSectionsMarkTheAngleOnThePositionRow)
{
    PlaceB(10.0, Vector(3, 4, 0));
    relationship->GetTolerance().m_orientation.Set(-5.0, 5.0);
    Line& a = Add<Line>("LA", Along(Vector(0, 0, 0), Vector(0, 0, 1)));
    Line& b = Add<Line>("LB", Along(Vector(0, 1, 0), Vector(1, 0, 0)));
    ObjectToObjectDirectionRel* direction = nullptr;
    doc.AddObjectToObjectDirectionRel("", "Dir", a.GetRef(), b.GetRef(), &direction);
    // Only the direction is evaluated here. The frame relationship has not been evaluated yet, and
    // the report must show its current figures all the same.
    direction->Evaluate();
    doc.m_nDecimalPlaces = 2;
    ScratchFolder folder;
    const std::string path = folder / "report.htm";
    ASSERT_TRUE(First().GetRelationships().WriteHtmlReport(path.c_str(), 0));
    const std::string html = ScratchFolder::Read(path);
    EXPECT_NE(html.find("Frame To Frame Relationship  -  F2F"), std::string::npos) << html;
    const std::size_t position = html.find("Position (xyz)"), orientation = html.find("Orientation(rpy)");
    // substr throws on a start position of npos, so both searches are checked first.
    ASSERT_NE(position, std::string::npos);
    ASSERT_NE(orientation, std::string::npos);
    // The position text runs up to the orientation heading and the orientation text to the closing
    // tag, so a colour in one cannot be found in the other.
    const std::string positionRow = html.substr(position, orientation - position);
    const std::string orientationRow = html.substr(orientation, html.find("</tr>", orientation) - orientation);
    EXPECT_NE(positionRow.find("bgcolor"), std::string::npos) << positionRow;
    EXPECT_NE(positionRow.find(">5.0000<"), std::string::npos) << positionRow;
    EXPECT_EQ(orientationRow.find("bgcolor"), std::string::npos) << orientationRow;
    EXPECT_NE(orientationRow.find(">10.0000<"), std::string::npos) << orientationRow;
    // The direction angle uses the job's decimals; the distance the report's four.
    EXPECT_NE(html.find("Object To Object Direction Relationships"), std::string::npos);
    EXPECT_NE(html.find("90.00  degrees"), std::string::npos) << html;
    EXPECT_NE(html.find(">1.0000<"), std::string::npos) << html;
    EXPECT_LT(html.find("Frame To Frame"), html.find("Object To Object Direction"));
}

} // namespace
