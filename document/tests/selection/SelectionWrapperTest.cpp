// The selection state: its pick lists, receivers and the hand-over of a whole selection.
#include <gtest/gtest.h>

#include "document/database/BlobRef.h"
#include "document/display/PresetViewArray.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"

namespace
{

TargetRef Point(int c, int g, int t)
{
    return TargetRef(CollectionIndex(c), BlobIndex(g), TargetIndex(t));
}
BlobRef Object(int c, int o)
{
    return BlobRef(CollectionIndex(c), BlobIndex(o));
}

} // namespace

TEST(SelectionWrapper, ANewSelectionIsIdleAndEmptyWithInvalidReceivers)
{
    SelectionWrapper selection;
    EXPECT_FALSE(selection.IsActive());
    EXPECT_EQ(selection.GetSelectedCount(), 0);
    InstrumentRef instrument;
    DatumRef datum;
    FeatureCheckRef check;
    RelationshipRef relationship;
    EXPECT_FALSE(selection.GetInstrumentRef(instrument));
    EXPECT_FALSE(selection.GetDatumRef(datum));
    EXPECT_FALSE(selection.GetFeatureCheckRef(check));
    EXPECT_FALSE(selection.GetRelationshipRef(relationship));
    EXPECT_FALSE(selection.GetDatumDialog(nullptr));
    EXPECT_THROW(selection.GetSelectedRef(0), CInvalidArgException);
}

TEST(SelectionWrapper, PicksStoredAtAStepKeepTheirKindAndIndices)
{
    SelectionWrapper selection;
    selection.SetSelectedRefAt(1, Point(0, 2, 7));
    ASSERT_EQ(selection.GetSelectedCount(), 2);
    EXPECT_FALSE(selection.GetSelectedRef(0)->IsValid()); // the skipped slot holds no item
    ASSERT_TRUE(selection.GetSelectedRef(1)->IsKindOf(RUNTIME_CLASS(TargetRef)));
    EXPECT_TRUE(*selection.GetSelectedTargetRef(1) == Point(0, 2, 7));

    selection.SetSelectedRefAt(1, Object(3, 4)); // the same step again replaces its pick
    ASSERT_EQ(selection.GetSelectedCount(), 2);
    EXPECT_TRUE(*selection.GetSelectedBlobRef(1) == Object(3, 4));
    EXPECT_FALSE(selection.GetSelectedRef(1)->IsKindOf(RUNTIME_CLASS(TargetRef)));
    EXPECT_TRUE(selection.IsPicked(Object(3, 4)));
    EXPECT_FALSE(selection.IsPicked(Object(3, 5)));
}

TEST(SelectionWrapper, DuplicatePicksGoAndTheFirstOfEachStays)
{
    SelectionWrapper selection;
    // A, B, A', B', A'' with the same object as a point group and as a point of it in between.
    selection.picks.Add(new BlobRef(Object(0, 1)));
    selection.picks.Add(new TargetRef(Point(0, 1, 0)));
    selection.picks.Add(new BlobRef(Object(0, 1)));
    selection.picks.Add(new TargetRef(Point(0, 1, 0)));
    selection.picks.Add(new BlobRef(Object(0, 1)));
    selection.picks.Add(new TargetRef(Point(0, 1, 1)));
    EXPECT_TRUE(selection.HasDuplicatePicks());
    ASSERT_EQ(selection.GetSelectedCount(), 3);
    EXPECT_FALSE(selection.GetSelectedRef(0)->IsKindOf(RUNTIME_CLASS(TargetRef)));
    EXPECT_TRUE(*selection.GetSelectedTargetRef(1) == Point(0, 1, 0));
    EXPECT_TRUE(*selection.GetSelectedTargetRef(2) == Point(0, 1, 1));
    EXPECT_FALSE(selection.HasDuplicatePicks());
}

TEST(SelectionWrapper, ClearAndResetModeTouchOnlyTheirOwnState)
{
    SelectionWrapper selection;
    selection.mode = SelectionMode::ConstructPointsProjectPointsToObjectsClosestPoint;
    selection.step = 1;
    selection.picks.Add(new BlobRef(Object(0, 0)));
    selection.pointPicks.Add(Point(0, 0, 0));
    InstrumentRef instrument(CollectionRef(CollectionIndex(0)), InstrumentIndex(0));
    selection.SetInstrumentRef(&instrument);

    selection.ResetMode();
    EXPECT_EQ(selection.mode, SelectionMode::None);
    EXPECT_EQ(selection.step, 0);
    EXPECT_EQ(selection.GetSelectedCount(), 1);

    selection.mode = SelectionMode::ConstructPointsProjectPointsToObjectsClosestPoint;
    selection.Clear();
    EXPECT_EQ(selection.mode, SelectionMode::ConstructPointsProjectPointsToObjectsClosestPoint);
    EXPECT_EQ(selection.GetSelectedCount(), 0);
    EXPECT_EQ(selection.pointPicks.GetSize(), 0u);
    EXPECT_FALSE(selection.instrumentRef->IsValid());
}

TEST(SelectionWrapper, MoveToHandsOverThePicksAndKeepsTheReceivers)
{
    SelectionWrapper source, target;
    source.mode = SelectionMode::GuideStartSixPointAlign;
    source.step = 8;
    source.picks.Add(new BlobRef(Object(0, 1)));
    source.picks.Add(new BlobRef(Object(0, 2)));
    source.firstStagePicks.Add(new InstrumentRef(CollectionRef(CollectionIndex(0)), InstrumentIndex(0)));
    source.pointPicks.Add(Point(1, 1, 1));
    source.pickLocations.Add(Vector(1, 2, 3));
    source.faceValues.Add(0.5);
    InstrumentRef instrument(CollectionRef(CollectionIndex(0)), InstrumentIndex(3));
    source.SetInstrumentRef(&instrument);
    target.picks.Add(new BlobRef(Object(5, 5)));

    source.MoveTo(target);
    EXPECT_EQ(target.mode, SelectionMode::GuideStartSixPointAlign);
    EXPECT_EQ(target.step, 8);
    ASSERT_EQ(target.GetSelectedCount(), 2);
    EXPECT_TRUE(*target.GetSelectedBlobRef(1) == Object(0, 2));
    EXPECT_EQ(target.firstStagePicks.GetSize(), 1u);
    EXPECT_EQ(target.pointPicks.GetSize(), 1u);
    EXPECT_EQ(target.pickLocations.GetSize(), 1);
    EXPECT_EQ(target.faceValues.GetSize(), 1);
    EXPECT_TRUE(*target.instrumentRef == instrument);

    EXPECT_EQ(source.GetSelectedCount(), 0);
    EXPECT_EQ(source.firstStagePicks.GetSize(), 0u);
    EXPECT_EQ(source.pointPicks.GetSize(), 0u);
    EXPECT_EQ(source.pickLocations.GetSize(), 0);
    EXPECT_TRUE(*source.instrumentRef == instrument);
}
