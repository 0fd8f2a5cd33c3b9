// Plan steps that shift a point or a hole's centre along a patch's normal, and that record points'
// deviations from a circle as vector groups: positions and vectors checked against values worked
// out here from the planted planes and circles, the names, and the failure texts.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/values/MPNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace patch_shift_points_to_circle_test
{

// Plants a tilted patch plane, hole rims, a circle and a ring of points in a document, runs
// commands 2870, 2871 and 2797 on them and compares the outcome with positions calculated from the
// same constants. The fixture's constructor fills the first collection; a test may add an
// instrument, then builds its steps from texts and runs the plan. Results are looked up by name in
// the document, and failure texts are read from its log. Positions on the patch are written as u,
// v and height, so an expected shift is simply a change of height.
constexpr LONG kSuccess = 2, kFailure = 3;

double Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Needs a vector of non-zero length, as it divides by that length.
Vector Unit(const Vector& v) { return v * (1.0 / std::sqrt(Dot(v, v))); }

// The patch plane: through kOnPlane with unit normal kNormal; kAlongU and kAlongV span it.
const Vector kNormal = Unit(Vector(1, 2, 2));
// Perpendicular to kNormal, since 1*2 + 2*(-1) + 2*0 = 0. A new normal needs a new direction here
// too, or InPlane would no longer stay in the plane.
const Vector kAlongU = Unit(Vector(2, -1, 0));
// The cross product of kNormal and kAlongU. It has unit length without scaling because both are
// perpendicular unit vectors. The three must stay in this order, as each is initialised from those
// above it.
const Vector kAlongV(kNormal.y * kAlongU.z - kNormal.z * kAlongU.y, kNormal.z * kAlongU.x - kNormal.x * kAlongU.z,
                     kNormal.x * kAlongU.y - kNormal.y * kAlongU.x);
const Vector kOnPlane(4, 5, 6);
// The hole's centre in the patch plane and its radius.
const Vector kHole = kOnPlane + kAlongU * 1.5 - kAlongV * 0.5;
constexpr double kHoleRadius = 3.0;

// The height runs along kNormal and is signed: InPlane(1, 2, 0.4) lies 0.4 off the plane, on the
// side the normal points to.
Vector InPlane(double u, double v, double height = 0.0) { return kOnPlane + kAlongU * u + kAlongV * v + kNormal * height; }

class PatchShiftAndPointsToCircle : public CommandRun
{
protected:
    PatchShiftAndPointsToCircle()
    {
        // The plan texts address this collection as "Part", and part() finds it as the first one
        // in the database.
        part().SetName("Part");
        // Planar offsets 0.5, 0.5 and 0.25: the largest is 0.5.
        Container& patch = AddGroup("Patch");
        // The offsets differ so that the largest can be told from other choices: their mean would
        // be 0.3125, and the last point's offset is 0.
        const double offsets[4] = {0.5, 0.25, 0.5, 0.0};
        const double corners[4][2] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
        for (int i = 0; i < 4; ++i) {
            CString name;
            name.Format("S%d", i + 1);
            const TargetIndex at = patch.AddTarget(InPlane(corners[i][0], corners[i][1]), name, 0.0);
            patch.GetTargets().GetTarget(at)->SetOffsets(offsets[i], 0.0);
        }
        // Two points are too few to fix either a plane or a circle, so this group serves both
        // kinds of fit failure.
        Container& few = AddGroup("Few");
        few.AddTarget(InPlane(0, 0), "F1", 0.0);
        few.AddTarget(InPlane(1, 0), "F2", 0.0);
        // Perimeter points measured off the patch plane, at heights that the projection removes.
        Container& rim = AddGroup("Rim");
        const double heights[5] = {0.7, -0.3, 1.1, 0.2, -0.9};
        for (int i = 0; i < 5; ++i) {
            // Five evenly spaced angles from 36 to 324 degrees, 72 apart. Dividing by 5.0 keeps
            // the fraction; an integer division would give every point the same angle.
            const double t = 2.0 * std::numbers::pi * (0.1 + i / 5.0);
            CString name;
            name.Format("R%d", i + 1);
            rim.AddTarget(kHole + kAlongU * (kHoleRadius * std::cos(t)) + kAlongV * (kHoleRadius * std::sin(t)) +
                              kNormal * heights[i],
                          name, 0.0);
        }
        // The fewest points that fix a circle, unevenly spaced at 108, 205.2 and 302.4 degrees and
        // lying in the patch plane itself.
        Container& three = AddGroup("Rim3");
        for (int i = 0; i < 3; ++i) {
            const double t = 2.0 * std::numbers::pi * (0.3 + i * 0.27);
            CString name;
            name.Format("T%d", i + 1);
            three.AddTarget(kHole + kAlongU * (kHoleRadius * std::cos(t)) + kAlongV * (kHoleRadius * std::sin(t)),
                            name, 0.0);
        }
        Container& shift = AddGroup("G");
        // P lies 0.4 off the patch, so a shift that first projected it onto the plane would give a
        // different place. Old starts at the origin and is the existing point to be moved.
        shift.AddTarget(InPlane(1, 2, 0.4), "P", 0.0);
        shift.AddTarget(Vector(0, 0, 0), "Old", 0.0);

        // The circle: centre (1, 2, 3), normal +Z, radius 10; the ring's points at angles 0, 90 and
        // 180 degrees with radii 10.2, 9.9, 10 and heights 0.1, -0.2, 0.3.
        auto* circle = new Circle;
        circle->SetName("C");
        Transform centre;
        // Only a translation is set, so the circle's normal stays +Z.
        centre.SetTranslation(kCentre);
        circle->SetTransform(centre);
        circle->m_radius = 10.0;
        part().GetBlobs().Add(circle);
        Container& ring = AddGroup("Ring");
        for (int i = 0; i < 3; ++i)
            ring.AddTarget(RingPoint(i), kRingNames[i], 0.0);
        // An empty vector group that already holds a name which a later test asks for.
        auto* taken = new VectorContainer;
        taken->SetName("Taken");
        part().GetBlobs().Add(taken);
    }

    static inline const Vector kCentre{1, 2, 3};
    static inline const char* kRingNames[3] = {"A0", "A90", "A180"};
    // Against the radius of 10 these miss by 0.2, -0.1 and 0: one point outside, one inside and
    // one on the circle.
    static inline const double kRingRadii[3] = {10.2, 9.9, 10.0};
    static inline const double kRingHeights[3] = {0.1, -0.2, 0.3};
    // Turns by i quarter circles: 0 gives +X, 1 gives +Y, 2 gives -X. The cosine of a quarter turn
    // is not exactly zero in floating point, so positions built from it are compared with a
    // tolerance.
    static Vector Outward(int i)
    {
        const double t = i * std::numbers::pi / 2.0;
        return Vector(std::cos(t), std::sin(t), 0.0);
    }
    // For i = 0 this is (11.2, 2, 3.1): 10.2 out along +X from the centre and 0.1 up.
    static Vector RingPoint(int i) { return kCentre + Outward(i) * kRingRadii[i] + Vector(0, 0, kRingHeights[i]); }

    Collection& part() { return *document.GetDatabase().GetAt(0); }
    // The group joins the collection while still empty; the caller fills it through the returned
    // reference.
    Container& AddGroup(const char* name)
    {
        auto* group = new Container;
        group->SetName(name);
        part().GetBlobs().Add(group);
        return *group;
    }
    // An instrument standing at the position that measured the patch's first point (active).
    void MeasureFirstPatchPointFrom(const Vector& position)
    {
        auto* instrument = new Instrument;
        Transform placement;
        placement.SetTranslation(position);
        instrument->SetPlacement(placement);
        part().GetInstruments().Add(instrument);
        auto* shot = new Measurement;
        shot->SetActive(true);
        instrument->GetMeasurements().Add(shot);
        TargetRef first;
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(document.FindTarget("Part", "Patch", "S1", nullptr, &first));
        // Links the shot by position: collection 0, instrument 0, measurement 0. That holds only
        // for the first instrument in the collection, so the helper is meant for one call per
        // test.
        document.GetDatabase().GetTarget(first)->GetMeasurementList().Add(
            new MeasurementRef(InstrumentRef(CollectionRef(CollectionIndex(0)), InstrumentIndex(0)), MeasurementIndex(0)));
    }
    // Texts of the arguments in order: "" keeps the default, "-" makes a name blank.
    MPStep& Step(MPWrapper& plan, int command, std::initializer_list<const char*> texts)
    {
        MPStep& step = AddCommandStep(plan, command);
        int i = 0;
        for (const char* text : texts) {
            // The index advances for an empty text as well, so the texts after it still reach
            // their own arguments.
            if (std::string(text) == "-")
                Blank(step, i);
            else if (*text)
                SetText(step, i, text);
            ++i;
        }
        return step;
    }
    // Clears a string argument completely, but in a point name only the target part, leaving
    // collection and group. What is not a string is cast to a point name without a check, so use
    // it on these two types only.
    static void Blank(MPStep& step, int argument)
    {
        MPArgReturn* value = nullptr;
        ASSERT_TRUE(step.GetArgumentValue(argument, value));
        if (auto* text = dynamic_cast<MPArgReturnString*>(value))
            text->m_value.Empty();
        else
            static_cast<MPArgReturnPointName*>(value)->m_value.m_target.Empty();
    }
    void ExpectPoint(const char* group, const char* name, const Vector& expected)
    {
        Vector found;
        ASSERT_TRUE(document.FindTarget("Part", group, name, &found)) << name;
        // Looser than the 1e-9 used for the vector groups, because these positions depend on a
        // plane or circle fit.
        EXPECT_LT(found.Distance(expected), 1e-7) << name << " at " << found.x << ", " << found.y << ", " << found.z;
    }
    // Gives null when no group has the name, which tests use to show that none was made.
    VectorContainer* VectorGroup(const char* name)
    {
        BlobIndex index;
        return part().GetBlobs().FindVectorGroup(name, index) ? static_cast<VectorContainer*>(part().GetBlobs().GetAt(index))
                                                              : nullptr;
    }
    static std::string Text(MPWrapper& plan, int step, int argument)
    {
        MPArgReturn* value = nullptr;
        if (!plan.GetStepAt(step)->GetArgumentValue(argument, value))
            return "?";
        return static_cast<MPArgReturnString*>(value)->m_value.GetString();
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

TEST_F(PatchShiftAndPointsToCircle, PointsAndHoleCentresMoveAwayFromTheSideTheyWereSeenFrom)
{
    MPWrapper& plan = NewCurrentPlan();
    // The last text is the extra shift t. It adds to the patch's largest planar offset: 0.5 + 2 =
    // 2.5.
    Step(plan, 2870, {"Part::Patch", "Part::G::P", "Part::R::Shifted", "2"});
    Step(plan, 2870, {"Part::Patch", "Part::G::P", "Part::G::Old", "0"}); // an existing point is moved
    Step(plan, 2871, {"Part::Patch", "Part::Rim", "Part::R::Hole", "2"});
    Step(plan, 2871, {"Part::Patch", "Part::Rim3", "Part::R::Hole3", "0"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    // The working frame's origin (world origin) lies on the negative side of kNormal: the fitted
    // normal is -kNormal, and the shift of 0.5 + t goes along +kNormal.
    ASSERT_LT(Dot(kNormal, Vector(0, 0, 0) - kOnPlane), 0.0);
    // The point keeps its own height and ends at 0.4 + 2.5 = 2.9.
    ExpectPoint("R", "Shifted", InPlane(1, 2, 0.4 + 2.5));
    ExpectPoint("G", "Old", InPlane(1, 2, 0.4 + 0.5));
    // The centre ends exactly 2.5 off the plane. The rim heights average 0.16, so a centre taken
    // from the unprojected points would miss this.
    ExpectPoint("R", "Hole", kHole + kNormal * 2.5);
    ExpectPoint("R", "Hole3", kHole + kNormal * 0.5);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PatchShiftAndPointsToCircle, TheInstrumentOfTheFirstPatchPointTurnsTheNormal)
{
    // On the positive side of kNormal: the shift goes the other way.
    MeasureFirstPatchPointFrom(kOnPlane + kNormal * 20.0 + kAlongU * 3.0);
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2870, {"Part::Patch", "Part::G::P", "Part::R::Shifted", "2"});
    Step(plan, 2871, {"Part::Patch", "Part::Rim", "Part::R::Hole", "1"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    // The same amount of 2.5, now against kNormal: the point crosses the plane and ends at -2.1.
    ExpectPoint("R", "Shifted", InPlane(1, 2, 0.4 - 2.5));
    // Here t is 1, so the shift is 0.5 + 1 = 1.5.
    ExpectPoint("R", "Hole", kHole - kNormal * 1.5);
}

TEST_F(PatchShiftAndPointsToCircle, MissingGroupsTooFewPointsAndBadNamesFailWithTheirTexts)
{
    struct Case {
        int command;
        std::initializer_list<const char*> texts;
        const char* error;
    };
    // A case spoils one input and keeps the others usable, so the text must name that input. "Few"
    // as the patch gives the plane text, and as the rim gives the circle text.
    const Case cases[] = {
        {2870, {"Part::Nope", "Part::G::P", "Part::R::X", "0"}, "Unable to locate Group Nope"},
        {2870, {"Part::Few", "Part::G::P", "Part::R::X", "0"}, "Insufficient Points for Plane Fit"},
        {2870, {"Part::Patch", "-", "Part::R::X", "0"}, "Blank Group or Target Names Not Allowed!"},
        {2870, {"Part::Patch", "Part::G::Nope", "Part::R::X", "0"}, "Unable to locate Target G::Nope"},
        {2870, {"Part::Patch", "Part::G::P", "-", "0"}, "Blank Group or Target Names Not Allowed!"},
        {2871, {"Part::Few", "Part::Rim", "Part::R::X", "0"}, "Insufficient Points for Plane Fit"},
        {2871, {"Part::Patch", "Part::Gone", "Part::R::X", "0"}, "Unable to locate Group Gone"},
        {2871, {"Part::Patch", "Part::Few", "Part::R::X", "0"}, "Insufficient Points for Circle Fit"},
        {2871, {"Part::Patch", "Part::Rim", "-", "0"}, "Blank Group or Target Names Not Allowed!"},
        {2797, {"Part::NoCircle", "Part::Ring", "", "", "Rad"}, "Unable to locate object NoCircle"},
        {2797, {"Part::C", "Part::NoRing", "", "", "Rad"}, "Unable to locate object NoRing"},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& each : cases)
        Step(plan, each.command, each.texts);
    ASSERT_TRUE(RunPlan(plan));
    const auto errors = Errors();
    // One log entry is expected per step. The loop relies on this, as it pairs entry i with step
    // i.
    ASSERT_EQ(errors.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Status(plan, int(i)), kFailure) << i;
        EXPECT_NE(errors[i].find(cases[i].error), std::string::npos) << i << ": " << errors[i];
    }
    BlobIndex index;
    // A failed step must not leave an empty result group behind either.
    EXPECT_FALSE(part().GetBlobs().FindGroup("R", index));
    EXPECT_EQ(VectorGroup("Rad"), nullptr);
}

TEST_F(PatchShiftAndPointsToCircle, RadialPlanarAndCombinedDeviationsBecomeVectors)
{
    MPWrapper& plan = NewCurrentPlan();
    // After the two inputs come the inside switch, the scale and the names for the radial, planar
    // and combined groups.
    Step(plan, 2797, {"Part::C", "Part::Ring", "FALSE", "0", "Rad", "Plan", "Mag"});
    // Measured from inside, with two names blanked. Blanking matters, because an empty text would
    // keep the argument's default.
    Step(plan, 2797, {"Part::C", "Part::Ring", "TRUE", "0", "In", "-", "-"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    VectorContainer* radial = VectorGroup("Rad");
    VectorContainer* planar = VectorGroup("Plan");
    VectorContainer* combined = VectorGroup("Mag");
    VectorContainer* inside = VectorGroup("In");
    ASSERT_TRUE(radial && planar && combined && inside);
    // A blank planar name means no planar group; none may appear under a name derived from the
    // radial one.
    EXPECT_EQ(VectorGroup("In - planar"), nullptr);
    for (int i = 0; i < 3; ++i) {
        const Vector foot = kCentre + Outward(i) * kRingRadii[i];  // in the circle's plane
        const Vector nearest = kCentre + Outward(i) * 10.0;        // on the circle
        const double radialMiss = kRingRadii[i] - 10.0, height = kRingHeights[i];
        const GVector& r = *radial->GetVectors().GetVector(VectorIndex(i));
        EXPECT_EQ(std::string(r.m_name.GetString()), kRingNames[i]);
        EXPECT_LT(r.m_base.Distance(foot), 1e-9) << i;
        EXPECT_LT(r.m_vector.Distance(nearest - foot), 1e-9) << i;
        // Misses of 0.2, -0.1 and 0 give 1, 0 and 1. The small negative limit keeps a point on the
        // circle positive when rounding puts it just below zero.
        EXPECT_EQ(r.m_direction, radialMiss >= -1e-12 ? 1 : 0) << i;
        const GVector& p = *planar->GetVectors().GetVector(VectorIndex(i));
        EXPECT_LT(p.m_base.Distance(RingPoint(i)), 1e-9) << i;
        EXPECT_LT(p.m_vector.Distance(foot - RingPoint(i)), 1e-9) << i;
        EXPECT_EQ(p.m_direction, height >= 0 ? 1 : 0) << i;
        // The combined point is the compensated radial point lifted by the height.
        const GVector& c = *combined->GetVectors().GetVector(VectorIndex(i));
        EXPECT_LT(c.m_base.Distance(foot + Vector(0, 0, height)), 1e-9) << i;
        // The radial miss and the height are perpendicular, so the length is their hypotenuse: for
        // the first point 0.2 and 0.1 give about 0.224.
        EXPECT_NEAR(c.m_vector.Length(), std::hypot(radialMiss, height), 1e-9) << i;
        // Measured from inside, a point beyond the radius lies on the negative side.
        const GVector& in = *inside->GetVectors().GetVector(VectorIndex(i));
        // The miss changes sign, giving 0, 1 and 1. The point on the circle counts as positive
        // from both sides.
        EXPECT_EQ(in.m_direction, -radialMiss >= -1e-12 ? 1 : 0) << i;
    }
}

TEST_F(PatchShiftAndPointsToCircle, AutoScaleTakesTheLargestRadialOrPlanarDeviation)
{
    MPWrapper& plan = NewCurrentPlan();
    // The 50 is a percentage of the radius: the longest vector is to be drawn 5 long on a circle
    // of radius 10.
    Step(plan, 2797, {"Part::C", "Part::Ring", "FALSE", "50", "Rad", "-", "-"});
    Step(plan, 2797, {"Part::C", "Part::Ring", "FALSE", "50", "-", "Plan", "-"});
    Step(plan, 2797, {"Part::C", "Part::Ring", "FALSE", "50", "Both", "Both P", "Both M"});
    Step(plan, 2797, {"Part::C", "Part::Ring", "FALSE", "50", "-", "-", "Mag"});
    Step(plan, 2797, {"Part::C", "Part::Ring", "FALSE", "50", "Taken", "-", "-"});
    // With no names there is nothing to make, yet the step is expected to succeed.
    Step(plan, 2797, {"Part::C", "Part::Ring", "FALSE", "50", "-", "-", "-"});
    // Counted before the run and after the fixture has planted its own groups, so the difference
    // is what the steps made.
    const int groupsBefore = int(part().GetBlobs().GetSize());
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    // Half the radius (5) over the largest deviation: radial 0.2, planar 0.3, combined 0.3 (radial 0,
    // height 0.3); the combined one counts only without the other two.
    ASSERT_TRUE(VectorGroup("Rad") && VectorGroup("Plan") && VectorGroup("Both M") && VectorGroup("Mag"));
    // Only the radial group is asked for, so its largest miss sets the factor: 5 / 0.2 = 25.
    EXPECT_NEAR(VectorGroup("Rad")->m_dMagnification, 25.0, 1e-9);
    EXPECT_NEAR(VectorGroup("Plan")->m_dMagnification, 5.0 / 0.3, 1e-9);
    EXPECT_NEAR(VectorGroup("Both M")->m_dMagnification, 5.0 / 0.3, 1e-9);
    // The combined lengths are about 0.224, 0.224 and 0.3, and the last sets the factor when this
    // group is made alone.
    EXPECT_NEAR(VectorGroup("Mag")->m_dMagnification, 5.0 / 0.3, 1e-9);
    // Groups made by one step share a factor. The radial group alone would get 25, but here the
    // planar 0.3 lowers it to about 16.67.
    EXPECT_NEAR(VectorGroup("Both")->m_dMagnification, 5.0 / 0.3, 1e-9);
    // A taken name gets a star; the argument keeps the name given.
    ASSERT_NE(VectorGroup("Taken*"), nullptr);
    EXPECT_EQ(VectorGroup("Taken*")->GetVectors().GetCount(), 3);
    // Argument 4 is the radial name; the star goes to the group and is not written back.
    EXPECT_EQ(Text(plan, 4, 4), "Taken");
    // Seven groups were made; the all-blank step made none.
    EXPECT_EQ(int(part().GetBlobs().GetSize()), groupsBefore + 7);
}

} // namespace patch_shift_points_to_circle_test
