// A page view keeps its callouts valid when job items go: callouts of a removed item are deleted,
// those behind it renumbered, and the recalled working frame follows its object.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCallouts.h"
#include "objects/TargetRemoval.h"
#include "reports/CalloutObject.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutSPC.h"
#include "reports/CalloutVector.h"

#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// References are plain numbers here: most of these tests have no document, so this group need not
// exist. The tests tell a page view or its list that an item went and then check which callouts
// are left and which index each one holds.
const BlobRef kGroup(CollectionIndex(0), BlobIndex(2));

// Points of the same group differ only in their index, which is the part a removal renumbers.
TargetRef Point(int index)
{
    return TargetRef(kGroup, TargetIndex(index));
}

// The page view's list takes the new callout, and the returned pointer is for setting and checking
// it. Once a removal has deleted the callout the pointer is dead, so a test compares it with the
// list's entry or checks the list's size before reading through it.
template <class T> T* AddCallout(CalloutPageView& page)
{
    auto* callout = new T;
    page.m_callouts.Add(callout);
    return callout;
}

// With point 1 gone, the callout on it is deleted and the one on point 4 moves to 3. The
// comparison is deleted although its first point, 5, still exists, since half a comparison has no
// meaning. The plain text callout refers to no item and stays.
TEST(CalloutReferences, RemovedPointsDeleteTheirCalloutsAndRenumberTheRest)
{
    CalloutPageView page;
    AddCallout<CalloutPoint>(page)->m_target = Point(1);
    CalloutPoint* later = AddCallout<CalloutPoint>(page);
    later->m_target = Point(4);
    CalloutPointCompare* compare = AddCallout<CalloutPointCompare>(page);
    compare->m_target = Point(5);
    compare->m_target2 = Point(1); // goes with its second point
    AddCallout<Callout>(page);     // text: never deleted

    page.OnTargetRemoved(Point(1));
    ASSERT_EQ(page.m_callouts.GetSize(), 2ul);
    EXPECT_EQ(page.m_callouts.GetAt(0), later);
    EXPECT_EQ(later->m_target.GetTargetIndex().GetIndex(), 3);
    EXPECT_EQ(page.m_callouts.GetAt(1)->GetRuntimeClass(), RUNTIME_CLASS(Callout));
}

// The job's list hands a removal of several points to each page view point by point, the last first:
// every reference ends as one removal of them all leaves it.
TEST(CalloutReferences, PointsRemovedTogetherRenumberTheRestByTheirNumber)
{
    // Removing 4 first deletes its callout and turns 6 into 5; removing 1 then turns 5 into 4 and
    // 3 into 2. In the other order the callout on 4 would already have become 3 when the removal
    // of 4 arrived, and would survive it.
    CollectionCallouts views;
    auto* page = new CalloutPageView;
    views.Add(page);
    CalloutPoint* behindBoth = AddCallout<CalloutPoint>(*page);
    behindBoth->m_target = Point(6);
    CalloutPoint* between = AddCallout<CalloutPoint>(*page);
    between->m_target = Point(3);
    AddCallout<CalloutPoint>(*page)->m_target = Point(4);
    BKWObArray<TargetRef> removed;
    removed.Add(new TargetRef(Point(4)));
    removed.Add(new TargetRef(Point(1)));

    EXPECT_EQ(views.OnTargetRemoved(TargetRemoval(removed)), 1);
    ASSERT_EQ(page->m_callouts.GetSize(), 2ul);
    EXPECT_EQ(behindBoth->m_target.GetTargetIndex().GetIndex(), 4);
    EXPECT_EQ(between->m_target.GetTargetIndex().GetIndex(), 2);
}

// The three removals build on each other. Item 3 goes first, which leaves the vectors' container,
// item 2, at its number, so kGroup still names it in the next step.
TEST(CalloutReferences, RemovedObjectsVectorsAndCollections)
{
    CalloutPageView page;
    AddCallout<CalloutObject>(page)->m_object = BlobRef(CollectionIndex(0), BlobIndex(3));
    CalloutObject* other = AddCallout<CalloutObject>(page);
    other->m_object = BlobRef(CollectionIndex(0), BlobIndex(7));
    AddCallout<CalloutVector>(page)->m_vector = VectorRef(kGroup, VectorIndex(0));
    CalloutVector* laterVector = AddCallout<CalloutVector>(page);
    laterVector->m_vector = VectorRef(kGroup, VectorIndex(2));
    // The recalled frame is the very item removed below, so the recall has to be switched off and
    // not moved to the item that takes over index 3.
    page.m_recallWorkingFrame = 1;
    page.m_workingFrame = BlobRef(CollectionIndex(0), BlobIndex(3));

    page.OnItemRemoved(BlobRef(CollectionIndex(0), BlobIndex(3)));
    ASSERT_EQ(page.m_callouts.GetSize(), 3ul);
    EXPECT_EQ(other->m_object.GetBlobIndex().GetIndex(), 6);
    EXPECT_EQ(page.m_recallWorkingFrame, 0) << "its frame is gone";

    // Vector 0 takes its callout with it and vector 2 becomes 1.
    page.OnVectorRemoved(VectorRef(kGroup, VectorIndex(0)));
    ASSERT_EQ(page.m_callouts.GetSize(), 2ul);
    EXPECT_EQ(laterVector->m_vector.GetVectorIndex().GetIndex(), 1);

    // Both callouts left, the object's and the vector's, refer to collection 0 and go with it.
    page.OnCollectionRemoved(CollectionRef(CollectionIndex(0)));
    EXPECT_EQ(page.m_callouts.GetSize(), 0ul);
}

// Only an index behind the removed one in the same collection moves: (0, 3) becomes (0, 2), while
// (0, 0) and (1, 1) keep their numbers.
TEST(CalloutReferences, ARemovedRelationshipDeletesItsCalloutsAndRenumbersLaterOnesOfItsCollection)
{
    auto relationship = [](int collection, int index) {
        return RelationshipRef(CollectionIndex(collection), RelationshipIndex(index));
    };
    CalloutPageView page;
    AddCallout<CalloutRelationship>(page)->m_relationship = relationship(0, 1);
    CalloutRelationship* later = AddCallout<CalloutRelationship>(page);
    later->m_relationship = relationship(0, 3);
    CalloutRelationship* earlier = AddCallout<CalloutRelationship>(page);
    earlier->m_relationship = relationship(0, 0);
    CalloutRelationship* elsewhere = AddCallout<CalloutRelationship>(page);
    elsewhere->m_relationship = relationship(1, 1);
    // This object has the same pair of numbers, (0, 1), as the removed relationship. It must stay,
    // since a blob index and a relationship index count different things.
    AddCallout<CalloutObject>(page)->m_object = BlobRef(CollectionIndex(0), BlobIndex(1));

    page.OnRelationshipRemoved(relationship(0, 1));
    ASSERT_EQ(page.m_callouts.GetSize(), 4ul);
    EXPECT_EQ(page.m_callouts.GetAt(0), later);
    EXPECT_EQ(later->m_relationship, relationship(0, 2));
    EXPECT_EQ(earlier->m_relationship, relationship(0, 0));
    EXPECT_EQ(elsewhere->m_relationship, relationship(1, 1)) << "another collection";
    EXPECT_EQ(page.m_callouts.GetAt(3)->GetRuntimeClass(), RUNTIME_CLASS(CalloutObject));
}

} // namespace

namespace
{
// Converting the job's unit of length keeps every page view's picture: the stored zoom is divided
// and the centre multiplied by the factor.
TEST(CalloutPageViewpoint, FollowsTheJobsUnitConversion)
{
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    auto* page = new CalloutPageView;
    // Scale times length has to stay the same on screen: 1 inch at 50 gives 50, and 25.4
    // millimetres at 50 / 25.4 give 50 again. The centre is a position in the job, so 2 becomes
    // 50.8.
    page->m_viewpoint.m_viewScale = 50.0;
    page->m_viewpoint.m_viewCenter = Vector2D(2.0, -1.0);
    doc.GetDatabase().GetActiveCollection()->GetCallouts().Add(page);
    // The answer is scripted before the call, because ConvertModelUnits asks its question while it
    // runs.
    ui.AnswerMessageBox(IDYES, "from Inches to Millimeters");
    ASSERT_TRUE(doc.ConvertModelUnits(2));
    EXPECT_NEAR(page->m_viewpoint.m_viewScale, 50.0 / 25.4, 1e-12);
    EXPECT_NEAR(page->m_viewpoint.m_viewCenter.x, 50.8, 1e-12);
    EXPECT_NEAR(page->m_viewpoint.m_viewCenter.y, -25.4, 1e-12);
}
// A copied callout, by its copy constructor or by a copied page view, designates what the original
// designates and keeps its settings; the page view copy belongs to no list until it is added.
TEST(CalloutReferences, CopiesDesignateTheSameItemsWithTheSameSettings)
{
    CalloutPointCompare compare;
    compare.m_target = Point(3);
    compare.m_target2 = Point(4);
    compare.m_commentY = "y";
    // Mag is shown unless switched off, as the comparison's table test relies on, so 0 proves that
    // the setting itself was copied.
    compare.m_showMag = 0;
    compare.m_textLines.Add("note");
    compare.m_boxPosition = Vector2D(0.25, 0.5);
    // Selection belongs to the one callout on screen, so the copy must start unselected even
    // though every other member set here is carried over.
    compare.m_selected = 1;
    const CalloutPointCompare copied(compare);
    EXPECT_EQ(copied.m_target, Point(3));
    EXPECT_EQ(copied.m_target2, Point(4));
    EXPECT_EQ(copied.m_commentY, CString("y"));
    EXPECT_EQ(copied.m_showMag, 0);
    ASSERT_EQ(copied.m_textLines.GetSize(), 1);
    EXPECT_EQ(copied.m_boxPosition.y, 0.5);
    EXPECT_EQ(copied.m_selected, 0) << "the selection is not copied";

    CalloutSPC chart;
    chart.m_target = Point(2);
    // The chart's values and its box size in pixels are members of CalloutSPC itself, so they test
    // its own part of the copy.
    chart.m_values = GenVec(1);
    chart.m_values[0] = 1.5;
    chart.m_boxSize = SIZE{90, 60};
    const CalloutSPC chartCopy(chart);
    EXPECT_EQ(chartCopy.m_target, Point(2));
    EXPECT_EQ(chartCopy.m_values.GetSize(), 1);
    EXPECT_EQ(chartCopy.m_boxSize.cx, 90);
    EXPECT_EQ(chartCopy.m_anchorValid, 1);

    CalloutObject object;
    object.m_object = BlobRef(CollectionIndex(0), BlobIndex(6));
    EXPECT_EQ(CalloutObject(object).m_object, object.m_object);

    CalloutPageView page;
    page.SetName("P");
    page.m_recallWorkingFrame = 1;
    page.m_workingFrame = BlobRef(CollectionIndex(0), BlobIndex(9));
    // The index is set to 4 so that the 0 expected in the copy cannot be a copied value.
    page.SetIndex(CalloutViewIndex(ArrayIndex(4)));
    AddCallout<CalloutPointCompare>(page)->m_target2 = Point(8);
    CalloutPageView pageCopy;
    pageCopy.CopyFrom(page);
    EXPECT_EQ(pageCopy.GetName(), CString("P"));
    EXPECT_EQ(pageCopy.m_workingFrame, page.m_workingFrame);
    EXPECT_EQ(pageCopy.GetIndex().GetIndex(), 0) << "the index is the list's";
    ASSERT_EQ(pageCopy.m_callouts.GetSize(), 1ul);
    // The cast gives null if the callout was copied as a base class object, so this checks that
    // the copied page view keeps each callout's own class.
    const auto* callout = DYNAMIC_DOWNCAST(CalloutPointCompare, pageCopy.m_callouts.GetAt(0));
    ASSERT_TRUE(callout);
    EXPECT_EQ(callout->m_target2, Point(8));
}

} // namespace
