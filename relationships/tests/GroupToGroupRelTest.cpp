// The group-to-group relationship: pairing by name, gathered results against hand-worked values,
// lost groups, picks, records, scaling, report tables and vector groups.
#include "RelationshipJob.h"

#include "document/CTDoc.h"
#include "objects/Frame.h"
#include "objects/TargetRemoval.h"
#include "objects/VectorContainer.h"
#include "relationships/AutoRelationshipVectorGroupWrapper.h"
#include "relationships/DRelGroupToGroupProp.h"
#include "relationships/GroupAssociation.h"
#include "relationships/GroupToGroupRel.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/DReportOptionsABDelta.h"
#include "reports/GReportTable.h"
#include "reports/outputs/html/WebFullReport.h"
#include "reports/outputs/html/WebReportOptions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "olmarek/BKWObArray.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

// Each test starts from two point groups that share only P2 and P3; P1 has no partner in Measured
// and P4 none in Nominal. The B minus A deltas are (0, 0, 0.3) for P2 and (0.4, 0, 0) for P3, and
// most expected numbers below follow from these two. Changing a coordinate here means reworking
// them all.
class GroupToGroup : public RelationshipJob
{
protected:
    // The base set-up runs first because the groups are added through it. The relationship is made
    // but not evaluated, so a test that needs pairs must call Evaluate or something that does so
    // itself.
    void SetUp() override
    {
        RelationshipJob::SetUp();
        groupA = &Named("Nominal", {{"P1", {0, 0, 0}}, {"P2", {1, 0, 0}}, {"P3", {0, 1, 0}}});
        groupB = &Named("Measured", {{"P2", {1, 0, 0.3}}, {"P3", {0.4, 1, 0}}, {"P4", {9, 9, 9}}});
        doc.MakeGroupToGroupRelationship("", "G2G", groupA->GetRef(), groupB->GetRef(), &relationship);
    }
    // Points are added in the order listed, and tests rely on that order when they ask for a point
    // by index: in Measured, index 0 is P2 and index 1 is P3. Without a collection argument the
    // group goes into the first collection. The fixture keeps plain pointers and does not delete
    // the group.
    Container& Named(const char* name, std::vector<std::pair<const char*, Vector>> points,
                     Collection* collection = nullptr)
    {
        auto* group = new Container;
        group->SetName(name);
        for (const auto& [pointName, position] : points)
            group->AddTarget(position, pointName, 0.0);
        (collection ? *collection : First()).GetBlobs().Add(group);
        return *group;
    }
    // Names come back in pair order, so comparing the whole vector checks order and duplicates as
    // well as membership.
    std::vector<std::string> PairNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < relationship->GetPairCount(); ++i)
            names.push_back(relationship->GetPair(i).GetName().GetString());
        return names;
    }

    Container* groupA = nullptr;
    Container* groupB = nullptr;
    GroupToGroupRel* relationship = nullptr;
};

TEST_F(GroupToGroup, EquallyNamedPointsArePairedAndTheirDeltasGathered)
{
    ASSERT_EQ(relationship->Evaluate(), 1);
    EXPECT_EQ(PairNames(), (std::vector<std::string>{"P2", "P3"}));
    const GenVec& values = relationship->GetValues();
    ASSERT_EQ(values.GetSize(), 6);
    // Three values per pair, x, y, z, in pair order: P2 fills slots 0 to 2 and P3 slots 3 to 5.
    const double expected[6] = {0, 0, 0.3, 0.4, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-12) << i;
    EXPECT_EQ(relationship->GetResiduals().GetSize(), 6);
    EXPECT_NEAR(relationship->GetAbsMax(), 0.4, 1e-12);
    // The squares sum to 0.09 + 0.16 = 0.25 and are divided by the six components, not by the two
    // pairs, giving about 0.204.
    EXPECT_NEAR(relationship->GetRMS(), std::sqrt(0.25 / 6.0), 1e-12);
    double max = 0, rms = 0;
    // GetDeviation hands out the same stored maximum, hence the exact comparison with GetAbsMax.
    ASSERT_EQ(relationship->GetDeviation(max, rms), 1);
    EXPECT_EQ(max, relationship->GetAbsMax());
    const CStringArray& lines = relationship->GetResultLines();
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(std::string(lines[1].GetString()), "Group Contains 2 points");
    EXPECT_FALSE(relationship->NeedsEvaluation());
}

TEST_F(GroupToGroup, TheTextWindowShowsMaxWithTheGroupsAlarmAndRms)
{
    // The largest delta, 0.4, lies beyond 0.35 and so must highlight the Max box. The RMS of about
    // 0.204 lies within the same limits, and its box stays plain.
    relationship->GetGroupTolerance().m_tolerance[VectorTolerance::magnitude].Set(-0.35, 0.35);
    relationship->Evaluate();
    BKWObArray<TextBoxData> boxes;
    relationship->BuildTextBoxes(boxes);
    ASSERT_EQ(boxes.GetSize(), 2u);
    EXPECT_EQ(boxes[0].lines[0], CString("Max:"));
    // The padding is part of the expected text: four decimals, right-aligned to ten characters.
    EXPECT_EQ(boxes[0].lines[1], CString("    0.4000"));
    EXPECT_TRUE(boxes[0].highlighted);
    EXPECT_EQ(boxes[1].lines[0], CString("RMS:"));
    EXPECT_FALSE(boxes[1].highlighted);
}

TEST_F(GroupToGroup, ANameTwiceInGroupBPairsTwiceAndNoMatchGivesNoValues)
{
    // A second P3 in Measured pairs with the single P3 of Nominal again, with a delta of (0, 0,
    // 1). Three pairs of three components make nine values.
    groupB->AddTarget(Vector(0, 1, 1), "P3", 0.0);
    ASSERT_EQ(relationship->Evaluate(), 1);
    EXPECT_EQ(PairNames(), (std::vector<std::string>{"P2", "P3", "P3"}));
    EXPECT_EQ(relationship->GetValues().GetSize(), 9);

    Container& other = Named("Other", {{"Q1", {0, 0, 0}}});
    relationship->SetObjects(groupA->GetRef(), other.GetRef());
    // Finding no common name is still a successful evaluation: it returns 1 with no pairs and a
    // result line that counts 0 points. Only a missing group makes Evaluate return 0, as the next
    // test shows.
    ASSERT_EQ(relationship->Evaluate(), 1);
    EXPECT_EQ(relationship->GetPairCount(), 0);
    EXPECT_EQ(relationship->GetValues().GetSize(), 0);
    EXPECT_EQ(std::string(relationship->GetResultLines()[1].GetString()), "Group Contains 0 points");
}

TEST_F(GroupToGroup, AGroupLostWithItsCollectionIsReportedNotSpecified)
{
    // Group A gets a collection of its own, so that losing the collection takes away one side of
    // the relationship while Measured stays in place.
    Collection& second = *doc.GetDatabase().GetCollection(doc.GetDatabase().FindOrCreateCollection("Second"));
    Container& moved = Named("Far", {{"P2", {0, 0, 0}}}, &second);
    relationship->SetObjects(moved.GetRef(), groupB->GetRef());
    // Evaluating first gives the relationship one pair, P2, so the drop to zero below is a real
    // change.
    ASSERT_EQ(relationship->Evaluate(), 1);
    ASSERT_EQ(relationship->GetPairCount(), 1);

    // Only the notice is sent; the collection itself stays in the database. The relationship must
    // drop its pairs at once, without waiting for the next evaluation.
    EXPECT_FALSE(relationship->OnCollectionDeleted(second.GetRef()));
    EXPECT_EQ(relationship->GetPairCount(), 0);
    EXPECT_TRUE(relationship->NeedsEvaluation());
    EXPECT_EQ(relationship->Evaluate(), 0);
    // The failed evaluation leaves just the message, with no point count after it, and no values
    // from the earlier run.
    ASSERT_EQ(relationship->GetResultLines().GetSize(), 1);
    EXPECT_EQ(std::string(relationship->GetResultLines()[0].GetString()), "Group A Not Specified.");
    EXPECT_EQ(relationship->GetValues().GetSize(), 0);
}

TEST_F(GroupToGroup, DeletingAPointOfEitherGroupAsksForANewEvaluation)
{
    relationship->Evaluate();
    EXPECT_FALSE(relationship->OnTargetDeleted(TargetRemoval(PointOf(*groupB, 0))));
    EXPECT_TRUE(relationship->NeedsEvaluation());
    // Evaluating again clears the request, so that one raised by the next notice would show.
    relationship->Evaluate();
    // This point is also called P1, like one in Nominal. It must not disturb the relationship, so
    // deletions are matched by the point's identity and not by its name.
    Container& unrelated = Named("Unrelated", {{"P1", {0, 0, 0}}});
    relationship->OnTargetDeleted(TargetRemoval(PointOf(unrelated, 0)));
    EXPECT_FALSE(relationship->NeedsEvaluation());
}

TEST_F(GroupToGroup, OnlyPointGroupsCanBePicked)
{
    Container& replacement = Named("Replacement", {{"P2", {1, 0, 0}}});
    // A frame is referred to by the same BlobRef type as a group, so refusing it takes a look at
    // the object itself and not just at the kind of reference.
    Frame& frame = Add<Frame>("F");
    const BlobRef frameRef = frame.GetRef();
    const TargetRef point = PointOf(replacement, 0);
    EXPECT_FALSE(relationship->SetFromSelection({&frameRef}, int(ID_REPICK_SECOND)));
    EXPECT_FALSE(relationship->SetFromSelection({&point}, int(ID_REPICK_SECOND)));
    EXPECT_FALSE(relationship->SetFromSelection({}, int(ID_REPICK_SECOND)));
    // Refused picks, the empty selection included, must leave the earlier second group in place.
    EXPECT_EQ(relationship->GetSecondRef(), groupB->GetRef());
    const BlobRef groupRef = replacement.GetRef();
    EXPECT_TRUE(relationship->SetFromSelection({&groupRef}, int(ID_REPICK_SECOND)));
    EXPECT_EQ(relationship->GetSecondRef(), replacement.GetRef());
    // Repicking the second object leaves the first untouched.
    EXPECT_EQ(relationship->GetFirstRef(), groupA->GetRef());
}

TEST_F(GroupToGroup, ScalingReachesThePairsAndTheSummaryValues)
{
    relationship->GetGroupTolerance().m_tolerance[VectorTolerance::magnitude].Set(-0.5, 0.5);
    relationship->GetFitConstraint().Scale(1.0);
    relationship->Evaluate();
    // Pairs exist only after an evaluation, so a pair's own tolerance can be set only from here
    // on.
    relationship->GetPair(0).GetTolerance().m_tolerance[VectorTolerance::x].Set(-1.0, 1.0);
    relationship->ScaleLengths(10.0);
    EXPECT_DOUBLE_EQ(relationship->GetGroupTolerance().m_tolerance[VectorTolerance::magnitude].m_dHigh, 5.0);
    EXPECT_DOUBLE_EQ(relationship->GetPair(0).GetTolerance().m_tolerance[VectorTolerance::x].m_dHigh, 10.0);
    // The stored summary is scaled along with the tolerances, 0.4 to 4.0, with no evaluation in
    // between.
    EXPECT_NEAR(relationship->GetAbsMax(), 4.0, 1e-12);
    double range = 0.0;
    ASSERT_TRUE(relationship->GetToleranceRange(range));
    // The range equals the pair's own scaled bound of 10, while the group's magnitude bound is 5,
    // so individual pair tolerances count too.
    EXPECT_DOUBLE_EQ(range, 10.0);
}

TEST_F(GroupToGroup, RecordKeepsSettingsAndPairsAndReadsOlderVersions)
{
    relationship->GetGroupTolerance().m_tolerance[VectorTolerance::z].Set(-0.1, 0.2);
    relationship->GetReportOptions().m_nFormat = ReportOptionsABDelta::multiLineVertical;
    relationship->Evaluate();
    const RecordBytes stored = Store(*relationship);
    GroupToGroupRel read;
    Load(stored, read);
    EXPECT_EQ(read.GetFirstRef(), groupA->GetRef());
    EXPECT_EQ(read.GetSecondRef(), groupB->GetRef());
    EXPECT_TRUE(read.GetGroupTolerance() == relationship->GetGroupTolerance());
    EXPECT_EQ(read.GetReportOptions().m_nFormat, int(ReportOptionsABDelta::multiLineVertical));
    ASSERT_EQ(read.GetPairCount(), 2);
    // Pair 1 is P3, which is also at index 1 in Measured. The pair is read back with its point
    // reference, without evaluating.
    EXPECT_EQ(read.GetPair(1).GetPointB(), PointOf(*groupB, 1));
    // A record cut short at any length must raise an error and not load as a partly filled
    // relationship.
    EXPECT_TRUE(EveryPrefixThrows<GroupToGroupRel>(stored));

    // Version 0: no fit constraint and no report options before the tolerance.
    RecordBytes old = StoreRecord([&](CArchive& ar) {
        // The qualified call writes just the base class's part; a plain virtual call would write
        // the whole current record.
        relationship->ObjectToObjectRelationship::Serialize(ar);
        ar << BYTE(0);
        relationship->GetGroupTolerance().Serialize(ar);
        // The stored pair count, zero here, ends the record.
        ar.WriteCount(0);
    });
    GroupToGroupRel ancient;
    Load(old, ancient);
    EXPECT_TRUE(ancient.GetGroupTolerance() == relationship->GetGroupTolerance());
    EXPECT_EQ(ancient.GetPairCount(), 0);
    // Options absent from the old record keep what the constructor gave them.
    EXPECT_EQ(ancient.GetReportOptions().m_nFormat, ReportOptionsABDelta().m_nFormat);
}

TEST(GroupAssociationRecord, VersionZeroHoldsTheNamesAndTheFirstFlag)
{
    GroupAssociation stored;
    stored.m_firstName = "A";
    stored.m_secondName = "B";
    stored.m_secondFlag = 1;
    stored.m_length = 2.5;
    stored.m_firstText = "first";
    GroupAssociation read;
    Load(Store(stored), read);
    EXPECT_EQ(read.m_secondFlag, 1);
    EXPECT_EQ(read.m_length, 2.5);
    EXPECT_EQ(read.m_firstText, "first");

    GroupAssociation ancient;
    // The old layout is a zero version byte, two names and one flag byte. The second flag, length
    // and texts are not in it, so the checks below expect their defaults, such as 0.01 for the
    // length.
    Load(StoreRecord([](CArchive& ar) { ar << BYTE(0) << CString("X") << CString("Y") << BYTE(0); }), ancient);
    EXPECT_EQ(ancient.m_firstName, "X");
    EXPECT_EQ(ancient.m_firstFlag, 0);
    EXPECT_EQ(ancient.m_secondFlag, 0);
    EXPECT_EQ(ancient.m_length, 0.01);
    EXPECT_EQ(ancient.m_firstText, "");
    // MFC archives find a class by its name when reading an object back, so the class must be
    // registered under this one.
    EXPECT_NE(CRuntimeClass::FromName("GroupAssociation"), nullptr);
}

TEST_F(GroupToGroup, ReportTablesAndVectorGroupsShowEveryPair)
{
    relationship->GetGroupTolerance().m_tolerance[VectorTolerance::magnitude].Set(-0.35, 0.35);
    GReportTable table, summary;
    // No Evaluate call comes first, so asking for the table has to produce the pairs itself.
    ASSERT_TRUE(relationship->GetReportTable(table));
    int span = 0;
    bool out = false;
    EXPECT_EQ(std::string(table.GetCellText(0, 1, span, out).GetString()), "Nominal");
    EXPECT_EQ(std::string(table.GetCellText(2, 0, span, out).GetString()), "P2");
    EXPECT_EQ(std::string(table.GetCellText(3, 0, span, out).GetString()), "P3");
    // P3's delta of 0.4 is outside the group's magnitude tolerance, P2's 0.3 inside.
    table.GetCellText(3, 10, span, out);
    EXPECT_TRUE(out);
    table.GetCellText(2, 10, span, out);
    EXPECT_FALSE(out);
    ASSERT_TRUE(relationship->GetDetailReportTable(summary));
    // One of the two pairs is out of tolerance: 1 of 2 is 50.0%.
    EXPECT_EQ(std::string(summary.GetCellText(8, 4, span, out).GetString()), "1 (50.0%)");

    ASSERT_TRUE(relationship->MakeVectorGroupNamed("Vectors", "Deltas", false));
    CollectionRef made;
    ASSERT_TRUE(doc.GetDatabase().FindCollection("Vectors", made));
    CollectionBlobs& blobs = doc.GetDatabase().GetCollection(made)->GetBlobs();
    ASSERT_EQ(blobs.GetSize(), 1u);
    auto* vectors = dynamic_cast<VectorContainer*>(blobs.GetAt(BlobIndex(0)));
    ASSERT_NE(vectors, nullptr);
    EXPECT_EQ(vectors->GetName(), "Deltas");
    ASSERT_EQ(vectors->GetVectors().GetCount(), 2);
    EXPECT_EQ(vectors->GetVectors().GetAt(1)->m_name, "P3");
    EXPECT_NEAR(vectors->GetVectors().GetAt(1)->m_vector.x, 0.4, 1e-12);
    // The groups compared go to the vector group's own log, not its notes.
    EXPECT_EQ(vectors->GetNoteLines().GetSize(), 0);
    const LogWrapper& history = vectors->GetHistory();
    // Guards the index below, which would be -1 for an empty log.
    ASSERT_GT(history.GetCount(), 0);
    EXPECT_EQ(std::string(history.GetEntry(history.GetCount() - 1).GetTitle().GetString()),
              "Group to Group: " + std::string(groupA->GetFullName().GetString()) + " - " +
                  groupB->GetFullName().GetString());
}

TEST_F(GroupToGroup, TheHtmlReportHasATableOfMemberRowsMarkedByTheGroupTolerance)
{
    relationship->GetGroupTolerance().m_tolerance[VectorTolerance::magnitude].Set(-0.35, 0.35);
    relationship->Evaluate();
    ScratchFolder folder;
    const std::string path = folder / "report.htm";
    ASSERT_TRUE(First().GetRelationships().WriteHtmlReport(path.c_str(), 0));
    const std::string html = ScratchFolder::Read(path);
    const std::size_t table = html.find("Group Relationship  -  G2G");
    ASSERT_NE(table, std::string::npos) << html;
    const std::size_t p2 = html.find(">P2<", table), p3 = html.find(">P3<", table);
    ASSERT_NE(p2, std::string::npos);
    ASSERT_NE(p3, std::string::npos);
    // The slice runs from P2's name cell to P3's name cell, so it also holds the opening of P3's
    // row. The colour must therefore sit in cells after the name: set on the row tag, P3's mark
    // would land in P2's slice.
    const std::string rowP2 = html.substr(p2, p3 - p2);
    const std::string rowP3 = html.substr(p3, html.find("</tr>", p3) - p3);
    EXPECT_EQ(rowP2.find("bgcolor"), std::string::npos) << rowP2;
    EXPECT_NE(rowP3.find("bgcolor"), std::string::npos) << rowP3;
}

// A relationship made and not evaluated since holds no pairs: written from those stored values its
// report table would be empty. The report brings a relationship that needs it up to date first.
TEST_F(GroupToGroup, TheHtmlReportOfARelationshipNeverEvaluatedHasItsRows)
{
    ASSERT_EQ(relationship->GetPairCount(), 0) << "nothing stored to report yet";
    ScratchFolder folder;
    const std::string path = folder / "fresh.htm";
    ASSERT_TRUE(First().GetRelationships().WriteHtmlReport(path.c_str(), 0));
    const std::string html = ScratchFolder::Read(path);
    const std::size_t table = html.find("Group Relationship  -  G2G");
    ASSERT_NE(table, std::string::npos) << html;
    EXPECT_NE(html.find(">P2<", table), std::string::npos);
    EXPECT_NE(html.find(">P3<", table), std::string::npos);
    // Writing the report evaluated the relationship itself, not a copy: its own pair count went
    // from 0 to 2.
    EXPECT_EQ(relationship->GetPairCount(), 2);
}

} // namespace

TEST(GroupToGroupReportOptions, TheTreeCommandEditsTheRelationshipsOwnOptions)
{
    platform::ScriptedUiHost host;
    GroupToGroupRel relationship;
    ReportOptionsABDelta& options = relationship.GetReportOptions();
    options.m_bPointB = 1;
    // A modal dialog blocks its caller, so the answer has to be queued before the command opens
    // it. The click turns the checkbox from 1 to 0.
    host.AnswerModal<DReportOptionsABDelta>([](DReportOptionsABDelta& box) {
        platform::UserActions::Click(box, IDC_ABD_POINT_B);
        platform::UserActions::Click(box, IDOK);
    });
    relationship.ShowReportOptions();
    EXPECT_EQ(options.m_bPointB, 0);
    // Fails if the dialog did not open, which would leave the queued answer unused.
    host.VerifyAllAnswersUsed();
}

// The properties dialog sets the automatic vector group; only switching it on asks for a new
// evaluation, and OK flags the view for redraw. Cancel keeps the option.
TEST_F(GroupToGroup, ThePropertiesDialogReevaluatesOnlyWhenTheVectorGroupIsSwitchedOn)
{
    // With OK, the option ends as before, flipped if toggle is set; with Cancel it ends as it
    // began.
    struct Row {
        const char* name;
        bool before;
        bool toggle;
        int button;
        bool after;
        bool reevaluated;
    };
    const Row rows[] = {
        {"switched on", false, true, IDOK, true, true},
        {"switched off", true, true, IDOK, false, false},
        {"left on", true, false, IDOK, true, false},
        {"cancelled switch on", false, true, IDCANCEL, false, false},
        {"cancelled switch off", true, true, IDCANCEL, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        relationship->GetAutoVectors().SetEnabled(row.before);
        // All rows share one relationship and document. Evaluating and then processing deferred
        // updates clears what the previous row left, so the flags checked later come from this
        // row's dialog.
        relationship->Evaluate();
        doc.ProcessDeferredUpdates();
        ASSERT_FALSE(relationship->NeedsEvaluation());
        platform::ScriptedUiHost host;
        host.AnswerModal<DRelGroupToGroupProp>([&](DRelGroupToGroupProp& box) {
            EXPECT_EQ(box.IsDlgButtonChecked(IDC_GTG_UPDATE_VECTOR_GROUP) != 0, row.before);
            if (row.toggle)
                platform::UserActions::Click(box, IDC_GTG_UPDATE_VECTOR_GROUP);
            platform::UserActions::Click(box, row.button);
        });
        relationship->ShowProperties();
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(relationship->GetAutoVectors().IsEnabled(), row.after);
        // It is the change from off to on that counts: the row left on ends enabled yet asks for
        // nothing.
        EXPECT_EQ(relationship->NeedsEvaluation(), row.reevaluated);
        if (row.button == IDOK) {
            EXPECT_TRUE(doc.IsViewUpdateDeferred());
        }
    }
}

TEST_F(GroupToGroup, ThePropertiesDialogsReportOptionsButtonEditsTheOptionsAtOnce)
{
    relationship->GetReportOptions().m_bPointB = 1;
    platform::ScriptedUiHost host;
    host.AnswerModal<DRelGroupToGroupProp>([&](DRelGroupToGroupProp& box) {
        // The inner answer is queued while the outer dialog is open, and before the click that
        // opens the inner one.
        host.AnswerModal<DReportOptionsABDelta>([](DReportOptionsABDelta& options) {
            platform::UserActions::Click(options, IDC_ABD_POINT_B);
            platform::UserActions::Click(options, IDOK);
        });
        platform::UserActions::Click(box, IDC_GTG_REPORT_OPTIONS);
        // Cancelling the outer dialog must not bring the option back, since the inner OK has
        // already written it to the relationship.
        platform::UserActions::Click(box, IDCANCEL);
    });
    relationship->ShowProperties();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(relationship->GetReportOptions().m_bPointB, 0);
}

TEST_F(GroupToGroup, TheFullJobReportCarriesTheGroupTable)
{
    relationship->Evaluate();
    // The report is given a pointer to these options, so they are declared before it and outlive
    // it.
    WebReportOptions options;
    WebFullReport report(&First());
    report.SetOptions(&options);
    ScratchFolder folder;
    // The template holds only the relationships section, so the group table must come from there.
    ScratchFolder::Write(folder / "t.htm", "@[Relationships]\n");
    report.m_bProgress = false;
    ASSERT_EQ(report.OpenTemplate((folder / "t.htm").c_str()), 1);
    ASSERT_EQ(report.OpenOutput((folder / "out.htm").c_str()), 1);
    ASSERT_EQ(report.Build(), 1);
    // The report object is still alive here, so Build must already have put the whole output on
    // disk.
    const std::string html = ScratchFolder::Read(folder / "out.htm");
    const std::size_t table = html.find("Group Relationship  -  G2G");
    ASSERT_NE(table, std::string::npos) << html;
    EXPECT_NE(html.find(">P2<", table), std::string::npos);
}
