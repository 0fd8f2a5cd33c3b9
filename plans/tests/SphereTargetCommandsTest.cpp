// Plan steps of sphere targets and of measurement records: sphere centres held at a fixed radius and
// checked against planted spheres, the hole point and the axis offset composed by hand, weather and
// auxiliary values read back from a point's measurements.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/AuxiliaryShotData.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/WeatherMan.h"
#include "plans/arguments/MPGeometryArguements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace SphereTargetCommandsTest
{

constexpr LONG kSuccess = 2, kFailure = 3;

// A measurement with the weather readings given (a negative value: not held).
class WeatherShot : public Measurement
{
public:
    // Zero counts as a reading, since only negative values are left out. A temperature below 0
    // degrees Fahrenheit therefore cannot be planted with this class.
    WeatherShot(bool active, double fahrenheit, double mmHg, double humidity)
    {
        SetActive(active);
        if (fahrenheit >= 0)
            m_weather.SetTemperature(fahrenheit);
        if (mmHg >= 0)
            m_weather.SetPressure(mmHg);
        if (humidity >= 0)
            m_weather.SetHumidity(humidity);
    }
};

// "Part": the group "Cap" of eight points on the sphere of radius 2 about (1, 2, 3) (its upper half),
// "Octa" with the six points at 2.1 from (1, 2, 3) along the axes, "Three" with three points, the
// plane "Contact" (z = 0), the line "Axis" along world X and the working frame candidate "W"
// (turned 90 degrees about Z).
class SphereTargetCommands : public CommandRun
{
protected:
    // Everything is planted in world coordinates with known geometry, so the expected centres,
    // projections and offsets can be worked out by hand.
    SphereTargetCommands()
    {
        part().SetName("Part");
        auto* cap = Group("Cap");
        for (int i = 0; i < 8; ++i) {
            // Even points lie at 60 degrees elevation and odd ones at 30, which spreads the group
            // over two rings so that it is not planar. C0, for example, is (1 + 2 * 0.5, 2, 3 + 2
            // * 0.866) = (2, 2, 4.732).
            const double azimuth = i * M_PI / 4.0, elevation = (i % 2 ? 30.0 : 60.0) * M_PI / 180.0;
            cap->AddTarget(kCentre + Vector(std::cos(azimuth) * std::cos(elevation),
                                            std::sin(azimuth) * std::cos(elevation), std::sin(elevation)) *
                                         2.0,
                           Name("C", i), 0.0);
        }
        auto* octa = Group("Octa");
        // Ordered in plus and minus pairs, so the even indices are the positive axes; the group
        // "Three" relies on this.
        const Vector axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (int i = 0; i < 6; ++i)
            octa->AddTarget(kCentre + axes[i] * 2.1, Name("O", i), 0.0);
        auto* three = Group("Three");
        for (int i = 0; i < 3; ++i)
            three->AddTarget(kCentre + axes[2 * i] * 2.0, Name("T", i), 0.0);
        // No transform is set: the tests count on a new plane lying at z = 0 with its normal along
        // Z.
        Add(new Plane, "Contact");
        auto* axis = new Line;
        axis->SetFromPoints(Vector(0, 0, 0), Vector(10, 0, 0));
        Add(axis, "Axis");
        // At x = 1 this line meets (1, 2, 3), which gives an axis offset of zero.
        auto* through = new Line;
        through->SetFromPoints(Vector(0, 2, 3), Vector(5, 2, 3)); // through the centre
        Add(through, "Through");
        auto* frame = new Frame;
        Transform turned;
        turned.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        // The origin is moved as well as the axes, so an offset wrongly treated as a point would
        // be out by this translation.
        turned.SetTranslation(Vector(7, 7, 7));
        frame->SetTransform(turned);
        // The frame is only added here. The world axes stay in use until a plan step names "W".
        Add(frame, "W");
    }
    static CString Name(const char* prefix, int i)
    {
        CString name;
        name.Format("%s%d", prefix, i);
        return name;
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    Blob* Add(Blob* object, const char* name)
    {
        object->SetName(name);
        part().GetBlobs().Add(object);
        return object;
    }
    // The cast is sound because Add returns the very object passed in, which is a Container.
    Container* Group(const char* name) { return static_cast<Container*>(Add(new Container, name)); }
    // Searches only the first collection, "Part", and gives null when the group or the point is
    // missing. Points made in another collection have to be looked up through the document
    // instead.
    Target* Point(const char* group, const char* name)
    {
        BlobIndex found;
        if (!part().GetBlobs().FindGroup(group, found))
            return nullptr;
        auto* points = static_cast<Container*>(part().GetBlobs().GetAt(found));
        TargetIndex target;
        return points->GetTargets().FindTarget(name, target) ? points->GetTargets().GetTarget(target) : nullptr;
    }
    // Adds a step with its five inputs in arguments 0 to 4. The results follow in 5 and 6, and
    // argument 4 is also written back with the name really used.
    MPStep& HoleStep(MPWrapper& plan, const char* group, const char* radius, const char* plane, const char* hole)
    {
        MPStep& step = AddCommandStep(plan, 2851);
        SetText(step, 0, "tmp");
        SetText(step, 1, group);
        SetText(step, 2, radius);
        SetText(step, 3, plane);
        SetText(step, 4, hole);
        return step;
    }
    // The inputs are not contiguous: arguments 3 and 4 are results of the fit, so the line goes
    // into 5. The offset comes back as a vector in 6, as components in 7 to 9 and as a length in
    // 10.
    MPStep& AxisStep(MPWrapper& plan, const char* group, const char* radius, const char* centre, const char* line)
    {
        MPStep& step = AddCommandStep(plan, 2852);
        SetText(step, 0, group);
        SetText(step, 1, radius);
        SetText(step, 2, centre);
        SetText(step, 5, line);
        return step;
    }
    static double Value(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnDouble>(plan, step, argument).m_value;
    }
    // The tolerance is wider than rounding alone would need, because the centres come out of a
    // fit.
    static void ExpectNear(const Vector& actual, const Vector& expected, double tolerance = 1e-6)
    {
        EXPECT_LT(actual.Distance(expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }

    // Set by its initializer before the constructor body runs, which is why the body can already
    // build the points from it.
    const Vector kCentre{1, 2, 3};
};

// The contact plane is z = 0, so projecting the centre (1, 2, 3) onto it only drops z and gives
// (1, 2, 0).
TEST_F(SphereTargetCommands, HolePointIsTheCentreProjectedOntoTheContactPlane)
{
    MPWrapper& plan = NewCurrentPlan();
    HoleStep(plan, "Part::Cap", "2", "Part::Contact", "Elsewhere::Holes::H1");
    // The same group and point names as in the first step, so both the hole point and the centre
    // point meet a name already in use.
    HoleStep(plan, "Part::Cap", "2", "Part::Contact", "Part::Holes::H1");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);

    // Both runs go to the active collection; the second gets "*" names.
    ASSERT_NE(Point("Holes", "H1"), nullptr);
    ExpectNear(*Point("Holes", "H1")->GetPosition(), Vector(1, 2, 0));
    // The fitted centre is stored beside the hole point, in the group named for the hole, under a
    // name that the step supplies itself.
    ExpectNear(*Point("Holes", "Center")->GetPosition(), kCentre);
    ASSERT_NE(Point("Holes", "H1*"), nullptr);
    ASSERT_NE(Point("Holes", "Center*"), nullptr);
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 1, 4).m_value.m_target, CString("H1*"));
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 0, 4).m_value.m_target, CString("H1"));
    CollectionRef elsewhere;
    // The collection typed in the first step is ignored and must not be created as a side effect.
    EXPECT_FALSE(document.GetDatabase().FindCollection("Elsewhere", elsewhere));
    // The points of "Cap" lie exactly on a sphere of radius 2, so nothing but rounding is left
    // over.
    EXPECT_LT(Value(plan, 0, 5), 1e-6);
    EXPECT_LT(Value(plan, 0, 6), 1e-6);
}

// Six points at 2.1 along the axes: held at radius 2 the centre stays by symmetry and every residual
// is 0.1; a free radius would fit them exactly.
TEST_F(SphereTargetCommands, TheRadiusIsHeldAtTheGivenValue)
{
    MPWrapper& plan = NewCurrentPlan();
    AxisStep(plan, "Part::Octa", "2", "Part::Centres::S", "Part::Through");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    ExpectNear(*Point("Centres", "S")->GetPosition(), kCentre);
    // Every point is 2.1 - 2 = 0.1 outside the held sphere. With all residuals equal, an average
    // and a maximum agree, so this group cannot tell arguments 3 and 4 apart.
    EXPECT_NEAR(Value(plan, 0, 3), 0.1, 1e-6);
    EXPECT_NEAR(Value(plan, 0, 4), 0.1, 1e-6);
    // The centre lies on the axis line: no offset.
    ExpectNear(OwnValue<MPArgReturnVector>(plan, 0, 6).m_value, Vector(0, 0, 0));
    EXPECT_NEAR(Value(plan, 0, 10), 0.0, 1e-6);
}

// Centre (1, 2, 3), nearest axis point (1, 0, 0): offset (0, -2, -3) in the world; in the turned
// working frame (X along world Y, Y along world -X) it is (-2, 0, -3).
TEST_F(SphereTargetCommands, AxisOffsetIsGivenInWorkingAxes)
{
    BlobIndex frame;
    // The plan step refers to the frame by name only, so its presence is checked first; a missing
    // frame would otherwise show up as a puzzling difference in the offsets.
    ASSERT_TRUE(part().GetBlobs().FindByName("W", frame, nullptr));
    MPWrapper& plan = NewCurrentPlan();
    AxisStep(plan, "Part::Cap", "2", "New::Centres::S", "Part::Axis");
    // This step has index 1, so the two axis steps are 0 and 2. Step 0 runs before it and gives
    // world axes.
    SetText(AddHiddenCommandStep(plan, 2301), 0, "W");
    AxisStep(plan, "Part::Cap", "2", "New::Centres::S", "Part::Axis");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 2), kSuccess);
    ExpectNear(OwnValue<MPArgReturnVector>(plan, 0, 6).m_value, Vector(0, -2, -3));
    // The components are dot products with the axes of "W": (0, -2, -3) with (0, 1, 0) is -2, with
    // (-1, 0, 0) is 0 and with (0, 0, 1) is -3. Its origin (7, 7, 7) does not enter.
    ExpectNear(OwnValue<MPArgReturnVector>(plan, 2, 6).m_value, Vector(-2, 0, -3));
    EXPECT_NEAR(Value(plan, 2, 7), -2.0, 1e-6);
    EXPECT_NEAR(Value(plan, 2, 8), 0.0, 1e-6);
    EXPECT_NEAR(Value(plan, 2, 9), -3.0, 1e-6);
    // The length, the root of 0 + 4 + 9, is the same in both sets of axes.
    for (int step : {0, 2})
        EXPECT_NEAR(Value(plan, step, 10), std::sqrt(13.0), 1e-6);
    // The centre point goes to the named collection, made for it, "*" appended the second time.
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 2, 2).m_value.m_target, CString("S*"));
    Vector centre;
    // The lookup goes through the document because Point sees only "Part".
    ASSERT_TRUE(document.FindTarget("New", "Centres", "S*", &centre));
    // The working frame changes how the offset is reported, not where the centre is stored.
    ExpectNear(centre, kCentre);
}

// The messages give the bare object name without its collection. The third step gets past its
// lookups and fails in the fit, as three points are too few even with the radius held.
TEST_F(SphereTargetCommands, RefusalsNameWhatIsMissing)
{
    MPWrapper& plan = NewCurrentPlan();
    HoleStep(plan, "Part::Nope", "2", "Part::Contact", "Part::Holes::H");
    HoleStep(plan, "Part::Cap", "2", "Part::NoPlane", "Part::Holes::H");
    HoleStep(plan, "Part::Three", "2", "Part::Contact", "Part::Holes::H");
    AxisStep(plan, "Part::Cap", "2", "Part::Centres::S", "Part::NoLine");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Unable to locate Group Nope", "Unable to locate Plane NoPlane",
                                                  "Not enough points selected for fit.",
                                                  "Unable to locate Line NoLine"}));
    // All three failed hole steps asked for this name, and none may leave the point behind.
    EXPECT_EQ(Point("Holes", "H"), nullptr);
    EXPECT_NE(Point("Centres", "S"), nullptr); // made before the line was looked for
}

// Adds one instrument with three measurements to the sphere fixture and links points to them. C0
// refers to all three, C1 only to the one without readings, and C2 to none, which covers the ways
// a reading can be found or be absent.
class MeasurementDataCommands : public SphereTargetCommands
{
protected:
    MeasurementDataCommands()
    {
        auto* instrument = new Instrument;
        part().GetInstruments().Add(instrument);
        // Inactive but with a full set of readings, and first in the list: if activity were
        // ignored, 50, 700 and 10 would come back.
        instrument->GetMeasurements().Add(new WeatherShot(false, 50, 700, 10));
        // Active but without readings, so the search has to go on past it to the next measurement.
        instrument->GetMeasurements().Add(new WeatherShot(true, -1, -1, -1));
        instrument->GetMeasurements().Add(new WeatherShot(true, 68, 760, -1));
        // The references work by index, so this instrument must be the first in "Part" and the
        // measurements must keep the order in which they were added.
        const InstrumentRef owner(CollectionRef(CollectionIndex(0)), InstrumentIndex(0));
        Target& measured = *Point("Cap", "C0");
        for (int i = 0; i < 3; ++i)
            measured.GetMeasurementList().Add(new MeasurementRef(owner, MeasurementIndex(i)));
        Point("Cap", "C1")->GetMeasurementList().Add(new MeasurementRef(owner, MeasurementIndex(1)));
        // Only C0 gets auxiliary data, under a single name.
        AuxiliaryShotData probe;
        probe.m_name = "Probe";
        probe.m_value = 12.5;
        probe.m_units = "mm";
        measured.GetAuxiliaryData().SetOrAdd(probe);
    }
    // Without an auxiliary name argument 1 is left untouched, as it is the first result of the
    // weather command.
    MPStep& ReadStep(MPWrapper& plan, int command, const char* point, const char* auxiliary = nullptr)
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, point);
        if (auxiliary)
            SetText(step, 1, auxiliary);
        return step;
    }
};

TEST_F(MeasurementDataCommands, WeatherComesFromTheFirstUsedMeasurementWithAReading)
{
    MPWrapper& plan = NewCurrentPlan();
    ReadStep(plan, 5509, "Part::Cap::C0");
    ReadStep(plan, 5509, "Part::Cap::C1");
    ReadStep(plan, 5509, "Part::Cap::C2");
    ReadStep(plan, 5509, "Part::Cap::Nope");
    ASSERT_TRUE(RunPlan(plan));
    // A reading that is not found comes back as -1. For C0 the humidity is -1 although the
    // inactive measurement holds 10.
    const double expected[3][3] = {{68, 760, -1}, {-1, -1, -1}, {-1, -1, -1}};
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(Status(plan, step), kSuccess) << step;
        // Arguments 1 to 3 hold temperature, pressure and humidity in that order.
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(Value(plan, step, 1 + i), expected[step][i]) << step << " " << i;
    }
    // A missing point is a failure, whereas a point without readings is a success with -1 in the
    // results.
    EXPECT_EQ(Status(plan, 3), kFailure);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Unable to locate Target Part::Cap::Nope"});
}

TEST_F(MeasurementDataCommands, AuxiliaryValuesAreFoundByName)
{
    MPWrapper& plan = NewCurrentPlan();
    ReadStep(plan, 5510, "Part::Cap::C0", "Probe");
    ReadStep(plan, 5510, "Part::Cap::C0", "Other");
    MPStep& blank = AddCommandStep(plan, 5510);
    // Only the point name is set, directly in the argument's value, so the group name stays blank
    // and the step is refused before any search for "Probe".
    OwnValue<MPArgReturnPointName>(plan, 2, 0).m_value.m_target = "C0";
    SetText(blank, 1, "Probe");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    // The value and its units come back separately, in arguments 2 and 3.
    EXPECT_DOUBLE_EQ(Value(plan, 0, 2), 12.5);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 3).m_value, CString("mm"));
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), kFailure);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Unable to locate auxiliary data name: Other for Part::Cap::C0",
                                                  "Blank Group or Target Names Not Allowed!"}));
}

} // namespace SphereTargetCommandsTest
