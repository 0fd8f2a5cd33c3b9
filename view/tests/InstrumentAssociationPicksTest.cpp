// Instrument > Object Associations, Remove and Straighten driven through their picks: objects tied
// to the picked instrument, the tied objects highlighted, ties undone, an instrument removed only
// when the operator confirms, and instruments turned to the working frame's Z axis.
#include <gtest/gtest.h>

#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/selection/PickKind.h"
#include "view/tests/ViewTestJob.h"

namespace instrument_association_picks_test
{

class InstrumentAssociationPicks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            CString name;
            name.Format("S%d", i + 1);
            const double y = 10.0 + 40.0 * i;
            segments.push_back(&job.AddSegment(name, Vector(0, y, 0), Vector(100, y, 0)));
        }
        job.AddInstrument(Vector(30, 70, 0)).SetName("T1");
        job.AddInstrument(Vector(70, 30, 0)).SetName("T2");
        job.view.OnInitialUpdate();
        job.view.ForceUpdate(0);
    }
    void DoubleClick(const Vector& at) { job.view.OnLButtonDblClk(0, job.Screen(at)); }
    // A new working frame turned about Y by the angle in degrees.
    Transform TiltedWorkingFrame(double tilt)
    {
        Transform working;
        working.SetRotation(0.0, tilt, 0.0);
        BlobRef frame;
        CString name;
        name.Format("W%g", tilt);
        job.document.AddNamedFrame(frame, working, name);
        EXPECT_TRUE(job.document.SetWorkingFrame(frame));
        return working;
    }
    InstrumentRef Instrument(int i) const
    {
        return job.collection->GetInstruments().GetAt(InstrumentIndex(i))->GetRef();
    }

    // Objects S1 and S2 tied to the second instrument through the picks.
    void AssociateFirstTwoWithSecondInstrument()
    {
        job.view.BeginSelection(SelectionMode::InstrumentObjectAssociationsAssociateObjectsWith, nullptr, TRUE);
        DoubleClick(Vector(50, 10, 0));
        DoubleClick(Vector(50, 50, 0));
        job.view.FinishSelection();
        ASSERT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Instrument)); // " Instrument to associate with "
        DoubleClick(Vector(70, 30, 0));
        ASSERT_EQ(job.Selection().mode, SelectionMode::None);
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    std::vector<Blob*> segments;
};

TEST_F(InstrumentAssociationPicks, PickedObjectsAreTiedToTheInstrumentPickedAfterThem)
{
    AssociateFirstTwoWithSecondInstrument();
    EXPECT_EQ(segments[0]->GetInstrumentAssociation(), Instrument(1));
    EXPECT_EQ(segments[1]->GetInstrumentAssociation(), Instrument(1));
    EXPECT_FALSE(segments[2]->GetInstrumentAssociation().IsValid());
}

TEST_F(InstrumentAssociationPicks, EnterWithoutObjectsKeepsTheObjectStep)
{
    job.view.BeginSelection(SelectionMode::InstrumentObjectAssociationsAssociateObjectsWith, nullptr, TRUE);
    host.AnswerMessageBox(IDOK, "You must select at least 1 object.\nESC to abort.");
    job.view.FinishSelection();
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(job.Selection().mode, SelectionMode::InstrumentObjectAssociationsAssociateObjectsWith);
    EXPECT_EQ(job.Selection().step, 0);
}

TEST_F(InstrumentAssociationPicks, HighlightShowsOnlyTheObjectsOfThePickedInstrument)
{
    AssociateFirstTwoWithSecondInstrument();
    segments[2]->SetInstrumentAssociation(Instrument(0));
    segments[2]->SetHighlighted(true);

    job.view.BeginSelection(SelectionMode::InstrumentObjectAssociationsHighlightAssociatedObjects, nullptr, TRUE);
    DoubleClick(Vector(70, 30, 0));
    EXPECT_TRUE(segments[0]->IsHighlighted());
    EXPECT_TRUE(segments[1]->IsHighlighted());
    EXPECT_FALSE(segments[2]->IsHighlighted()); // tied to the other instrument, its old highlight cleared

    job.view.BeginSelection(SelectionMode::InstrumentObjectAssociationsHighlightAssociatedObjects, nullptr, TRUE);
    DoubleClick(Vector(30, 70, 0));
    EXPECT_FALSE(segments[0]->IsHighlighted());
    EXPECT_FALSE(segments[1]->IsHighlighted());
    EXPECT_TRUE(segments[2]->IsHighlighted());
}

TEST_F(InstrumentAssociationPicks, DisassociateUntiesOnlyThePickedObjects)
{
    AssociateFirstTwoWithSecondInstrument();
    job.view.BeginSelection(SelectionMode::InstrumentObjectAssociationsDisassociateObjectsFrom, nullptr, TRUE);
    DoubleClick(Vector(50, 10, 0));
    job.view.FinishSelection();
    EXPECT_FALSE(segments[0]->GetInstrumentAssociation().IsValid());
    EXPECT_EQ(segments[1]->GetInstrumentAssociation(), Instrument(1));
}

TEST_F(InstrumentAssociationPicks, RemoveAsksAndTakesThePickedInstrumentOnlyOnYes)
{
    CollectionInstruments& instruments = job.collection->GetInstruments();
    for (int answer : {IDNO, IDYES}) {
        job.view.BeginSelection(SelectionMode::InstrumentRemove, nullptr, TRUE); // " Select Instrument to REMOVE "
        host.AnswerMessageBox(answer, "Remove Instrument A::0 - T1 and all\nassociated measurements.\nARE YOU SURE?");
        DoubleClick(Vector(30, 70, 0));
        EXPECT_EQ(host.PendingAnswers(), 0);
        EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    }
    // The first went on Yes; the second moved down to index 0.
    ASSERT_EQ(instruments.GetSize(), 1ul);
    EXPECT_EQ(instruments.GetAt(InstrumentIndex(0))->GetName(), CString("T2"));
    EXPECT_EQ(instruments.GetAt(InstrumentIndex(0))->GetRef(), Instrument(0));
}

TEST_F(InstrumentAssociationPicks, StraightenedInstrumentsTakeTheWorkingZAxisAndKeepTheirPlace)
{
    // A tilt about Y leaves the old X axis oblique to the new Z; a quarter turn lays it along Z.
    for (double tilt : {30.0, 90.0}) {
        SCOPED_TRACE(tilt);
        CollectionInstruments& instruments = job.collection->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            Transform level;
            level.SetTranslation(instruments.GetAt(i)->GetPlacement().GetTranslation());
            instruments.GetAt(i)->SetPlacement(level);
        }
        const Transform working = TiltedWorkingFrame(tilt);
        const Vector z = working.GetZAxis();

        job.view.BeginSelection(SelectionMode::InstrumentStraightenMakeZAxisAlignWithWorkingFrame, nullptr, TRUE);
        DoubleClick(Vector(70, 30, 0));
        job.view.FinishSelection();

        const Transform& first = instruments.GetAt(InstrumentIndex(0))->GetPlacement();
        EXPECT_LT(first.GetZAxis().Distance(Vector(0, 0, 1)), 1e-12); // not picked
        const Transform& placed = instruments.GetAt(InstrumentIndex(1))->GetPlacement();
        EXPECT_LT(placed.GetTranslation().Distance(Vector(70, 30, 0)), 1e-9);
        EXPECT_LT(placed.GetZAxis().Distance(z), 1e-9);
        // X is the old X squared to Z, or with the old X along Z, Y stays the old Y.
        Vector x = Vector(1, 0, 0) - z * z.Dot(Vector(1, 0, 0));
        if (x.Length() < 1e-9)
            x = Vector(0, 1, 0).Cross(z);
        x.Normalize();
        EXPECT_LT(placed.GetXAxis().Distance(x), 1e-9);
        EXPECT_LT(placed.GetYAxis().Distance(z.Cross(x)), 1e-9);
    }
}

// The objects tied to a straightened instrument turn with it as one rigid body, also when its old X
// axis is oblique to the new Z or lies along it.
TEST_F(InstrumentAssociationPicks, StraighteningTurnsTheTiedObjectsRigidlyWithTheInstrument)
{
    AssociateFirstTwoWithSecondInstrument();
    job.document.m_bMoveObjectsWithInstrument = 1;
    const ::Instrument& tracker = *job.collection->GetInstruments().GetAt(InstrumentIndex(1));
    for (double tilt : {30.0, 90.0}) {
        SCOPED_TRACE(tilt);
        const Transform working = TiltedWorkingFrame(tilt);
        const Transform before = tracker.GetPlacement();
        const Transform tiedBefore = segments[0]->GetTransform();

        job.view.BeginSelection(SelectionMode::InstrumentStraightenMakeZAxisAlignWithWorkingFrame, nullptr, TRUE);
        DoubleClick(Vector(70, 30, 0));
        job.view.FinishSelection();

        ASSERT_LT(tracker.GetPlacement().GetZAxis().Distance(working.GetZAxis()), 1e-9);
        const Transform expected = tracker.GetPlacement() * before.GetInverse() * tiedBefore;
        const Transform tied = segments[0]->GetTransform();
        EXPECT_LT(tied.GetTranslation().Distance(expected.GetTranslation()), 1e-9);
        EXPECT_LT(tied.GetXAxis().Distance(expected.GetXAxis()), 1e-9);
        EXPECT_LT(tied.GetYAxis().Distance(expected.GetYAxis()), 1e-9);
        EXPECT_LT(tied.GetZAxis().Distance(expected.GetZAxis()), 1e-9);
    }
}

} // namespace instrument_association_picks_test
