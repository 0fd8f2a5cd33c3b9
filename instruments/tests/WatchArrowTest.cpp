// The arrows watch items hand to the 3-D view, and the outlines queued for laser projectors.
#include "document/CTDoc.h"
#include "instruments/ProjectorRouter.h"
#include "instruments/WatchClosestPoint.h"
#include "instruments/WatchObjects.h"
#include "instruments/WatchPoint.h"
#include "instruments/WatchText.h"
#include "olmarek/ProjectorPoints.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

namespace
{

class WatchArrows : public ::testing::Test
{
protected:
    template <class Kind> Kind& Open(Kind& item)
    {
        item.SetDocument(&doc);
        item.OpenWindow();
        return item;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    Vector tail, head;
    int states[4] = {7, 7, 7, 7};
};

TEST_F(WatchArrows, ThePointFamilyPointsFromTheLiveReadingToTheNominalWhileItsWindowIsOpen)
{
    WatchPoint point;
    point.m_nominal = Vector(1, 2, 3);
    point.m_livePoint = Vector(4, 5, 6);
    point.m_states[WatchPointBase::xState] = 0;
    point.m_states[WatchPointBase::magnitudeState] = 1;
    point.SetDocument(&doc);
    EXPECT_FALSE(point.GetArrow(tail, head, states)); // no window, no arrow
    for (int state : states)
        EXPECT_EQ(state, -1);

    Open(point);
    ASSERT_TRUE(point.GetArrow(tail, head, states));
    EXPECT_EQ(tail, Vector(4, 5, 6));
    EXPECT_EQ(head, Vector(1, 2, 3));
    EXPECT_EQ(std::vector<int>(states, states + 4), (std::vector<int>{1, 0, -1, -1}));

    WatchClosestPoint closest;
    closest.m_nominal = Vector(-1, 0, 0);
    closest.m_livePoint = Vector(0, 0, 0);
    ASSERT_TRUE(Open(closest).GetArrow(tail, head, states));
    EXPECT_EQ(head, Vector(-1, 0, 0));

    point.CloseWindow();
    EXPECT_FALSE(point.GetArrow(tail, head, states));
}

TEST_F(WatchArrows, KindsWithoutAnArrowGiveNone)
{
    WatchText text;
    EXPECT_FALSE(Open(text).GetArrow(tail, head, states));
    for (int state : states)
        EXPECT_EQ(state, -1);
}

TEST_F(WatchArrows, AnObjectsWatchFollowsItsIndicatorStyleAndItsScalarTolerance)
{
    WatchObjects watch;
    Open(watch);
    watch.m_livePoint = Vector(1, 0, 0);
    watch.m_correctedPoint = Vector(2, 0, 0);
    watch.m_closestPoint = Vector(3, 0, 0);
    watch.m_offsetNominal = Vector(4, 0, 0);
    struct Case {
        int style;
        Vector tail, head;
    };
    const Case cases[] = {{0, Vector(2, 0, 0), Vector(3, 0, 0)},
                          {1, Vector(3, 0, 0), Vector(2, 0, 0)},
                          {2, Vector(1, 0, 0), Vector(4, 0, 0)},
                          {3, Vector(4, 0, 0), Vector(1, 0, 0)}};
    for (const Case& c : cases) {
        std::fill(std::begin(watch.m_options.m_bOutput), std::end(watch.m_options.m_bOutput), 0);
        watch.m_options.m_bOutput[c.style] = 1;
        watch.m_options.m_bOutput[6] = 1; // a result switch, not a style
        ASSERT_TRUE(watch.GetArrow(tail, head, states)) << c.style;
        EXPECT_EQ(tail, c.tail) << c.style;
        EXPECT_EQ(head, c.head) << c.style;
    }

    struct Judgement {
        BOOL toleranceOn;
        int outOfTolerance;
        int state;
    };
    for (const Judgement& j : {Judgement{0, 1, -1}, Judgement{1, 1, 0}, Judgement{1, 0, 1}}) {
        watch.m_bToleranceOn = j.toleranceOn;
        watch.m_bOutOfTolerance = j.outOfTolerance;
        watch.GetArrow(tail, head, states);
        EXPECT_EQ(std::vector<int>(states, states + 4), std::vector<int>(4, j.state));
    }
}

// Outlines as the projectors get them: points closer than 0.001 to the one before are dropped,
// and an outline that starts where the one before ended joins it.
TEST(ProjectorQueue, CleaningJoinsTouchingOutlinesAndDropsRepeatedPoints)
{
    CTDoc doc;
    BKWObArray<ProjectorCommandItem> items;
    auto add = [&](std::initializer_list<Vector> points) {
        auto* line = new ProjectorPoints;
        for (const Vector& p : points)
            line->AddPoint(p);
        items.Add(line);
    };
    add({Vector(0, 0, 0), Vector(0.0005, 0, 0), Vector(1, 0, 0)});
    items.Add(new ProjectorTextIdentifier); // texts are passed over
    add({Vector(1.0009, 0, 0), Vector(2, 0, 0)});
    add({Vector(5, 0, 0), Vector(6, 0, 0)});
    doc.JoinProjectionPolylines(items);

    ASSERT_EQ(items.GetSize(), 3ul);
    auto pointsOf = [&](unsigned long i) {
        std::vector<double> xs;
        for (unsigned long p = 0; p < static_cast<ProjectorPoints&>(items[i]).m_points.GetSize(); ++p)
            xs.push_back(static_cast<ProjectorPoints&>(items[i]).m_points[p].m_point.x);
        return xs;
    };
    EXPECT_EQ(pointsOf(0), (std::vector<double>{0, 1, 2}));
    EXPECT_TRUE(items.GetAt(1)->IsKindOf(RUNTIME_CLASS(ProjectorTextIdentifier)));
    EXPECT_EQ(pointsOf(2), (std::vector<double>{5, 6}));
}

// An empty outline between two touching ones does not take the place of the one the last point is on.
TEST(ProjectorQueue, AnEmptyOutlineBetweenTouchingOnesIsPassedOver)
{
    CTDoc doc;
    BKWObArray<ProjectorCommandItem> items;
    auto* first = new ProjectorPoints;
    first->AddPoint(Vector(0, 0, 0));
    first->AddPoint(Vector(1, 0, 0));
    items.Add(first);
    items.Add(new ProjectorPoints);
    auto* second = new ProjectorPoints;
    second->AddPoint(Vector(1, 0, 0));
    second->AddPoint(Vector(2, 0, 0));
    items.Add(second);
    doc.JoinProjectionPolylines(items);

    ASSERT_EQ(items.GetSize(), 2ul);
    const auto& joined = static_cast<ProjectorPoints&>(items[0]).m_points;
    ASSERT_EQ(joined.GetSize(), 3ul);
    EXPECT_EQ(joined[2].m_point.x, 2.0);
    EXPECT_EQ(static_cast<ProjectorPoints&>(items[1]).m_points.GetSize(), 0ul);
}

TEST(ProjectorQueue, WithoutAConnectedProjectorNothingIsQueuedOrSent)
{
    CTDoc doc;
    ProjectorRouter& router = doc.GetProjectorRouter();
    EXPECT_FALSE(router.HasConnectedProjector());
    router.AddDistanceArrow(Vector(0, 0, 0), Vector(10, 0, 0), 0.0);
    EXPECT_EQ(router.GetItems().GetSize(), 0ul);
    EXPECT_EQ(router.SendToProjectors(), 0);
}

} // namespace
