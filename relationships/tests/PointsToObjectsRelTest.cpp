/*
 * Tests a relationship that measures how far points lie from objects: signed deviations and their
 * statistics, text window, reports, dialogs, stored record and the reaction to changes in the job.
 * Make builds points at given heights above a plane at z = 0, so an expected deviation is the
 * height less the probe offset. Evaluate gathers the points, builds an index of the objects when
 * there is none, projects, and passes the raw values through the constraint and the outlier
 * rejection. A change among the objects drops the index, while a moved point just sets the flag
 * for evaluation.
 */
#include "RelationshipJob.h"
#include "SampleModels.h"

#include "document/CTDoc.h"
#include "instruments/modes/DWatchWindow.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/DReportOptionsPtsToObjs.h"
#include "reports/GReportTable.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <cmath>

namespace
{

// Keeps what Make built so that a test can refer to it later; group and plane stay null until Make
// has run.
class PointsToObjects : public RelationshipJob
{
protected:
    // Points above the plane z = 0 at the heights, each with the probe offset.
    PointsToObjectsRel& Make(std::initializer_list<double> heights, double offset = 0.0)
    {
        // The group starts empty and is filled here, since the points need their own names and
        // probe offset. Point n lies at (n, 2n, h), so no two share a place in the plane.
        Container& group = AddGroup("G", {});
        int n = 0;
        for (double h : heights) {
            CString name;
            name.Format("P%d", ++n);
            group.AddTarget(Vector(n, 2.0 * n, h), name, offset);
        }
        // The normal points to +z, so a point above the plane gets a positive deviation and one
        // below it a negative one.
        plane = &Add<Plane>("Floor", Along({5, 5, 0}, {0, 0, 1}));
        BKWObArray<BlobRef> groups, objects;
        groups.Add(group.GetRef());
        objects.Add(plane->GetRef());
        PointsToObjectsRel* made = nullptr;
        doc.CreateGroupsToObjectsRel("", "Fit", groups, objects, SurfProjOpts(), &made);
        // The local reference hides the member of the same name, hence the explicit this.
        this->group = &group;
        return *made;
    }
    // Copies the values into a vector so that a whole list, its length included, is compared at
    // once. The comparison is exact, which works because the tests use heights and offsets that
    // binary floating point holds exactly, such as 0.25.
    static std::vector<double> Values(const PointsToObjectsRel& r)
    {
        std::vector<double> v;
        for (int i = 0; i < r.GetValues().GetSize(); ++i)
            v.push_back(r.GetValues()[i]);
        return v;
    }

    Container* group = nullptr;
    Plane* plane = nullptr;
};

TEST_F(PointsToObjects, DeviationsAreProbeCompensatedAndSummarised)
{
    PointsToObjectsRel& relationship = Make({2.0, -1.0, 0.5}, 0.25);
    EXPECT_EQ(relationship.Evaluate(), 1);
    // Height less offset: 2.0 - 0.25 = 1.75, -1.0 - 0.25 = -1.25 and 0.5 - 0.25 = 0.25. The offset
    // is subtracted on both sides of the plane.
    EXPECT_EQ(Values(relationship), (std::vector<double>{1.75, -1.25, 0.25}));
    EXPECT_DOUBLE_EQ(relationship.GetAbsMax(), 1.75);
    EXPECT_DOUBLE_EQ(relationship.GetMax(), 1.75);
    EXPECT_DOUBLE_EQ(relationship.GetMin(), -1.25);
    EXPECT_NEAR(relationship.GetRMS(), std::sqrt((1.75 * 1.75 + 1.25 * 1.25 + 0.25 * 0.25) / 3), 1e-12); // 1.25
    EXPECT_EQ(relationship.GetEvaluatedCount(), 3);
    ASSERT_EQ(relationship.GetResultLines().GetSize(), 2);
    EXPECT_EQ(relationship.GetResultLines()[0], "AbsMax: 1.7500, RMS: 1.2500");
    EXPECT_EQ(relationship.GetResultLines()[1], "Max: 1.7500, Min: -1.2500");

    // The options' override replaces each point's own offset, the extra thickness adds to it.
    relationship.GetProjectionOptions().m_bOverrideTargetValue = 1;
    relationship.GetProjectionOptions().m_dOverrideValue = 0.5;
    relationship.GetProjectionOptions().m_bAddExtraThickness = 1;
    relationship.GetProjectionOptions().m_dExtraThickness = 0.25;
    // The options are changed through plain members, which notify nobody, so the test sets the
    // flag itself; EvaluateIfNeeded would otherwise keep the old values. The offset is now 0.5 +
    // 0.25 = 0.75, and 2.0 - 0.75 gives 1.25.
    relationship.SetNeedsEvaluation();
    relationship.EvaluateIfNeeded();
    EXPECT_EQ(Values(relationship), (std::vector<double>{1.25, -1.75, -0.25}));
}

// Make runs before the tolerance is set, which shows that the value is read when the index is
// built and not when the relationship is created.
TEST_F(PointsToObjects, TheIndexIsBuiltWithTheJobsSurfaceTolerance)
{
    PointsToObjectsRel& relationship = Make({2.0});
    doc.m_dSurfaceTolerance = 0.003;
    ASSERT_EQ(relationship.Evaluate(), 1);
    EXPECT_DOUBLE_EQ(relationship.GetObjectIndex().GetTolerance(), 0.003);
    // A unit change drops the index; the next build takes the job's value again.
    relationship.ScaleLengths(25.4);
    doc.m_dSurfaceTolerance = 0.002;
    ASSERT_EQ(relationship.Evaluate(), 1);
    // The new index neither keeps 0.003 nor carries it scaled by 25.4 as 0.0762.
    EXPECT_DOUBLE_EQ(relationship.GetObjectIndex().GetTolerance(), 0.002);
}

TEST_F(PointsToObjects, TheTextWindowShowsAbsMaxWithItsAlarmAndTheRMS)
{
    PointsToObjectsRel& relationship = Make({2.0, -1.0, 0.5}, 0.25);
    // The limits lie between the two numbers shown: 1.75 is outside and its box is highlighted,
    // 1.25 is inside.
    relationship.GetResultTolerance().Set(-1.5, 1.5);
    relationship.ShowTextWindow(true);
    // Showing the window brought the evaluation with it; the test has not called Evaluate.
    EXPECT_FALSE(relationship.NeedsEvaluation());
    auto* window = dynamic_cast<DWatchWindow*>(relationship.GetTextWindow());
    ASSERT_NE(window, nullptr);
    // Two columns and two rows; the kind's boxes 0 and 1 fill the left column.
    BKWObArray<TextBox>& boxes = window->GetTextBoxes();
    // Boxes are counted along the rows, so those of the left column are 0 and 2.
    ASSERT_EQ(boxes.GetSize(), 4u);
    EXPECT_EQ(boxes[0ul].m_lines[0], "Max:");
    EXPECT_EQ(boxes[0ul].m_lines[1], "    1.7500");
    EXPECT_TRUE(boxes[0ul].m_bHighlighted);
    EXPECT_EQ(boxes[2ul].m_lines[0], "RMS:");
    EXPECT_EQ(boxes[2ul].m_lines[1], "    1.2500");
    EXPECT_FALSE(boxes[2ul].m_bHighlighted);
    relationship.ShowTextWindow(false);
    // The relationship has no window any more, so window and boxes must not be used after this
    // point.
    EXPECT_EQ(relationship.GetTextWindow(), nullptr);
}

// The report table's labels are left-aligned and its values right-aligned (0 left, 1 centre, 2 right),
// the column alignments, set last, taking in the point block's heading too.
TEST_F(PointsToObjects, TheReportTableAlignsLabelsLeftAndValuesRight)
{
    PointsToObjectsRel& relationship = Make({2.0, -1.0});
    relationship.SetReportRows(true, true);
    GReportTable table;
    ASSERT_TRUE(relationship.GetReportTable(table));
    int span = 0;
    bool outside = false;
    UINT heading = 0;
    // The point block follows the summary rows, so its heading is searched for; the limit of 30
    // ends the loop when the heading is missing.
    while (table.GetCellText(heading, 0, span, outside) != "Point Name")
        ASSERT_LT(++heading, 30u);
    const struct {
        UINT row, column;
        int alignment;
    } aligned[] = {{0, 0, 0}, {0, 2, 2}, {heading, 0, 0}, {heading, 2, 2}, {heading + 1, 2, 2}};
    for (const auto& a : aligned) {
        GReportTableCell* cell = nullptr;
        ASSERT_TRUE(table.FindCell(a.row, a.column, cell)) << a.row << "," << a.column;
        EXPECT_EQ(cell->GetAlignment(), a.alignment) << a.row << "," << a.column;
    }
}

TEST_F(PointsToObjects, TheReportOptionsChooseTheRowsOfTheReport)
{
    PointsToObjectsRel& relationship = Make({2.0, -1.0, 0.5});
    platform::ScriptedUiHost host;
    // The dialog starts on the choice of the two flags; the new choice sets both flags.
    const struct {
        // summary and points are the flags before the dialog, shown is the button expected to be
        // checked, chosen the one clicked, and the last two are the flags after OK. The complete
        // report without summary means points alone.
        bool summary, points;
        int shown, chosen;
        bool summaryAfter, pointsAfter;
    } cases[] = {
        {true, false, IDC_PTO_REPORT_SUMMARY, IDC_PTO_REPORT_COMPLETE, false, true},
        {false, true, IDC_PTO_REPORT_COMPLETE, IDC_PTO_REPORT_COMPLETE_WITH_SUMMARY, true, true},
        {true, true, IDC_PTO_REPORT_COMPLETE_WITH_SUMMARY, IDC_PTO_REPORT_SUMMARY, true, false},
    };
    for (const auto& c : cases) {
        relationship.SetReportRows(c.summary, c.points);
        int shownChecked = 0;
        // The answer is laid down first and runs inside ShowReportOptions, while the dialog is up.
        // The button's state is carried out in shownChecked and tested after the dialog has
        // closed.
        host.AnswerModal<DReportOptionsPtsToObjs>([&](DReportOptionsPtsToObjs& box) {
            // Made in the language's dialog font.
            EXPECT_EQ(box.GetTemplateFontFace(), BKWLang.GetFontName());
            EXPECT_EQ(box.GetTemplateFontSize(), BKWLang.GetFontSize());
            shownChecked = static_cast<CButton&>(platform::UserActions::Control(box, c.shown)).GetCheck();
            platform::UserActions::Click(box, c.chosen);
            platform::UserActions::Click(box, IDOK);
        });
        relationship.ShowReportOptions();
        EXPECT_EQ(shownChecked, BST_CHECKED) << c.shown;
        EXPECT_EQ(relationship.HasSummaryRows(), c.summaryAfter) << c.chosen;
        EXPECT_EQ(relationship.HasPointRows(), c.pointsAfter) << c.chosen;
    }
    // Cancel keeps the flags.
    host.AnswerModal<DReportOptionsPtsToObjs>(
        [](DReportOptionsPtsToObjs& box) { platform::UserActions::Click(box, IDCANCEL); });
    relationship.ShowReportOptions();
    EXPECT_TRUE(relationship.HasSummaryRows());
    EXPECT_FALSE(relationship.HasPointRows());
    host.VerifyAllAnswersUsed();
}

// With the high limit at 10, the value 100 is rejected. It keeps its place in the list as 0, but
// the RMS leaves it out: the root is taken of (9 + 16) / 2 = 12.5, not of 25 / 3.
TEST_F(PointsToObjects, RejectedOutliersCountAsZeroAndCorrectTheRMS)
{
    PointsToObjectsRel& relationship = Make({3.0, 4.0, 100.0});
    relationship.GetRejector().m_bHighOn = 1;
    relationship.GetRejector().m_dHigh = 10.0;
    relationship.GetResultTolerance().Set(-3.5, 3.5);
    relationship.Evaluate();
    EXPECT_EQ(Values(relationship), (std::vector<double>{3.0, 4.0, 0.0}));
    EXPECT_DOUBLE_EQ(relationship.GetAbsMax(), 4.0);
    EXPECT_NEAR(relationship.GetRMS(), std::sqrt(12.5), 1e-12);
    // The value 4 exceeds 3.5; the rejected point still belongs to the three evaluated.
    EXPECT_EQ(relationship.GetResultTolerance().m_nOutOfTolerance, 1);
    EXPECT_EQ(relationship.GetResultTolerance().m_nEvaluated, 3);

    // The report table gives the plain RMS of the result values.
    GReportTable table;
    ASSERT_TRUE(relationship.GetReportTable(table));
    int span;
    bool out;
    EXPECT_EQ(table.GetCellText(3, 0, span, out), "RMS Deviation");
    EXPECT_EQ(table.GetCellText(5, 0, span, out), "Number Out of Tol.");
    EXPECT_EQ(table.GetCellText(6, 0, span, out), "Outlier Rejection ON:");

    // A constraint without limits makes every final value 0.
    relationship.GetConstraint().m_bHighOn = relationship.GetConstraint().m_bLowOn = 0;
    relationship.Evaluate();
    EXPECT_EQ(Values(relationship), (std::vector<double>{0.0, 0.0, 0.0}));
}

TEST_F(PointsToObjects, PointsThatNoObjectProjectsTakeTheNothingFoundDeviation)
{
    PointsToObjectsRel& relationship = Make({1.0, -2.0});
    BKWObArray<TargetRef> points;
    points.Add(PointOf(*group, 0));
    points.Add(PointOf(*group, 1));
    BKWObArray<BlobRef> objects;
    objects.Add(Add<TestPlane>("Unprojectable").GetRef());
    relationship.SetReferences(BKWObArray<BlobRef>(), points, objects);
    EXPECT_EQ(relationship.Evaluate(), 1);
    // A point without a projection gets 1000000 instead of being dropped, and that number enters
    // the count and the statistics like a measured one.
    EXPECT_EQ(Values(relationship), (std::vector<double>{1000000.0, 1000000.0}));
    EXPECT_EQ(relationship.GetEvaluatedCount(), 2);
    EXPECT_EQ(relationship.GetAbsMax(), 1000000.0);
    EXPECT_EQ(relationship.GetMin(), 1000000.0);
    EXPECT_EQ(relationship.GetResultLines().GetSize(), 2);

    // With the plane back, one point listed twice is evaluated twice.
    objects.Add(plane->GetRef());
    points.Add(PointOf(*group, 0));
    relationship.SetReferences(BKWObArray<BlobRef>(), points, objects);
    relationship.Evaluate();
    // The unprojectable object is still listed and does not disturb the plane's answers; the
    // repeated point gets an entry of its own.
    EXPECT_EQ(Values(relationship), (std::vector<double>{1.0, -2.0, 1.0}));
}

TEST_F(PointsToObjects, AStopBeforeTheComputationProcessesThePreviousValuesAgain)
{
    PointsToObjectsRel& relationship = Make({1.0, 2.0});
    relationship.Evaluate();
    relationship.GetConstraint().m_bHighOn = 0; // a high limit off: positive excesses become 0
    // With the stop flag set, the evaluation makes no new projections and sends the deviations
    // kept from the first run through the changed constraint: 1 and 2 are positive excesses and
    // become 0.
    StopNow = 1;
    relationship.Evaluate();
    // StopNow is a global, so it is reset at once to keep later evaluations and tests from
    // stopping too.
    StopNow = 0;
    EXPECT_EQ(Values(relationship), (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(relationship.GetEvaluatedCount(), 2);
    EXPECT_EQ(relationship.GetResultLines().GetSize(), 3); // the constraint's line follows the two
}

TEST_F(PointsToObjects, AnIgnoredEdgeAnswerIsZeroOutsideTheConstraintAndRejectionButCounts)
{
    PointsToObjectsRel& relationship = Make({});
    group->AddTarget(Vector(25, 0, 15), "Side", 0.0); // beside the cylinder's wall of radius 10
    group->AddTarget(Vector(20, 0, 40), "Rim", 0.0);  // beyond its top rim: an edge answer
    TrimmedSurf& cylinder = Add<TrimmedSurf>("Cylinder");
    cylinder.SetBrep(sample::Cylinder().release());
    cylinder.UpdateGeometry();
    BKWObArray<BlobRef> groups, objects;
    groups.Add(group->GetRef());
    objects.Add(cylinder.GetRef());
    relationship.SetReferences(groups, BKWObArray<TargetRef>(), objects);
    relationship.GetProjectionOptions().m_bIgnoreEdgeProjections = 1;
    relationship.GetRejector().m_bLowOn = 1; // would reject the 0 of the rim, were it processed
    relationship.GetRejector().m_dLow = 1.0;
    ASSERT_EQ(relationship.Evaluate(), 1);
    ASSERT_EQ(relationship.GetValues().GetSize(), 2);
    // The point is 25 from the axis and the wall 10, which leaves 15.
    EXPECT_NEAR(relationship.GetValues()[0], 15.0, 1e-4);
    EXPECT_EQ(relationship.GetValues()[1], 0.0);
    int processed = 0, rejected = 0;
    relationship.GetRejector().GetCounts(processed, rejected);
    // The ignored rim answer does not enter the rejector, so one value is processed. It still
    // counts as 0 in the statistics: the minimum is 0, and the RMS is the root of 225 / 2, about
    // 10.61.
    EXPECT_EQ(processed, 1);
    EXPECT_EQ(rejected, 0);
    EXPECT_EQ(relationship.GetEvaluatedCount(), 2);
    EXPECT_EQ(relationship.GetMin(), 0.0);
    EXPECT_NEAR(relationship.GetRMS(), std::sqrt(15.0 * 15.0 / 2), 1e-4);
}

TEST_F(PointsToObjects, MissingPointsOrObjectsAreNamed)
{
    PointsToObjectsRel& relationship = Make({1.0});
    relationship.SetReferences(BKWObArray<BlobRef>(), BKWObArray<TargetRef>(), BKWObArray<BlobRef>());
    EXPECT_EQ(relationship.Evaluate(), 0);
    ASSERT_EQ(relationship.GetResultLines().GetSize(), 2);
    EXPECT_EQ(relationship.GetResultLines()[0], "No Points Specified.");
    EXPECT_EQ(relationship.GetResultLines()[1], "No Objects Specified.");
    EXPECT_EQ(relationship.GetValues().GetSize(), 0);
}

// The HTML report lists every point of the groups with its deviation from the last evaluation; an
// evaluation without objects leaves no deviations, so each point's row reads 0, where the report would
// otherwise read values past the end of an empty list.
TEST_F(PointsToObjects, TheHtmlReportOfPointsWithoutDeviationsReadsZero)
{
    PointsToObjectsRel& relationship = Make({1.0, 2.0});
    BKWObArray<BlobRef> groups;
    groups.Add(group->GetRef());
    relationship.SetReferences(groups, BKWObArray<TargetRef>(), BKWObArray<BlobRef>());
    relationship.SetReportRows(true, true);
    EXPECT_EQ(relationship.Evaluate(), 0);
    ASSERT_EQ(relationship.GetValues().GetSize(), 0);
    ScratchFolder folder;
    const std::string path = folder / "report.htm";
    ASSERT_TRUE(First().GetRelationships().WriteHtmlReport(path.c_str(), 0));
    const std::string html = ScratchFolder::Read(path);
    // The closing < marks the end of the name in its cell, so P1 cannot match a longer name such
    // as P10.
    for (const char* point : {"::G::P1<", "::G::P2<"}) {
        const std::size_t row = html.find(point);
        ASSERT_NE(row, std::string::npos) << point;
        // The search is confined to the text up to the row's end, so a 0.0000 from another row
        // cannot satisfy the check.
        const std::string cells = html.substr(row, html.find("</tr>", row) - row);
        EXPECT_NE(cells.find(">0.0000<"), std::string::npos) << cells;
    }
}

// A single point that no longer exists keeps its entry at its initial 0 and the other points are
// measured: the point is not read, where reading it would fail the whole evaluation.
TEST_F(PointsToObjects, APointThatNoLongerExistsKeepsItsEntry)
{
    PointsToObjectsRel& relationship = Make({2.0});
    BKWObArray<TargetRef> points;
    points.Add(TargetRef(group->GetRef(), TargetIndex(0)));
    // The group has a single point, so index 7 refers to none.
    points.Add(TargetRef(group->GetRef(), TargetIndex(7)));
    BKWObArray<BlobRef> objects;
    objects.Add(plane->GetRef());
    relationship.SetReferences(BKWObArray<BlobRef>(), points, objects);
    EXPECT_FALSE(doc.GetDatabase().IsValidTargetRef(*points.GetAt(1)));
    EXPECT_EQ(relationship.Evaluate(), 1);
    // The missing point's entry stays in the list, which keeps values and points in step by
    // position.
    EXPECT_EQ(Values(relationship), (std::vector<double>{2.0, 0.0}));
}

// Each limits dialog is followed by a re-evaluation with the request marked, also when it was
// cancelled: a relationship not shown keeps the request for later.
TEST_F(PointsToObjects, EveryLimitsDialogIsFollowedByAnUpdate)
{
    PointsToObjectsRel& relationship = Make({1.0});
    relationship.Evaluate();
    // An update does not evaluate a hidden relationship, so the flag stays set and can be
    // observed.
    relationship.SetShown(false);
    platform::ScriptedUiHost host;
    const struct {
        void (PointsToObjectsRel::*edit)();
    } edits[] = {{&PointsToObjectsRel::EditTolerance},
                 {&PointsToObjectsRel::EditFitConstraints},
                 {&PointsToObjectsRel::EditOutlierRejection}};
    for (const auto& e : edits) {
        // Cleared before each dialog, so that a flag left by the one before cannot pass for this
        // one's.
        relationship.SetNeedsEvaluation(false);
        host.AnswerModal<CDialog>([](CDialog& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
        (relationship.*e.edit)();
        EXPECT_TRUE(relationship.NeedsEvaluation());
    }
    host.VerifyAllAnswersUsed();
}

// A point listed among the objects lies in its group: a change of the group reaches the relationship,
// whose index is made again.
TEST_F(PointsToObjects, AChangedGroupOfAPointAmongTheObjectsRebuildsTheIndex)
{
    PointsToObjectsRel& relationship = Make({1.0});
    Container& marks = AddGroup("Marks", {});
    marks.AddTarget(Vector(1, 2, 0.25), "M", 0.0);
    BKWObArray<BlobRef> groups, objects;
    groups.Add(group->GetRef());
    // Added by pointer, so the entry stays a TargetRef in a list of BlobRef and names a single
    // point instead of its whole group.
    objects.Add(new TargetRef(marks.GetRef(), TargetIndex(0)));
    relationship.SetReferences(groups, BKWObArray<TargetRef>(), objects);
    relationship.Evaluate();
    ASSERT_TRUE(relationship.IsMemoryPrepared());
    // P1 is at (1, 2, 1) and M straight below it at a height of 0.25, hence 0.75.
    EXPECT_EQ(Values(relationship), (std::vector<double>{0.75}));
    marks.GetTargets().GetAt(0ul)->GetPosition()->z = 0.5;
    // Writing the position in place tells nobody; this notice is what reaches the relationship.
    marks.NotifyChanged();
    EXPECT_TRUE(relationship.NeedsEvaluation());
    EXPECT_FALSE(relationship.IsMemoryPrepared());
    relationship.EvaluateIfNeeded();
    EXPECT_EQ(Values(relationship), (std::vector<double>{0.5}));
}

// References that no longer resolve (a list set from before a deletion) are passed over: the points
// of the remaining group are gathered and highlighted; a deleted point that was among the objects
// leaves that list, and the index is made again without it.
TEST_F(PointsToObjects, ReferencesThatNoLongerResolveArePassedOver)
{
    PointsToObjectsRel& relationship = Make({1.0, 2.0});
    Container& marks = AddGroup("Marks", {});
    marks.AddTarget(Vector(1, 2, 0.75), "M", 0.0);
    const BlobRef goneGroup(group->GetRef().GetCollectionIndex(), BlobIndex(999));
    ASSERT_FALSE(doc.GetDatabase().IsValidBlobRef(goneGroup));
    BKWObArray<BlobRef> groups, objects;
    groups.Add(group->GetRef());
    groups.Add(goneGroup);
    objects.Add(plane->GetRef());
    objects.Add(new TargetRef(marks.GetRef(), TargetIndex(0)));
    relationship.SetReferences(groups, BKWObArray<TargetRef>(), objects);
    BKWObArray<TargetRef> gathered;
    relationship.GatherPoints(gathered);
    EXPECT_EQ(gathered.GetSize(), 2ul);
    relationship.ToggleHighlight();
    EXPECT_TRUE(group->IsHighlighted());
    EXPECT_EQ(relationship.Evaluate(), 1);
    // The nearer object wins. P1 at (1, 2, 1) is 0.25 from M and 1.0 from the floor; P2 at (2, 4,
    // 2) is about 2.56 from M, so the floor's 2.0 stands.
    EXPECT_EQ(Values(relationship), (std::vector<double>{0.25, 2.0}));

    BKWObArray<TargetRef> doomed;
    doomed.Add(TargetRef(marks.GetRef(), TargetIndex(0)));
    doc.DeleteTargets(doomed, false);
    EXPECT_EQ(relationship.GetObjects().GetSize(), 1ul) << "the deleted point left the objects";
    EXPECT_FALSE(relationship.IsMemoryPrepared());
    relationship.EvaluateIfNeeded();
    EXPECT_EQ(Values(relationship), (std::vector<double>{1.0, 2.0}));
}

TEST_F(PointsToObjects, ChangesOfPointsAndObjectsReachTheRelationshipThroughTheJob)
{
    PointsToObjectsRel& relationship = Make({1.0, 2.0});
    relationship.Evaluate();
    ASSERT_TRUE(relationship.IsMemoryPrepared());

    // A measured point moves: re-evaluation, the index is kept.
    group->SetOrAddTarget(Vector(1, 2, 5), "P1");
    EXPECT_TRUE(relationship.NeedsEvaluation());
    // The index is made from the objects, so a moved measured point does not make it stale.
    EXPECT_TRUE(relationship.IsMemoryPrepared());
    relationship.EvaluateIfNeeded();
    EXPECT_EQ(Values(relationship), (std::vector<double>{5.0, 2.0}));

    // The object changes: the index is built again.
    plane->SetTranslation(Vector(0, 0, 1));
    plane->NotifyChanged();
    EXPECT_TRUE(relationship.NeedsEvaluation());
    EXPECT_FALSE(relationship.IsMemoryPrepared());
    relationship.EvaluateIfNeeded();
    EXPECT_EQ(Values(relationship), (std::vector<double>{4.0, 1.0}));

    // Deleting the only object leaves the relationship without objects.
    BKWObArray<BlobRef> gone;
    gone.Add(plane->GetRef());
    doc.DeleteObjects(gone);
    // The deletion also takes the reference out of the relationship, so the next evaluation meets
    // an empty list and not a dead reference.
    EXPECT_EQ(relationship.GetObjects().GetSize(), 0u);
    relationship.EvaluateIfNeeded();
    EXPECT_EQ(relationship.GetResultLines()[0], "No Objects Specified.");
}

TEST_F(PointsToObjects, RecordRoundTripAndOldWordLists)
{
    PointsToObjectsRel& relationship = Make({1.0});
    BKWObArray<TargetRef> points;
    points.Add(PointOf(*group, 0));
    BKWObArray<BlobRef> objects;
    objects.Add(plane->GetRef());
    objects.Add(new TargetRef(PointOf(*group, 0)));
    BKWObArray<BlobRef> groups;
    groups.Add(group->GetRef());
    relationship.SetReferences(groups, points, objects);
    relationship.SetReportRows(false, true);
    relationship.GetSubSampler().Set(SubSampler::everyIth, 2, 200);

    const RecordBytes stored = Store(relationship);
    SurfProjOpts defaults;
    // The kind's part starts with its version 7, the projection options and the two report flags,
    // summary before points, as set by SetReportRows(false, true).
    const RecordBytes kindStart = Golden().Byte(7).Bytes(Store(defaults)).Int(0).Int(1);
    // A plain base relationship with the same name stores the same base part, so its size tells
    // where the kind's own bytes begin.
    Relationship base;
    base.SetName("Fit");
    const RecordBytes baseBytes = Store(base);
    ASSERT_GT(stored.size(), baseBytes.size() + kindStart.size());
    EXPECT_EQ(RecordBytes(stored.begin(), stored.begin() + long(baseBytes.size())), baseBytes);
    EXPECT_EQ(RecordBytes(stored.begin() + long(baseBytes.size()),
                          stored.begin() + long(baseBytes.size() + kindStart.size())),
              kindStart);

    PointsToObjectsRel read;
    Load(stored, read);
    ASSERT_EQ(read.GetObjects().GetSize(), 2u);
    // The point among the objects must come back as a TargetRef; as a plain BlobRef it would stand
    // for the whole group.
    EXPECT_TRUE(dynamic_cast<const TargetRef*>(read.GetObjects().GetAt(1)));
    EXPECT_EQ(*read.GetPoints().GetAt(0), PointOf(*group, 0));
    EXPECT_EQ(read.GetSubSampler().GetI(), 2);
    EXPECT_TRUE(read.NeedsEvaluation());
    EXPECT_TRUE(EveryPrefixThrows<PointsToObjectsRel>(stored));

    // Version 2: the references as words of collection 0, then nothing more.
    CDWordArray groupWords, pointWords, objectWords;
    groupWords.Add(3);
    // The low 16 bits hold the object index and the high 16 the target index: 4 + 7 * 65536 =
    // 458756 stands for object 4, target 7. The words for groups and objects are plain object
    // indices.
    pointWords.Add(4u | (7u << 16));
    objectWords.Add(9);
    const RecordBytes old = Golden()
                                .Bytes(baseBytes)
                                .Byte(2)
                                .Bytes(Store(defaults))
                                .Int(1)
                                .Int(0)
                                .Bytes(Store(groupWords))
                                .Bytes(Store(pointWords))
                                .Bytes(Store(objectWords));
    PointsToObjectsRel oldRead;
    Load(old, oldRead);
    EXPECT_EQ(*oldRead.GetPointGroups().GetAt(0), BlobRef(CollectionIndex(0), BlobIndex(3)));
    EXPECT_EQ(*oldRead.GetPoints().GetAt(0), TargetRef(CollectionIndex(0), BlobIndex(4), TargetIndex(7)));
    EXPECT_EQ(*oldRead.GetObjects().GetAt(0), BlobRef(CollectionIndex(0), BlobIndex(9)));
    // The version 2 record has no constraint, so the one made with the relationship stays.
    EXPECT_TRUE(oldRead.GetConstraint().IsNominal());
}

} // namespace
