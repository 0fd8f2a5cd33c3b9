/*
 * These tests build a small job with a point and a plane or ball, evaluate the relationship
 * between them, and compare the deviation, delta, projection, text lines, tables and stored bytes
 * with values worked out by hand. Most tests run the fixture's setup step first, then change one
 * thing, evaluate, and read the results from the relationship itself. The query tests take another
 * path: they fill the document's selection, queue an answer for the dialog that will open, and
 * then run a selection body by name. An answer has to be queued before the call that opens its
 * dialog. The query dialog's settings are static, so they carry over from one query to the next
 * and the tests set them explicitly.
 */
#include "RelationshipJob.h"

#include "document/CTDoc.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/settings/DTolerance.h"
#include "objects/Ball.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/DConstraint.h"
#include "relationships/DQueryResults.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/RelationshipComputations.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "view/CTView.h"
#include "olmarek/BKWObArray.h"

#include <cmath>

namespace
{

// A point group G and the plane z = 0 with its normal up; relationship "Dev" from G's first point.
class PointToObject : public RelationshipJob
{
protected:
    // Each test calls this before using the members below, except the sphere test, which builds
    // its own group and ball. The relationship comes back through the last argument, and the
    // offset belongs to the whole group rather than to one point.
    void Make(const Vector& point, double offset)
    {
        // The second point at (0, 0, 7) plays no part in the relationship; it is there as the
        // other end for the point-to-point query.
        group = &AddGroup("G", {point, {0, 0, 7}}, offset);
        // The plane's own origin is (5, 5, 0), away from the point's foot, so a projection that
        // wrongly returned the origin would not pass for (1, 2, 0).
        plane = &Add<Plane>("Floor", Along({5, 5, 0}, {0, 0, 1}));
        doc.CreatePointToObjectRel("", "Dev", PointOf(*group, 0), plane->GetRef(), &relationship);
    }
    // Asks the document for the display name, so expected texts follow its naming rule instead of
    // repeating it here.
    CString PointName(int index)
    {
        CString name;
        doc.FormatTargetName(PointOf(*group, index), name);
        return name;
    }

    // Plain pointers to objects added to the job; the fixture does not delete them. They are null
    // until a test fills them, and the sphere test leaves the plane null.
    Container* group = nullptr;
    Plane* plane = nullptr;
    PointToObjectRel* relationship = nullptr;
};

TEST_F(PointToObject, SignedDeviationFromAPlaneWithAndWithoutTheOffset)
{
    // The line text serves twice, as the expected last result line and as the trace label that
    // tells which case failed.
    struct Case {
        double height, offset;
        bool ignore;
        double deviation;
        const char* line;
    };
    // The offset is subtracted from the signed height: 2.5 - 0.5 = 2.0 above the plane, and -1.0 -
    // 0.5 = -1.5 below it, where the size grows. Ignoring the offset leaves 2.5 and adds a note to
    // the text.
    const Case cases[] = {
        {2.5, 0.5, false, 2.0, "dx 0.0000, dy 0.0000, dz 2.0000, dMag 2.0000"},
        {2.5, 0.5, true, 2.5, "dx 0.0000, dy 0.0000, dz 2.5000, dMag 2.5000 (ignored offset)"},
        {-1.0, 0.5, false, -1.5, "dx 0.0000, dy 0.0000, dz -1.5000, dMag -1.5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // GoogleTest has already run this once before the body; it is repeated for each case, and
        // Make then points the three members at that case's objects.
        SetUp();
        Make({1, 2, c.height}, c.offset);
        relationship->SetIgnoreOffset(c.ignore);
        // Evaluate returns 1 when it has produced numbers and 0 when it could not, as the later
        // tests show.
        EXPECT_EQ(relationship->Evaluate(), 1);
        EXPECT_FALSE(relationship->NeedsEvaluation());
        EXPECT_NEAR(relationship->GetSignedDeviation(), c.deviation, 1e-12);
        // The normal is +z and the reports use the working frame, so the delta's z component
        // equals the signed deviation, sign included.
        EXPECT_NEAR(relationship->GetDelta().z, c.deviation, 1e-12);
        EXPECT_NEAR(relationship->GetProjectionInFrame().x, 1.0, 1e-12);
        EXPECT_NEAR(relationship->GetProjectionInFrame().z, 0.0, 1e-12);
        ASSERT_EQ(relationship->GetValues().GetSize(), 1);
        EXPECT_NEAR(relationship->GetValues()[0], c.deviation, 1e-12);
        // The nominal constraint pulls the deviation to zero: the residual is the deviation.
        EXPECT_NEAR(relationship->GetResiduals()[0], c.deviation, 1e-12);
        const CStringArray& lines = relationship->GetResultLines();
        // An assertion rather than an expectation, because the indexing below needs all three
        // lines to exist.
        ASSERT_EQ(lines.GetSize(), 3);
        EXPECT_EQ(lines[0], PointName(0) + " TO Object " + plane->GetFullName());
        EXPECT_EQ(lines[1], "Reported in Current Working Frame:  " + relationship->GetReportingFrameName());
        EXPECT_EQ(lines[2], c.line);
        // Differs from GetSignedDeviation: the case at -1.5 gives 1.5 here.
        double value = 0, magnitude = 0;
        relationship->GetDeviation(value, magnitude);
        EXPECT_NEAR(value, std::abs(c.deviation), 1e-12) << "the delta's length, never negative";
    }
}

TEST_F(PointToObject, SphereDeviationMatchesTheClosedForm)
{
    // A sphere of radius 2 about (1, 1, 1); a point at distance 5 from the centre with offset 0.25.
    group = &AddGroup("G", {{1 + 3, 1 + 4, 1}}, 0.25);
    Ball& ball = Add<Ball>("Ball", Along({1, 1, 1}, {0, 0, 1}));
    ball.m_radius = 2.0;
    doc.CreatePointToObjectRel("", "Dev", PointOf(*group, 0), ball.GetRef(), &relationship);
    relationship->Evaluate();
    EXPECT_NEAR(relationship->GetSignedDeviation(), 5.0 - 2.0 - 0.25, 1e-9);
    // From the centre to the point is (3, 4, 0), so the unit direction is (0.6, 0.8, 0). The delta
    // runs along it with length 2.75, giving x = 1.65 and y = 2.2, while the projection lies at
    // the radius, x = 1 + 1.2 = 2.2.
    EXPECT_NEAR(relationship->GetDelta().x, 0.6 * 2.75, 1e-9);
    EXPECT_NEAR(relationship->GetDelta().y, 0.8 * 2.75, 1e-9);
    EXPECT_NEAR(relationship->GetProjectionInFrame().x, 1 + 0.6 * 2.0, 1e-9);
}

TEST_F(PointToObject, AnObjectThatCannotProjectClearsTheEarlierNumbers)
{
    Make({1, 2, 2.5}, 0.5);
    // Evaluated once on the plane so that there are real numbers, such as 2.0, which the failed
    // evaluation further down has to clear.
    relationship->Evaluate();
    ASSERT_NEAR(relationship->GetSignedDeviation(), 2.0, 1e-12);

    // Re-picked onto a frame, which projects nothing.
    const BlobRef frame = Add<Frame>("F").GetRef();
    // The selection body finds the relationship to change through the document's selection, so it
    // is set as the receiver before the call.
    const RelationshipRef receiver = relationship->GetRef();
    doc.m_pSelection->SetRelationshipRef(&receiver);
    CTView view;
    SelectionBodyCall call(doc, view, SelectionMode::RelationshipObject);
    // The call holds a pointer to the local reference, which therefore has to outlive Run.
    call.references = {&frame};
    // Command ids travel as doubles in the value list; this one replaces the object and leaves the
    // point alone.
    call.values = {double(ID_REPICK_SECOND)};
    EXPECT_TRUE(SelectionBodies::Run("Relationship::SetFromSelection", call));
    EXPECT_EQ(relationship->GetObject(), frame);
    EXPECT_EQ(relationship->Evaluate(), 0);
    // An unsupported object counts as a finished evaluation, so the relationship is not left
    // waiting. A missing reference is different: it stays marked, as the next test checks.
    EXPECT_FALSE(relationship->NeedsEvaluation());
    const CStringArray& lines = relationship->GetResultLines();
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[1], "Point to Object not supported for this object type.");
    // Values and residuals become empty lists, not lists holding a zero, while the scalar results
    // go back to 0.
    EXPECT_EQ(relationship->GetValues().GetSize(), 0);
    EXPECT_EQ(relationship->GetResiduals().GetSize(), 0);
    EXPECT_DOUBLE_EQ(relationship->GetSignedDeviation(), 0.0);
    EXPECT_DOUBLE_EQ(relationship->GetDelta().Length(), 0.0);
}

TEST_F(PointToObject, MissingReferencesAndAMovedOrDeletedPoint)
{
    Make({1, 2, 2.5}, 0.5);
    relationship->Evaluate();
    // The name matches the group's first point, so this moves it instead of adding another. With
    // the offset still 0.5 the new deviation is 4.5 - 0.5 = 4.0.
    group->SetOrAddTarget(Vector(1, 2, 4.5), "P1");
    EXPECT_TRUE(relationship->NeedsEvaluation()) << "the relationship's point moved";
    relationship->EvaluateIfNeeded();
    EXPECT_NEAR(relationship->GetSignedDeviation(), 4.0, 1e-12);

    // Deleting the point also invalidates the reference held by the relationship, so the next
    // evaluation reports it as missing rather than using an old position.
    doc.DeleteTarget(PointOf(*group, 0), false);
    EXPECT_FALSE(relationship->GetPoint().IsValid());
    EXPECT_EQ(relationship->Evaluate(), 0);
    ASSERT_EQ(relationship->GetResultLines().GetSize(), 1);
    EXPECT_EQ(relationship->GetResultLines()[0], "Point Not Specified.");
    EXPECT_TRUE(relationship->NeedsEvaluation());
    EXPECT_EQ(relationship->GetValues().GetSize(), 0);

    PointToObjectRel* empty = nullptr;
    TargetRef noPoint;
    noPoint.Invalidate();
    BlobRef noObject;
    noObject.Invalidate();
    doc.CreatePointToObjectRel("Z", "Empty", noPoint, noObject, &empty);
    int index = -1;
    EXPECT_TRUE(doc.GetDatabase().FindRelationship("Z", "Empty", index)) << "collection Z made for it";
    EXPECT_EQ(empty->Evaluate(), 0);
    // One line is written for each missing reference: the deleted point alone gave one line, and
    // here point and object are both missing.
    ASSERT_EQ(empty->GetResultLines().GetSize(), 2);
    EXPECT_EQ(empty->GetResultLines()[1], "Object Not Specified.");
    GReportTable table;
    EXPECT_FALSE(empty->GetReportTable(table));
}

// A stored relationship may name a point or an object the job does not hold (a damaged or foreign
// job file): a reference that looks valid but resolves to nothing is not specified, where taking it
// as valid would read a point that is not there.
TEST_F(PointToObject, AStoredReferenceToNothingInTheJobIsNotSpecified)
{
    Make({1, 2, 2.5}, 0.5);
    // Neither reference resolves: the group has two points, so index 5 is past its end, and the
    // job holds no object at index 40.
    relationship->SetReferences(TargetRef(group->GetRef(), TargetIndex(5)), BlobRef(CollectionIndex(0), BlobIndex(40)));
    const RecordBytes stored = Store(*relationship);
    // Created with new and not deleted here, because it is handed to the active collection's
    // relationship list below.
    auto* read = new PointToObjectRel;
    Load(stored, *read);
    doc.GetDatabase().GetActiveCollection()->GetRelationships().AddRelationship(read);
    // IsValid looks at the reference alone and says yes for both, so Evaluate has to look them up
    // in the job before using them.
    ASSERT_TRUE(read->GetPoint().IsValid());
    ASSERT_TRUE(read->GetObject().IsValid());
    EXPECT_EQ(read->Evaluate(), 0);
    ASSERT_EQ(read->GetResultLines().GetSize(), 2);
    EXPECT_EQ(read->GetResultLines()[0], "Point Not Specified.");
    EXPECT_EQ(read->GetResultLines()[1], "Object Not Specified.");
    GReportTable table;
    EXPECT_FALSE(read->GetReportTable(table));
}

TEST_F(PointToObject, EditingTheConstraintOrToleranceFollowsUpEvenWhenCancelled)
{
    platform::ScriptedUiHost host;
    Make({1, 2, 2.5}, 0.5);
    relationship->Evaluate();
    // Clears the flag left by building the job, so the later checks see only what the dialogs did.
    doc.SetModifiedFlag(FALSE);
    host.AnswerModal<DConstraint>([](DConstraint& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    relationship->EditFitConstraints();
    EXPECT_TRUE(relationship->NeedsEvaluation()) << "marked for evaluation whatever the answer";

    host.AnswerModal<DTolerance>([](DTolerance& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    relationship->EditTolerance();
    // Neither cancelled dialog has marked the document, even though the cancelled constraint edit
    // did mark the relationship for evaluation.
    EXPECT_FALSE(doc.IsModified());
    host.AnswerModal<DTolerance>([](DTolerance& dialog) {
        platform::UserActions::Type(dialog, IDC_HIGH_LIMIT, "0.25");
        platform::UserActions::Click(dialog, IDOK);
    });
    relationship->EditTolerance();
    EXPECT_TRUE(doc.IsModified()) << "a confirmed tolerance is a change to save";
    // Fails if a queued dialog answer was never used, which would mean an edit call did not open
    // its dialog.
    host.VerifyAllAnswersUsed();
}

TEST_F(PointToObject, ReportingFrameTurnsTheDeltaAndTheProjection)
{
    Make({1, 2, 2.5}, 0.5);
    // A frame at (10, 0, 0) with its axes x, y, z along world z, x, y.
    Transform placement;
    placement.SetAxes(Vector(0, 0, 1), Vector(1, 0, 0), Vector(0, 1, 0));
    placement.SetTranslation(10, 0, 0);
    // Set before Evaluate, since the delta and projection are expressed in this frame when they
    // are computed.
    relationship->GetReportingFrame().SetFrameRef(Add<Frame>("F", placement).GetRef());
    relationship->Evaluate();
    // The world delta is (0, 0, 2), and the frame's x axis lies along world z, so the whole length
    // shows up in x.
    EXPECT_NEAR(relationship->GetDelta().x, 2.0, 1e-12);
    EXPECT_NEAR(relationship->GetDelta().y, 0.0, 1e-12);
    // The foot point (1, 2, 0) seen from the frame.
    EXPECT_NEAR(relationship->GetProjectionInFrame().y, 1.0 - 10.0, 1e-12);
    EXPECT_NEAR(relationship->GetProjectionInFrame().z, 2.0, 1e-12);
    EXPECT_NEAR(relationship->GetSignedDeviation(), 2.0, 1e-12) << "the deviation does not depend on the frame";
}

TEST_F(PointToObject, TextBoxesReportTableAndAlarm)
{
    Make({1, 2, 2.5}, 0.5);
    // The deviation of 2.0 is above the upper limit of 1.5, which is what raises the highlight
    // checked below.
    relationship->GetDistanceTolerance().Set(-1.5, 1.5);
    relationship->Evaluate();
    BKWObArray<TextBoxData> boxes;
    relationship->BuildTextBoxes(boxes);
    // Labels and values are separate boxes: box 6 holds the label dMag and box 7 its value, padded
    // on the left to ten characters. The highlight falls on that value and not on box 5.
    ASSERT_EQ(boxes.GetSize(), 8u);
    EXPECT_EQ(boxes[0].lines[0], "dX");
    EXPECT_EQ(boxes[6].lines[0], "dMag");
    EXPECT_EQ(boxes[7].lines[0], "    2.0000");
    EXPECT_TRUE(boxes[7].highlighted);
    EXPECT_FALSE(boxes[5].highlighted);

    GReportTable table;
    ASSERT_TRUE(relationship->GetReportTable(table));
    // Filled by GetCellText as extra outputs; this test does not check them.
    int span = 0;
    bool outside = false;
    EXPECT_EQ(table.GetCellText(0, 4, span, outside), "Mag");
    EXPECT_EQ(table.GetCellText(1, 0, span, outside), "Actual");
    EXPECT_EQ(table.GetCellText(1, 3, span, outside), "2.5000");
    EXPECT_EQ(table.GetCellText(2, 0, span, outside), "Projected");
    EXPECT_EQ(table.GetCellText(2, 3, span, outside), "0.0000");
    EXPECT_EQ(table.GetCellText(3, 0, span, outside), "Delta");
    // The delta is not simply actual minus projected: 2.5 - 0.0 is 2.5, and the group's offset of
    // 0.5 brings it down to 2.0.
    EXPECT_EQ(table.GetCellText(3, 4, span, outside), "2.0000");
}

TEST_F(PointToObject, RecordRoundTripAndTheVersionZeroForm)
{
    Make({1, 2, 2.5}, 0.5);
    // The flag, tolerance and constraint are all given values of their own, so a field skipped by
    // the record would show up after loading.
    relationship->SetIgnoreOffset(true);
    relationship->GetDistanceTolerance().Set(-0.1, 0.2);
    relationship->GetConstraint().Set(-0.5, 0.5);
    const RecordBytes stored = Store(*relationship);
    PointToObjectRel read;
    Load(stored, read);
    EXPECT_EQ(read.GetName(), CString("Dev"));
    EXPECT_EQ(read.GetPoint(), relationship->GetPoint());
    EXPECT_EQ(read.GetObject(), relationship->GetObject());
    EXPECT_TRUE(read.IgnoresOffset());
    EXPECT_TRUE(read.GetDistanceTolerance() == relationship->GetDistanceTolerance());
    EXPECT_DOUBLE_EQ(read.GetConstraint().m_dHigh, 0.5);
    // Cutting the record short at any length has to throw, so a truncated file cannot load as a
    // half-filled relationship.
    EXPECT_TRUE(EveryPrefixThrows<PointToObjectRel>(stored));

    // Version 0: the relationship's base record, then the packed object and point, then the
    // tolerance; the constraint stays nominal and the offset is used.
    const RecordBytes base = StoreRecord([&](CArchive& ar) { relationship->Relationship::Serialize(ar); });
    // The zero byte is the version. The int 4 reads back as object 4 in collection 0. The dword is
    // 2 + 5 * 65536 = 327682, with the object index 2 in the low 16 bits and the point index 5 in
    // the high 16 bits.
    const RecordBytes old = Golden()
                                .Bytes(base)
                                .Byte(0)
                                .Int(4)
                                .Dword(2u | (5u << 16))
                                .Bytes(Store(relationship->GetDistanceTolerance()));
    PointToObjectRel oldRead;
    Load(old, oldRead);
    EXPECT_EQ(oldRead.GetObject(), BlobRef(CollectionIndex(0), BlobIndex(4)));
    EXPECT_EQ(oldRead.GetPoint(), TargetRef(CollectionIndex(0), BlobIndex(2), TargetIndex(5)));
    EXPECT_TRUE(oldRead.GetConstraint().IsNominal());
    EXPECT_FALSE(oldRead.IgnoresOffset());
}

TEST_F(PointToObject, HtmlSectionMarksTheDeviationOutsideItsTolerance)
{
    Make({1, 2, 2.5}, 0.5);
    relationship->GetDistanceTolerance().Set(-1.0, 1.0);
    ScratchFolder folder;
    // The mode decides how a deviation outside tolerance is marked: 0 uses the colour FF0000, 2
    // uses square brackets, and 1 uses neither.
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        const std::string path = folder / "relationships.htm";
        // The test does not call Evaluate first, so the writer has to obtain the numbers itself.
        // Each mode writes to the same path, and the file is read back before the next one.
        ASSERT_TRUE(First().GetRelationships().WriteHtmlReport(path.c_str(), mode));
        const std::string html = ScratchFolder::Read(path);
        EXPECT_NE(html.find("Point To Object Relationships</a>"), std::string::npos) << html;
        EXPECT_NE(html.find("<td><p align=\"center\"><big><strong>Proj z</strong></big></p></td>"), std::string::npos)
            << html;
        // The actual point, computed at writing time, and the deviation 2 outside [-1, 1].
        EXPECT_NE(html.find(">2.5000<"), std::string::npos) << html;
        const bool bracketed = html.find("[ 2.0000 ]") != std::string::npos;
        EXPECT_EQ(bracketed, mode == 2) << html;
        EXPECT_EQ(html.find("FF0000") != std::string::npos, mode == 0) << html;
    }
}

// The query picks a point, then an object; "Query Results" is answered by the script.
class PointToObjectQuery : public PointToObject
{
protected:
    // Order matters: slot 0 is the starting point, and slot 1 is the object or, for the
    // point-to-point query, the second point. Clearing first removes anything selected earlier.
    void Pick(const CollectionRef& first, const CollectionRef& second)
    {
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, first);
        doc.m_pSelection->SetSelectedRefAt(1, second);
    }
    // Call this before RunBody. The create setting is static and outlives the test, so tests that
    // turn it on set it back to 0 at the end.
    void Answer(bool createRelationship, int button = IDOK)
    {
        DQueryResults::s_bCreateRelationship = createRelationship ? 1 : 0;
        DQueryResults::s_bAppendToReport = 0;
        host.AnswerModal<DQueryResults>([this, button](DQueryResults& dialog) {
            CListBox* list = static_cast<CListBox*>(dialog.GetDlgItem(IDC_QR_LINES));
            // The lines are copied before the click, while the dialog and its list are still open.
            // They are appended, so a second dialog in the same test adds to the first one's
            // lines.
            for (int i = 0; i < list->GetCount(); ++i) {
                CString line;
                list->GetText(i, line);
                shownLines.push_back(line);
            }
            platform::UserActions::Click(dialog, button);
        });
    }
    // The values are the body's arguments: for the point-to-object query, 1 ignores the offset and
    // 0 applies it; the point-to-point query takes none.
    bool RunBody(const char* body, std::vector<double> values)
    {
        CTView view;
        SelectionBodyCall call(doc, view, SelectionMode::QueryPointToObject);
        call.values = std::move(values);
        return SelectionBodies::Run(body, call);
    }

    platform::ScriptedUiHost host;
    std::vector<CString> shownLines;
};

TEST_F(PointToObjectQuery, IgnoringOffsetsReportsFromTheSurfaceAndTheNewRelationshipKeepsIt)
{
    Make({1, 2, 2.5}, 0.5);
    Pick(PointOf(*group, 0), plane->GetRef());
    Answer(true);
    // Make has already added a relationship, so the count is taken now; a new one is appended and
    // its index equals this count.
    const int before = First().GetRelationships().GetCount();
    RunBody("CTDoc::OnQueryPointToObjectIgnoreOffsets", {1});
    ASSERT_EQ(shownLines.size(), 1u) << "no reporting-frame line without a relationship";
    EXPECT_EQ(shownLines[0], "dx 0.0000, dy 0.0000, dz 2.5000, dMag 2.5000 (ignored offset)");
    ASSERT_EQ(First().GetRelationships().GetCount(), before + 1);
    auto* made = dynamic_cast<PointToObjectRel*>(First().GetRelationships().GetAt(before));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Plane: Floor TO Point " + PointName(0));
    // The choice made for the query is stored in the new relationship, so evaluating it later
    // gives 2.5 again and not 2.0.
    EXPECT_TRUE(made->IgnoresOffset());
    made->Evaluate();
    EXPECT_NEAR(made->GetSignedDeviation(), 2.5, 1e-12);
    DQueryResults::s_bCreateRelationship = 0;
}

TEST_F(PointToObjectQuery, WithTheOffsetAndNoRelationshipAsked)
{
    Make({1, 2, 2.5}, 0.5);
    Pick(PointOf(*group, 0), plane->GetRef());
    Answer(false);
    const int before = First().GetRelationships().GetCount();
    RunBody("CTDoc::OnQueryPointToObjectIgnoreOffsets", {0});
    ASSERT_EQ(shownLines.size(), 1u);
    EXPECT_EQ(shownLines[0], "dx 0.0000, dy 0.0000, dz 2.0000, dMag 2.0000");
    EXPECT_EQ(First().GetRelationships().GetCount(), before);
}

TEST_F(PointToObjectQuery, AnUnsupportedObjectSaysWhy)
{
    Make({1, 2, 2.5}, 0.5);
    Pick(PointOf(*group, 0), Add<Frame>("F").GetRef());
    // No answer is queued for the results dialog: the failure is expected as a single message box
    // carrying the evaluation's own reason.
    host.AnswerMessageBox(IDOK, "Problem querying Point to Object:\nPoint to Object not supported for this object type.");
    const int before = First().GetRelationships().GetCount();
    RunBody("CTDoc::OnQueryPointToObjectIgnoreOffsets", {0});
    EXPECT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_EQ(First().GetRelationships().GetCount(), before);
}

TEST_F(PointToObjectQuery, PointToPointNamesTheRelationshipAfterTheTitle)
{
    Make({1, 2, 2.5}, 0.5);
    Pick(PointOf(*group, 0), PointOf(*group, 1));
    Answer(true);
    const int before = First().GetRelationships().GetCount();
    RunBody("CTDoc::OnQueryPointToPoint", {});
    ASSERT_EQ(shownLines.size(), 1u);
    // The delta runs from the first pick to the second: (0, 0, 7) - (1, 2, 2.5) = (-1, -2, 4.5),
    // with length sqrt(1 + 4 + 20.25) = 5.0249. The group's offset does not enter.
    EXPECT_EQ(shownLines[0], "dx -1.0000, dy -2.0000, dz 4.5000, dMag 5.0249");
    ASSERT_EQ(First().GetRelationships().GetCount(), before + 1);
    auto* made = dynamic_cast<PointToPointRel*>(First().GetRelationships().GetAt(before));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Points: " + PointName(0) + " to " + PointName(1));
    EXPECT_EQ(made->GetPointB(), PointOf(*group, 1));
    DQueryResults::s_bCreateRelationship = 0;

    // Cancel: nothing made.
    Answer(true, IDCANCEL);
    // The create setting is on again, so the unchanged count tests the Cancel button and not the
    // setting.
    RunBody("CTDoc::OnQueryPointToPoint", {});
    EXPECT_EQ(First().GetRelationships().GetCount(), before + 1);
    DQueryResults::s_bCreateRelationship = 0;
}

} // namespace
