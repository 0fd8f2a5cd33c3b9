// Plan steps that filter point clouds: each filter's output is checked against a brute-force
// reference over two small planted clouds, with the names written back and the partial outcomes.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/UiProgressSink.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "surfacing/Cloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace CloudFilterCommandsTest
{

// Runs plan steps that filter point clouds by plane, point group, segment, curves, vector group or
// surface, and compares what they make with answers computed here from the same points. The
// fixture plants the clouds and filter objects in the first collection and records the cloud
// points in cloud order; a test builds its steps, runs the plan once and reads the output back by
// name. Since the references walk the recorded points in that order, a filter must match in order
// and numbering as well as in the points kept. Other tests cover refusals, written-back names and
// a stop halfway.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

struct Kept {
    std::string name;
    Vector position;
};

// "Part" holds the clouds "Scan" (150 points) and "Scan2" (80 points) on a grid of 0.25 in
// [-2.5, 2.5]^3 (exact in single precision), the flat plane "Flat" (z = 0), the tilted plane "Tilt"
// through (0, 0, 0.3), the point groups "F" (filters) and "Ends" (a segment), and "G" (a taken name).
class CloudFilterCommands : public CommandRun
{
protected:
    // Plants the same objects for each test. The references are computed from the recorded points,
    // so changing the seed or the counts does not call for new expected lists, though checks such
    // as the 150 points of "Scan" rest on the counts.
    CloudFilterCommands()
    {
        part().SetName("Part");
        unsigned seed = 12345;
        auto next = [&seed] {
            // A fixed seed gives the same clouds in each run, and unsigned arithmetic wraps
            // without harm. The remainder 0 to 20 becomes -10 to 10 and then -2.5 to 2.5; a
            // remainder of 13, for instance, gives 0.75.
            seed = seed * 1103515245u + 12345u;
            return double(int((seed >> 16) % 21) - 10) * 0.25;
        };
        for (auto [name, count] : {std::pair{"Scan", 150}, std::pair{"Scan2", 80}}) {
            auto* cloud = static_cast<Cloud*>(Add(new Cloud, name));
            for (int i = 0; i < count; ++i) {
                const Vector point(next(), next(), next());
                cloud->AddPoint(point);
                // Points go into one list across both clouds, so the first 150 entries are those
                // of "Scan" and the next 80 those of "Scan2".
                points.push_back(point);
            }
        }
        auto* flat = static_cast<Plane*>(Add(new Plane, "Flat"));
        flat->MakeSquareOutline(20.0);
        auto* tilt = static_cast<Plane*>(Add(new Plane, "Tilt"));
        Transform tilted;
        tilted.SetAxes(Vector(1, 0, 0), Vector(0, 0.8, 0.6), Vector(0, -0.6, 0.8));
        tilted.SetTranslation(Vector(0, 0, 0.3));
        tilt->SetTransform(tilted);
        auto* filters = Group("F");
        filters->AddTarget(Vector(0, 0, 0), "f1", 0.0);
        // This point lies about 2.53 from f1, so no cloud point can be within 1.2 of both and the
        // two sets of candidates in the group filter test stay apart.
        filters->AddTarget(Vector(1.1, -0.6, 2.2), "f2", 0.0);
        auto* ends = Group("Ends");
        ends->AddTarget(Vector(-2, 0.25, 0), "A", 0.0);
        ends->AddTarget(Vector(2, 0.25, 0), "B", 0.0);
        Group("G");
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    // Returns the pointer it was given, so a caller can cast it straight back to the type it has
    // just created.
    Blob* Add(Blob* object, const char* name)
    {
        object->SetName(name);
        part().GetBlobs().Add(object);
        return object;
    }
    Container* Group(const char* name) { return static_cast<Container*>(Add(new Container, name)); }
    // Gives null when the name is not found, so a caller must check before using the result.
    Blob* Find(const char* name, const CRuntimeClass* kind)
    {
        BlobIndex found;
        return part().GetBlobs().FindByName(name, found, kind) ? part().GetBlobs().GetAt(found) : nullptr;
    }
    // Reads a point group back in its stored order. A missing group is recorded as a failure and
    // gives an empty list, so a test that expects an empty group still fails when the group was
    // never made.
    std::vector<Kept> GroupPoints(const char* name)
    {
        std::vector<Kept> kept;
        auto* group = static_cast<Container*>(Find(name, RUNTIME_CLASS(Container)));
        EXPECT_NE(group, nullptr) << name;
        for (unsigned long i = 0; group && i < group->GetTargets().GetSize(); ++i) {
            const Target* target = group->GetTargets().GetAt(i);
            kept.push_back({target->GetName().GetString(), *target->GetPosition()});
        }
        return kept;
    }
    // The planted points that pass, named p0, p1, ... in cloud order.
    std::vector<Kept> Reference(const std::function<bool(const Vector&)>& passes) const
    {
        // The name counts the points kept so far, not the place in the cloud: if the first and
        // third points pass, they are p0 and p1. The predicate is called once per point in order,
        // which the surface test needs because its predicate carries a counter.
        std::vector<Kept> kept;
        for (const Vector& point : points)
            if (passes(point))
                kept.push_back({"p" + std::to_string(kept.size()), point});
        return kept;
    }
    // Compares entry by entry, so order matters. A difference in size returns at once, before an
    // index could run past the shorter list.
    static void ExpectSame(const std::vector<Kept>& actual, const std::vector<Kept>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].name, expected[i].name) << i;
            EXPECT_LT(actual[i].position.Distance(expected[i].position), 1e-9) << i;
        }
    }
    // Builds a step whose argument 0 is the list of clouds and sets the numbered arguments from
    // texts. Arguments left out of the values are not touched, which the refusal test uses to
    // leave inputs unset.
    MPStep& FilterStep(MPWrapper& plan, int command, std::vector<const char*> clouds,
                       std::vector<std::pair<int, const char*>> values)
    {
        MPStep& step = AddCommandStep(plan, command);
        for (const char* name : clouds)
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, name);
        for (auto [argument, text] : values) {
            // For the plane filter, arguments 4 and 5 are selections and go through SetChoice; for
            // the other commands the same numbers hold plain values such as distances and counts.
            if (command == 2830 && argument >= 4)
                EXPECT_TRUE(step.GetArgumentAt(argument)->SetChoice(text)) << text; // the side and the output
            else
                SetText(step, argument, text);
        }
        return step;
    }
    // Reads the object name that the step wrote back, which differs from the one asked for when
    // that was taken.
    static CString OutputName(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnCollectionObjectName>(plan, step, argument).m_value.m_object;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }

    std::vector<Vector> points;
};

double TiltDistance(const Vector& point)
{
    // The signed distance is the offset from a point on the plane dotted with the plane's unit
    // normal, which is the third axis given to "Tilt". For (0, 0, 1) that is 0.7 * 0.8 = 0.56,
    // just outside a proximity of 0.5.
    return (point - Vector(0, 0, 0.3)).Dot(Vector(0, -0.6, 0.8));
}

TEST_F(CloudFilterCommands, PlaneFilterKeepsTheSideAndTheProximityAsked)
{
    UiProgressSink progress;
    ProgressSink::Install(&progress);
    MPWrapper& plan = NewCurrentPlan();
    const std::vector<const char*> both = {"Part::Scan", "Part::Scan2"};
    FilterStep(plan, 2830, both, {{1, "Part::Tilt"}, {2, "Part::Near"}, {3, "0.5"}, {4, "Both"}, {5, "Points"}});
    // A proximity of 0 means no limit: the reference for "Up" has no upper bound on z.
    FilterStep(plan, 2830, both, {{1, "Part::Flat"}, {2, "Part::Up"}, {3, "0"}, {4, "Positive only"}, {5, "Points"}});
    FilterStep(plan, 2830, both, {{1, "Part::Flat"}, {2, "Part::Down"}, {3, "1"}, {4, "Negative only"}, {5, "Points"}});
    FilterStep(plan, 2830, both, {{1, "Part::Tilt"}, {2, "Part::G"}, {3, "0"}, {4, "Both"}, {5, "Points"}});
    // The result is kept in a variable so that the sink is removed before the assertion. An
    // assertion that failed first would return from the test and leave a pointer to a destroyed
    // local sink installed.
    const bool ran = RunPlan(plan);
    ProgressSink::Install(nullptr);
    ASSERT_TRUE(ran);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    // Grid points have tilt distances of a multiple of 0.05 less 0.24, which is never exactly 0.5
    // or -0.5, so rounding cannot change which points are kept.
    ExpectSame(GroupPoints("Near"), Reference([](const Vector& p) { return std::fabs(TiltDistance(p)) <= 0.5; }));
    // Points on the plane are kept by either side.
    ExpectSame(GroupPoints("Up"), Reference([](const Vector& p) { return p.z >= 0.0; }));
    // Both limits are inclusive and the grid does reach them, at z = 0 and z = -1.
    ExpectSame(GroupPoints("Down"), Reference([](const Vector& p) { return p.z <= 0.0 && p.z >= -1.0; }));
    // A taken group name gets "*"; with no proximity and "Both" every point is kept.
    EXPECT_EQ(OutputName(plan, 3, 2), CString("G*"));
    EXPECT_TRUE(GroupPoints("G").empty());
    EXPECT_EQ(GroupPoints("G*").size(), points.size());
    // Each run showed its progress.
    const auto shown = std::count_if(ui.Prompts().begin(), ui.Prompts().end(), [](const platform::Prompt& prompt) {
        return prompt.kind == platform::PromptKind::Progress && prompt.text == "Filtering Clouds to Plane...";
    });
    EXPECT_EQ(shown, 4);
}

TEST_F(CloudFilterCommands, PlaneFilterMakesACloudWithTheNextNumber)
{
    MPWrapper& plan = NewCurrentPlan();
    // The output name is that of an existing cloud. A cloud output is then made free with a
    // number, giving "Scan1", where a point group would get "*".
    FilterStep(plan, 2830, {"Part::Scan", "Part::Missing"},
               {{1, "Part::Flat"}, {2, "Part::Scan"}, {3, "0.25"}, {4, "Both"}, {5, "Cloud Points"}});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess); // a missing cloud does not make this filter partial
    EXPECT_EQ(OutputName(plan, 0, 2), CString("Scan1"));
    auto* made = static_cast<Cloud*>(Find("Scan1", RUNTIME_CLASS(Cloud)));
    ASSERT_NE(made, nullptr);
    std::vector<Vector> expected;
    // Just the first 150 recorded points count, as "Scan" is the one cloud of the step that
    // exists.
    for (size_t i = 0; i < 150; ++i)
        if (std::fabs(points[i].z) <= 0.25)
            expected.push_back(points[i]);
    ASSERT_EQ(made->GetPointCount(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const CloudPoint& record = made->GetPoint(i);
        EXPECT_LT(Vector(record.x, record.y, record.z).Distance(expected[i]), 1e-9) << i;
    }
}

// The output name is written back as the plan gave it, with the name made: a blank collection stays
// blank (the active collection), so that a step run again after another collection became active fills
// that one.
TEST_F(CloudFilterCommands, ABlankOutputCollectionIsWrittenBackBlank)
{
    MPWrapper& plan = NewCurrentPlan();
    const std::vector<const char*> scan = {"Part::Scan"};
    // "G" is taken in the active collection, so this step shows that the name is made free even
    // when the collection is blank; "Seg" in the next step is free and stays as it is.
    FilterStep(plan, 2830, scan, {{1, "Part::Flat"}, {2, "::G"}, {3, "0.25"}, {4, "Both"}, {5, "Points"}});
    FilterStep(plan, 2846, scan, {{1, "Part::Ends::A"}, {2, "Part::Ends::B"}, {3, "::Seg"}, {4, "0"}, {5, "1"}});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    for (auto [step, argument, made] : {std::tuple{0, 2, "G*"}, std::tuple{1, 3, "Seg"}}) {
        const MPObjectName& written = OwnValue<MPArgReturnCollectionObjectName>(plan, step, argument).m_value;
        EXPECT_EQ(written.m_collection, CString("")) << step;
        EXPECT_EQ(written.m_object, CString(made)) << step;
        EXPECT_NE(Find(made, RUNTIME_CLASS(Container)), nullptr) << "made in the active collection: " << made;
    }
}

TEST_F(CloudFilterCommands, GroupFilterTakesPointsNearEachFilterPoint)
{
    MPWrapper& plan = NewCurrentPlan();
    // Arguments 3 and 4 are the radius and the most points per filter point; a count of 0 sets no
    // limit.
    FilterStep(plan, 2840, {"Part::Scan", "Part::Scan2"}, {{1, "Part::F"}, {2, "Part::Near"}, {3, "0.6"}, {4, "0"}});
    // With a radius of 0 the nearest point alone is taken, even though the count is 2. The missing
    // cloud makes this filter partial, unlike the plane filter.
    FilterStep(plan, 2840, {"Part::Scan", "Part::Scan2", "Part::Gone"},
               {{1, "Part::F"}, {2, "Part::Closest"}, {3, "0"}, {4, "2"}});
    // A negative radius is used by its size: the candidates lie within 1.2, and at most 3 of them
    // are drawn.
    FilterStep(plan, 2840, {"Part::Scan", "Part::Scan2"}, {{1, "Part::F"}, {2, "Part::Few"}, {3, "-1.2"}, {4, "3"}});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kPartial);
    EXPECT_EQ(Status(plan, 2), kSuccess);

    const Vector centres[2] = {{0, 0, 0}, {1.1, -0.6, 2.2}};
    const char* names[2] = {"f1", "f2"};
    std::vector<Kept> near;
    double nearest[2] = {};
    std::vector<std::vector<Vector>> wide(2);
    for (int f = 0; f < 2; ++f) {
        int index = 0;
        const Vector* best = nullptr;
        for (const Vector& point : points) {
            if (point.Distance(centres[f]) <= 0.6)
                near.push_back({std::string(names[f]) + "-" + std::to_string(index++), point});
            // Numbering starts again for each filter point, so the names run f1-0, f1-1 and so on,
            // then f2-0.
            if (point.Distance(centres[f]) <= 1.2)
                wide[f].push_back(point);
            if (!best || point.Distance(centres[f]) < best->Distance(centres[f]))
                best = &point;
        }
        nearest[f] = best->Distance(centres[f]);
    }
    ExpectSame(GroupPoints("Near"), near);
    // One point per filter point, named like it, at the least distance (grid points may tie).
    const std::vector<Kept> closest = GroupPoints("Closest");
    ASSERT_EQ(closest.size(), 2u);
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(closest[size_t(f)].name, names[f]);
        EXPECT_NEAR(closest[size_t(f)].position.Distance(centres[f]), nearest[f], 1e-9);
    }
    // At most three per filter point, drawn from that point's candidates without repetition (the two
    // clouds may hold one grid point twice, so a position may come back as often as it is a candidate).
    const std::vector<Kept> few = GroupPoints("Few");
    ASSERT_EQ(few.size(), 6u);
    for (int f = 0; f < 2; ++f) {
        // More than three candidates are needed, or the limit of three would have nothing to cut.
        ASSERT_GT(wide[f].size(), 3u);
        std::map<std::tuple<double, double, double>, int> left;
        for (const Vector& v : wide[f])
            ++left[{v.x, v.y, v.z}];
        for (int g = 0; g < 3; ++g) {
            // Results come grouped by filter point, three at a time: entries 0 to 2 belong to f1
            // and 3 to 5 to f2.
            const Kept& kept = few[size_t(3 * f + g)];
            EXPECT_EQ(kept.name, std::string(names[f]) + "-" + std::to_string(g));
            const std::tuple<double, double, double> at{kept.position.x, kept.position.y, kept.position.z};
            // Uses up one candidate at this exact position. A position that was no candidate is
            // inserted by the map with count 0 and drops to -1, so it fails just like one that
            // came back too often.
            EXPECT_GE(--left[at], 0) << kept.name;
        }
    }
}

// Distance from the segment of a straight curve, by closed form.
double SegmentDistance(const Vector& a, const Vector& b, const Vector& p)
{
    const Vector d = b - a;
    // The projection is clamped to the two ends, so a point beyond an end is measured to that end.
    // The ends must differ, as the squared length is the divisor. From (-3, 0, 0) to (3, 0, 0),
    // the point (0, 1, 0) gives 18 / 36 = 0.5 and a distance of 1.
    const double t = std::clamp((p - a).Dot(d) / d.Dot(d), 0.0, 1.0);
    return p.Distance(a + d * t);
}

TEST_F(CloudFilterCommands, LineSegmentAndCurvesFilters)
{
    for (auto [name, a, b] : {std::tuple{"C1", Vector(-3, 0, 0), Vector(3, 0, 0)},
                              std::tuple{"C2", Vector(0, -3, 1), Vector(0, 3, 1)}}) {
        auto* curve = static_cast<BSCurve*>(Add(new BSCurve, name));
        // The curve is released from its smart pointer and handed to the object as a raw pointer,
        // before the geometry is updated from it.
        curve->SetCurve(IwBSplineCurve::CreateLineSegment(IwVector3d(a.x, a.y, a.z), IwVector3d(b.x, b.y, b.z)).release());
        curve->UpdateGeometry();
    }
    MPWrapper& plan = NewCurrentPlan();
    // The missing cloud leaves this filter successful, whereas the missing curve "C9" makes the
    // next step partial.
    FilterStep(plan, 2846, {"Part::Scan", "Part::Scan2", "Part::Gone"},
               {{1, "Part::Ends::A"}, {2, "Part::Ends::B"}, {3, "Part::Segment"}, {4, "0.2"}, {5, "0.9"}});
    MPStep& curves =
        FilterStep(plan, 2845, {"Part::Scan", "Part::Scan2"}, {{2, "Part::Curves"}, {3, "0.3"}, {4, "0.8"}});
    // The order of these entries counts: C1 is tried before C2, and the reference below loops in
    // the same order.
    AddListEntry<MPCollectionObjectNameArguement>(curves, 1, "Part::C1");
    AddListEntry<MPCollectionObjectNameArguement>(curves, 1, "Part::C2");
    AddListEntry<MPCollectionObjectNameArguement>(curves, 1, "Part::C9");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kPartial);

    const Vector a(-2, 0.25, 0);
    // The start of the segment is included and its end is not: a point at x = -2 can be kept, one
    // at x = 2 cannot. The distance across is measured from the line y = 0.25, z = 0.
    ExpectSame(GroupPoints("Segment"), Reference([&](const Vector& p) {
                   const double across = std::hypot(p.y - 0.25, p.z), along = p.x - a.x;
                   return across >= 0.2 && across <= 0.9 && along >= 0.0 && along < 4.0;
               }));
    // The first curve within 0.8 decides; a point also within 0.3 of it is dropped.
    ExpectSame(GroupPoints("Curves"), Reference([](const Vector& p) {
                   for (auto [from, to] : {std::pair{Vector(-3, 0, 0), Vector(3, 0, 0)},
                                           std::pair{Vector(0, -3, 1), Vector(0, 3, 1)}}) {
                       const double distance = SegmentDistance(from, to, p);
                       // The return ends the search at the first curve near enough, even when the
                       // point is then dropped. The point (0, 0, 0.25) is 0.25 from C1 and is
                       // dropped, although its distance of 0.75 from C2 alone would keep it.
                       if (distance <= 0.8)
                           return distance > 0.3;
                   }
                   return false;
               }));
}

TEST_F(CloudFilterCommands, VectorGroupFilterResolvesOnePointPerVector)
{
    auto* vectors = static_cast<VectorContainer*>(Add(new VectorContainer, "V"));
    vectors->AddVector(new GVector("up", Vector(0, 0, 0), Vector(0, 0, 3)));
    vectors->AddVector(new GVector("side", Vector(1, 1, 0), Vector(-2, 0, 0)));
    vectors->AddVector(new GVector("far", Vector(9, 9, 9), Vector(0, 0, 1)));
    // Points planted in the tubes of the first two vectors, some past 2 from their bases.
    auto* tube = static_cast<Cloud*>(Add(new Cloud, "Tube"));
    for (const Vector& point : {Vector(0.125, 0, 0.5), Vector(0, -0.25, 1.5), Vector(0, 0, -1), Vector(0, 0, 2.5),
                                Vector(0.5, 1.125, 0), Vector(2, 1, 0.25), Vector(-1.5, 1, 0)}) {
        tube->AddPoint(point);
        // The planted points join the recorded list because the reference below averages over that
        // list, in step with the three clouds given to the filter.
        points.push_back(point);
    }
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = FilterStep(plan, 2848, {"Part::Scan", "Part::Scan2", "Part::Tube"},
                              {{2, "Part::Resolved"}, {3, "0"}, {4, "0.3"}, {5, "2"}, {6, "1"}});
    AddListEntry<MPCollectionObjectNameArguement>(step, 1, "Part::V");
    AddListEntry<MPCollectionObjectNameArguement>(step, 1, "Part::Gone");
    // With at least 1000 points required per vector, none resolves; the step still succeeds and
    // leaves an empty group.
    MPStep& strict = FilterStep(plan, 2848, {"Part::Scan"}, {{2, "Part::Strict"}, {3, "0"}, {4, "0.3"}, {5, "2"},
                                                             {6, "1000"}});
    AddListEntry<MPCollectionObjectNameArguement>(strict, 1, "Part::V");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess); // the missing vector group is ignored
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_TRUE(GroupPoints("Strict").empty());

    std::vector<Kept> expected;
    for (auto [name, base, direction] : {std::tuple{"up", Vector(0, 0, 0), Vector(0, 0, 1)},
                                         std::tuple{"side", Vector(1, 1, 0), Vector(-1, 0, 0)},
                                         std::tuple{"far", Vector(9, 9, 9), Vector(0, 0, 1)}}) {
        double sum = 0.0;
        int count = 0;
        for (const Vector& p : points) {
            // The distance along is signed and measured from the vector's base, not limited by its
            // length, so points behind the base count too. For "up" the tube points at 0.5, 1.5
            // and -1 are within 2 and the one at 2.5 is not; those three alone would average 1/3,
            // to which points of the scans are added.
            const double along = (p - base).Dot(direction);
            const double across = (p - base - direction * along).Length();
            if (across <= 0.3 && std::fabs(along) <= 2.0) {
                sum += along;
                ++count;
            }
        }
        if (count > 0)
            expected.push_back({name, base + direction * (sum / count)});
    }
    ASSERT_EQ(expected.size(), 2u); // the far vector has no points near it
    const std::vector<Kept> resolved = GroupPoints("Resolved");
    ASSERT_EQ(resolved.size(), expected.size());
    for (size_t i = 0; i < resolved.size(); ++i) {
        EXPECT_EQ(resolved[i].name, expected[i].name);
        EXPECT_LT(resolved[i].position.Distance(expected[i].position), 1e-9);
    }
}

// Of the points within the surface's box grown by 0.6 (|z| <= 0.6 here) the first two and the two
// after each kept point are passed over; a candidate that fails the distance test is not counted.
TEST_F(CloudFilterCommands, SurfaceFilterSkipsCandidatesAfterEachKeptPoint)
{
    // The reference looks at z alone, which holds because the plane's outline of 20 reaches well
    // past the clouds' 2.5 in x and y.
    ASSERT_TRUE(static_cast<Plane*>(Find("Flat", RUNTIME_CLASS(Plane)))->CreateSurface("Sheet", &part()));
    MPWrapper& plan = NewCurrentPlan();
    FilterStep(plan, 2835, {"Part::Scan", "Part::Gone", "Part::Scan2"},
               {{1, "Part::Sheet"}, {2, "Part::OnSheet"}, {3, "-0.3"}, {4, "0.6"}, {5, "2"}});
    // A plane is not accepted where a surface is asked for: "Flat" exists, but the step fails as
    // if it did not.
    FilterStep(plan, 2835, {"Part::Scan"}, {{1, "Part::Flat"}, {2, "Part::X"}, {3, "0"}, {4, "1"}, {5, "0"}});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Unable to locate Surface Flat"});

    int skipped = 0;
    ExpectSame(GroupPoints("OnSheet"), Reference([&](const Vector& p) {
                   if (std::fabs(p.z) > 0.6)
                       return false;
                   // The counter stays at 2 when a candidate fails the distance test, so the next
                   // one is tested at once. For z = 0, 0.25, -0.5, 0.5 the first two are passed
                   // over, the third fails, the fourth is kept and the count starts again. It also
                   // runs on from "Scan" into "Scan2".
                   if (skipped < 2) {
                       ++skipped;
                       return false;
                   }
                   if (p.z < -0.3 || p.z > 0.6)
                       return false;
                   skipped = 0;
                   return true;
               }));
}

TEST_F(CloudFilterCommands, PlaneFilterChoicesAreTheirOwnArguments)
{
    const struct {
        int typeCode;
        const char* className;
        std::vector<const char*> choices;
    } cases[] = {{515, "MPOffsetDirTypeArgument", {"Both", "Positive only", "Negative only"}},
                 {516, "MPPointFilterOutputTypeArgument", {"Points", "Cloud Points"}}};
    for (const auto& c : cases) {
        std::unique_ptr<MPArguement> argument(MakeArgument(c.typeCode));
        EXPECT_STREQ(argument->GetRuntimeClass()->m_lpszClassName, c.className);
        EXPECT_EQ(argument->GetTypeCode(), c.typeCode);
        const CStringArray& choices = static_cast<MPSelectionArguement&>(*argument).GetChoices();
        ASSERT_EQ(choices.GetSize(), c.choices.size());
        for (size_t i = 0; i < c.choices.size(); ++i)
            EXPECT_EQ(choices[i], CString(c.choices[i]));
    }
    // Texts that are no choice count as "Both" and "Points".
    MPWrapper& plan = NewCurrentPlan();
    // Differing from the choices by case is enough to make these texts no choice. Reading 150
    // points back from a point group shows both defaults, since a cloud output would not be found
    // as a group.
    FilterStep(plan, 2830, {"Part::Scan"}, {{1, "Part::Flat"}, {2, "Part::Odd"}, {3, "0"}, {4, "both"}, {5, "cloud points"}});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(GroupPoints("Odd").size(), 150u);
}

TEST_F(CloudFilterCommands, RefusalsUseEachFiltersTexts)
{
    // A step is given just enough to reach its refusal. Steps 3, 5 and 7 lack other inputs as
    // well, yet report the clouds, so the clouds are checked first.
    MPWrapper& plan = NewCurrentPlan();
    FilterStep(plan, 2830, {"Part::Gone"}, {{1, "Part::Flat"}, {2, "Part::O"}});
    FilterStep(plan, 2830, {"Part::Scan"}, {{1, "Part::Nope"}, {2, "Part::O"}});
    FilterStep(plan, 2840, {"Part::Scan"}, {{1, "Part::Nope"}, {2, "Part::O"}});
    FilterStep(plan, 2845, {"Part::Gone"}, {{2, "Part::O"}});
    FilterStep(plan, 2845, {"Part::Scan"}, {{2, "Part::O"}});
    FilterStep(plan, 2848, {"Part::Gone"}, {{2, "Part::O"}});
    FilterStep(plan, 2848, {"Part::Scan"}, {{2, "Part::O"}});
    FilterStep(plan, 2846, {"Part::Gone"}, {{3, "Part::O"}});
    FilterStep(plan, 2846, {"Part::Scan"}, {{1, "Part::Ends::A"}, {2, "Part::Ends::Z"}, {3, "Part::O"}});
    FilterStep(plan, 2835, {"Part::Gone"}, {{2, "Part::O"}});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No objects found", "Unable to locate Plane Nope",
                                                  "Unable to locate Group Nope", "No Cloud objects found",
                                                  "No BSplines found", "No Clouds Found", "No Vector Groups Found",
                                                  "No Cloud objects found", "Line points not found",
                                                  "No objects found"}));
    // The refused steps share one output name, so this single lookup shows that none of them left
    // an object behind.
    EXPECT_EQ(Find("O", nullptr), nullptr);
}

// Presses the filter's Stop button at its first redraw (after 1024 points) and checks it offers one.
struct StopAtFirstRedraw : ProgressSink {
    void OnProgressOpened(const BKWProgress& progress) override { offeredStop = progress.HasStopButton(); }
    void OnProgressChanged(const BKWProgress& progress) override
    {
        // The position test lets the filter start before the stop is asked for, so that there are
        // points to keep.
        if (progress.GetPosition() > 0)
            StopNow = 1;
    }
    void OnProgressClosed(const BKWProgress&) override {}
    bool offeredStop = false;
};

// A stopped filter keeps the points it took before the stop, in a group under the written-back name.
TEST_F(CloudFilterCommands, StoppingAFilterKeepsThePointsTakenSoFar)
{
    auto* big = static_cast<Cloud*>(Add(new Cloud, "Big"));
    // These points lie on "Flat", and the step has no proximity and takes both sides, so the
    // filter would keep them all. The size of the output therefore tells how many points were
    // handled before the stop.
    for (int i = 0; i < 3000; ++i)
        big->AddPoint(Vector(0.001 * i, 0.0, 0.0));
    MPWrapper& plan = NewCurrentPlan();
    FilterStep(plan, 2830, {"Part::Big"}, {{1, "Part::Flat"}, {2, "Part::Cut"}, {3, "0"}, {4, "Both"}, {5, "Points"}});
    StopAtFirstRedraw stopper;
    ProgressSink::Install(&stopper);
    RunPlan(plan);
    // The sink is a local object and the stop flag is global, so both are reset before the first
    // assertion that could leave the test early and affect later ones.
    ProgressSink::Install(nullptr);
    StopNow = 0;
    EXPECT_TRUE(stopper.offeredStop);
    EXPECT_EQ(OutputName(plan, 0, 2), CString("Cut"));
    const std::vector<Kept> kept = GroupPoints("Cut");
    ASSERT_EQ(kept.size(), 1024u);
    EXPECT_EQ(kept.back().name, "p1023");
}

} // namespace CloudFilterCommandsTest
