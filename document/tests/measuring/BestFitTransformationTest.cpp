// A measured point group best-fitted to a nominal one through the selection body, the options dialog,
// the moved group and the undo.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "fitting/DBestFitPoints.h"
#include "fitting/DGenBFTOptions.h"
#include "fitting/FitReportItem.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DTempCompensation.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/ScalingTransform.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace
{

// The planted answer of every fit here. MakeGroups places the actuals with its inverse, so a
// correct fit finds this motion and brings them back onto the nominals.
Transform Motion()
{
    Transform t;
    t.SetTranslationRotation(Vector(2, -1, 0.5), Vector(5, 0, -30));
    return t;
}

// MakeGroups plants two groups a known motion apart, the tests queue answers for the dialogs to
// come, and RunFit sends the pair through the selection body. Results are read from the targets'
// positions and from the document's best-fit record, which is also what the undo and the later
// transform picks work with.
class BestFitTransformation : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    Container* Group(const char* name, const std::vector<std::pair<const char*, Vector>>& points)
    {
        auto* group = new Container;
        group->SetName(name);
        Objects().Add(group);
        // The pairs hold the name first, while AddTarget takes the position first.
        for (const auto& [pointName, position] : points)
            group->AddTarget(position, pointName, 0.0);
        return group;
    }

    // Nominals, and actuals placed so that the motion carries them onto the nominals.
    void MakeGroups(int common = 4)
    {
        const char* names[] = {"P1", "P2", "P3", "P4"};
        // The origin and one point on each axis do not lie in one plane, so the four pairs fix the
        // whole motion, rotation included.
        const Vector at[] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
        std::vector<std::pair<const char*, Vector>> nominal, actual;
        const Transform back = Motion().GetInverse();
        for (int i = 0; i < 4; ++i) {
            nominal.emplace_back(names[i], at[i]);
            // Pairs are matched by name, so common sets how many can be found. With common = 2,
            // the points at 0 and 1 keep "P1" and "P2", and those at 2 and 3 both become "Other",
            // a name no nominal has.
            actual.emplace_back(i < common ? names[i] : "Other", back * at[i]);
        }
        nominals = Group("Nominal", nominal);
        actuals = Group("Measured", actual);
    }

    Vector ActualAt(int i) const
    {
        // Returned by value: a position read before a fit stays as it was when the target moves
        // later.
        return *actuals->GetTargets().BKWObArray<Target>::GetAt(static_cast<unsigned long>(i))->GetPosition();
    }

    void RunFit()
    {
        // Some tests fit twice or pick again afterwards, so earlier picks are cleared first. Step
        // 0 takes the nominals, which stay, and step 1 the actuals, which move.
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, nominals->GetRef());
        doc.m_pSelection->SetSelectedRefAt(1, actuals->GetRef());
        SelectionBodyCall call(doc, view, SelectionMode::AnalysisBestFitTransformationPointsToPoints);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnAnalysisBestFitTransformationPointsToPoints", call));
    }

    void AcceptFit()
    {
        // This only queues the answer; the clicks happen when the dialog opens inside RunFit. Call
        // it before RunFit, once for each fit that is to be accepted.
        host.AnswerModal<DBestFitPoints>([](DBestFitPoints& dialog) {
            platform::UserActions::Click(dialog, IDC_BFP_REFIT);
            platform::UserActions::Click(dialog, IDC_BFP_APPEND_REPORT);
            platform::UserActions::Click(dialog, IDOK);
        });
    }

    // Declared before the document and the view, so the host is there before either is built and
    // goes after both.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    Container* nominals = nullptr;
    Container* actuals = nullptr;
};

TEST_F(BestFitTransformation, MovesTheMeasuredGroupOntoTheNominalsAndUndoes)
{
    MakeGroups();
    const Vector before = ActualAt(1);
    AcceptFit();
    host.AnswerModal<DGenBFTOptions>([](DGenBFTOptions& options) {
        // The fit keeps scale 1 here, so there is no scale to pass on to instruments and the
        // choice is disabled. The next test sets a scale and finds it enabled.
        EXPECT_FALSE(options.GetDlgItem(IDC_BFT_ADJUST_SCALE)->IsWindowEnabled());
        platform::UserActions::Click(options, IDOK);
    });
    RunFit();
    host.VerifyAllAnswersUsed();
    // Targets 1 and 3 are P2 and P4, whose nominal places are (10, 0, 0) and (0, 0, 10).
    EXPECT_LT((ActualAt(1) - Vector(10, 0, 0)).Length(), 1e-9);
    EXPECT_LT((ActualAt(3) - Vector(0, 0, 10)).Length(), 1e-9);
    const BestFitOperationWrapper& record = doc.GetBestFitOperation();
    ASSERT_EQ(record.m_objects.GetSize(), 1u);
    EXPECT_EQ(record.m_objects[0], actuals->GetRef());
    EXPECT_NEAR(record.m_scale, 1.0, 1e-12);
    ASSERT_EQ(doc.m_fitReportItems.GetSize(), 1u);
    EXPECT_EQ(doc.m_fitReportItems[0].m_strName, CString("Best-Fit Transformation"));

    doc.UndoLastBestFit();
    EXPECT_LT((ActualAt(1) - before).Length(), 1e-9);
}

TEST_F(BestFitTransformation, ASetScaleReachesThePickedInstrumentsScaleFactorAndLog)
{
    // The fit carries the actuals exactly; "Set Scale" then puts 1.0002 into the motion, and the
    // options ask for the instruments to move with their scale adjusted.
    MakeGroups();
    auto* instrument = new Instrument;
    instrument->SetName("Tracker");
    // A factor other than 1 shows whether the fitted scale multiplies the old value or replaces
    // it.
    instrument->SetScaleFactor(1.5);
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    // The reference needs the index that Add returns, so it can be made only once the instrument
    // is in the collection.
    const InstrumentRef instrumentRef(active.GetRef(), active.GetInstruments().Add(instrument));
    host.AnswerModal<DBestFitPoints>([](DBestFitPoints& dialog) {
        platform::UserActions::Click(dialog, IDC_BFP_REFIT);
        platform::UserActions::Click(dialog, IDC_BFP_SET_SCALE);
        platform::UserActions::Click(dialog, IDOK);
    });
    // This dialog opens from the Set Scale click above, while the fit dialog is still up, so its
    // answer has to be queued before RunFit as well.
    host.AnswerModal<DTempCompensation>([](DTempCompensation& scaling) {
        platform::UserActions::Type(scaling, IDC_TC_MANUAL_SCALE, "1.0002");
        platform::UserActions::Click(scaling, IDOK);
    });
    host.AnswerMessageBox(IDNO, "'Apply Transformations Successively' in the advanced options");
    host.AnswerModal<DGenBFTOptions>([](DGenBFTOptions& options) {
        EXPECT_TRUE(options.GetDlgItem(IDC_BFT_ADJUST_SCALE)->IsWindowEnabled());
        platform::UserActions::Click(options, IDC_BFT_ADJUST_SCALE);
        platform::UserActions::Click(options, IDC_BFT_MOVE_INSTRUMENTS);
        platform::UserActions::Click(options, IDOK);
    });
    RunFit();
    host.VerifyAllAnswersUsed();
    const BestFitOperationWrapper& record = doc.GetBestFitOperation();
    EXPECT_NEAR(record.m_scale, 1.0002, 1e-12);
    EXPECT_EQ(record.m_adjustInstrumentScale, 1);

    // The fit has only recorded the motion and the wish to adjust scales. The instrument changes
    // when it is picked for the second body, which works from that record.
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, instrumentRef);
    SelectionBodyCall call(doc, view, SelectionMode::None);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnSelectInstrumentsToTransform", call));
    // Multiplied, not replaced: 1.5 * 1.0002 = 1.5003.
    EXPECT_NEAR(instrument->GetScaleFactor(), 1.5 * 1.0002, 1e-12);
    bool described = false;
    for (int i = 0; i < instrument->GetLog().GetCount(); ++i)
        described |= instrument->GetLog().GetEntry(i).GetTitle() == record.m_description;
    // Without this check an empty description could match a log entry with an empty title, and the
    // search above would prove nothing.
    EXPECT_FALSE(record.m_description.IsEmpty());
    EXPECT_TRUE(described) << record.m_description.GetString();
}

TEST_F(BestFitTransformation, TheMovedGroupPickedAgainLeavesTheSelectionAndIsNotMovedTwice)
{
    MakeGroups();
    AcceptFit();
    host.AnswerModal<DGenBFTOptions>([](DGenBFTOptions& options) {
        platform::UserActions::Click(options, IDC_BFT_MOVE_OBJECTS);
        platform::UserActions::Click(options, IDOK);
    });
    RunFit();
    host.VerifyAllAnswersUsed();
    const Vector placed = ActualAt(1);
    doc.m_pSelection->Clear();
    // The actuals were already moved by the fit and are picked twice, on either side of the
    // nominals. Both of those picks must drop out, leaving the nominals as the one object to move.
    doc.m_pSelection->SetSelectedRefAt(0, actuals->GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, nominals->GetRef());
    doc.m_pSelection->SetSelectedRefAt(2, actuals->GetRef());
    SelectionBodyCall call(doc, view, SelectionMode::TransformSelectedObjects);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::TransformSelectedObjects", call));
    // Compared exactly, without a tolerance: the group must not be touched at all, not even moved
    // there and back.
    EXPECT_EQ(ActualAt(1), placed);
    ASSERT_EQ(doc.m_pSelection->GetSelectedCount(), 1);
    EXPECT_EQ(*doc.m_pSelection->GetSelectedBlobRef(0), nominals->GetRef());
    const BestFitOperationWrapper& record = doc.GetBestFitOperation();
    // The record grows instead of starting anew: the actuals from the fit stay at 0 and the
    // nominals join at 1, so one undo can cover both.
    ASSERT_EQ(record.m_objects.GetSize(), 2u);
    EXPECT_EQ(record.m_objects[1], nominals->GetRef());
}

TEST_F(BestFitTransformation, ACancelledFitClearsTheLastUndoRecord)
{
    MakeGroups();
    AcceptFit();
    host.AnswerModal<DGenBFTOptions>([](DGenBFTOptions& options) { platform::UserActions::Click(options, IDOK); });
    RunFit();
    // The first fit left a record with a move in it. Cancelling the second must empty that record,
    // or an undo would take back a fit the operator no longer has in mind.
    host.AnswerModal<DBestFitPoints>([](DBestFitPoints& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    RunFit();
    host.VerifyAllAnswersUsed();
    EXPECT_FALSE(doc.GetBestFitOperation().HasMoves());
}

TEST_F(BestFitTransformation, TooFewCommonNamesOpenNothingAndUndoHasNothingToDo)
{
    // Only P1 and P2 are common, one short of the three a fit needs. No answer is queued, since no
    // dialog should ask for one.
    MakeGroups(2);
    RunFit();
    host.VerifyAllAnswersUsed();
    EXPECT_FALSE(doc.GetBestFitOperation().HasMoves());
}

TEST_F(BestFitTransformation, StoredWeightsAreRecalledOnlyInTheirFrame)
{
    MakeGroups();
    auto* set = new WeightSet;
    set->m_name = "P2";
    // Weights are per axis: this one leaves X of P2 out of the fit and keeps Y and Z.
    set->Set(0, 1, 1);
    actuals->GetWeights().m_sets.Add(set);
    actuals->GetWeights().m_frame = doc.GetWorkingFrameRef();
    host.AnswerMessageBox(IDOK, "Previously saved Best-Fit Weights recalled from point sets.");
    // The dialog is never shown here; BuildBestFitPairs fills it directly. Its pairs follow the
    // order of the points, so m_pairs[1] is P2.
    DBestFitPoints dialog(doc);
    ASSERT_TRUE(doc.BuildBestFitPairs(dialog, nominals, actuals, true));
    EXPECT_EQ(dialog.m_pairs[1].m_weights, Vector(0, 1, 1));
    EXPECT_EQ(dialog.m_pairs[0].m_weights, Vector(1, 1, 1));

    // Both groups carry weights: a name only the nominal group weights keeps (1, 1, 1).
    auto* nominalSet = new WeightSet;
    nominalSet->m_name = "P1";
    nominalSet->Set(0, 0, 1);
    nominals->GetWeights().m_sets.Add(nominalSet);
    nominals->GetWeights().m_frame = doc.GetWorkingFrameRef();
    host.AnswerMessageBox(IDOK, "Previously saved Best-Fit Weights recalled from point sets.");
    DBestFitPoints both(doc);
    ASSERT_TRUE(doc.BuildBestFitPairs(both, nominals, actuals, true));
    // The actuals' weights win when both groups have some. P1 has a set only in the nominals, (0,
    // 0, 1), and that set is not mixed in.
    EXPECT_EQ(both.m_pairs[0].m_weights, Vector(1, 1, 1));
    EXPECT_EQ(both.m_pairs[1].m_weights, Vector(0, 1, 1));
    // Cleared so that the last case depends on the actuals' frame alone.
    nominals->GetWeights().Clear();

    // Any reference other than the working frame will do. The weights are then passed over without
    // a message, so no answer is queued for this call.
    actuals->GetWeights().m_frame = nominals->GetRef(); // stored while another frame was working
    DBestFitPoints other(doc);
    ASSERT_TRUE(doc.BuildBestFitPairs(other, nominals, actuals, true));
    EXPECT_EQ(other.m_pairs[1].m_weights, Vector(1, 1, 1));
    host.VerifyAllAnswersUsed();
}

TEST_F(BestFitTransformation, TheNominalCopyAndTheWeightsAreStoredAsTheOptionsAsk)
{
    MakeGroups();
    Group("Fit Nominals", {}); // the name is taken: the copy gets the next one
    DBestFitPoints dialog(doc);
    ASSERT_TRUE(doc.BuildBestFitPairs(dialog, nominals, actuals, false));
    // One pair of each kind: P1 keeps full weight, P2 loses one axis, P3 weighs nothing, and P4 is
    // switched off but keeps its weights.
    dialog.m_pairs[1].m_weights = Vector(0, 1, 1);
    dialog.m_pairs[2].m_weights = Vector(0, 0, 0);
    dialog.m_pairs[3].m_use = 0;
    dialog.m_makeNewGroup = dialog.m_storeWeightsWithNominals = dialog.m_storeWeightsWithActuals = 1;
    // Asked for before the call, because afterwards the copy holds this name and the same question
    // would give the next one.
    const CString name = Objects().MakeUniqueGroupName("Fit Nominals", TRUE);
    ASSERT_NE(name, "Fit Nominals");
    host.AnswerMessageBox(IDOK, "Nominals stored in new group: " + name +
                                    "\nWeights stored with Nominals.\nWeights stored with Actuals.");
    doc.StoreBestFitNominalsAndWeights(dialog, nominals, actuals);
    host.VerifyAllAnswersUsed();

    BlobIndex index;
    ASSERT_TRUE(Objects().FindGroup(name, index));
    auto* copy = dynamic_cast<Container*>(Objects().GetAt(index));
    ASSERT_TRUE(copy);
    // Every pair, used or not, at its nominal position.
    ASSERT_EQ(copy->GetTargets().GetSize(), 4u);
    EXPECT_EQ(*copy->GetTargets().BKWObArray<Target>::GetAt(3ul)->GetPosition(), Vector(0, 0, 10));
    // Only weights other than (1, 1, 1) are kept, with both sides, in the working frame.
    for (Container* side : {copy, actuals}) {
        const WeightWrapper& weights = side->GetWeights();
        EXPECT_TRUE(weights.HasWeights());
        EXPECT_EQ(weights.m_frame, doc.GetWorkingFrameRef());
        // The two sets are P2 and P3. P4 is unused but still weighs (1, 1, 1), so like P1 it gets
        // none.
        ASSERT_EQ(weights.m_sets.GetSize(), 2u);
        ASSERT_TRUE(weights.FindWeightSet("P2"));
        EXPECT_EQ(weights.FindWeightSet("P2")->x, 0.0);
        ASSERT_TRUE(weights.FindWeightSet("P3"));
        EXPECT_EQ(weights.FindWeightSet("P3")->z, 0.0);
        EXPECT_FALSE(weights.FindWeightSet("P1"));
    }
    // When a new group is made, the nominal weights go to the copy and the original group stays
    // without any.
    EXPECT_FALSE(nominals->GetWeights().HasWeights());
}

TEST_F(BestFitTransformation, AGroupToGroupFitReturnsTheMotionAndLeavesTheRecordAndTheGroupsAlone)
{
    MakeGroups();
    BestFitOperationWrapper& record = doc.GetBestFitOperation();
    // A planted entry, so that the check at the end can tell a record left alone from one cleared
    // or added to.
    record.m_objects.Add(new BlobRef(nominals->GetRef())); // the undo record of an earlier fit
    const Vector before = ActualAt(1);
    Transform world, working;
    // The scale starts at 0 and the rms at -1, values the checks below would refuse, so both must
    // have been written by the call.
    double scale = 0.0, maximum = 0.0, rms = -1.0;
    ASSERT_TRUE(doc.BestFitGroupToGroup(nominals, actuals, 0, &world, &scale, &maximum, &rms, 0, &working));
    const Transform expected = Motion();
    // All 16 elements are compared, so rotation and translation are both checked.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(world.Get(r, c), expected.Get(r, c), 1e-9) << r << "," << c;
    EXPECT_NEAR(scale, 1.0, 1e-12);
    EXPECT_NEAR(maximum, 0.0, 1e-9) << "a zero tolerance still returns the largest deviation";
    EXPECT_NEAR(rms, 0.0, 1e-9);
    EXPECT_EQ(ActualAt(1), before);
    ASSERT_EQ(record.m_objects.GetSize(), 1u);
    EXPECT_EQ(record.m_objects[0], nominals->GetRef());

    ScalingTransform scaledWorld;
    Transform scaledWorking;
    maximum = 0.0;
    ASSERT_TRUE(doc.BestFitGroupToGroupScaled(nominals, actuals, 0, &scaledWorld, &maximum, &rms, 1, &scaledWorking));
    EXPECT_NEAR(scaledWorld.GetScale(), 1.0, 1e-9);
    // The actuals have not moved, so applying the returned motion to P3 by hand must give its
    // nominal place (0, 10, 0).
    EXPECT_LT((scaledWorld * ActualAt(2) - Vector(0, 10, 0)).Length(), 1e-9);

    // Fewer than three common names: refused at the pairing step, no dialog.
    Container* few = Group("Few", {{"P1", Vector()}, {"P2", Vector(1, 0, 0)}});
    // The last argument is null: the motion in the working frame is optional.
    EXPECT_FALSE(doc.BestFitGroupToGroup(nominals, few, 1, &world, &scale, &maximum, &rms, 0, nullptr));
    host.VerifyAllAnswersUsed();
}

} // namespace
