// Picking the nearest point in the view: the nearest shown point of a shown group wins, the first in
// job order among equal distances, and picks made again and again follow every change of the points.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "document/database/BlobRef.h"
#include "document/display/PresetView.h"
#include "gdt/AnnotationRef.h"
#include "instruments/InstrumentRef.h"
#include "objects/VectorRef.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "view/tests/ViewTestJob.h"

namespace
{

void LookFromAbove(ViewTestJob& job)
{
    job.view.OnInitialUpdate();
    PresetView top;
    top.m_rotation = Vector(0, 0, 0);
    job.view.ApplyPresetView(top, TRUE, TRUE);
}

// "group/point" of the pick at the window point, or "" when nothing is picked.
std::string PickedName(ViewTestJob& job, CPoint at)
{
    TargetRef picked;
    if (!job.view.PickNearestTarget(at, picked))
        return "";
    const CollectionArray& database = job.document.GetDatabase();
    return std::string(database.GetTargetGroup(picked)->GetName()) + "/" +
           std::string(database.GetTarget(picked)->GetName());
}

// The same pick by brute force: every shown point of every shown group in job order, projected by
// the view, the first of the smallest squared pixel distance.
std::string NearestByHand(ViewTestJob& job, CPoint at)
{
    std::string best;
    double bestDistance = 1e300;
    CollectionBlobs& objects = job.collection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        auto* group = dynamic_cast<Container*>(objects.GetAt(BlobIndex(int(i))));
        if (!group || !group->IsVisible())
            continue;
        const ContainerTargetArray& targets = static_cast<const Container*>(group)->GetTargets();
        for (unsigned long t = 0; t < targets.GetSize(); ++t) {
            const Target& target = *targets.GetAt(t);
            if (!target.IsShown())
                continue;
            int xy[2];
            job.view.WorldToScreen(*target.GetPosition(), xy);
            const double dx = xy[0] - at.x, dy = xy[1] - at.y, d = dx * dx + dy * dy;
            if (d < bestDistance) {
                bestDistance = d;
                best = std::string(group->GetName()) + "/" + std::string(target.GetName());
            }
        }
    }
    return best;
}

TEST(PointPick, PicksAgreeWithAWalkOverEveryShownPointWhileNothingChanges)
{
    ViewTestJob job;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
    for (const char* name : {"G1", "G2", "G3"}) {
        Container& group = job.AddGroup(name, {});
        for (int i = 0; i < 300; ++i) {
            CString point;
            point.Format("P%d", i);
            group.AddTarget(Vector(coordinate(random), coordinate(random), coordinate(random)), point, 0.0);
        }
    }
    // Hidden points here and there, the first of a group among them; the last group shows all.
    auto& first = *static_cast<Container*>(job.collection->GetBlobs().GetAt(BlobIndex(0)));
    auto& second = *static_cast<Container*>(job.collection->GetBlobs().GetAt(BlobIndex(1)));
    for (unsigned long t = 0; t < 300; t += 7)
        first.GetTargets().GetAt(t)->SetShown(false);
    for (unsigned long t = 3; t < 300; t += 2)
        second.GetTargets().GetAt(t)->SetShown(false);
    LookFromAbove(job);

    std::uniform_int_distribution<int> x(0, 199), y(0, 149);
    for (int round = 0; round < 3; ++round) // the first round walks the points, the later ones do not
        for (int k = 0; k < 40; ++k) {
            const CPoint at(x(random), y(random));
            EXPECT_EQ(NearestByHand(job, at), PickedName(job, at))
                << "round " << round << " at " << at.x << ", " << at.y;
        }
}

TEST(PointPick, PicksMadeAgainFollowEachChangeOfThePoints)
{
    struct Case {
        const char* change;
        // Changes the job; then this point is expected at the window point of `at`, where G/P2 is
        // expected before.
        std::function<void(ViewTestJob&, Container&)> apply;
        const char* expected;
        Vector at{10, 0, 0}; // G/P2
    };
    // P3 lies nearer P2 than P1 does.
    const Vector p1(0, 0, 0), p2(10, 0, 0), p3(16, 0, 0);
    const std::vector<Case> cases = {
        {"nothing", [](ViewTestJob&, Container&) {}, "G/P2"},
        {"the point moved through its position",
         [](ViewTestJob&, Container& g) { *g.GetTargets().GetAt(1)->GetPosition() = Vector(0, 30, 0); }, "G/P3"},
        {"the point hidden", [](ViewTestJob&, Container& g) { g.GetTargets().GetAt(1)->SetShown(false); }, "G/P3"},
        {"the point hidden from its menu", [](ViewTestJob&, Container& g) { g.GetTargets().GetAt(1)->ToggleShow(); },
         "G/P3"},
        {"an earlier point hidden, so that the indices of the shown ones shift",
         [](ViewTestJob&, Container& g) { g.GetTargets().GetAt(0)->SetShown(false); }, "G/P2"},
        {"the point deleted", [](ViewTestJob&, Container& g) { g.GetTargets().DeleteAt(1); }, "G/P3"},
        {"an earlier point deleted", [](ViewTestJob&, Container& g) { g.GetTargets().DeleteAt(0); }, "G/P2"},
        {"two points exchanged", [](ViewTestJob&, Container& g) { g.GetTargets().Swap(0, 1); }, "G/P2"},
        {"a point added on top of it, later in the list",
         [&](ViewTestJob&, Container& g) { g.AddTarget(p2, "P4", 0.0); }, "G/P2"},
        {"a point added nearer", [&](ViewTestJob&, Container& g) { g.AddTarget(Vector(12, 2, 0), "P4", 0.0); }, "G/P4",
         Vector(12, 2, 0)},
        {"the group moved",
         [](ViewTestJob&, Container& g) {
             Transform shift;
             shift.SetTranslation(Vector(10, 0, 0));
             g.TransformTargets(shift);
         },
         "G/P1"},
        {"the group hidden", [](ViewTestJob&, Container& g) { g.SetVisible(false, true); }, "H/P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ViewTestJob job;
        Container& group = job.AddGroup("G", {p1, p2, p3});
        job.AddGroup("H", {Vector(0, 40, 0)});
        LookFromAbove(job);
        const CPoint at = job.Screen(c.at);
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ("G/P2", PickedName(job, at));
        c.apply(job, group);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.expected, PickedName(job, at)) << "pick " << i + 1 << " after the change";
        EXPECT_EQ(NearestByHand(job, at), PickedName(job, at));
    }
}

// A view without a job finds nothing and moves no rotation centre.
TEST(PointPick, AViewWithoutAJobFindsNothing)
{
    CTView view;
    const CPoint at(10, 10);
    TargetRef target;
    VectorRef vector;
    BlobRef object;
    AnnotationRef annotation;
    InstrumentRef instrument;
    CollectionRef collection;
    Vector vertex;
    double distance = 0.0;
    EXPECT_FALSE(view.PickNearestTarget(at, target, &distance));
    EXPECT_FALSE(view.PickNearestVector(at, vector, &distance));
    EXPECT_FALSE(view.PickObjectAt(at, object, nullptr, distance));
    EXPECT_FALSE(view.PickNearestVertex(at, vertex, distance));
    EXPECT_FALSE(view.PickNearestAnnotation(at, annotation, &distance));
    EXPECT_FALSE(view.PickNearestInstrument(at, instrument, distance));
    EXPECT_FALSE(view.PickNearestCollection(at, collection, distance));
    EXPECT_EQ(view.PickNearestCloudPoint(at, distance), nullptr);
    EXPECT_NO_THROW(view.PickRotationCentre(at));
}

} // namespace
