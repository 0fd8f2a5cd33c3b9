// "Select Object to Copy": the copy joins the picked object's own collection and its properties open.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace copy_picked_object_test
{

TEST(CopyPickedObject, TheCopyHoldsTheSameNameAndPointsInTheSameCollectionAndItsPropertiesOpen)
{
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    ASSERT_TRUE(doc.OnNewDocument());
    CollectionArray& job = doc.GetDatabase();
    const CollectionRef other = job.FindOrCreateCollection("Other");
    Collection& home = *job.GetCollection(other);
    const BlobIndex index = home.GetBlobs().FindOrCreateGroup("G", false);
    auto& group = static_cast<Container&>(*home.GetBlobs().GetAt(index));
    group.AddTarget(Vector(1, 2, 3), "P1", 0.0);
    const unsigned long before = home.GetBlobs().GetSize();
    const unsigned long activeBefore = job.GetActiveCollection()->GetBlobs().GetSize();
    doc.m_pSelection->SetSelectedRefAt(0, group.GetRef());

    ui.AnswerModal<CDialog>([](CDialog& properties) { platform::UserActions::Click(properties, IDCANCEL); });
    SelectionBodyCall call(doc, view, SelectionMode::SelectObjectToCopy);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnSelectObjectToCopy", call));
    ui.VerifyAllAnswersUsed();

    ASSERT_EQ(home.GetBlobs().GetSize(), before + 1);
    EXPECT_EQ(job.GetActiveCollection()->GetBlobs().GetSize(), activeBefore);
    auto* copy = dynamic_cast<Container*>(home.GetBlobs().GetAt(before));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &group);
    EXPECT_EQ(copy->GetName(), CString("G"));
    ASSERT_EQ(copy->GetTargets().GetSize(), 1u);
    EXPECT_EQ(copy->GetTargets().GetAt(0)->GetPosition()->Distance(Vector(1, 2, 3)), 0.0);
}

} // namespace copy_picked_object_test
