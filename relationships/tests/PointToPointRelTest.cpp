/*
 * Tests a relationship that measures the delta from one point to another: its values and result
 * lines, reporting frame, tolerances, stored record and HTML output. The fixture builds three
 * points and relates the first two; the tests then change points, frame or tolerance and look at
 * what is reported. Evaluation is lazy, so tests that read values or result lines call Evaluate or
 * EvaluateIfNeeded first. A second fixture adds tolerances chosen around the measured length of 5,
 * and helper functions spell out expected record bytes.
 */
#include "RelationshipJob.h"

#include "document/CTDoc.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/PointToleranceWrapper.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/PointToPointRel.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "view/CTView.h"
#include "olmarek/BKWObArray.h"

namespace
{

// Points 0 and 1 are the ends of the relationship, point 2 stays free for other uses. The delta
// (3, 4, 0) has a length of exactly 5, which allows comparisons without a rounding allowance.
class PointToPoint : public RelationshipJob
{
protected:
    void SetUp() override
    {
        RelationshipJob::SetUp();
        group = &AddGroup("G", {{0, 0, 0}, {3, 4, 0}, {1, 1, 1}});
        doc.CreatePointToPointRel("", "Gap", PointOf(*group, 0), PointOf(*group, 1), &relationship);
    }
    CString Name(int index)
    {
        CString name;
        doc.FormatTargetName(PointOf(*group, index), name);
        return name;
    }

    Container* group = nullptr;
    PointToPointRel* relationship = nullptr;
};

TEST_F(PointToPoint, ReportsTheDeltaInTheWorkingFrame)
{
    ASSERT_NE(relationship, nullptr);
    EXPECT_EQ(First().GetRelationships().GetAt(0), relationship);
    EXPECT_TRUE(relationship->NeedsEvaluation());
    EXPECT_EQ(relationship->Evaluate(), 1);
    EXPECT_FALSE(relationship->NeedsEvaluation());

    const GenVec& values = relationship->GetValues();
    ASSERT_EQ(values.GetSize(), 3);
    EXPECT_DOUBLE_EQ(values[0], 3.0);
    EXPECT_DOUBLE_EQ(values[1], 4.0);
    EXPECT_DOUBLE_EQ(values[2], 0.0);
    // The default constraint pulls x, y and z to zero: the residuals are the delta itself.
    ASSERT_EQ(relationship->GetResiduals().GetSize(), 3);
    EXPECT_DOUBLE_EQ(relationship->GetResiduals()[1], 4.0);

    const CStringArray& lines = relationship->GetResultLines();
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[0], Name(0) + " to " + Name(1));
    EXPECT_EQ(lines[1], "Reported in Current Working Frame:  " + relationship->GetReportingFrameName());
    EXPECT_EQ(lines[2], "dx 3.0000, dy 4.0000, dz 0.0000, dMag 5.0000");
    double value = 0, magnitude = 0;
    EXPECT_EQ(relationship->GetDeviation(value, magnitude), 1);
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_DOUBLE_EQ(magnitude, 5.0);
}

TEST_F(PointToPoint, ChosenReportingFrameTurnsPointsAndDelta)
{
    // A frame at (10, 0, 0) turned 90 degrees about z: world x is the frame's -y, world y its x.
    Transform placement;
    // The vectors are the frame's axes in world coordinates, and a coordinate in the frame is a
    // dot product with one of them. The delta (3, 4, 0) gives x = 4 and y = -3. Point A, at the
    // world origin, is (-10, 0, 0) from the frame's origin, which gives x = 0 and y = 10.
    placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    placement.SetTranslation(10, 0, 0);
    Frame& frame = Add<Frame>("F", placement);
    relationship->GetReportingFrame().SetFrameRef(frame.GetRef());
    relationship->Evaluate();
    EXPECT_NEAR(relationship->GetDelta().x, 4.0, 1e-12);
    EXPECT_NEAR(relationship->GetDelta().y, -3.0, 1e-12);
    EXPECT_NEAR(relationship->GetPointAInFrame().x, 0.0, 1e-12);
    EXPECT_NEAR(relationship->GetPointAInFrame().y, 10.0, 1e-12);
    EXPECT_EQ(relationship->GetResultLines()[1], "Reported in Specific Frame:  " + frame.GetFullName());
}

TEST_F(PointToPoint, AMovedPointFlagsTheRelationshipThroughTheJobsNotice)
{
    relationship->Evaluate();
    ASSERT_FALSE(relationship->NeedsEvaluation());
    group->SetOrAddTarget(Vector(1, 1, 1), "P3"); // a point the relationship does not use
    EXPECT_FALSE(relationship->NeedsEvaluation());

    group->SetOrAddTarget(Vector(6, 8, 0), "P2");
    EXPECT_TRUE(relationship->NeedsEvaluation());
    // Nothing shows the result, so an update only keeps the flag.
    relationship->Update(false);
    EXPECT_TRUE(relationship->NeedsEvaluation());
    EXPECT_TRUE(relationship->EvaluateIfNeeded());
    EXPECT_DOUBLE_EQ(relationship->GetValues()[0], 6.0);
    EXPECT_EQ(relationship->GetResultLines()[2], "dx 6.0000, dy 8.0000, dz 0.0000, dMag 10.0000");
}

// Deleting the point makes the reference invalid but keeps the relationship. Evaluate then returns
// 0, empties the values and leaves the flag set, so old results cannot pass for current ones.
TEST_F(PointToPoint, ADeletedPointLeavesOnlyTheMissingPointLine)
{
    relationship->Evaluate();
    doc.DeleteTarget(PointOf(*group, 1), false);
    EXPECT_TRUE(relationship->NeedsEvaluation());
    EXPECT_FALSE(relationship->GetPointB().IsValid());
    EXPECT_EQ(relationship->Evaluate(), 0);
    ASSERT_EQ(relationship->GetResultLines().GetSize(), 1);
    EXPECT_EQ(relationship->GetResultLines()[0], "Point B Not Specified.");
    EXPECT_EQ(relationship->GetValues().GetSize(), 0);
    EXPECT_TRUE(relationship->NeedsEvaluation());
}

TEST_F(PointToPoint, PickingTheSecondPointReplacesOnlyPointB)
{
    CTView view;
    SelectionBodyCall call(doc, view, SelectionMode::RelationshipPoint);
    const RelationshipRef receiver = relationship->GetRef();
    EXPECT_EQ(receiver.GetRelationshipIndex().GetIndex(), 0);
    // The selection and the call receive addresses of locals, so receiver and picked have to live
    // until Run has returned.
    doc.m_pSelection->SetRelationshipRef(&receiver);
    const TargetRef picked = PointOf(*group, 2);
    call.references = {&picked};
    call.values = {double(ID_REPICK_SECOND)};
    EXPECT_TRUE(SelectionBodies::Run("Relationship::SetFromSelection", call));
    EXPECT_EQ(relationship->GetPointA(), PointOf(*group, 0));
    EXPECT_EQ(relationship->GetPointB(), picked);
    relationship->EvaluateIfNeeded();
    EXPECT_EQ(relationship->GetResultLines()[2], "dx 1.0000, dy 1.0000, dz 1.0000, dMag 1.7321");
}

// Each index of a reference: the part's version byte, the index's version byte, the index.
RecordBytes IndexBytes(LONG index)
{
    return Golden().Byte(0).Byte(0).Int(index);
}

// Adds tolerances to the points themselves. The relationship's own limit of 6 and loose with 10
// accept the length of 5, tight with 4 does not. A length outside therefore means that tight is in
// use, while telling loose from the relationship's own takes a look at the effective tolerance.
class PointToPointOwnTolerance : public PointToPoint
{
protected:
    void SetUp() override
    {
        PointToPoint::SetUp();
        // The relationship's own tolerance passes the length of 5.
        relationship->GetTolerance().m_tolerance[VectorTolerance::magnitude].Set(0.0, 6.0);
        tight.m_tolerance[VectorTolerance::magnitude].Set(0.0, 4.0);
        loose.m_tolerance[VectorTolerance::magnitude].Set(0.0, 10.0);
    }
    PointToleranceWrapper& OwnTolerance(int point)
    {
        return group->GetTargets().GetTarget(TargetIndex(point))->GetTolerance();
    }
    // Adds another frame to the job at each call. Its origin is moved as well, so a tolerance that
    // counts shows that the axes decide and not the position.
    BlobRef FrameTurned(const Vector& axis, double degrees)
    {
        Transform turned;
        turned.SetRotation(axis, degrees);
        turned.SetTranslation(7, -2, 1);
        return Add<Frame>("F", turned).GetRef();
    }
    // The report's length cell is flagged, and so is the text window's length box.
    bool LengthOutside()
    {
        GReportTable table;
        EXPECT_TRUE(relationship->GetReportTable(table));
        int span = 0;
        bool outside = false;
        EXPECT_EQ(table.GetCellText(3, 0, span, outside), "Delta");
        table.GetCellText(3, 4, span, outside);
        BKWObArray<TextBoxData> boxes;
        relationship->BuildTextBoxes(boxes);
        EXPECT_EQ(boxes.GetSize(), 8u);
        // An EXPECT does not leave the function, and an ASSERT cannot be used in one that returns
        // a value, so the size is tested again before box 7 is read.
        if (boxes.GetSize() == 8u) {
            EXPECT_EQ(boxes[7].highlighted, outside);
        }
        return outside;
    }

    VectorTolerance tight, loose;
};

// The axes are compared without regard to their sense: half a turn about z reverses x and y and
// still counts, and 180.5 degrees about y is half a degree off. At 90 degrees x lies along the
// other frame's y, which does not count. When the point's tolerance is passed over, the
// relationship's limit of 6 applies.
TEST_F(PointToPointOwnTolerance, APointsToleranceCountsInAFrameWithTheSameAxesWithinOneDegree)
{
    EXPECT_FALSE(LengthOutside());
    const struct {
        Vector axis;
        double degrees;
        bool used;
    } frames[] = {
        {Vector(0, 0, 1), 0.5, true},   {Vector(1, 0, 0), 0.99, true}, {Vector(0, 0, 1), 180.0, true},
        {Vector(0, 1, 0), 180.5, true}, {Vector(0, 0, 1), 1.5, false}, {Vector(0, 0, 1), 90.0, false},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(testing::Message() << f.degrees << " degrees");
        OwnTolerance(1).SetTolerance(FrameTurned(f.axis, f.degrees), tight);
        EXPECT_EQ(LengthOutside(), f.used);
    }
    // The reporting frame itself, whatever its axes.
    const BlobRef turned = FrameTurned(Vector(0, 0, 1), 30.0);
    // Compared with the working frame, 30 degrees would be too much; the tolerance counts because
    // it belongs to the very frame used for reporting.
    relationship->GetReportingFrame().SetFrameRef(turned);
    OwnTolerance(1).SetTolerance(turned, tight);
    EXPECT_TRUE(LengthOutside());
}

TEST_F(PointToPointOwnTolerance, PointAsToleranceComesBeforePointBsAndTheRelationshipsOwn)
{
    OwnTolerance(1).SetTolerance(doc.GetWorkingFrameRef(), tight);
    EXPECT_TRUE(LengthOutside()) << "only point B has one";
    OwnTolerance(0).SetTolerance(doc.GetWorkingFrameRef(), loose);
    VectorTolerance effective;
    EXPECT_EQ(relationship->GetEffectiveTolerance(effective), 1);
    EXPECT_TRUE(effective == loose);
    EXPECT_FALSE(LengthOutside());
    // Point A's in other axes does not count: point B's does.
    OwnTolerance(0).SetTolerance(FrameTurned(Vector(0, 0, 1), 45.0), loose);
    EXPECT_TRUE(LengthOutside());
    OwnTolerance(0).DeleteTolerance();
    OwnTolerance(1).DeleteTolerance();
    relationship->GetEffectiveTolerance(effective);
    EXPECT_TRUE(effective == relationship->GetTolerance());
}

RecordBytes BlobRefBytes(LONG collection, LONG object)
{
    return Golden().Bytes(IndexBytes(collection)).Bytes(IndexBytes(object));
}

// Gives the base part of a record, version 5, with just the name left open. It serves both as the
// expected start of a stored record and as input to a load.
RecordBytes BaseRecordBytes(const char* name)
{
    return Golden()
        .Byte(5)
        .String(name)
        .Int(1)
        .Int(1)
        .Double(1.0)
        .Byte(0)
        .Bytes(BlobRefBytes(-1, 0))
        .Byte(0)
        .Int(0)
        .Bytes(BlobRefBytes(-1, 0))
        .Word(0);
}

TEST_F(PointToPoint, RecordRoundTripStartsWithTheBaseRecordThenVersionThree)
{
    relationship->GetTolerance().m_tolerance[VectorTolerance::magnitude].Set(-0.1, 0.1);
    const RecordBytes stored = Store(*relationship);
    // The comparison covers the base part, the version byte and the whole of point A: collection
    // 0, the group's index, then target index 0. The rest is checked by reading the record back.
    const RecordBytes expectedStart = Golden()
                                          .Bytes(BaseRecordBytes("Gap"))
                                          .Byte(3)
                                          .Bytes(BlobRefBytes(0, group->GetIndex().GetIndex()))
                                          .Bytes(IndexBytes(0));
    // With fewer bytes the range below would run past the end of stored, so the test stops here.
    ASSERT_GE(stored.size(), expectedStart.size());
    EXPECT_EQ(RecordBytes(stored.begin(), stored.begin() + long(expectedStart.size())), expectedStart);

    PointToPointRel read;
    Load(stored, read);
    EXPECT_EQ(read.GetName(), CString("Gap"));
    EXPECT_EQ(read.GetPointA(), relationship->GetPointA());
    EXPECT_EQ(read.GetPointB(), relationship->GetPointB());
    EXPECT_TRUE(read.GetTolerance() == relationship->GetTolerance());
    EXPECT_TRUE(read.NeedsEvaluation());
    EXPECT_TRUE(EveryPrefixThrows<PointToPointRel>(stored));
}

// Version 1 packs a point into one 32-bit word, with the object index in the low 16 bits and the
// target index in the high 16: 2 + 5 * 65536 = 327682 becomes object 2, target 5. The word holds
// no collection, so collection 0 is taken.
TEST_F(PointToPoint, VersionOneRecordUnpacksItsPointsIntoCollectionZero)
{
    const RecordBytes old = Golden()
                                .Bytes(BaseRecordBytes("Old"))
                                .Byte(1)
                                .Dword(2u | (5u << 16))
                                .Dword(0u | (1u << 16))
                                .Bytes(Store(relationship->GetTolerance()));
    PointToPointRel read;
    Load(old, read);
    EXPECT_EQ(read.GetPointA(), TargetRef(CollectionIndex(0), BlobIndex(2), TargetIndex(5)));
    EXPECT_EQ(read.GetPointB(), TargetRef(CollectionIndex(0), BlobIndex(0), TargetIndex(1)));
    // No constraint in the record: the default one stays.
    EXPECT_EQ(read.GetConstraint().CountActive(), 3);
}

// In version 3 the frame reference is stored in both cases, and the integer after it decides: 0
// reports in the working frame, 1 in the stored one.
TEST_F(PointToPoint, AVersionThreeBaseRecordWithAChosenFrameSwitch)
{
    BlobRef frame = Add<Frame>("F").GetRef();
    for (LONG chosen : {0, 1}) {
        SCOPED_TRACE(chosen);
        const RecordBytes record =
            Golden().Byte(3).String("R").Int(0).Int(1).Double(2.0).Bytes(Store(frame)).Int(chosen).Word(0);
        Relationship read;
        Load(record, read);
        EXPECT_EQ(read.GetReportingFrame().UsesWorkingFrame(), chosen == 0);
        EXPECT_FALSE(read.IsShown());
        EXPECT_DOUBLE_EQ(read.GetFitWeight(), 2.0);
    }
}

// The angle brackets in the name show that it is escaped on its way into the HTML. Nothing
// evaluates the relationship beforehand, so writing the section has to bring about the distance of
// 5.0000.
TEST_F(PointToPoint, TheListWritesItsHtmlTableIntoTheAttachedOutput)
{
    relationship->SetName("Gap <1>");
    ScratchFolder folder;
    const std::string path = folder / "tables.htm";
    {
        CStdioFile out;
        ASSERT_TRUE(out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        RelationshipWrapper& list = First().GetRelationships();
        list.GetHtmlWriter().AttachOutput(&out);
        list.WritePointToPointSection();
        list.WritePointsToObjectsSections(); // no such relationships: nothing
        // The writer was given a pointer to out, so it is detached before that local goes out of
        // scope. Closing the file comes before it is read back.
        list.GetHtmlWriter().AttachOutput(nullptr);
        out.Close();
    }
    const std::string html = ScratchFolder::Read(path);
    EXPECT_NE(html.find("Point To Point Relationships</a>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td><p align=\"center\"><big><strong>Dist</strong></big></p></td>"), std::string::npos)
        << html;
    EXPECT_NE(html.find("Gap &lt;1&gt;"), std::string::npos) << "the name escaped\n" << html;
    EXPECT_NE(html.find(">5.0000<"), std::string::npos) << "the distance\n" << html;
    EXPECT_EQ(html.find("Points To Objects"), std::string::npos);
    // The first and last match coincide, so there is one table and the empty section wrote none.
    EXPECT_EQ(html.find("<table"), html.rfind("<table"));
    EXPECT_NE(html.find("</table>"), std::string::npos);
}

} // namespace
