// A scale bar between two picked points, through its selection body: the bar carries the points'
// names and the chosen type's length and uncertainty; no choice adds nothing.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/dialogs/DPickScaleType.h"
#include "objects/Container.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace ScaleBarFromPointsTest
{
using platform::UserActions;

// Each test fills the type list, queues an answer for the type dialog and runs the selection body
// on the two points picked in SetUp. The outcome is read from the document's scale bar list, which
// SetUp empties so that bars can be counted from zero.
class ScaleBarFromPoints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        doc.m_pScaleBars->RemoveAll();
        auto* group = new Container;
        group->SetName("Bar");
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        group->AddTarget(Vector(0, 0, 0), "A1", 0.0);
        group->AddTarget(Vector(900, 0, 0), "B1", 0.0);
        doc.m_pSelection->Clear();
        // The picks run against the stored order: B1, at index 1, is picked first and A1, at index
        // 0, second. A bar built in group order would therefore have its ends swapped.
        doc.m_pSelection->SetSelectedRefAt(0, TargetRef(group->GetRef(), TargetIndex(1)));
        doc.m_pSelection->SetSelectedRefAt(1, TargetRef(group->GetRef(), TargetIndex(0)));
    }
    // The current document is a global pointer to a fixture member, so it is reset before that
    // member is destroyed.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Types are appended, so the order of calls gives the row numbers used in the dialog's list.
    void AddType(const char* name, double length, double uncertainty)
    {
        auto* type = new ScaleBarType;
        type->m_strName = name;
        type->m_dLength = length;
        type->m_dUncertainty = uncertainty;
        doc.m_pScaleBars->m_types.Add(type);
    }

    void Run()
    {
        SelectionBodyCall call(doc, view, SelectionMode::ConstructScaleBarPick2Points);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructScaleBarPick2Points", call));
        // No answer may be left over, which proves that the dialog really opened. Without this, a
        // body that returned early would also pass the test that expects no bar.
        EXPECT_EQ(host.PendingAnswers(), 0);
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
};

TEST_F(ScaleBarFromPoints, TheBarJoinsThePicksInOrderWithTheChosenTypesValues)
{
    AddType("Short", 500.0, 0.01);
    AddType("Long", 1000.0, 0.02);
    host.AnswerModal<DPickScaleType>([](DPickScaleType& dialog) {
        auto& list = static_cast<CListCtrl&>(UserActions::Control(dialog, IDC_SCALE_TYPES_LIST));
        // Index -1 addresses every row, so any initial selection is cleared first and row 1,
        // "Long", ends up as the only one selected.
        list.SetItemState(-1, 0, LVIS_SELECTED);
        list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        UserActions::Click(dialog, IDOK);
    });
    Run();
    ASSERT_EQ(doc.m_pScaleBars->m_bars.GetSize(), 1u);
    const ScaleBar& bar = doc.m_pScaleBars->m_bars[0];
    const CString collection = doc.GetDatabase().GetActiveCollection()->GetName();
    EXPECT_EQ(bar.m_strBeginCollection, collection);
    EXPECT_EQ(bar.m_strBeginGroup, "Bar");
    EXPECT_EQ(bar.m_strBeginPoint, "B1");
    EXPECT_EQ(bar.m_strEndCollection, collection);
    EXPECT_EQ(bar.m_strEndGroup, "Bar");
    EXPECT_EQ(bar.m_strEndPoint, "A1");
    // The points are 900 apart, so 1000 can only come from the chosen type and not from measuring
    // between the picks.
    EXPECT_EQ(bar.m_dLength, 1000.0);
    EXPECT_EQ(bar.m_dUncertainty, 0.02);
}

TEST_F(ScaleBarFromPoints, CancelOrNoTypeToChooseAddsNoBar)
{
    AddType("Short", 500.0, 0.01);
    host.AnswerModal<DPickScaleType>([](DPickScaleType& dialog) { UserActions::Click(dialog, IDCANCEL); });
    Run();
    // The second run accepts the dialog with an empty type list, so OK has nothing to apply. The
    // count at the end covers both runs.
    doc.m_pScaleBars->m_types.DeleteAll();
    host.AnswerModal<DPickScaleType>([](DPickScaleType& dialog) { UserActions::Click(dialog, IDOK); });
    Run();
    EXPECT_EQ(doc.m_pScaleBars->m_bars.GetSize(), 0u);
}

} // namespace ScaleBarFromPointsTest
