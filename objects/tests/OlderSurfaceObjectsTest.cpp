// NURBS surfaces and segment curves of older jobs: the surface component's evaluation, text file
// and record; conversion and removal when a job is opened.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "objects/NURBS.h"
#include "objects/PCurve.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/IsoSystem.h"
#include "olmarek/OptimizationParameters.h"
#include "platform/core/Lists.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace older_surface_objects_test
{

// The radius and height are shared by the control net and the closed form below, so both must be
// built from these constants.
constexpr double kRadius = 2.0;
constexpr double kHeight = 5.0;

// A quarter of a cylinder of radius 2 about Z, from the X axis (u = 0) to the Y axis (u = 1), z from
// 0 (v = 0) to 5 (v = 1): a rational quadratic arc in u, straight in v.
void QuarterCylinder(NurbsComp& c)
{
    // Three control points of order 3 in u and two of order 2 in v. Each knot vector needs count
    // plus order entries, which makes 6 and 4 below.
    c.uCount = 3;
    c.vCount = 2;
    c.uOrder = 3;
    c.vOrder = 2;
    // The rows are appended further down, so an existing net has to be emptied first.
    c.ClearNet();
    // The weight of the middle point is the cosine of half the arc's 90 degrees. With a weight of
    // 1 the curve would be a parabola and would miss the circle.
    const double w = std::sqrt(0.5);
    const double xs[3] = {kRadius, kRadius, 0}, ys[3] = {0, kRadius, kRadius}, ws[3] = {1, w, 1};
    for (int i = 0; i < 3; ++i) {
        auto& row = c.controlNet.emplace_back();
        for (int j = 0; j < 2; ++j) {
            ControlPoint& p = row.emplace_back();
            // Coordinates are stored without the weight multiplied in: the middle point is (2, 2)
            // with weight 0.7071.
            p.x = xs[i];
            p.y = ys[i];
            p.z = j * kHeight;
            p.w = ws[i];
        }
    }
    // Only the ones are written afterwards, so the code relies on Create leaving zeros. The knots
    // become 0 0 0 1 1 1 in u and 0 0 1 1 in v.
    c.uKnots.Create(6);
    c.vKnots.Create(4);
    for (int k = 3; k < 6; ++k)
        c.uKnots[k] = 1;
    c.vKnots[2] = c.vKnots[3] = 1;
}

// The closed form of the quarter cylinder at (u, v): the arc's rational parameterisation.
Vector CylinderPoint(double u, double v)
{
    const double w = std::sqrt(0.5);
    // At u = 0.5 these are 0.25, 0.5 and 0.25, so W is 0.8536 and x is 2 * 0.6036 / 0.8536 =
    // 1.4142, the cosine of 45 degrees times the radius.
    const double b0 = (1 - u) * (1 - u), b1 = 2 * u * (1 - u), b2 = u * u;
    const double W = b0 + b1 * w + b2;
    return Vector(kRadius * (b0 + b1 * w) / W, kRadius * (b1 * w + b2) / W, v * kHeight);
}

TEST(NurbsComp, EvaluatesTheQuarterCylinderWithItsDerivativesAndNormal)
{
    NurbsComp c;
    QuarterCylinder(c);
    ASSERT_TRUE(c.IsConsistent());
    for (double u : {0.0, 0.1, 0.37, 0.5, 0.9})
        for (double v : {0.0, 0.25, 0.8}) {
            Vector p, n, du, dv;
            ASSERT_TRUE(c.Evaluate(u, v, p, &n, &du, &dv));
            EXPECT_NEAR(p.Distance(CylinderPoint(u, v)), 0.0, 1e-12) << u << ", " << v;
            EXPECT_NEAR(std::hypot(p.x, p.y), kRadius, 1e-12);
            const double h = 1e-6;
            // The central difference uses the closed form and not Evaluate. At u = 0 it steps to
            // -1e-6, where the formula still holds but Evaluate would clamp to the range and spoil
            // the slope.
            const Vector fu = (CylinderPoint(u + h, v) - CylinderPoint(u - h, v)) * (1 / (2 * h));
            EXPECT_NEAR(du.Distance(fu), 0.0, 1e-6) << u;
            // The surface is straight in v, so this derivative is the full height everywhere.
            EXPECT_NEAR(dv.Distance(Vector(0, 0, kHeight)), 0.0, 1e-9);
            // Su x Sv is radial, pointing away from the axis for this orientation.
            const Vector radial(p.x, p.y, 0);
            n.Normalize();
            // The absolute value accepts a normal on either side; only its line is checked here.
            EXPECT_NEAR(std::fabs(n.Dot(radial * (1 / kRadius))), 1.0, 1e-9);
        }
}

TEST(NurbsComp, DefaultPatchMatchesItsBernsteinFormAndClampsAtTheRanges)
{
    NurbsComp c;
    c.InitDefaultGrid();
    Vector p;
    ASSERT_TRUE(c.Evaluate(0.5, 0.5, p));
    // Bicubic Bernstein weights at 1/2: 1/8, 3/8, 3/8, 1/8; the inner four points (z = 3) carry
    // (3/4)^2 of the sum, the others (z = -3) the rest.
    EXPECT_NEAR(p.x, 0.0, 1e-12);
    EXPECT_NEAR(p.y, 0.0, 1e-12);
    // The sum comes to 0.375.
    EXPECT_NEAR(p.z, 3 * 0.5625 - 3 * 0.4375, 1e-12);

    Vector end, below;
    // The upper limit belongs to the range although no knot span begins there, so the evaluation
    // has to use the last span.
    ASSERT_TRUE(c.Evaluate(1.0, 0.0, end));
    EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z));
    EXPECT_NEAR(end.Distance(Vector(3, -3, -3)), 0.0, 1e-9) << "the corner, just inside the range";
    ASSERT_TRUE(c.Evaluate(-4.0, 0.5, below));
    Vector atStart;
    ASSERT_TRUE(c.Evaluate(0.0, 0.5, atStart));
    // Exact equality is right here: after clamping, both calls evaluate the same parameter.
    EXPECT_EQ(below.Distance(atStart), 0.0);
}

TEST(NurbsComp, RefusesNetsThatDoNotFitTheirKnots)
{
    NurbsComp c;
    c.InitDefaultGrid();
    Vector p;
    // The default patch has four points of order 4 in each direction and so needs 8 knots. Seven
    // must be refused before the evaluation reads past them.
    c.uKnots.Create(7);
    EXPECT_FALSE(c.Evaluate(0.5, 0.5, p));
    // Setting up the default grid again undoes the previous damage, so each refusal has a single
    // cause.
    c.InitDefaultGrid();
    // The net now has one row fewer than uCount says.
    c.controlNet.pop_back();
    EXPECT_FALSE(c.Evaluate(0.5, 0.5, p));
    c.InitDefaultGrid();
    c.vKnots[2] = 5; // decreasing afterwards
    EXPECT_FALSE(c.Evaluate(0.5, 0.5, p));
}

TEST(NurbsComp, ProjectsPointsOntoTheSurfaceWithASignedDistance)
{
    NurbsComp c;
    QuarterCylinder(c);
    const double angle = 0.6;
    const Vector outside(2 * kRadius * std::cos(angle), 2 * kRadius * std::sin(angle), 1.5);
    // On entry u and v are the starting guess, and on return they are the parameters of the
    // closest point, which the evaluation below confirms.
    double u = 0.5, v = 0.5;
    Vector closest;
    const double outer = c.ProjectPoint(outside, u, v, closest, 0.25);
    EXPECT_NEAR(closest.Distance(Vector(kRadius * std::cos(angle), kRadius * std::sin(angle), 1.5)), 0.0, 1e-7);
    Vector atUV;
    ASSERT_TRUE(c.Evaluate(u, v, atUV));
    EXPECT_NEAR(atUV.Distance(closest), 0.0, 1e-9);
    const Vector inside(0.5 * kRadius * std::cos(angle), 0.5 * kRadius * std::sin(angle), 1.5);
    // The first projection has overwritten both parameters, so the guess is set again.
    u = v = 0.5;
    const double inner = c.ProjectPoint(inside, u, v, closest, 0.25);
    // Outside and inside lie on opposite sides; each distance is the radial gap minus the offset.
    EXPECT_NEAR(std::fabs(outer + 0.25), kRadius, 1e-7);
    // The outer point lies at radius 4 and the inner one at radius 1, which makes gaps of 2 and 1.
    // Adding the offset of 0.25 back gives the bare signed distance.
    EXPECT_NEAR(std::fabs(inner + 0.25), 0.5 * kRadius, 1e-7);
    // A negative product means opposite signs, without fixing which side counts as positive.
    EXPECT_LT((outer + 0.25) * (inner + 0.25), 0.0);
}

// The projection as a plain one-parameter-at-a-time sweep would do it (residuals alone, each
// parameter's derivative from the length perturbation, the job's tolerance on the change of the
// distance): the sweep stops while the foot still lies off the true one, which the surface's own
// two-parameter step reaches.
TEST(NurbsComp, APerturbedSweepStopsShortOfTheFootTheProjectionFinds)
{
    NurbsComp c;
    QuarterCylinder(c);
    // The solver calls ComputeResiduals with its current parameters. The three residuals are the
    // components of the vector from the target to the surface point. The surface is only borrowed
    // and must be set before solving.
    struct Sweep : IsoSystem {
        NurbsComp* surface = nullptr;
        Vector target, last;
        void ComputeResiduals(double* r) override
        {
            if (!surface->Evaluate(m_parameters[0], m_parameters[1], last)) {
                // A failed evaluation gives values that are not numbers, so the point left over
                // from the last call cannot pass as a result.
                r[0] = r[1] = r[2] = std::nan("");
                return;
            }
            r[0] = last.x - target.x;
            r[1] = last.y - target.y;
            r[2] = last.z - target.z;
        }
    } sweep;
    const double angle = 0.6;
    const Vector outside(2 * kRadius * std::cos(angle), 2 * kRadius * std::sin(angle), 1.5);
    const Vector foot(kRadius * std::cos(angle), kRadius * std::sin(angle), 1.5);
    sweep.surface = &c;
    sweep.target = outside;
    // Three residuals and two parameters are announced first; the starting values and
    // perturbations are filled in after that and before Solve.
    sweep.Prepare(3, 2);
    const OptimizationParameters settings;
    sweep.m_parameters = {0.5, 0.5};
    sweep.m_perturbations = {settings.m_lengthPerturbation, settings.m_lengthPerturbation};
    sweep.SetParameters(settings, 0);
    sweep.Solve();
    Vector swept;
    ASSERT_TRUE(c.Evaluate(sweep.m_parameters[0], sweep.m_parameters[1], swept));
    const double sweepError = swept.Distance(foot);

    double u = 0.5, v = 0.5;
    Vector closest;
    c.ProjectPoint(outside, u, v, closest, 0.0);
    EXPECT_LT(closest.Distance(foot), 1e-7);
    // This is a lower bound on an error. A change that makes IsoSystem converge better on this
    // problem would fail the check although nothing is broken.
    EXPECT_GT(sweepError, 1e-4) << "the sweep's foot lies this far off the true one";
}

TEST(NurbsComp, DesignMatrixRowsAreTheBasisProducts)
{
    NurbsComp c;
    c.InitDefaultGrid();
    GenVec m;
    // The result is the number of rows, one for each pair of parameters.
    ASSERT_EQ(c.FillDesignMatrix({{0.5, 0.5}, {0.0, 0.25}}, m), 2);
    const double b[4] = {0.125, 0.375, 0.375, 0.125};
    // The point in row k and column l of the net has column k * 4 + l of the matrix, so u runs
    // slowest.
    for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 4; ++l)
            EXPECT_NEAR(m(0, k * 4 + l), b[k] * b[l], 1e-12);
    double sum = 0;
    for (int col = 0; col < 16; ++col)
        sum += m(1, col);
    EXPECT_NEAR(sum, 1.0, 1e-12) << "a partition of unity";
    // At u = 0 only the first u function is non-zero, and it is 1. The entry is then the first v
    // function at 0.25, which is 0.75 cubed, about 0.4219.
    EXPECT_NEAR(m(1, 0), std::pow(0.75, 3), 1e-12);
}

// Gives each test a scratch folder and a scripted user interface. Message boxes raised while
// reading or writing get their answers from the script, so an answer has to be queued before the
// call that raises the box.
class NurbsFileTest : public ::testing::Test
{
protected:
    std::string Path(const char* name) const { return folder / name; }
    static std::vector<std::string> Lines(const std::string& path)
    {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static void WriteLines(const std::string& path, const std::vector<std::string>& lines)
    {
        std::ofstream out(path);
        for (const std::string& line : lines)
            out << line << "\n";
    }
    ScratchFolder folder;
    platform::testing::ScriptedUi ui;
};

TEST_F(NurbsFileTest, WrittenFileReadsBackInSixDecimals)
{
    NurbsComp c;
    QuarterCylinder(c);
    // The limits and flags are set to different values, so that two fields swapped between writer
    // and reader would show up in the comparison.
    c.uMin = 0.125;
    c.vMax = 0.75;
    c.closedU = 0;
    c.periodicV = 1;
    c.polynomial = 1;
    const std::string path = Path("patch.txt");
    ASSERT_TRUE(c.WriteTextFile(path.c_str()));
    const std::vector<std::string> lines = Lines(path);
    ASSERT_GE(lines.size(), 12u);
    // The reader finds its values by their place in the file, so these line positions are part of
    // the format.
    EXPECT_EQ(lines[1], "// Points Relative to Coordinate Frame ");
    EXPECT_EQ(lines[3], "3  // uOrder");
    EXPECT_EQ(lines[6], "0.000000 0.000000 0.000000 1.000000 1.000000 1.000000 ");
    // A control point line holds its two indices, the coordinates and the weight: point (0, 1) is
    // (2, 0, 5) with weight 1.
    EXPECT_EQ(lines[12], "0 1 2.000000 0.000000 5.000000 1.000000");
    EXPECT_EQ(lines.back(), "1  //0=Rational Nurbs ; 1=Polynomial Nurbs");

    NurbsComp back;
    ASSERT_TRUE(back.ReadTextFile(path.c_str()));
    EXPECT_EQ(back.uOrder, 3);
    EXPECT_EQ(back.vOrder, 2);
    EXPECT_EQ(back.uCount, 3);
    EXPECT_EQ(back.vCount, 2);
    ASSERT_EQ(back.uKnots.GetSize(), 6);
    ASSERT_EQ(back.vKnots.GetSize(), 4);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            // Six decimals are all the file keeps, so the weight 0.70710678 comes back as
            // 0.707107. That is why net and weights are compared with a tolerance.
            EXPECT_NEAR(back.controlNet[i][j].Distance(c.controlNet[i][j]), 0.0, 1e-6);
            EXPECT_NEAR(back.controlNet[i][j].w, c.controlNet[i][j].w, 1e-6);
        }
    // The limits may be compared exactly: 0.125 and 0.75 fit into six decimals and have exact
    // binary values.
    EXPECT_EQ(back.uMin, 0.125);
    EXPECT_EQ(back.vMax, 0.75);
    EXPECT_EQ(back.closedU, 0);
    EXPECT_EQ(back.closedV, 1);
    EXPECT_EQ(back.periodicU, 0);
    EXPECT_EQ(back.periodicV, 1);
    EXPECT_EQ(back.polynomial, 1);
}

TEST_F(NurbsFileTest, ControlPointLinesMayComeInAnyOrderAndFlagsAreZeroOrOne)
{
    NurbsComp c;
    QuarterCylinder(c);
    const std::string path = Path("patch.txt");
    ASSERT_TRUE(c.WriteTextFile(path.c_str()));
    std::vector<std::string> lines = Lines(path);
    std::reverse(lines.begin() + 12, lines.begin() + 18);
    // The flag is written as 2, and the check at the end expects it to read back as 1.
    lines[20] = "2  //1=Closed in U; 0=Open in U";
    WriteLines(path, lines);
    NurbsComp back;
    ASSERT_TRUE(back.ReadTextFile(path.c_str()));
    // The two indices at the head of a line decide where its point goes, not the position of the
    // line in the file.
    EXPECT_NEAR(back.controlNet[2][1].Distance(Vector(0, kRadius, kHeight)), 0.0, 1e-6);
    EXPECT_NEAR(back.controlNet[1][0].w, std::sqrt(0.5), 1e-6);
    EXPECT_EQ(back.closedU, 1);
}

TEST_F(NurbsFileTest, ControlPointOutsideTheNetStopsReading)
{
    NurbsComp c;
    c.InitDefaultGrid();
    const std::string path = Path("patch.txt");
    ASSERT_TRUE(c.WriteTextFile(path.c_str()));
    std::vector<std::string> lines = Lines(path);
    // The default net has four rows, numbered 0 to 3, so row 4 is the first one outside.
    lines[12] = "4 0 1.0 1.0 1.0 1.0";
    WriteLines(path, lines);
    ui.AnswerMessageBox(IDOK);
    NurbsComp back;
    EXPECT_FALSE(back.ReadTextFile(path.c_str()));
    // The message names the offending indices, and it is the only one shown: reading stops at the
    // first bad point.
    EXPECT_EQ(ui.MessageTexts(), std::vector<CString>{"File Parsing Error - Control Point Indices out of Range\n4, 0."});
}

TEST_F(NurbsFileTest, MissingFileOrFolderIsSaid)
{
    NurbsComp c;
    ui.AnswerMessageBox(IDOK, "Could not open the NURBS file!");
    EXPECT_FALSE(c.ReadTextFile(Path("none.txt").c_str()));
    ui.AnswerMessageBox(IDOK, "Could not open the NURBS file!");
    // The folder in the path does not exist, so the file cannot be created and writing fails with
    // the same message as reading.
    EXPECT_FALSE(c.WriteTextFile(Path("no/such/folder.txt").c_str()));
}

TEST_F(NurbsFileTest, CountsBeyondTheFileAreRefusedWithoutAllocating)
{
    const std::string path = Path("huge.txt");
    // The counts ask for more than four thousand million control points while the file holds a
    // single one. Such a size must be rejected before memory is reserved for it.
    WriteLines(path, {"//", "//", "//", "4", "4", "8", "0 0 0 0 1 1 1 1", "8", "0 0 0 0 1 1 1 1", "65535", "65535",
                      "0 0 0 0 0 1"});
    NurbsComp c;
    EXPECT_FALSE(c.ReadTextFile(path.c_str()));
    // A refused file leaves no count behind that would claim a net that was not read.
    EXPECT_EQ(c.uCount, 0);
    // Here the knot count alone is out of proportion, and the file ends right after it.
    WriteLines(path, {"//", "//", "//", "4", "4", "2000000000"});
    EXPECT_FALSE(c.ReadTextFile(path.c_str()));
}

TEST(NurbsRecord, RoundTripsAndRefusesDamagedNets)
{
    NurbsComp c;
    QuarterCylinder(c);
    c.uMax = 0.5;
    c.periodicU = 1;
    const RecordBytes bytes = Store(c);
    NurbsComp back;
    Load(bytes, back);
    EXPECT_EQ(back.uCount, 3);
    EXPECT_EQ(back.vOrder, 2);
    EXPECT_EQ(back.uMax, 0.5);
    EXPECT_EQ(back.periodicU, 1);
    EXPECT_EQ(back.closedV, 1);
    ASSERT_TRUE(back.IsConsistent());
    Vector p;
    ASSERT_TRUE(back.Evaluate(0.3, 0.4, p));
    // Agreement with the closed form at one inner point covers the net, the weights and the knots
    // together.
    EXPECT_NEAR(p.Distance(CylinderPoint(0.3, 0.4)), 0.0, 1e-12);
    EXPECT_TRUE(EveryPrefixThrows<NurbsComp>(bytes));

    // A row that refers back to the first row instead of being a list of its own.
    const RecordBytes shared = StoreRecord([](CArchive& ar) {
        // The start of the record is written by hand: a version byte, four WORDs, four doubles and
        // five LONGs. The control net follows as a counted list of row objects.
        ar << BYTE(0) << WORD(1) << WORD(1) << WORD(1) << WORD(1) << 0.0 << 1.0 << 0.0 << 1.0;
        for (int f = 0; f < 5; ++f)
            ar << LONG(0);
        CObList row;
        ar.WriteCount(2);
        // The archive remembers objects it has written, so the second call stores only a reference
        // to the first. On loading, both rows would be the same list, and that has to be refused.
        ar.WriteObject(&row);
        ar.WriteObject(&row);
    });
    EXPECT_THROW(LoadRecord(shared, [](CArchive& ar) { NurbsComp().Serialize(ar); }), CArchiveException);
}

TEST(NurbsRecord, ObsoleteVersionIsSaidOnceAndStillLoads)
{
    NURBS patch;
    patch.SetName("Old");
    patch.component.InitDefaultGrid();
    // An older record is put together from the base part, the version byte 1 and the component.
    // Calling Serialize on the patch itself would not produce this form.
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        patch.SurfBase::Serialize(ar);
        ar << BYTE(1);
        patch.component.Serialize(ar);
    });
    platform::testing::ScriptedUi ui;
    // The box appears while the record is loading, so its answer is queued beforehand. Loading
    // then goes on and leaves a patch that can be evaluated.
    ui.AnswerMessageBox(IDOK, "This file contains obsolete data structures");
    NURBS back;
    Load(bytes, back);
    EXPECT_EQ(back.GetName(), "Old");
    EXPECT_EQ(back.component.uCount, 4);
    Vector p;
    EXPECT_TRUE(back.component.Evaluate(0.5, 0.5, p));
    EXPECT_EQ(back.GetTypeName(), "NURBS");
    // An object of this kind does not answer projections itself, though its component can.
    EXPECT_FALSE(back.ProjectPoint(Vector(), p, p));
}

// Segments of lengths 2 and 3 along X, then a zero-length one at the end.
void Chain(PCurve& curve)
{
    // The segment lengths and the total of 5 are plain fields set by hand. They have to agree with
    // the end points and with each other, since the lookups below turn a fraction of the total
    // into a position on a segment.
    auto first = std::make_unique<LinearSegment>();
    first->start = Vector(0, 0, 0);
    first->end = Vector(2, 0, 0);
    first->length = 2;
    auto second = std::make_unique<LinearSegment>();
    second->start = Vector(2, 0, 0);
    second->end = Vector(5, 0, 0);
    second->length = 3;
    curve.segments.push_back(std::move(first));
    curve.segments.push_back(std::move(second));
    curve.totalLength = 5;
}

TEST(PCurve, LocatesSegmentsByArcLength)
{
    LinearCurve curve;
    Chain(curve);
    // The parameter is a fraction of the total length 5. For 0.4 the arc length is 2, the end of
    // the first segment, which still counts as segment 0 with local value 1. For 0.6 it is 3, one
    // unit into the second segment, so 1/3. A tiny overshoot past 1 is tolerated and passed on
    // unclamped; 1.01 and -0.1 give -1.
    struct Case {
        double t;
        int index;
        double local;
    } cases[] = {
        {0.0, 0, 0.0}, {0.4, 0, 1.0}, {0.6, 1, 1.0 / 3}, {1.0, 1, 1.0}, {1.0 + 1e-7, 1, 1.0 + 5e-7 / 3},
        {1.01, -1, 0}, {-0.1, -1, 0},
    };
    for (const Case& c : cases) {
        double local = -7;
        EXPECT_EQ(curve.LocateSegment(c.t, local), c.index) << c.t;
        if (c.index >= 0) {
            EXPECT_NEAR(local, c.local, 1e-12) << c.t;
        }
    }
    // A segment without length now comes first. It adds nothing to the total, so totalLength stays
    // valid, but its local value cannot be found by dividing by its length.
    auto empty = std::make_unique<LinearSegment>();
    empty->start = empty->end = Vector(5, 0, 0);
    curve.segments.insert(curve.segments.begin(), std::move(empty));
    double local = -7;
    EXPECT_EQ(curve.LocateSegment(0.0, local), 0);
    EXPECT_EQ(local, 1.0) << "a segment of length 0 gives its end";
}

TEST(PCurve, PointsAndVerticesFollowThePlacement)
{
    CubicCurve curve;
    Chain(curve);
    Transform placement;
    placement.SetTranslation(Vector(0, 10, 0));
    curve.SetTransform(placement);
    curve.UpdateGeometry();
    Vector point(9, 9, 9);
    curve.PointAt(0.7, point);
    // 0.7 of the length 5 is 3.5, which lies in the second segment, and the placement adds 10 in
    // y.
    EXPECT_NEAR(point.Distance(Vector(3.5, 10, 0)), 0.0, 1e-12);
    curve.PointAt(2.0, point);
    EXPECT_NEAR(point.Distance(Vector(3.5, 10, 0)), 0.0, 1e-12) << "no segment: the output stays";
    std::vector<Vector> vertices;
    curve.GetVertices(vertices);
    // Two segments that meet share a vertex, which leaves three.
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_NEAR(vertices[2].Distance(Vector(5, 10, 0)), 0.0, 1e-12);
    curve.Scale(3.0);
    // Scaling leaves this kind of curve as it is.
    EXPECT_EQ(curve.totalLength, 5.0);
    // No copy is made and the result is null, so code that clones objects in general has to check
    // for it.
    EXPECT_EQ(curve.Clone(), nullptr);
}

TEST(PCurve, RecordsKeepTheirFieldsAndSegments)
{
    LinearCurve linear;
    linear.SetName("L");
    Chain(linear);
    // The stored count deliberately differs from the two segments present: it is carried through
    // the record as it stands and does not control how many segments are read.
    linear.storedCount = 17;
    const RecordBytes bytes = Store(linear);
    LinearCurve back;
    Load(bytes, back);
    EXPECT_EQ(back.storedCount, 17);
    EXPECT_EQ(back.totalLength, 5.0);
    ASSERT_EQ(back.segments.size(), 2u);
    double local;
    EXPECT_EQ(back.LocateSegment(0.6, local), 1);
    Vector p;
    back.PointAt(0.6, p);
    EXPECT_NEAR(p.Distance(Vector(3, 0, 0)), 0.0, 1e-12);
    EXPECT_TRUE(EveryPrefixThrows<LinearCurve>(bytes));

    CubicCurve cubic;
    auto piece = std::make_unique<CubicSegment>();
    // At the end of the piece the local parameter is 1, so its powers are 1 too and the two
    // coefficients set here add up to (1, 1, 0), the point expected below.
    piece->a = Vector(1, 0, 0);
    piece->d = Vector(0, 1, 0);
    piece->length = 1.5;
    cubic.segments.push_back(std::move(piece));
    cubic.totalLength = 1.5;
    cubic.cubicParameter = 0.5;
    CubicCurve cubicBack;
    Load(Store(cubic), cubicBack);
    EXPECT_EQ(cubicBack.cubicParameter, 0.5);
    cubicBack.PointAt(1.0, p);
    EXPECT_NEAR(p.Distance(Vector(1, 1, 0)), 0.0, 1e-12);
}

// A job with a NURBS patch and segment curves, saved and opened again.
TEST(OlderObjectsInAJob, OpeningConvertsTheNurbsAndRemovesTheOlderKinds)
{
    ScratchFolder folder;
    platform::testing::ScriptedUi ui;
    const CString path = (folder / "older.dov").c_str();
    Transform placement;
    placement.SetTranslation(Vector(0, 0, 100));
    {
        // The inner scope destroys the first document before the file is opened again, so whatever
        // the second one shows must come from the file.
        CTDoc saved;
        ASSERT_TRUE(saved.OnNewDocument());
        CollectionBlobs& blobs = saved.GetDatabase().GetAt(0)->GetBlobs();
        // The objects are created with new and handed to the collection; the test does not delete
        // them.
        auto* patch = new NURBS;
        patch->SetName("Patch");
        patch->GetColor().SetColorRef(RGB(10, 20, 30));
        patch->SetTransform(placement);
        QuarterCylinder(patch->component);
        blobs.Add(patch);
        auto* linear = new LinearCurve;
        linear->SetName("Linear");
        Chain(*linear);
        blobs.Add(linear);
        auto* cubic = new CubicCurve;
        cubic->SetName("Cubic");
        blobs.Add(cubic);
        ASSERT_TRUE(saved.OnSaveDocument(path));
    }
    // The upgrade message comes up inside OnOpenDocument, so its answer has to be queued before
    // that call.
    ui.AnswerMessageBox(IDOK, "Object Upgrade!\nThis file contained some obsolete objects.\nThese objects were either "
                              "replaced with current entities or removed- Please save this file!");
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    CollectionArray& database = reopened.GetDatabase();
    TrimmedSurf* surface = nullptr;
    int surfaces = 0;
    // The search covers every collection, so an old object left over anywhere fails the test,
    // wherever the new surface was put.
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            Blob* object = blobs.BKWObArray<Blob>::GetAt(b);
            EXPECT_FALSE(dynamic_cast<NURBS*>(object) || dynamic_cast<PCurve*>(object)) << object->GetName();
            if (auto* s = dynamic_cast<TrimmedSurf*>(object)) {
                surface = s;
                ++surfaces;
            }
        }
    }
    // One surface from three old objects: the patch was converted, while the two curves were
    // removed without a replacement.
    EXPECT_EQ(surfaces, 1);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->GetName(), "Patch");
    EXPECT_EQ(surface->GetColor().GetColorRef(), RGB(10, 20, 30));
    // The placement is carried over as a transform, so the shift of 100 is not lost in the
    // conversion.
    EXPECT_EQ(surface->GetTransform().GetTranslation().Distance(Vector(0, 0, 100)), 0.0);
    ASSERT_TRUE(surface->GetBrep());
    ASSERT_EQ(surface->GetBrep()->GetFaceCount(), 1);
    EXPECT_NE(surface->GetBrep()->GetFaceId(0), 0u);
    // The face is the quarter cylinder, placed 100 up.
    Vector projected, normal;
    // The point lies at radius 3 and height 102. Its foot has radius 2 at the same angle and
    // height, well within the face, which spans 0 to 90 degrees and heights 100 to 105.
    ASSERT_TRUE(surface->ProjectPoint(Vector(3 * std::cos(0.4), 3 * std::sin(0.4), 102), projected, normal));
    EXPECT_NEAR(projected.Distance(Vector(kRadius * std::cos(0.4), kRadius * std::sin(0.4), 102)), 0.0, 1e-6);
}

} // namespace older_surface_objects_test

namespace older_surface_objects_test
{

// A stored net whose knots do not fit still opens: the new surface is left without faces.
TEST(OlderObjectsInAJob, AnUnfitNetBecomesASurfaceWithoutFaces)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Each round adds a fresh patch with one defect to the same document: 2 knots where 6 are
    // needed, an order of 0, or a control point with weight 0.
    for (int damage = 0; damage < 3; ++damage) {
        auto* patch = new NURBS;
        patch->SetName("Bad");
        QuarterCylinder(patch->component);
        if (damage == 0)
            patch->component.uKnots.Create(2);
        else if (damage == 1)
            patch->component.uOrder = 0;
        else
            patch->component.controlNet[1][1].w = 0.0; // as a point is made
        // The patch is handed to a collection before it is converted.
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(patch);
        TrimmedSurf* surface = patch->ConvertToTrimmedSurf();
        ASSERT_TRUE(surface) << damage;
        // Conversion hides the old patch but does not delete it, so the pointer can still be used
        // here.
        EXPECT_FALSE(patch->IsVisible());
        // The new surface has a brep even when it is empty. Code that uses it has to look at the
        // face count, since a test for null does not reveal a failed net.
        ASSERT_TRUE(surface->GetBrep());
        EXPECT_EQ(surface->GetBrep()->GetFaceCount(), 0) << damage;
    }
}

} // namespace older_surface_objects_test
