// "Select Object to Copy": the copy joins the picked object's own collection and its properties open.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Frame.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace copy_picked_object_test
{

TEST(CopyPickedObject, TheCopyStandsWhereTheOriginalDoesInItsCollectionWithItsPropertiesOpen)
{
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    ASSERT_TRUE(doc.OnNewDocument());
    CollectionArray& job = doc.GetDatabase();
    // A collection other than the active one, so that a copy put into the active collection by
    // mistake would be noticed.
    Collection& home = *job.GetCollection(job.FindOrCreateCollection("Other"));
    auto* frame = new Frame;
    frame->SetName("Datum");
    Transform placement;
    placement.SetTranslation(Vector(1, 2, 3));
    frame->SetTransform(placement);
    home.GetBlobs().Add(frame);
    // Counted after the original was added, so this number is also the index at which an appended
    // copy will stand.
    const unsigned long before = home.GetBlobs().GetSize();
    const unsigned long activeBefore = job.GetActiveCollection()->GetBlobs().GetSize();
    // The command takes the object to copy from selection slot 0.
    doc.m_pSelection->SetSelectedRefAt(0, frame->GetRef());

    SelectionBodyCall call(doc, view, SelectionMode::SelectObjectToCopy);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnSelectObjectToCopy", call));

    ASSERT_EQ(home.GetBlobs().GetSize(), before + 1);
    // Together with the count above this shows that the copy went to the collection of the
    // original and nowhere else.
    EXPECT_EQ(job.GetActiveCollection()->GetBlobs().GetSize(), activeBefore);
    // The copy must also be of the same type; for any other object the cast gives null.
    auto* copy = dynamic_cast<Frame*>(home.GetBlobs().GetAt(before));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, frame);
    // A clone takes no name: the copy gets a default one of its own.
    EXPECT_FALSE(copy->GetName().IsEmpty());
    EXPECT_NE(copy->GetName(), frame->GetName());
    // Copied along with the object: without its transform the copy would not stand at (1, 2, 3).
    EXPECT_EQ(copy->GetTransform().GetTranslation().Distance(Vector(1, 2, 3)), 0.0);
    EXPECT_TRUE(copy->GetPropertiesTracker().IsPopped());
    EXPECT_FALSE(frame->GetPropertiesTracker().IsPopped());
    // The properties window is modeless and outlives the command, so it is closed while the
    // document still exists.
    copy->GetPropertiesTracker().CloseDialog();
}

} // namespace copy_picked_object_test
