// The vector group made from the auxiliary data of picked points as the selection mode ends: an item
// chosen per axis, zero where a point lacks it, components in the working frame.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AuxiliaryShotData.h"
#include "instruments/dialogs/DAuxiliaryDataSelect.h"
#include "instruments/dialogs/DAuxiliaryDataVectorGroup.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace aux_data_vector_group_test
{
using platform::UserActions;

// P1 has items "gap" 0.5 and "flush" 2; P2 has "gap" 1.5 only.
class AuxDataVectorGroup : public ::testing::Test
{
protected:
    // Readings and picks refer to the points by the order they were added: index 0 is P1 and index
    // 1 is P2. The group goes into the collection first, because the picks are built from its
    // reference.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        points = new Container;
        points->SetName("G");
        points->AddTarget(Vector(1, 0, 0), "P1", 0.0);
        points->AddTarget(Vector(2, 0, 0), "P2", 0.0);
        Objects().Add(points);
        Reading(0, "gap", 0.5);
        Reading(0, "flush", 2.0);
        Reading(1, "gap", 1.5);
        for (int i = 0; i < 2; ++i)
            doc.m_pSelection->pointPicks.Add(new TargetRef(points->GetRef(), TargetIndex(i)));
    }
    void Reading(int point, const char* name, double value)
    {
        AuxiliaryShotData reading;
        reading.m_name = name;
        reading.m_value = value;
        points->GetTargets().GetAt(TargetIndex(point))->GetAuxiliaryData().SetOrAdd(reading);
    }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Matches on type as well as name, so another kind of object with the same name is passed
    // over; null when no vector group has it.
    VectorContainer* Find(const char* name)
    {
        for (unsigned long i = 0; i < Objects().GetSize(); ++i)
            if (auto* group = dynamic_cast<VectorContainer*>(Objects().GetAt(i)); group && group->GetName() == name)
                return group;
        return nullptr;
    }
    // Dialog and message answers have to be queued before this call. The operation is looked up by
    // its text name, and a true result does not mean that a group was made: the runs without
    // points and with Cancel return true as well.
    void Run()
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnQueryAuxiliaryDataMakeVectorGroup", call));
    }
    // Chooses the item shown at the sorted position for the axis.
    void Choose(DAuxiliaryDataVectorGroup& dialog, int axis, int position)
    {
        // Queued before the click below, since clicking the axis's button opens the item list,
        // which then needs its answer at once.
        ui.AnswerModal<DAuxiliaryDataSelect>([position](DAuxiliaryDataSelect& select) {
            UserActions::Select(select, DAuxiliaryDataSelect::kItems, position);
            UserActions::Click(select, IDOK);
        });
        UserActions::Click(dialog, DAuxiliaryDataVectorGroup::kSetButtons[axis]);
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Container* points = nullptr;
};

TEST_F(AuxDataVectorGroup, ChosenItemsGiveTheComponentsAndAMissingItemGivesZero)
{
    // Working X along world Y, working Y along world -X.
    auto* frame = new Frame;
    frame->SetName("W");
    Transform axes;
    axes.SetAxes({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    frame->SetTransform(axes);
    Objects().Add(frame);
    ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    CString offered, label;
    ui.AnswerModal<DAuxiliaryDataVectorGroup>([&](DAuxiliaryDataVectorGroup& dialog) {
        // Read before anything is typed, so this is the name the dialog itself proposes.
        UserActions::Control(dialog, DAuxiliaryDataVectorGroup::kName).GetWindowText(offered);
        Choose(dialog, 0, 1); // "gap" (sorted after "flush")
        Choose(dialog, 1, 0); // "flush"
        UserActions::Control(dialog, DAuxiliaryDataVectorGroup::kLabels[1]).GetWindowText(label);
        UserActions::Click(dialog, IDOK);
    });
    // Everything above only queued the script; the dialog opens here, and the captured texts are
    // filled by the time Run returns.
    Run();

    EXPECT_EQ(offered, "AuxDataVecGrp");
    EXPECT_EQ(label, "flush");
    VectorContainer* made = Find("AuxDataVecGrp");
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetVectors().GetCount(), 2);
    const GVector& first = *made->GetVectors().GetAt(0);
    EXPECT_EQ(first.m_name, "P1");
    // The base stays at the picked point's world position; only the vector's components are taken
    // along the working axes.
    EXPECT_EQ(first.m_base, Vector(1, 0, 0));
    // Working (0.5, 2, 0) is world (-2, 0.5, 0); P2 lacks "flush": working (1.5, 0, 0).
    EXPECT_LT(first.m_vector.Distance({-2, 0.5, 0}), 1e-12);
    EXPECT_LT(made->GetVectors().GetAt(1)->m_vector.Distance({0, 1.5, 0}), 1e-12);
}

TEST_F(AuxDataVectorGroup, ClearedAxesGiveZeroVectorsUnderTheGivenName)
{
    ui.AnswerModal<DAuxiliaryDataVectorGroup>([&](DAuxiliaryDataVectorGroup& dialog) {
        // Position 0 is "flush", which is 2 for P1, so without the Clear that follows P1's vector
        // would be (0, 0, 2) and not zero.
        Choose(dialog, 2, 0);
        UserActions::Click(dialog, DAuxiliaryDataVectorGroup::kClearButtons[2]);
        UserActions::Type(dialog, DAuxiliaryDataVectorGroup::kName, "Mine");
        UserActions::Click(dialog, IDOK);
    });
    Run();
    VectorContainer* made = Find("Mine");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetVectors().GetAt(0)->m_vector, Vector());
}

TEST_F(AuxDataVectorGroup, OkWithoutASelectionLeavesTheAxisUnsetAndClearShowsNone)
{
    CString chosen, cleared;
    ui.AnswerModal<DAuxiliaryDataVectorGroup>([&](DAuxiliaryDataVectorGroup& dialog) {
        // Sets "gap" first, so that the second visit to the list has a choice to wipe: had it
        // survived, P1's vector would be (0.5, 0, 0).
        Choose(dialog, 0, 1);
        ui.AnswerModal<DAuxiliaryDataSelect>([](DAuxiliaryDataSelect& select) { UserActions::Click(select, IDOK); });
        UserActions::Click(dialog, DAuxiliaryDataVectorGroup::kSetButtons[0]);
        UserActions::Control(dialog, DAuxiliaryDataVectorGroup::kLabels[0]).GetWindowText(chosen);
        Choose(dialog, 1, 0);
        UserActions::Click(dialog, DAuxiliaryDataVectorGroup::kClearButtons[1]);
        UserActions::Control(dialog, DAuxiliaryDataVectorGroup::kLabels[1]).GetWindowText(cleared);
        UserActions::Click(dialog, IDOK);
    });
    Run();
    // An axis left without an item by OK has an empty label, while a cleared one reads "None";
    // both count as 0 in the vector.
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(cleared, "None");
    VectorContainer* made = Find("AuxDataVecGrp");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetVectors().GetAt(0)->m_vector, Vector());
}

TEST_F(AuxDataVectorGroup, WithoutPointsItSaysSoAndCancelMakesNothing)
{
    // With no picks the command stops at the message, so no dialog answer is queued for this run.
    doc.m_pSelection->pointPicks.DeleteAll();
    ui.AnswerMessageBox(IDOK, "No points selected for Auxiliary Data Vector Group.");
    Run();
    // A pick is put back so that the second run gets as far as the dialog, and Cancel is then what
    // keeps a group from being made.
    doc.m_pSelection->pointPicks.Add(new TargetRef(points->GetRef(), TargetIndex(0)));
    ui.AnswerModal<DAuxiliaryDataVectorGroup>(
        [](DAuxiliaryDataVectorGroup& dialog) { UserActions::Click(dialog, IDCANCEL); });
    // Counts objects of every kind, so a group made under any name would show.
    const unsigned long objects = Objects().GetSize();
    Run();
    EXPECT_EQ(Objects().GetSize(), objects);
}

} // namespace aux_data_vector_group_test
