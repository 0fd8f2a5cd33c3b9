// Where an instrument added without a placement stands: whole spacing steps along the chosen axis, clear of
// the job's instruments by 10 inches, in the world or the working frame.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "olmarek/Transform.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

constexpr WORD kTracker = 42;

void ExpectNear(const Vector& actual, const Vector& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectSameRotation(const Transform& actual, const Transform& expected)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(actual.Get(r, c), expected.Get(r, c), 1e-12) << r << "," << c;
}

Transform At(const Vector& position)
{
    Transform placement;
    placement.SetTranslation(position);
    return placement;
}

class NewInstrumentPlacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        app.GetInstrumentList().LoadFromText("10\n39\nStand\n0\n3\n42\nLaser Tracker\n0 0 0 0\n0\nEND\n");
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetInstrumentLinksPermitted(false);
    }

    // Adds a tracker placed by the options' wishes, or at the given placement.
    Instrument& Add(bool inWorkingFrame, int axis, double spacing, const Transform* placement = nullptr)
    {
        AddInstrumentOptions options;
        options.m_typeCode = kTracker;
        options.m_inWorkingFrame = inWorkingFrame ? 1 : 0;
        options.m_placementAxis = axis;
        options.m_spacing = spacing;
        Instrument* added = AddedInstrument(doc, options, nullptr, placement, false);
        EXPECT_NE(added, nullptr);
        return *added;
    }
    Instrument& Stand(const Vector& position)
    {
        const Transform placement = At(position);
        return Add(false, 0, 50.0, &placement);
    }

    void UseWorkingFrame(const Transform& placement)
    {
        BlobRef frame;
        doc.AddNamedFrame(frame, placement, "W");
        ASSERT_TRUE(doc.ApplyWorkingFrame(frame));
    }

    // The walk as stated: add the step to the offset until the point offset along the axis is at least
    // 10 inches from every instrument.
    Vector Walk(const Vector& start, const Vector& direction, double step, const std::vector<Vector>& standing)
    {
        const double clearance = 10.0 * doc.InchesToUnitsFactor();
        double offset = 0.0;
        double smallest = 0.0;
        Vector point;
        while (smallest < clearance) {
            offset += step;
            point = start + direction * offset;
            smallest = 1000000.0;
            for (const Vector& p : standing)
                smallest = std::min(smallest, point.Distance(p));
        }
        return point;
    }

    ScratchFolder home{true};
    platform::ScriptedUiHost host;
    CTApp app;
    CTDoc doc;
};

} // namespace

TEST_F(NewInstrumentPlacement, TheFirstInstrumentStandsOneStepAlongTheWorldAxis)
{
    const struct {
        int axis;
        double spacing;
        Vector expected; // inches
    } cases[] = {
        {0, 50.0, {50, 0, 0}}, {1, 50.0, {0, 50, 0}}, {2, 25.0, {0, 0, 25}},
        {0, -1.0, {50, 0, 0}}, // a negative spacing means 50
        {1, -30.0, {0, 50, 0}}, {0, 0.0, {0, 0, 0}},
        {7, 20.0, {20, 0, 0}},  // stored options naming no axis: X
        {-1, 20.0, {20, 0, 0}},
    };
    // A turned working frame does not turn the job's first instrument when it is placed in world terms.
    Transform working;
    working.SetTranslationRotation(Vector(5, 6, 7), Vector(0, 0, 90));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << ", spacing " << c.spacing);
        ASSERT_TRUE(doc.OnNewDocument());
        UseWorkingFrame(working);
        ASSERT_EQ(doc.GetDatabase().CountInstruments(), 0u);
        Instrument& first = Add(false, c.axis, c.spacing);
        ExpectNear(first.GetPlacement().GetTranslation(), c.expected);
        ExpectSameRotation(first.GetPlacement(), Transform());
    }
}

TEST_F(NewInstrumentPlacement, NextInstrumentsTakeTheFirstStepTenInchesClearOfEveryInstrument)
{
    // Instruments at 50 and 100 inches along X: the third goes to 150.
    Stand({50, 0, 0});
    Stand({100, 0, 0});
    ExpectNear(Add(false, 0, 50.0).GetPlacement().GetTranslation(), {150, 0, 0});

    // 10 inches away is clear; a little less is not, whichever collection the instrument is in.
    Stand({0, 200 + 10, 0});      // 10 from (0, 200, 0)
    Stand({0, 100 + 9.99, 0});    // too close to (0, 100, 0)
    Stand({0, 50, 0.5});          // too close to (0, 50, 0)
    ExpectNear(Add(false, 1, 50.0).GetPlacement().GetTranslation(), {0, 150, 0});
    ExpectNear(Add(false, 1, 50.0).GetPlacement().GetTranslation(), {0, 200, 0});
    // A step of nothing leaves new instruments at the origin once the job has instruments.
    ExpectNear(Add(false, 2, 0.0).GetPlacement().GetTranslation(), {0, 0, 0});
    // A negative spacing steps by 50 inches here too: (0, 0, 50) is free.
    ExpectNear(Add(false, 2, -5.0).GetPlacement().GetTranslation(), {0, 0, 50});
}

TEST_F(NewInstrumentPlacement, AMillimetreJobStepsAndKeepsClearInMillimetres)
{
    doc.m_nUnits = 2; // millimetres
    ExpectNear(Add(false, 0, 50.0).GetPlacement().GetTranslation(), {1270, 0, 0});
    // 200 mm (under 10 inches) from the second step: the third is taken.
    Stand({2540 + 200, 0, 0});
    ExpectNear(Add(false, 0, 50.0).GetPlacement().GetTranslation(), {3810, 0, 0});
    // 300 mm (over 10 inches) from the fifth step: it is taken.
    Stand({5 * 1270, 300, 0});
    Stand({3810 + 1270, 0, 0});
    ExpectNear(Add(false, 0, 50.0).GetPlacement().GetTranslation(), {6350, 0, 0});
}

TEST_F(NewInstrumentPlacement, InTheWorkingFrameTheStepsRunAlongItsAxisAndTheInstrumentIsTurnedLikeIt)
{
    Transform working;
    working.SetTranslationRotation(Vector(100, 0, 0), Vector(0, 0, 90)); // its X is world Y
    UseWorkingFrame(working);

    Instrument& first = Add(true, 0, 50.0);
    ExpectNear(first.GetPlacement().GetTranslation(), {100, 50, 0});
    ExpectSameRotation(first.GetPlacement(), working);

    Instrument& second = Add(true, 1, 50.0); // working Y is world -X
    ExpectNear(second.GetPlacement().GetTranslation(), {50, 0, 0});
    ExpectSameRotation(second.GetPlacement(), working);

    // With instruments in the job even a world-axis placement is turned like the working frame.
    Instrument& third = Add(false, 0, 50.0);
    ExpectNear(third.GetPlacement().GetTranslation(), {100, 0, 0});
    ExpectSameRotation(third.GetPlacement(), working);

    // Steps along the working frame that meet its own instruments move on.
    Instrument& fourth = Add(true, 0, 50.0);
    ExpectNear(fourth.GetPlacement().GetTranslation(), {100, 100, 0});
}

TEST_F(NewInstrumentPlacement, AgreesWithTheStepByStepWalk)
{
    // Scattered instruments, in an inch job and a millimetre job, in world and working terms.
    Transform working;
    working.SetTranslationRotation(Vector(3, -4, 12), Vector(30, -20, 65));
    UseWorkingFrame(working);
    const std::vector<Vector> scattered = {{7, 0, 0},    {16, 3, -2},  {31, 0, 9}, {40, -6, 0},
                                           {55, 1, 1},   {3, 10, 4},   {8, 22, 0}, {0, 31, -3},
                                           {12, 8, 30},  {20, -4, 14}, {-5, 0, 0}, {42, 42, 42}};
    const struct {
        int units;
        bool inWorkingFrame;
        int axis;
        double spacing;
    } cases[] = {{4, false, 0, 7.5}, {4, false, 1, 3.0}, {4, true, 2, 4.0},
                 {4, true, 0, 11.0}, {2, false, 0, 0.4}, {2, true, 1, 0.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "units " << c.units << ", working " << c.inWorkingFrame << ", axis "
                                        << c.axis << ", spacing " << c.spacing);
        ASSERT_TRUE(doc.OnNewDocument());
        UseWorkingFrame(working);
        doc.m_nUnits = BYTE(c.units);
        const double inch = doc.InchesToUnitsFactor();
        std::vector<Vector> standing;
        for (const Vector& p : scattered) {
            standing.push_back(p * inch);
            Stand(standing.back());
        }
        const Vector unit(c.axis == 0, c.axis == 1, c.axis == 2);
        const Vector start = c.inWorkingFrame ? working.GetTranslation() : Vector(0, 0, 0);
        const Vector direction = c.inWorkingFrame ? working.MultiplyRot(unit) : unit;
        const Vector expected = Walk(start, direction, c.spacing * inch, standing);
        ExpectNear(Add(c.inWorkingFrame, c.axis, c.spacing).GetPlacement().GetTranslation(), expected,
                   1e-9 * inch * 100);
    }
}

TEST_F(NewInstrumentPlacement, ATinySpacingStillEndsJustClearOfTheInstruments)
{
    // Stepping a billionth of an inch at a time would not end; the first clear step is still found.
    Stand({0, 0, 0});
    const double spacing = 1e-9;
    const Vector placed = Add(false, 0, spacing).GetPlacement().GetTranslation();
    EXPECT_GE(placed.x, 10.0);
    EXPECT_LT(placed.x, 10.0 + 2 * spacing);
    EXPECT_EQ(placed.y, 0.0);
    EXPECT_EQ(placed.z, 0.0);
}
