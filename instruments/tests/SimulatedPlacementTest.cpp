// The interface program simulator placed where the job does not know: measuring there answers the nominal
// as the instrument sees it, with reproducible noise.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstQuickSock.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DLocateInstMeasNominals.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/packets/MPResult.h"
#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

using namespace std::chrono_literals;

namespace
{

constexpr double kPi = 3.14159265358979323846;

// R^T (p - t) with R = Rz(rz) Ry(ry) Rx(rx), angles in degrees: where a placed instrument sees p.
Vector SeenFrom(const Vector& angles, const Vector& t, const Vector& p)
{
    // Turns v about one axis by the right-hand rule; i and j are the axes that follow it in the
    // cycle x, y, z. For 90 degrees about z, (1, 0, 0) becomes (0, 1, 0). out must not be v,
    // because v[i] is still read after out[i] is written.
    auto turn = [](double degrees, int axis, const double v[3], double out[3]) {
        double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
        int i = (axis + 1) % 3, j = (axis + 2) % 3;
        out[axis] = v[axis];
        out[i] = c * v[i] - s * v[j];
        out[j] = s * v[i] + c * v[j];
    };
    // The inverse turns by the opposite angles in the reverse order.
    double a[3] = {p.x - t.x, p.y - t.y, p.z - t.z}, b[3], c[3], d[3];
    // R turns about x first and z last, so undoing it starts with z. With angles (0, 0, 90), t =
    // (10, 20, 30) and p = (10, 21, 30), a is (0, 1, 0) and the result is (1, 0, 0).
    turn(-angles.z, 2, a, b);
    turn(-angles.y, 1, b, c);
    turn(-angles.x, 0, c, d);
    return {d[0], d[1], d[2]};
}

// The placement of fixed XYZ angles (degrees) and a translation.
Transform PlacementOf(const Vector& angles, const Vector& translation)
{
    Transform placement;
    // The translation goes first here, the other way round from this function's own arguments;
    // both are Vectors, so a swap would compile.
    placement.SetTranslationRotation(translation, angles);
    return placement;
}

// Runs the simulator as a process of its own and lets the tracker measure through it. A measuring
// test calls Link, asks for points with MeasureThere and ends with Unlink; the waits run the event
// loop until the tracker or the job shows the state they ask for. Whether the job also knows the
// simulated placement decides what comes back: instrument coordinates if it doesn't, the nominals
// themselves if it does.
class SimulatedPlacement : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so a missing program gives
        // this one message.
        ASSERT_TRUE(std::filesystem::exists(SimulatorPath())) << "the simulator is missing: " << SimulatorPath();
        // The linked simulators are given their lengths in millimetres too, so nominals and
        // placements compare without conversion.
        job.doc.m_nUnits = 2; // millimetres
        tracker = &job.AddTracker(true);
    }

    // Starts a simulator for the tracker with the options given and waits until it is linked.
    void Link(platform::Process& simulator, const std::vector<std::string>& options)
    {
        // The instrument's own interface arguments come first, so the simulator connects back as
        // its interface program would; the test's options follow.
        std::vector<std::string> args = CAppLauncher::SplitArguments(tracker->GetInterfaceCommandLine(false, ""));
        args.insert(args.end(), options.begin(), options.end());
        // The callback holds the process by reference, so the process has to live as long as the
        // tracker may ask; tests keep it in the scope that also calls Unlink.
        tracker->ExpectInterface([&simulator] { return simulator.IsRunning(); });
        std::string error;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), args, "", &error)) << error;
        ASSERT_TRUE(RunUntil([this] {
            return tracker->IsInterfaceConnected() && tracker->GetQuickSock().GetDestinationAddress().IsSet();
        }));
    }

    // Waiting for the tracker to notice the end matters when another simulator is linked next:
    // Link could otherwise see the old connection and return too early.
    void Unlink(platform::Process& simulator)
    {
        simulator.Terminate();
        ASSERT_TRUE(RunUntil([this] { return !tracker->IsInterfaceConnected(); }));
    }

    static bool RunUntil(const std::function<bool()>& done)
    {
        return platform::EventLoop::Get().RunUntil(done, 10s);
    }

    const Target* FindPoint(const char* group, const CString& name)
    {
        TargetRef point;
        if (!job.doc.GetDatabase().FindTarget("", group, name, point))
            return nullptr;
        return job.doc.GetDatabase().GetTarget(point);
    }

    // Measures each nominal there under the group; the positions measured, in the job's unit.
    std::vector<Vector> MeasureThere(const char* group, const std::vector<Vector>& nominals)
    {
        // Points are named N0, N1 and so on in the order of the nominals, so each call in a test
        // should use a group of its own. On a missing point the list comes back short; callers
        // check its size before they index it.
        std::vector<Vector> measured;
        for (std::size_t i = 0; i < nominals.size(); ++i) {
            CString name;
            name.Format("N%zu", i);
            EXPECT_EQ(tracker->MeasureThereAndWait("", group, name, nominals[i], &timeout), MPResult::kSuccessful);
            const Target* point = FindPoint(group, name);
            if (!point) {
                ADD_FAILURE() << "no point measured for " << name.GetString();
                return measured;
            }
            measured.push_back(*point->GetPosition());
        }
        return measured;
    }

    std::filesystem::path TempFile(const std::string& text)
    {
        // The process id keeps test programs running side by side apart, and the counter keeps the
        // files of one test apart.
        auto path = std::filesystem::temp_directory_path() /
                    ("placement-" + std::to_string(::getpid()) + "-" + std::to_string(files++) + ".txt");
        // The unnamed stream closes at the end of this statement, so the text is written before a
        // simulator opens the file.
        std::ofstream(path) << text;
        made.push_back(path);
        return path;
    }

    void TearDown() override
    {
        for (const auto& path : made)
            std::filesystem::remove(path);
    }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    const double timeout = 10.0;
    int files = 0;
    std::vector<std::filesystem::path> made;
};

} // namespace

TEST_F(SimulatedPlacement, WithoutNoiseTheNominalsAreMeasuredWhereThePlacementPutsThem)
{
    const Vector angles(10, -20, 30), translation(100, -50, 25); // millimetres
    platform::Process simulator;
    Link(simulator, {"--placement", "10,-20,30,100,-50,25", "--unit", "mm"});

    // The job isn't told the placement, so the points come back in the instrument's own
    // coordinates. The second nominal equals the translation and must be measured at (0, 0, 0).
    const std::vector<Vector> nominals = {{0, 0, 0}, {100, -50, 25}, {250, 40, -75}, {-1200.5, 300, 18}};
    std::vector<Vector> measured = MeasureThere("G", nominals);
    ASSERT_EQ(measured.size(), nominals.size());
    for (std::size_t i = 0; i < nominals.size(); ++i) {
        Vector expected = SeenFrom(angles, translation, nominals[i]);
        EXPECT_NEAR(measured[i].Distance(expected), 0.0, 1e-6) << "nominal " << i;
    }

    // A measurement request aimed at a nominal is answered the same way.
    EXPECT_TRUE(tracker->SendMeasurementRequest("", "G", "Asked", Vector(5, 6, 7), false, nullptr));
    // The request doesn't wait for its answer, so the point is polled for.
    ASSERT_TRUE(RunUntil([this] { return FindPoint("G", "Asked") != nullptr; }));
    EXPECT_NEAR(FindPoint("G", "Asked")->GetPosition()->Distance(SeenFrom(angles, translation, Vector(5, 6, 7))),
                0.0, 1e-6);
    Unlink(simulator);
}

TEST_F(SimulatedPlacement, NoiseIsReproducibleForASeedAndHasTheSpreadAsked)
{
    const Vector angles(0, 0, 90), translation(10, 20, 30);
    const double sigma = 0.05; // millimetres
    std::filesystem::path placement = TempFile("# placement of the simulated tracker\n"
                                               "unit mm\nrotation 0 0 90\ntranslation 10 20 30\n"
                                               "noise 0.05\nseed 7\n");
    std::vector<Vector> nominals;
    for (int i = 0; i < 100; ++i)
        nominals.emplace_back(10.0 * i, 500 - 3.0 * i, (i % 7) * 40.0);

    auto run = [&](const char* group, std::vector<std::string> options) {
        platform::Process simulator;
        // The file goes in front of the extra options, so that --seed 8 follows the file's seed 7
        // and has to win over it.
        options.insert(options.begin(), {"--placement-file", placement.string()});
        Link(simulator, options);
        std::vector<Vector> measured = MeasureThere(group, nominals);
        Unlink(simulator);
        return measured;
    };
    std::vector<Vector> first = run("First", {});
    std::vector<Vector> again = run("Again", {});
    std::vector<Vector> reseeded = run("Reseeded", {"--seed", "8"});
    ASSERT_EQ(first.size(), nominals.size());
    ASSERT_EQ(again.size(), nominals.size());
    ASSERT_EQ(reseeded.size(), nominals.size());

    double sum = 0, squares = 0;
    int differing = 0;
    for (std::size_t i = 0; i < nominals.size(); ++i) {
        // Compared exactly, without a tolerance: the same seed must repeat the same numbers.
        EXPECT_EQ(first[i], again[i]) << "nominal " << i;
        differing += first[i] != reseeded[i];
        Vector error = first[i] - SeenFrom(angles, translation, nominals[i]);
        for (double e : {error.x, error.y, error.z}) {
            sum += e;
            squares += e * e;
        }
    }
    EXPECT_EQ(differing, int(nominals.size())) << "another seed draws other noise";
    const double n = 3.0 * nominals.size();
    const double mean = sum / n, spread = std::sqrt(squares / n - mean * mean);
    // Five standard errors of the mean: 5 * 0.05 / sqrt(300), about 0.0144.
    EXPECT_LT(std::abs(mean), 5 * sigma / std::sqrt(n));
    EXPECT_NEAR(spread, sigma, 0.2 * sigma); // about five standard errors of the spread
}

TEST_F(SimulatedPlacement, ABadPlacementStopsTheSimulatorWithItsReason)
{
    // In turn: too few numbers, too many, a negative noise, an unknown unit and an unknown
    // keyword.
    const std::vector<std::string> bad = {"rotation 1 2\n", "translation 1 2 3 4\n", "noise -1\n", "unit furlong\n",
                                          "tilt 1 2 3\n"};
    for (const std::string& text : bad) {
        platform::Process simulator;
        std::string error;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), {"127.0.0.1:1", "--placement-file", TempFile(text).string()}, "",
                                    &error))
            << error;
        ASSERT_TRUE(simulator.Wait(10000)) << text;
        EXPECT_EQ(simulator.GetExitCode(), 2) << text;
    }
    // Five numbers where six are needed, then a sixth that isn't a number.
    for (const char* placement : {"1,2,3,4,5", "1,2,3,4,5,x"}) {
        platform::Process simulator;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), {"127.0.0.1:1", "--placement", placement}));
        ASSERT_TRUE(simulator.Wait(10000)) << placement;
        EXPECT_EQ(simulator.GetExitCode(), 2) << placement;
    }
}

TEST_F(SimulatedPlacement, OnceTheJobKnowsThePlacementTheNominalsAreMeasuredWhereTheyAre)
{
    const Vector angles(10, -20, 30), translation(100, -50, 25);
    platform::Process simulator;
    Link(simulator, {"--placement", "10,-20,30,100,-50,25", "--unit", "mm"});
    // The job learns the placement after the link is up: the program is told, and asks arrive in that frame.
    tracker->BeginMove();
    // From here the job carries what the instrument sees back through the same placement, R * R^T
    // (p - t) + t = p, so each nominal returns as itself.
    tracker->MoveAbsolute(PlacementOf(angles, translation));
    const std::vector<Vector> nominals = {{0, 0, 0}, {250, 40, -75}, {-1200.5, 300, 18}};
    std::vector<Vector> measured = MeasureThere("Known", nominals);
    ASSERT_EQ(measured.size(), nominals.size());
    for (std::size_t i = 0; i < nominals.size(); ++i)
        EXPECT_NEAR(measured[i].Distance(nominals[i]), 0.0, 1e-6) << "nominal " << i;
    Unlink(simulator);
}

TEST_F(SimulatedPlacement, LocatingByMeasuringNominalsFindsTheHiddenPlacement)
{
    const Vector angles(10, -20, 30), translation(100, -50, 25);
    const double sigma = 0.005; // millimetres
    // A known start at the identity: the placement found is then also the whole movement, which
    // the fixture check below relies on.
    tracker->SetPlacement(Transform());
    platform::Process simulator;
    Link(simulator, {"--placement", "10,-20,30,100,-50,25", "--unit", "mm", "--noise", "0.005", "--seed", "5"});

    // Six points that don't all lie in one plane, spread along each axis, so they fix all three
    // angles and the translation.
    const std::vector<Vector> nominals = {{0, 0, 0},     {1000, 0, 0},     {0, 800, 0},
                                          {0, 0, 600},   {900, 700, 300},  {-400, 500, -200}};
    auto* reference = new Container;
    reference->SetName("Reference");
    job.ActiveCollection().GetBlobs().Add(reference);
    for (std::size_t i = 0; i < nominals.size(); ++i) {
        CString name;
        name.Format("T%zu", i + 1);
        reference->AddTarget(nominals[i], name, 0.0);
    }
    // A fixture bound to the tracker goes where the tracker goes; a loose ball stays.
    auto addBall = [&](const char* name, bool bound) {
        auto* ball = new Ball;
        ball->SetName(name);
        ball->m_radius = 20.0;
        Transform at;
        at.SetTranslation(300, 200, 100);
        ball->SetTransform(at);
        job.ActiveCollection().GetBlobs().Add(ball);
        if (bound)
            ball->SetInstrumentAssociation(tracker->GetRef());
        return ball;
    };
    Ball* fixture = addBall("Fixture", true);
    Ball* loose = addBall("Loose", false);

    // Instrument > Locate > Measure Nominal Points, the instrument and the group picked.
    CTView view;
    // The command takes its picks by position, the instrument at 0 and the group at 1, so nothing
    // has to be picked on screen.
    job.doc.m_pSelection->Clear();
    job.doc.m_pSelection->SetSelectedRefAt(0, tracker->GetRef());
    job.doc.m_pSelection->SetSelectedRefAt(1, reference->GetRef());
    SelectionBodyCall call(job.doc, view, SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnInstrumentLocateTransformToPartMeasureNominalPoints", call));
    DLocateInstMeasNominals* dialog = tracker->GetLocateDialog();
    ASSERT_TRUE(dialog);
    platform::EventLoop::Get().PumpWaiting();

    platform::UserActions::Click(*dialog, IDC_LOCATE_MULTIPLE_POINTS);
    // The click only starts the measuring; it goes on in the event loop, and the wait below covers
    // all six points.
    ASSERT_TRUE(dialog->IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !dialog->IsRunning(); }));
    EXPECT_TRUE(dialog->IsLocated());
    EXPECT_TRUE(dialog->IsAllMatched());

    // The located instrument sees each nominal where the hidden placement puts it, within the noise.
    for (const Vector& nominal : nominals)
        EXPECT_NEAR((tracker->GetPlacement() * SeenFrom(angles, translation, nominal)).Distance(nominal), 0.0,
                    6 * sigma);
    // The measured points followed the instrument onto the nominals.
    for (std::size_t i = 0; i < nominals.size(); ++i) {
        CString name;
        name.Format("T%zu", i + 1);
        const Target* point = FindPoint(dialog->m_groupName, name);
        ASSERT_TRUE(point) << name.GetString();
        // Wider than the limit above, since a measured point adds its own noise to the error of
        // the located placement.
        EXPECT_NEAR(point->GetPosition()->Distance(nominals[i]), 0.0, 10 * sigma);
    }
    // The tracker started at the identity: the fixture now stands where the located placement puts it.
    EXPECT_NEAR(fixture->GetSphereCenter().Distance(tracker->GetPlacement() * Vector(300, 200, 100)), 0.0, 1e-9);
    // Without this the check above would also pass for a tracker and fixture that never moved.
    EXPECT_GT(fixture->GetSphereCenter().Distance(Vector(300, 200, 100)), 10.0);
    EXPECT_NEAR(fixture->m_radius, 20.0, 1e-12);
    EXPECT_NEAR(loose->GetSphereCenter().Distance(Vector(300, 200, 100)), 0.0, 1e-12);

    // The dialog pointer isn't used after this: once the events are pumped the tracker no longer
    // has a dialog.
    platform::UserActions::Click(*dialog, IDOK);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(tracker->GetLocateDialog());
    Unlink(simulator);
}

TEST_F(SimulatedPlacement, APartsFeaturesAreMeasuredAsMade)
{
    const Vector angles(0, 15, -40), translation(-300, 120, 40);
    // A plate: a datum face with a form error and an offset, a side face moved, a bore made oversize and
    // off its place; lengths in millimetres.
    std::filesystem::path part = TempFile("# test plate\n"
                                          "plane Datum 0 0 0 0 0 1 form 0.02 offset 0.1\n"
                                          "plane Side 0 0 0 -1 0 0 offset 0.05\n"
                                          "cylinder Bore 50 40 0 0 0 1 radius 10 size 0.03 position 0.02 -0.01 0\n"
                                          "capture 2\n");
    tracker->SetPlacement(PlacementOf(angles, translation)); // the job knows where the instrument stands
    platform::Process simulator;
    Link(simulator, {"--placement", "0,15,-40,-300,120,40", "--unit", "mm", "--part", part.string()});

    // Two points near the datum face, one on the side face, two near the bore, one far from all.
    // (50, 51, -6) lies 11 from the bore's nominal axis, 1 off its surface and within the capture
    // of 2; at 6 below the datum it isn't taken for that face.
    const std::vector<Vector> asked = {{30, 20, 0}, {70, 5, 0.5}, {0, 15, -8}, {60, 40, -3}, {50, 51, -6}, {200, 200, 50}};
    std::vector<Vector> measured = MeasureThere("Plate", asked);
    ASSERT_EQ(measured.size(), asked.size());
    for (std::size_t i : {0, 1}) { // on the datum face: above the asked point, within the form band about 0.1
        EXPECT_NEAR(measured[i].x, asked[i].x, 1e-6);
        EXPECT_NEAR(measured[i].y, asked[i].y, 1e-6);
        // The form error of 0.02 is a full width, so z lies between 0.09 and 0.11, also for the
        // point asked at 0.5.
        EXPECT_NEAR(measured[i].z, 0.1, 0.01 + 1e-6);
    }
    EXPECT_NE(measured[0].z, measured[1].z) << "the datum face is not flat";
    EXPECT_NEAR(measured[2].Distance(Vector(-0.05, 15, -8)), 0.0, 1e-6); // the side face, moved out 0.05
    for (std::size_t i : {3, 4}) { // on the bore: radius 10.03 about the moved axis, at the asked height
        // The nominal axis (50, 40) plus the position error (0.02, -0.01); the radius is 10 plus
        // the size error 0.03.
        const Vector axis(50.02, 39.99, 0);
        EXPECT_NEAR(Vector(measured[i].x - axis.x, measured[i].y - axis.y, 0).Length(), 10.03, 1e-6);
        EXPECT_NEAR(measured[i].z, asked[i].z, 1e-6);
    }
    EXPECT_NEAR(measured[5].Distance(asked[5]), 0.0, 1e-6); // near no feature: the asked point itself
    Unlink(simulator);
}

TEST_F(SimulatedPlacement, TheHelpDescribesThePartFileAndABadPartStopsTheSimulator)
{
    std::filesystem::path help = TempFile("");
    platform::Process shell;
    // A shell does the redirection; the inner quotes keep paths with spaces whole.
    ASSERT_TRUE(shell.Start("/bin/sh", {"-c", "\"" + SimulatorPath() + "\" --help > \"" + help.string() + "\""}));
    ASSERT_TRUE(shell.Wait(10000));
    EXPECT_EQ(shell.GetExitCode(), 0);
    std::stringstream text;
    text << std::ifstream(help).rdbuf();
    for (const char* word : {"--part", "plane NAME", "cylinder NAME", "capture"})
        EXPECT_NE(text.str().find(word), std::string::npos) << word;

    // In turn: a negative radius, a normal of length zero, a size on a plane, and a file without
    // any feature.
    for (const std::string& bad : {std::string("cylinder B 0 0 0 0 0 1 radius -1\n"), std::string("plane P 0 0 0 0 0 0\n"),
                                   std::string("plane P 0 0 0 0 0 1 size 2\n"), std::string("# nothing\n")}) {
        platform::Process simulator;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), {"127.0.0.1:1", "--part", TempFile(bad).string()}));
        ASSERT_TRUE(simulator.Wait(10000)) << bad;
        EXPECT_EQ(simulator.GetExitCode(), 2) << bad;
    }
}
