// Plan steps on vector groups: vectors made in a turned and shifted working frame and read back,
// vectors by name and position, deletion, statistics, the group to group and area profile
// comparisons and copies by wildcard; values checked against sums and turns done by hand.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/ui/AskUser.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/values/MPNames.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vector_group_commands_test
{

// kPartial appears where a step lists several sources and at least one is missing, although the
// others were handled.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

// One row of a group to plant. A direction of 0 makes the signed magnitude negative and 1 leaves
// it positive; the vector itself is stored as written in both cases.
struct Planted {
    const char* name;
    Vector base;
    Vector vector;
    int direction;
};

// Each test starts with two point groups, A and B, in the collection Part. Tests that need vector
// groups plant them on top, so A also serves as the object of the wrong kind.
class VectorGroupCommands : public CommandRun
{
protected:
    VectorGroupCommands()
    {
        part().SetName("Part");
        auto* a = new Container;
        a->SetName("A");
        a->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        a->AddTarget(Vector(1, 0, 0), "P2", 0.0);
        a->AddTarget(Vector(0, 2, 0), "P3", 0.0);
        part().GetBlobs().Add(a);
        // By name the pairs are P1 to P1 with difference (0, 0, 1), P2 to the first P2 with (0, 0,
        // -2), and P2 to the second P2 with (0, 3, 0): lengths 1, 2 and 3. P3 and Q have no
        // partner and must not produce a vector. The statistics expected of the group comparison
        // rest on these numbers.
        auto* b = new Container;
        b->SetName("B");
        b->AddTarget(Vector(0, 0, 1), "P1", 0.0);
        b->AddTarget(Vector(1, 0, -2), "P2", 0.0);
        b->AddTarget(Vector(1, 3, 0), "P2", 0.0); // a second point of the name
        b->AddTarget(Vector(5, 5, 5), "Q", 0.0);
        part().GetBlobs().Add(b);
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    VectorContainer& AddGroup(Collection& collection, const char* name, const std::vector<Planted>& vectors)
    {
        auto* group = new VectorContainer;
        group->SetName(name);
        for (const Planted& v : vectors)
            group->AddVector(new GVector(v.name, v.base, v.vector, v.direction));
        collection.GetBlobs().Add(group);
        return *group;
    }
    // Returns null when there is no vector group of the name, which a test also uses to show that
    // a failed step left nothing behind.
    VectorContainer* Find(Collection& collection, const char* name)
    {
        BlobIndex found;
        return collection.GetBlobs().FindVectorGroup(name, found)
                   ? static_cast<VectorContainer*>(collection.GetBlobs().GetAt(found))
                   : nullptr;
    }
    // Gives null for an unknown name. Collections such as "New" and "T" exist only once a step has
    // made them, so this is called after the run.
    Collection* FindCollection(const char* name)
    {
        CollectionRef found;
        return document.GetDatabase().FindCollection(name, found) ? document.GetDatabase().GetCollection(found)
                                                                  : nullptr;
    }
    // A working frame turned 90 degrees about Z and moved to (10, 20, 30): world = (-y, x, z) + shift.
    void TurnWorkingFrame()
    {
        auto* frame = new Frame;
        frame->SetName("W");
        Transform placement;
        // The three vectors are the frame's axes in world terms: its X points along world Y and
        // its Y along world -X. Working (1, 2, 3) becomes (-2, 1, 3) and, with the shift, (8, 21,
        // 33).
        placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        placement.SetTranslation(Vector(10, 20, 30));
        frame->SetTransform(placement);
        // The frame has to be in the collection before FindObject can give the reference that
        // SetWorkingFrame takes.
        part().GetBlobs().Add(frame);
        BlobRef ref;
        ASSERT_TRUE(document.FindObject("Part", "W", RUNTIME_CLASS(Frame), ref));
        ASSERT_TRUE(document.SetWorkingFrame(ref));
    }
    // The turn without the shift. That is right for deltas and directions; for a point the caller
    // adds (10, 20, 30) itself.
    static Vector TurnedToWorld(const Vector& working) { return Vector(-working.y, working.x, working.z); }

    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
    static Vector VectorValue(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnVector>(plan, step, argument).m_value;
    }
    static double DoubleValue(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnDouble>(plan, step, argument).m_value;
    }
    // Compares by distance, because turning into the working frame and back leaves rounding errors
    // that an exact comparison would trip over.
    static void ExpectNear(const Vector& actual, const Vector& expected)
    {
        EXPECT_LT(actual.Distance(expected), 1e-9) << actual.x << " " << actual.y << " " << actual.z;
    }
};

// The four steps depend on each other: 1070 makes the group and its first vector, 1071 adds a
// second one to it, and 2795 and 2814 read them back in the same run. The stored vectors are
// checked in world terms, the values read back in working terms.
TEST_F(VectorGroupCommands, VectorsMadeInTheWorkingFrameAreStoredInWorldTermsAndReadBack)
{
    TurnWorkingFrame();
    MPWrapper& plan = NewCurrentPlan();
    MPStep& delta = AddCommandStep(plan, 1070);
    // Given without a collection, the group ends up in Part, where the later steps look for it as
    // "Part::Made".
    SetText(delta, 0, "Made");
    SetText(delta, 1, "D1");
    SetText(delta, 2, "1, 2, 3");
    SetText(delta, 3, "3, 0, 4");
    SetText(delta, 4, "1"); // negative: the delta is kept, the magnitude is minus its length
    MPStep& magnitude = AddCommandStep(plan, 1071);
    SetText(magnitude, 0, "Made");
    SetText(magnitude, 1, "M1");
    SetText(magnitude, 2, "0, 0, 0");
    // The direction need not be of unit length. It is reduced to (0, 0, 1) and multiplied by the
    // magnitude -5, so the stored vector is (0, 0, -5) and not (0, 0, -10).
    SetText(magnitude, 3, "0, 0, 2");
    SetText(magnitude, 4, "-5");
    MPStep& byName = AddCommandStep(plan, 2795);
    SetText(byName, 0, "Part::Made");
    SetText(byName, 1, "M1");
    MPStep& byIndex = AddCommandStep(plan, 2814);
    SetText(byIndex, 0, "Part::Made");
    SetText(byIndex, 1, "0");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    VectorContainer* made = Find(part(), "Made");
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetVectors().GetCount(), 2);
    const GVector& d1 = *made->GetVectors().GetVector(VectorIndex(0));
    // The start is a point, so it is turned and shifted, to (8, 21, 33). The delta on the next
    // line is turned but not shifted: (3, 0, 4) becomes (0, 3, 4) and keeps its length of 5.
    ExpectNear(d1.m_base, TurnedToWorld(Vector(1, 2, 3)) + Vector(10, 20, 30));
    ExpectNear(d1.m_vector, TurnedToWorld(Vector(3, 0, 4)));
    EXPECT_EQ(d1.m_direction, 0);
    const GVector& m1 = *made->GetVectors().GetVector(VectorIndex(1));
    // The frame turns about Z, so a vector along Z is the same in world and working terms.
    ExpectNear(m1.m_vector, Vector(0, 0, -5));
    // The two construction commands reach a negative magnitude differently. Here the vector is
    // reversed and flagged 0; with the delta command it keeps its direction and gets just the
    // flag.
    EXPECT_EQ(m1.m_direction, 0);
    // The colour scale holds one value per vector and has to grow with the list.
    EXPECT_EQ(made->GetColorScale().GetValues().GetSize(), 2);
    EXPECT_EQ(made->GetHistory().GetEntry(made->GetHistory().GetCount() - 1).GetTitle(),
              CString("MP Construct a Vector in Working Coordinates(Begin/Direction/Mag.): M1"));

    // By name: M1 in working terms again.
    ExpectNear(VectorValue(plan, 2, 2), Vector(0, 0, 0));
    // The end is begin plus delta. The world start of M1 is (10, 20, 30), which reads back as the
    // working origin.
    ExpectNear(VectorValue(plan, 2, 3), Vector(0, 0, -5));
    ExpectNear(VectorValue(plan, 2, 4), Vector(0, 0, -5));
    // The unit vector follows the stored delta, which already points down; the sign of the
    // magnitude is not applied to it a second time.
    ExpectNear(VectorValue(plan, 2, 5), Vector(0, 0, -1));
    EXPECT_NEAR(DoubleValue(plan, 2, 6), -5.0, 1e-12);
    // By position 0: D1, whose length is 5 and whose flag makes the magnitude -5.
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 3, 2).m_value, CString("D1"));
    // Reading by position also returns the name, in argument 2, so the begin, end, delta, unit
    // vector and magnitude sit one place later than when reading by name.
    ExpectNear(VectorValue(plan, 3, 3), Vector(1, 2, 3));
    // (1, 2, 3) + (3, 0, 4) = (4, 2, 7). The unit vector below is (3, 0, 4) / 5, still along the
    // delta although the magnitude is reported as -5.
    ExpectNear(VectorValue(plan, 3, 4), Vector(4, 2, 7));
    ExpectNear(VectorValue(plan, 3, 5), Vector(3, 0, 4));
    ExpectNear(VectorValue(plan, 3, 6), Vector(0.6, 0, 0.8));
    EXPECT_NEAR(DoubleValue(plan, 3, 7), -5.0, 1e-12);
}

TEST_F(VectorGroupCommands, AccessByNameAndPositionDeletionAndTheirRefusals)
{
    AddGroup(part(), "Devs",
             {{"V1", Vector(0, 0, 0), Vector(0, 0, 1), 1},
              {"V2", Vector(1, 0, 0), Vector(0, 0, 2), 1},
              {"V1", Vector(2, 0, 0), Vector(0, 0, 3), 1}});
    struct Case {
        int command;
        const char* group;
        const char* key;
        LONG status;
    };
    // The rows run as one plan on the same group, so their order is part of the test: the deletion
    // at position 0 changes what position 0 means for the row after it. Positions count from 0, so
    // with three vectors 2 is the last one and 3 is refused.
    const Case cases[] = {
        {2795, "Part::Devs", "V1", kSuccess},    // the first of the two V1
        {2795, "Part::Devs", "V9", kFailure},    // no such name
        {2795, "Part::Nothing", "V1", kFailure}, // no such group
        {2814, "Part::Devs", "2", kSuccess},     // the last position
        {2814, "Part::Devs", "3", kFailure},     // the count itself
        {2814, "Part::Devs", "-1", kFailure},    // negative
        {2796, "Part::Devs", "3", kFailure},     // nothing there to delete
        {2796, "Part::Devs", "0", kSuccess},     // V1 (first) goes
        {2814, "Part::Devs", "0", kSuccess},     // now V2
        {2796, "Part::A", "0", kFailure},        // a point group is no vector group
    };
    MPWrapper& plan = NewCurrentPlan();
    // The three commands share a layout, group in argument 0 and key in argument 1; the key is a
    // name for 2795 and a position for the other two.
    for (const Case& c : cases) {
        MPStep& step = AddCommandStep(plan, c.command);
        SetText(step, 0, c.group);
        SetText(step, 1, c.key);
    }
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(Status(plan, i), cases[i].status) << i;
    // One message for each refused row, in plan order. A point group given as a vector group gets
    // the same "Group not found" as a name that does not exist.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Match not found for specified Vector Name.", "Group not found",
                                        "Invalid index", "Invalid index", "Invalid index", "Group not found"}));
    // (0, 0, 1) belongs to the first V1; the second would give (0, 0, 3). By position 2, the third
    // step of the next check does reach that second V1, with its start at (2, 0, 0).
    ExpectNear(VectorValue(plan, 0, 4), Vector(0, 0, 1));
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 3, 2).m_value, CString("V1"));
    ExpectNear(VectorValue(plan, 3, 3), Vector(2, 0, 0));
    // Step 8 ran after the deletion, so position 0 is V2 by then. Step 3 keeps the result it read
    // before the list moved up.
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 8, 2).m_value, CString("V2"));
    VectorContainer& devs = *Find(part(), "Devs");
    ASSERT_EQ(devs.GetVectors().GetCount(), 2);
    // The colour values follow the list.
    ASSERT_EQ(devs.GetColorScale().GetValues().GetSize(), 2);
    // V2 has moved to the front. A colour value left behind for the deleted V1 would show here as
    // 1.0.
    EXPECT_DOUBLE_EQ(devs.GetColorScale().GetValues()[0], 2.0);
}

TEST_F(VectorGroupCommands, PropertiesAreTheStatisticsOfTheSignedMagnitudes)
{
    // The signed magnitudes are 0.5, -0.2 and 0.05. Against the band 0.1 / -0.1 just 0.05 is
    // inside, hence one vector in tolerance and two out.
    VectorContainer& devs = AddGroup(part(), "Devs",
                                     {{"V1", Vector(), Vector(0, 0, 0.5), 1},
                                      {"V2", Vector(), Vector(0, 0.2, 0), 0},
                                      {"V3", Vector(), Vector(0.05, 0, 0), 1}});
    devs.GetColorScale().GetOptions().m_dHighTolerance = 0.1;
    devs.GetColorScale().GetOptions().m_dLowTolerance = -0.1;
    AddGroup(part(), "Empty", {});
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2834), 0, "Part::Devs");
    SetText(AddCommandStep(plan, 2834), 0, "Part::Empty");
    SetText(AddCommandStep(plan, 2834), 0, "Part::Nothing");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kFailure); // no values to count
    EXPECT_EQ(Status(plan, 2), kFailure);
    // The empty group fails without a message; the one logged entry is for the group that does not
    // exist.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Vector Group not found"}));

    const double values[] = {0.5, -0.2, 0.05};
    // 0.35 / 3, about 0.117, with the sign of V2 counted. The average of the sizes is a separate
    // result further down, 0.75 / 3 = 0.25.
    const double mean = (0.5 - 0.2 + 0.05) / 3;
    double squares = 0, deviations = 0;
    for (double v : values) {
        squares += v * v;
        deviations += (v - mean) * (v - mean);
    }
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 1).m_value, 3);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 2).m_value, 1);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 3).m_value, 2);
    // In argument order from 4: percent inside and outside, largest and smallest size regardless
    // of sign, largest and smallest signed value, standard deviation, RMS, mean, mean size, and
    // the band. The standard deviation divides by n - 1 = 2, the RMS by n = 3; mixing up the
    // divisors would fail here.
    const double expected[] = {
        100.0 / 3, 200.0 / 3, 0.5, 0.05, 0.5, -0.2, std::sqrt(deviations / 2), std::sqrt(squares / 3),
        mean,      0.75 / 3,  0.1, -0.1};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_NEAR(DoubleValue(plan, 0, 4 + i), expected[i], 1e-12) << 4 + i;
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 1, 1).m_value, 0); // written before the counts failed
}

TEST_F(VectorGroupCommands, GroupToGroupPairsPointsByNameAndTestsTheTolerancesAfterWritingThem)
{
    // Occupies the name that both steps ask for, so their results have to be renamed: the first
    // becomes Dev2 and the second Dev3.
    AddGroup(part(), "Dev1", {});
    MPWrapper& plan = NewCurrentPlan();
    // Tolerances RMS, max, average; the lengths are 1, 2 and 3 (P2 of A meets both P2 of B).
    const char* tolerances[][3] = {{"0", "3", "2"}, {"0", "0", "1.999"}};
    for (const auto& limits : tolerances) {
        MPStep& step = AddCommandStep(plan, 2540);
        SetText(step, 0, "Dev1");
        SetText(step, 1, "Part::A");
        SetText(step, 2, "Part::B");
        for (int i = 0; i < 3; ++i)
            SetText(step, 4 + i, limits[i]);
    }
    // Fails while looking up its second point group, before a result is made, so no group named
    // Lost may be left behind.
    MPStep& missing = AddCommandStep(plan, 2540);
    SetText(missing, 0, "Lost");
    SetText(missing, 1, "Part::A");
    SetText(missing, 2, "Part::Nope");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess); // a statistic equal to its tolerance passes
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), kFailure);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Unable to locate group Nope"}));

    // The step writes the name it really used back into its first argument, where later steps can
    // pick it up.
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 0).m_value, CString("Dev2"));
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 0).m_value, CString("Dev3"));
    // Both steps are checked alike: the one that failed its tolerance has still written its count,
    // RMS, maximum and average.
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, step, 3).m_value, 3);
        EXPECT_NEAR(DoubleValue(plan, step, 7), std::sqrt((1.0 + 4.0 + 9.0) / 3), 1e-12);
        EXPECT_NEAR(DoubleValue(plan, step, 8), 3.0, 1e-12);
        EXPECT_NEAR(DoubleValue(plan, step, 9), 2.0, 1e-12);
    }
    VectorContainer* made = Find(part(), "Dev3"); // kept although its tolerance failed
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetVectors().GetCount(), 3);
    // Position 2 is the pair with B's second P2. The vector starts at A's point and runs to B's:
    // (1, 3, 0) - (1, 0, 0) = (0, 3, 0).
    const GVector& second = *made->GetVectors().GetVector(VectorIndex(2));
    EXPECT_EQ(second.m_name, CString("P2"));
    ExpectNear(second.m_base, Vector(1, 0, 0));
    ExpectNear(second.m_vector, Vector(0, 3, 0));
    EXPECT_EQ(made->GetHistory().GetEntry(made->GetHistory().GetCount() - 1).GetTitle(),
              CString("Group to Group: Part::A - Part::B"));
    EXPECT_EQ(Find(part(), "Lost"), nullptr);
}

TEST_F(VectorGroupCommands, AreaProfileCheckComparesNeighboursWithTheReferenceDeviation)
{
    // The reference deviates by 0.2, and that is subtracted from each neighbour within a radius of
    // 1. S1 gives 0.5 - 0.2 = 0.3 and S2 gives -0.1 - 0.2 = -0.3. S2 lies exactly at the radius
    // and still counts; S3 at distance 2 does not.
    AddGroup(part(), "Ref", {{"R1", Vector(0, 0, 0), Vector(0, 0, 0.2), 1}});
    AddGroup(part(), "Scan",
             {{"S1", Vector(0.5, 0, 0), Vector(0, 0, 0.5), 1},
              {"S2", Vector(1, 0, 0), Vector(0, 0, 0.1), 0}, // at the radius, deviation -0.1
              {"S3", Vector(2, 0, 0), Vector(0, 0, 0.4), 1}});
    MPWrapper& plan = NewCurrentPlan();
    // Adds one check step with radius 1 and tolerance 0.01. The steps differ just in their list of
    // groups and the name of their result.
    auto check = [&](const char* result, std::vector<const char*> groups) {
        MPStep& step = AddCommandStep(plan, 1072);
        AddListEntry<MPVectorNameArguement>(step, 0, "Part::Ref::R1");
        for (const char* group : groups)
            AddListEntry<MPCollectionObjectNameArguement>(step, 1, group);
        SetText(step, 2, "1");
        SetText(step, 3, "0.01");
        SetText(step, 4, result);
        return &step;
    };
    check("New::Profile", {"Part::Scan"});
    // Names the result of the step before, so the refusal can be met only after that step has run.
    // Part::Scan in the middle of the list is still handled, which makes the step partial.
    check("New::Profile", {"New::Profile", "Part::Scan", "Part::Gone"}); // a result and a missing group
    MPStep& none = AddCommandStep(plan, 1072);
    // Ref holds no R9, and without a reference vector there is nothing to compare with, so the
    // step fails whatever its other arguments are.
    AddListEntry<MPVectorNameArguement>(none, 0, "Part::Ref::R9");
    // Has to be set up before the run, because the message box for the refused group comes up
    // while the plan is running.
    ui.AnswerMessageBox(IDOK, "Can't perform this operation on an Area Profile Check result");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kPartial);
    EXPECT_EQ(Status(plan, 2), kFailure);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No Ref Vectors Found"}));

    Collection* made = FindCollection("New");
    ASSERT_NE(made, nullptr);
    // Two results of the same name: names are not made unique.
    std::vector<VectorContainer*> results;
    // dynamic_cast gives null for an object of another kind, which the assertion in the loop below
    // then reports.
    for (unsigned long i = 0; i < made->GetBlobs().GetSize(); ++i)
        results.push_back(dynamic_cast<VectorContainer*>(made->GetBlobs().GetAt(i)));
    ASSERT_EQ(results.size(), 2u);
    // Both results must hold the same two vectors: the refused and the missing group add nothing
    // to the second.
    for (VectorContainer* result : results) {
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetName(), CString("Profile"));
        EXPECT_TRUE(result->m_bAreaProfileResult);
        ASSERT_EQ(result->GetVectors().GetCount(), 2);
        const GVector& s1 = *result->GetVectors().GetVector(VectorIndex(0));
        EXPECT_EQ(s1.m_name, CString("S1 to R1"));
        ExpectNear(s1.m_vector, Vector(0, 0, 0.3));
        EXPECT_EQ(s1.m_direction, 1);
        const GVector& s2 = *result->GetVectors().GetVector(VectorIndex(1));
        // The result vector stands where the measured vector stood, not at the reference point.
        ExpectNear(s2.m_base, Vector(1, 0, 0));
        EXPECT_NEAR(s2.GetSignedLength(), -0.3, 1e-12);
        EXPECT_EQ(s2.m_direction, 0);
        const ColorObOpt& scale = result->GetColorScale().GetOptions();
        // The range reaches the largest deviation on both sides, 0.3, since that is greater than
        // the tolerance of 0.01.
        EXPECT_NEAR(scale.m_dHighSaturation, 0.3, 1e-12);
        EXPECT_NEAR(scale.m_dLowSaturation, -0.3, 1e-12);
        // The tolerance argument is the full width of the band: 0.01 is split into 0.005 above and
        // 0.005 below.
        EXPECT_DOUBLE_EQ(scale.m_dHighTolerance, 0.005);
        EXPECT_DOUBLE_EQ(scale.m_dLowTolerance, -0.005);
        EXPECT_EQ(scale.m_nRangingMethod, ColorObOpt::toleranceGoNoGo);
        EXPECT_EQ(result->m_deltaLabel, CString("Dev Delta"));
    }
}

TEST_F(VectorGroupCommands, TheMenusAreaProfileCheckAsksRadiusAndToleranceAndNamesTheResultAfterItsTemplate)
{
    AddGroup(part(), "Ref", {{"R1", Vector(0, 0, 0), Vector(0, 0, 0.2), 1}});
    AddGroup(part(), "Scan", {{"S1", Vector(0.5, 0, 0), Vector(0, 0, 0.5), 1}, {"S2", Vector(3, 0, 0), Vector(), 1}});
    BlobRef reference, scan;
    ASSERT_TRUE(document.FindObject("Part", "Ref", RUNTIME_CLASS(VectorContainer), reference));
    ASSERT_TRUE(document.FindObject("Part", "Scan", RUNTIME_CLASS(VectorContainer), scan));
    // The reference vector and the groups to check are picked in two separate lists, matching the
    // first two arguments of the plan step.
    document.m_pSelection->vectorPicks.Add(new VectorRef(reference, VectorIndex(0)));
    document.m_pSelection->picks.Add(new BlobRef(scan));
    // The dialogs come in this order, radius and then tolerance. Each answer first checks the
    // value it is offered and then replaces it, so the result below must follow 2.0 and 0.5, not
    // the offered 1.0 and 0.01.
    const double answers[][2] = {{1.0, 2.0}, {0.01, 0.5}}; // offered, then given
    for (const auto& answer : answers)
        ui.AnswerModal<DAskUser>([&answer](DAskUser& ask) {
            EXPECT_DOUBLE_EQ(ask.m_dValue, answer[0]);
            ask.m_dValue = answer[1];
            ask.EndDialog(IDOK);
        });
    // The result starts from the job's display defaults for vector groups.
    document.m_pVectorGroupDisplayOpt->m_nRenderStyle = VectorContainerDisplayOpt::tubes;
    CTView view;
    SelectionBodyCall call(document, view, SelectionMode::ConstructVectorGroupAreaProfileCheck);
    // These are the values the two dialogs are expected to offer.
    call.values = {1.0, 0.01};
    EXPECT_TRUE(SelectionBodies::Run("CTDoc::OnConstructVectorGroupAreaProfileCheck", call));

    VectorContainer* result = Find(part(), "Scan - Area Profile Result");
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetVectors().GetCount(), 1); // S2 lies beyond the radius of 2
    ExpectNear(result->GetVectors().GetVector(VectorIndex(0))->m_vector, Vector(0, 0, 0.3));
    // Half of the given tolerance 0.5. The saturation is 0.5 and not the deviation 0.3, because
    // here the tolerance is the larger of the two.
    EXPECT_DOUBLE_EQ(result->GetColorScale().GetOptions().m_dHighTolerance, 0.25);
    EXPECT_DOUBLE_EQ(result->GetColorScale().GetOptions().m_dHighSaturation, 0.5);
    EXPECT_EQ(result->m_nRenderStyle, VectorContainerDisplayOpt::tubes);
}

TEST_F(VectorGroupCommands, WildcardCopiesMatchCollectionGroupAndVectorPatterns)
{
    AddGroup(part(), "G",
             {{"V1", Vector(1, 0, 0), Vector(0, 0, 1), 1},
              {"W1", Vector(), Vector(0, 1, 0), 1},
              {"V2", Vector(), Vector(0, 0, -2), 0}});
    // Needs a second collection so that the pattern's first part has more than one name to match.
    Collection& other = *document.GetDatabase().GetCollection(document.GetDatabase().FindOrCreateCollection("D"));
    AddGroup(other, "G2", {{"V9", Vector(), Vector(1, 0, 0), 1}});
    MPWrapper& plan = NewCurrentPlan();
    auto copy = [&](const char* patterns, const char* target, const char* prior) {
        MPStep& step = AddCommandStep(plan, 2837);
        // The list is the same for the three steps, so what differs between their results comes
        // from the pattern. Part::A is a point group and adds no vectors, and the missing entry
        // makes each step partial.
        for (const char* source : {"Part::G", "D::G2", "Part::A", "T::Out", "Part::Missing"})
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, source);
        SetText(step, 1, patterns);
        SetText(step, 2, target);
        SetText(step, 3, prior);
    };
    // "1" puts collection and group in front of the copied name, V9 of D::G2 becoming D_G2_V9;
    // with "0" the name stays as it is. W1 does not match V* and is left out.
    copy("*::*::V*", "T::Out", "1");
    copy("T::Out::*", "T::Out", "0"); // the target copies itself once: its new copies are not scanned again
    copy("Part::G::V*", "T::Out", "0");
    MPStep& blank = AddCommandStep(plan, 2837);
    AddListEntry<MPCollectionObjectNameArguement>(blank, 0, "Part::G");
    // Written field by field so that the group part can be a single space. The step then refuses
    // the pattern before copying, and nothing of it appears in the list checked below.
    MPPointName& blankGroup = OwnValue<MPArgReturnPointName>(plan, 3, 1).m_value;
    blankGroup.m_collection = "Part";
    blankGroup.m_group = " ";
    blankGroup.m_target = "V1";
    SetText(blank, 2, "T::Out");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kPartial) << i; // Part::Missing is not there
    EXPECT_EQ(Status(plan, 3), kFailure);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Blank Group or Target Names Not Allowed! Group::Target"}));

    VectorContainer* out = Find(*FindCollection("T"), "Out");
    ASSERT_NE(out, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < out->GetVectors().GetCount(); ++i)
        names.push_back(out->GetVectors().GetVector(VectorIndex(i))->m_name.GetString());
    // Three names from the first step, the same three again from the target copying itself, then
    // V1 and V2 without a prefix. Repeated names are kept as they are, not made unique.
    EXPECT_EQ(names, (std::vector<std::string>{"Part_G_V1", "Part_G_V2", "D_G2_V9", "Part_G_V1", "Part_G_V2", "D_G2_V9",
                                               "V1", "V2"}));
    // The copy keeps vector and flag apart: (0, 0, -2) with flag 0 has the signed value -2, so the
    // two minus signs do not cancel out.
    const GVector& copied = *out->GetVectors().GetVector(VectorIndex(1));
    ExpectNear(copied.m_vector, Vector(0, 0, -2));
    EXPECT_EQ(copied.m_direction, 0);
    EXPECT_NEAR(out->GetColorScale().GetValues()[1], -2.0, 1e-12);
    const LogEntry& first = out->GetHistory().GetEntry(1); // after "Created"
    EXPECT_EQ(first.GetTitle(), CString("MP Construct Vectors (Wildcard Match)"));
    // The first step's entry has one line per vector it copied, three here, each with the full
    // name of the source and not the new name.
    ASSERT_EQ(first.GetLines().GetSize(), 3);
    EXPECT_EQ(first.GetLines()[0], CString("Part::G::V1"));
}

} // namespace vector_group_commands_test
