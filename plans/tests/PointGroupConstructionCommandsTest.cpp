// Plan steps that fill point groups: shifted copies, wildcard selections, copies of a list, averages
// of like-named points, vector ends, axis-surface piercings and a cylinder's points, and deleting
// listed points; positions checked against values worked out here, names, results and failure texts.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/values/MPNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace point_group_construction_test
{

constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

using Points = std::vector<std::pair<const char*, Vector>>;

// Fixture with the collections "Part" and "Other", whose groups overlap in names on purpose, so
// that selecting, averaging and renaming have clashes to deal with. Tests compare whole groups,
// order included, so a point added here changes several expectations.
class PointGroupConstructionCommands : public CommandRun
{
protected:
    PointGroupConstructionCommands()
    {
        part().SetName("Part");
        // P1 lies at angle 0 and radius 10 about world Z, P22 lies on that axis, and Q1 is the one
        // point whose name does not begin with P.
        AddGroup(part(), "G1", {{"P1", {10, 0, 0}}, {"P22", {0, 0, 3}}, {"Q1", {3, 4, 0}}});
        AddGroup(part(), "G2", {{"P1", {1, 1, 1}}, {"P3", {2, 2, 2}}});
        // The name has two characters after the G, so the pattern "G?" must pass it over.
        AddGroup(part(), "G10", {{"P1", {9, 9, 9}}});
        AddGroup(part(), "A", {{"P1", {0, 0, 0}}, {"P2", {0, 0, 0}}});
        AddGroup(part(), "B", {{"P2", {0, 0, 2}}, {"P3", {5, 5, 5}}});
        // Lower case on purpose: together with P2 of A and B it forms one set of like-named
        // points, at z 0, 2 and 4.
        AddGroup(part(), "C", {{"p2", {0, 0, 4}}});
        // Empty, but its name is taken, so an average directed to "Avg" has to find another name.
        AddGroup(part(), "Avg", {});
        CollectionArray& database = document.GetDatabase();
        // A second group called G1, told apart from the first by its collection alone. The
        // collection is created after the first one, so part() still finds "Part" at index 0.
        AddGroup(*database.GetCollection(database.FindOrCreateCollection("Other")), "G1", {{"P5", {0, 1, 0}}});
        AddFrame("Identity", Transform());
        // Local Z along world X, local X along world Y.
        Transform turned;
        turned.SetAxes(Vector(0, 1, 0), Vector(0, 0, 1), Vector(1, 0, 0));
        AddFrame("Turned", turned);
        auto* cylinder = new Cylinder;
        cylinder->SetName("Cyl");
        // The axis is 10 long and runs along Z, so its middle is (1, 2, 8).
        cylinder->SetAxisEndPoints(Vector(1, 2, 3), Vector(1, 2, 13));
        part().GetBlobs().Add(cylinder);
        auto* vectors = new VectorContainer;
        vectors->SetName("VG");
        // The last argument is the vector itself, not its end point: V1 ends at (1, 0, 0) + (0, 2,
        // 0) = (1, 2, 0), and V2 at (3, 0, 1).
        vectors->AddNamedVector("V1", Vector(1, 0, 0), Vector(0, 2, 0));
        vectors->AddNamedVector("V2", Vector(0, 0, 1), Vector(3, 0, 0));
        part().GetBlobs().Add(vectors);
    }

    Collection& part() { return *document.GetDatabase().GetAt(0); }
    static void AddGroup(Collection& collection, const char* name, const Points& points)
    {
        auto* group = new Container;
        group->SetName(name);
        for (const auto& [point, position] : points)
            group->AddTarget(position, point, 0.0);
        collection.GetBlobs().Add(group);
    }
    void AddFrame(const char* name, const Transform& placement)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        frame->SetTransform(placement);
        part().GetBlobs().Add(frame);
    }
    MPStep& Step(MPWrapper& plan, int command, std::initializer_list<const char*> texts)
    {
        return AddStepWithTexts(plan, command, texts);
    }
    // Appends full point names to a list argument of a step. Objects198 does the same with names
    // of whole objects; the two use different entry types, so the choice has to match the kind of
    // list the command reads.
    static void Points143(MPStep& step, int argument, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            AddListEntry<MPPointNameArguement>(step, argument, name);
    }
    static void Objects198(MPStep& step, int argument, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            AddListEntry<MPCollectionObjectNameArguement>(step, argument, name);
    }
    // Finds the name as a point group, and returns null if there is none. The group still belongs
    // to the document, so the pointer must not be deleted.
    Container* Group(const char* collection, const char* name)
    {
        BlobRef found;
        return document.FindObject(collection, name, RUNTIME_CLASS(Container), found)
                   ? document.GetDatabase().GetTargetGroup(found)
                   : nullptr;
    }
    // The names and positions of the group's points, in order.
    std::vector<std::pair<std::string, Vector>> Contents(const char* collection, const char* name)
    {
        // Stays empty if the group does not exist, so an absent group looks like an empty one.
        // Tests for absence ask Group for null instead.
        std::vector<std::pair<std::string, Vector>> contents;
        if (Container* group = Group(collection, name))
            for (unsigned long i = 0; i < group->GetTargets().GetSize(); ++i) {
                const Target& point = *group->GetTargets().GetTarget(TargetIndex(int(i)));
                contents.emplace_back(point.GetName().GetString(), *point.GetPosition());
            }
        return contents;
    }
    void ExpectContents(const char* collection, const char* name, const Points& expected)
    {
        const auto found = Contents(collection, name);
        // The loop below indexes the expected points by the number found, so the sizes must agree
        // first. On a mismatch just this helper returns and the test goes on.
        ASSERT_EQ(found.size(), expected.size()) << name;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].first, expected[i].first) << name << " " << i;
            EXPECT_LT(found[i].second.Distance(expected[i].second), 1e-9) << name << " " << found[i].first;
        }
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

// The point of cylindrical coordinates (degrees) about an axis frame given by its three unit axes.
Vector FromCylindric(double radius, double degrees, double height, const Vector& x, const Vector& y, const Vector& z)
{
    // The cosine and sine take radians, while the steps and the tests give their angles in
    // degrees.
    const double t = degrees * std::numbers::pi / 180.0;
    return x * (radius * std::cos(t)) + y * (radius * std::sin(t)) + z * height;
}

TEST_F(PointGroupConstructionCommands, ShiftedAndListedCopiesTakeAStarInTheirGroup)
{
    MPWrapper& plan = NewCurrentPlan();
    // The last three texts are the changes in radius, angle and height. P1 has radius 10 and angle
    // 0, so a quarter turn takes it to (0, 10, 0).
    MPStep& quarter = Step(plan, 2832, {"Part::Identity", "", "Part::Shifted", "0", "90", "0"});
    Points143(quarter, 1, {"Part::G1::P1"});
    MPStep& axis = Step(plan, 2832, {"Part::Identity", "", "Part::Shifted", "5", "90", "2"});
    // P22 lies on the axis, where it has no radial direction. The expected result is (0, 0, 5):
    // the height goes from 3 to 5, and the radius change of 5 does not push it sideways. The
    // missing second name makes the step partial.
    Points143(axis, 1, {"Part::G1::P22", "Part::G1::Nope"});
    MPStep& turned = Step(plan, 2832, {"Part::Turned", "", "Part::Shifted", "1", "90", "2"});
    Points143(turned, 1, {"Part::G1::Q1"});
    MPStep& inPlace = Step(plan, 2831, {"", "Part::G1", "1, 2, 3"});
    // The same point twice, copied into its own group: the original keeps its name and place, and
    // the copies become P1* and P1**, both at (10, 0, 0) + (1, 2, 3).
    Points143(inPlace, 0, {"Part::G1::P1", "Part::G1::P1"});
    MPStep& listed = Step(plan, 2859, {"", "New::Copies"});
    // The first two points share a name although they come from different groups, so the second is
    // stored as P1*. The collection "New" does not exist before this step and is created for the
    // result.
    Points143(listed, 0, {"Part::G2::P1", "Part::G1::P1", "Other::G1::P5"});
    MPStep& nothing = Step(plan, 2859, {"", "Part::Empty"});
    Points143(nothing, 0, {"Part::G1::Nope"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kPartial);
    EXPECT_EQ(Status(plan, 2), kSuccess);
    EXPECT_EQ(Status(plan, 3), kSuccess);
    EXPECT_EQ(Status(plan, 4), kSuccess);
    EXPECT_EQ(Status(plan, 5), kFailure);

    // Q1 (3, 4, 0) about the turned frame: radius 4, angle 0, height 3 there.
    const Vector turnedQ1 = FromCylindric(4 + 1, 0 + 90, 3 + 2, Vector(0, 1, 0), Vector(0, 0, 1), Vector(1, 0, 0));
    ExpectContents("Part", "Shifted", {{"P1", {0, 10, 0}}, {"P22", {0, 0, 5}}, {"Q1", turnedQ1}});
    ExpectContents("Part", "G1",
                   {{"P1", {10, 0, 0}}, {"P22", {0, 0, 3}}, {"Q1", {3, 4, 0}}, {"P1*", {11, 2, 3}}, {"P1**", {11, 2, 3}}});
    ExpectContents("New", "Copies", {{"P1", {1, 1, 1}}, {"P1*", {10, 0, 0}}, {"P5", {0, 1, 0}}});
    // A copy step that finds none of its points fails without leaving an empty group, and without
    // a logged text.
    EXPECT_EQ(Group("Part", "Empty"), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PointGroupConstructionCommands, WorkingFrameShiftIsTurnedIntoWorldAxes)
{
    BlobRef turned;
    ASSERT_TRUE(document.FindObject("Part", "Turned", RUNTIME_CLASS(Frame), turned));
    // The frame has to be applied before the run, for the shift typed into the step is read in the
    // working frame's axes.
    ASSERT_TRUE(document.ApplyWorkingFrame(turned));
    MPWrapper& plan = NewCurrentPlan();
    MPStep& shift = Step(plan, 2831, {"", "Part::Out", "1, 2, 3"});
    Points143(shift, 0, {"Part::G2::P3"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    // Working X, Y, Z are world Y, Z, X; the frame's origin does not move the shift.
    ExpectContents("Part", "Out", {{"P3", Vector(2, 2, 2) + Vector(3, 1, 2)}});
}

TEST_F(PointGroupConstructionCommands, WildCardsSelectByCollectionGroupAndPointNames)
{
    MPWrapper& plan = NewCurrentPlan();
    for (const char* flag : {"FALSE", "FALSE", "TRUE"}) {
        // All three steps fill the same group. The pattern accepts any collection, groups named G
        // plus one character, and points beginning with P. The last text chooses between plain
        // point names and names with collection and group in front.
        MPStep& step = Step(plan, 2836, {"", "*::G?::P*", "Part::Picked", flag});
        // G10 does not fit the pattern and Identity is a frame, not a group; neither contributes a
        // point, and neither keeps the step from being a success.
        Objects198(step, 0, {"Part::G1", "Part::G2", "Part::G10", "Other::G1", "Part::Identity"});
    }
    MPStep& active = Step(plan, 2836, {"", "G1::Q?", "Part::Active", "FALSE"});
    Objects198(active, 0, {"Part::G1", "Other::G1", "Part::Gone"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    EXPECT_EQ(Status(plan, 3), kPartial);
    const Points once = {{"P1", {10, 0, 0}}, {"P22", {0, 0, 3}}, {"P1", {1, 1, 1}}, {"P3", {2, 2, 2}}, {"P5", {0, 1, 0}}};
    Points expected = once;
    // Unlike the copying steps, this command adds no star: after two runs the group holds each
    // plain name again, so names in it are not unique and a search by name is ambiguous.
    expected.insert(expected.end(), once.begin(), once.end()); // no renaming on the second run
    for (const Points::value_type& full : Points{{"Part_G1_P1", {10, 0, 0}},
                                                 {"Part_G1_P22", {0, 0, 3}},
                                                 {"Part_G2_P1", {1, 1, 1}},
                                                 {"Part_G2_P3", {2, 2, 2}},
                                                 {"Other_G1_P5", {0, 1, 0}}})
        expected.push_back(full);
    ExpectContents("Part", "Picked", expected);
    // A blank collection pattern stands for the active collection.
    ExpectContents("Part", "Active", {{"Q1", {3, 4, 0}}});
}

TEST_F(PointGroupConstructionCommands, AveragesOfLikeNamedPointsWithTheWorstDeviations)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& average = Step(plan, 2808, {"", "Part::Avg", "0", "0", "0"});
    // The frame in the list is passed over without lowering the result. P1 is found only in A and
    // P3 only in B, so each is its own average and deviates by nothing; P2 alone decides the
    // reported deviations.
    Objects198(average, 0, {"Part::A", "Part::B", "Part::C", "Part::Identity"});
    MPStep& strict = Step(plan, 2808, {"", "Part::Strict", "0", "1.9", "0"});
    Objects198(strict, 0, {"Part::A", "Part::B", "Part::C"});
    // Each limit lies just above the deviation it is compared with: 1.7 over 1.633, 2.1 over 2 and
    // 1.4 over 1.333. The step before has a limit of 1.9 under the largest deviation of 2 and
    // fails, while limits of 0 are not applied.
    MPStep& loose = Step(plan, 2808, {"", "Part::Loose", "1.7", "2.1", "1.4"});
    Objects198(loose, 0, {"Part::A", "Part::B", "Part::C"});
    MPStep& none = Step(plan, 2808, {"", "Part::None", "0", "0", "0"});
    Objects198(none, 0, {"Part::Gone"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), kSuccess);
    EXPECT_EQ(Status(plan, 3), kFailure);

    // "Avg" is a point group already: the next free name.
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 1).m_value.m_object, CString("Avg1"));
    // P2 at z 0, 2 and 4 (p2 is the same name): average 2, distances 2, 0, 2.
    ExpectContents("Part", "Avg1", {{"P1", {0, 0, 0}}, {"P2", {0, 0, 2}}, {"P3", {5, 5, 5}}});
    // The three results are the root mean square sqrt((4 + 0 + 4) / 3), the largest distance 2,
    // and the mean (2 + 0 + 2) / 3.
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 0, 5).m_value, std::sqrt(8.0 / 3.0), 1e-12);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 0, 6).m_value, 2.0, 1e-12);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 0, 7).m_value, 4.0 / 3.0, 1e-12);
    // The failed tolerance leaves its group.
    ExpectContents("Part", "Strict", {{"P1", {0, 0, 0}}, {"P2", {0, 0, 2}}, {"P3", {5, 5, 5}}});
    // This text comes from the step whose one group is missing. The step that exceeds its
    // tolerance fails without a text, so the status has to be checked to notice it.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No Point Groups Found"}));
}

TEST_F(PointGroupConstructionCommands, AnAverageIntoTheActiveCollectionKeepsItsCollectionBlank)
{
    MPWrapper& plan = NewCurrentPlan();
    // No collection is given, so the group goes to the active one. The step writes the new name
    // Avg1 back into its own argument, and must leave the collection part blank as it was.
    MPStep& average = Step(plan, 2808, {"", "Avg", "0", "0", "0"});
    Objects198(average, 0, {"Part::A", "Part::B"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    const MPObjectName& written = OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 1).m_value;
    EXPECT_EQ(written.m_object, CString("Avg1"));
    EXPECT_EQ(written.m_collection, CString("")) << "a later run still goes to the active collection";
    ExpectContents("Part", "Avg1", {{"P1", {0, 0, 0}}, {"P2", {0, 0, 1}}, {"P3", {5, 5, 5}}});
}

TEST_F(PointGroupConstructionCommands, VectorEndsBecomePointGroupsListedAsResults)
{
    MPWrapper& plan = NewCurrentPlan();
    // The texts are a suffix for the group's name and two switches, for begins and ends. With both
    // on, the points are told apart as V1_Begin and V1_End; with one on, the point takes the
    // vector's name alone.
    MPStep& both = Step(plan, 2854, {"", "_pts", "TRUE", "TRUE"});
    Objects198(both, 0, {"Part::VG", "Part::G1"});
    MPStep& begins = Step(plan, 2854, {"", "_b", "TRUE", "FALSE"});
    Objects198(begins, 0, {"Part::VG"});
    // With both switches off there is nothing to make: the step ends as partial, not as a failure,
    // and no group appears.
    MPStep& neither = Step(plan, 2854, {"", "_n", "FALSE", "FALSE"});
    Objects198(neither, 0, {"Part::VG"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_EQ(Status(plan, 2), kPartial);
    ExpectContents("Part", "VG_pts", {{"V1_Begin", {1, 0, 0}}, {"V1_End", {1, 2, 0}}, {"V2_Begin", {0, 0, 1}},
                                      {"V2_End", {3, 0, 1}}});
    ExpectContents("Part", "VG_b", {{"V1", {1, 0, 0}}, {"V2", {0, 0, 1}}});
    EXPECT_EQ(Group("Part", "VG_n"), nullptr);
    // The groups made are returned as a list in argument 4. G1 is not a vector group, so although
    // it was in the input the list has a single entry, VG_pts.
    const auto& made = OwnValue<MPArgReturnArgList>(plan, 0, 4);
    ASSERT_EQ(made.m_entries.GetSize(), 1u);
    const auto* entry = dynamic_cast<MPArgReturnCollectionObjectName*>(made.m_entries[0].GetValue());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_value.m_collection, CString("Part"));
    EXPECT_EQ(entry->m_value.m_object, CString("VG_pts"));
    EXPECT_EQ(entry->m_value.m_type, CString("Point Group"));
}

TEST_F(PointGroupConstructionCommands, AxesPierceSurfacesAtTheNearerHit)
{
    auto* plane = new Plane;
    plane->SetName("Floor");
    Transform floor;
    floor.SetTranslation(Vector(0, 0, 5));
    plane->SetTransform(floor);
    // The plane is given its outline before the surface "Sheet" is created from it. The step
    // pierces that surface, not the plane, and both expected hits lie close to its origin.
    plane->MakeSquareOutline(100);
    part().GetBlobs().Add(plane);
    ASSERT_TRUE(plane->CreateSurface("Sheet", &part()));
    auto addLine = [&](const char* name, const Vector& begin, const Vector& end) {
        auto* line = new Line;
        line->SetName(name);
        line->SetFromPoints(begin, end);
        part().GetBlobs().Add(line);
    };
    addLine("Below", Vector(1, 2, 0), Vector(1, 2, 1));   // up through the sheet
    addLine("Above", Vector(3, 4, 9), Vector(3, 4, 10));  // pointing away: the hit behind it
    addLine("Aside", Vector(0, 0, 0), Vector(1, 0, 0));   // parallel to the sheet
    MPWrapper& plan = NewCurrentPlan();
    MPStep& pierce = Step(plan, 5511, {"", "", "_s", "Part::G1"});
    // The axes act as endless lines: "Below" ends at z = 1 and still hits at 5, and "Above" begins
    // at 9 and hits behind its start. The parallel line and the point group yield no point, yet
    // the step succeeds.
    Objects198(pierce, 0, {"Part::Below", "Part::Above", "Part::Aside", "Part::G2"});
    AddListEntry<MPCollectionObjectNameArguement>(pierce, 1, "Part::Sheet");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    // G1 is taken: the group is G1*.
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 3).m_value.m_object, CString("G1*"));
    ExpectContents("Part", "G1*", {{"Below_s", {1, 2, 5}}, {"Above_s", {3, 4, 5}}});
}

TEST_F(PointGroupConstructionCommands, CylinderPointsAreSetOrAddedAndListedPointsDeleted)
{
    // The group already has a "Mid" at a wrong place. The step must move that point, which keeps
    // its first position in the group, and add the two ends after it.
    AddGroup(part(), "Axis", {{"Mid", {-1, -1, -1}}});
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 6000, {"Part::Cyl", "Part::Axis"});
    MPStep& remove = Step(plan, 1065, {""});
    Points143(remove, 0, {"Part::G2::P1", "Part::G1::Nope"});
    MPStep& removeNone = Step(plan, 1065, {""});
    // Deleting a list in which no point exists counts as a success, so a plan can clean up without
    // knowing what is there.
    Points143(removeNone, 0, {"Part::G1::Nope"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    ExpectContents("Part", "Axis", {{"Mid", {1, 2, 8}}, {"End A", {1, 2, 3}}, {"End B", {1, 2, 13}}});
    ExpectContents("Part", "G2", {{"P3", {2, 2, 2}}});
}

TEST_F(PointGroupConstructionCommands, MissingItemsAndBadPatternsFailWithTheirTexts)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 6000, {"Part::Nope", "Part::Axis"});
    MPStep& reference = Step(plan, 2832, {"Part::Nope", "", "Part::Out", "0", "0", "0"});
    Points143(reference, 1, {"Part::G1::P1"});
    MPStep& pattern = Step(plan, 2836, {"", "", "Part::Out", "FALSE"}); // the catalogue's blank patterns
    Objects198(pattern, 0, {"Part::G1"});
    MPStep& nothing = Step(plan, 2836, {"", "*::G1::P*", "Part::Out", "FALSE"});
    Objects198(nothing, 0, {"Part::Gone"});
    MPStep& noShift = Step(plan, 2831, {"", "Part::Out", "1, 0, 0"});
    Points143(noShift, 0, {"Part::G1::Nope"});
    MPStep& noVectors = Step(plan, 2854, {"", "", "TRUE", "FALSE"});
    Objects198(noVectors, 0, {"Part::Gone"});
    MPStep& noSurface = Step(plan, 5511, {"", "", "", "Part::Out"});
    // Neither list is of use here: the frame's name stands among the axes, and the surface does
    // not exist.
    Objects198(noSurface, 0, {"Part::Identity"});
    AddListEntry<MPCollectionObjectNameArguement>(noSurface, 1, "Part::Gone");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    // Three texts for seven failures: the other four steps, whose listed items are all missing,
    // fail silently. The texts come in the order of the steps.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Unable to locate Cylinder Nope", "Object Part::Nope  not found",
                                                  "Blank Group or Target Names Not Allowed! Group::Target"}));
    // Several of the failing steps name this group as their result; none of them may leave it
    // behind.
    EXPECT_EQ(Group("Part", "Out"), nullptr);
}

TEST_F(PointGroupConstructionCommands, ListsThatAreNoListsFailWithTheirTexts)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1002, {"7"}); // an integer, referred to where a list belongs
    const struct {
        int command;
        int argument;
    } rows[] = {{1065, 0}, {2859, 0}, {2831, 0}, {2836, 0}, {2854, 0}, {2808, 0}, {5511, 0}, {5511, 1}};
    for (const auto& row : rows) {
        MPStep& step = AddCommandStep(plan, row.command);
        // Without patterns the step would fail over its blank names, and the list argument would
        // not be what is tested.
        if (row.command == 2836)
            SetText(step, 1, "*::G1::P*");
        // The second 5511 row is about the surface list, so the axis list is filled properly;
        // otherwise the step would fail on the axes as the row before it does.
        if (row.command == 5511 && row.argument == 1)
            Objects198(step, 0, {"Part::Identity"});
        // Points the list argument at argument 1 of step 0, so that step must stay the first in
        // the plan. The eight steps under test therefore have the indices 1 to 8.
        ASSERT_TRUE(step.GetArgumentAt(row.argument)->SetReference(0, 1));
    }
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Error reading Point List Argument", "Error reading Point List Argument",
                            "Error reading Point List Argument", "Error reading List Argument",
                            "Error reading List Argument", "Error reading Group List Argument",
                            "Error reading Axis Object List Argument", "Error reading Surface List Argument"}));
}

} // namespace point_group_construction_test
