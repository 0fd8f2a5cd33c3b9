// Plan steps that inspect a scanned edge: point bands planted at known distances from a straight
// edge curve on a flat sheet, with the counts, rates, bin means and summaries worked out by hand.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/Transform.h"
#include "plans/arguments/MPNameArguements.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace RasterScanEdgeCommandsTest
{

constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

std::string Formatted(const char* format, double value)
{
    char text[200];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
std::string Formatted(const char* format, int value)
{
    char text[200];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "Part" holds the sheet "Sheet" (z = 0, normal +z, 200 wide), the edge curves "Edge60" (x from
// -30 to 30 on the x axis, length 60) and "Edge10" (x from 0 to 10, parameter 0 to 1).
class RasterScanEdgeCommands : public CommandRun
{
protected:
    RasterScanEdgeCommands()
    {
        part().SetName("Part");
        auto* flat = new Plane;
        flat->SetName("Flat");
        flat->MakeSquareOutline(200.0);
        part().GetBlobs().Add(flat);
        EXPECT_TRUE(flat->CreateSurface("Sheet", &part()));
        Curve("Edge60", Vector(-30, 0, 0), Vector(30, 0, 0));
        Curve("Edge10", Vector(0, 0, 0), Vector(10, 0, 0));
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    void Curve(const char* name, const Vector& a, const Vector& b)
    {
        auto* curve = new BSCurve;
        curve->SetName(name);
        curve->SetCurve(IwBSplineCurve::CreateLineSegment(IwVector3d(a.x, a.y, a.z), IwVector3d(b.x, b.y, b.z)).release());
        part().GetBlobs().Add(curve);
        curve->UpdateGeometry();
    }
    Cloud& NewCloud(const char* name)
    {
        auto* cloud = new Cloud;
        cloud->SetName(name);
        part().GetBlobs().Add(cloud);
        return *cloud;
    }
    // count points spread along x in [from, to) at height z, a quarter off the band's ends.
    static void Row(Cloud& cloud, int count, double from, double to, double y, double z)
    {
        for (int i = 0; i < count; ++i)
            cloud.AddPoint(Vector(from + (to - from) * (i + 0.25) / count, y, z));
    }
    Blob* Find(const char* name, const CRuntimeClass* kind)
    {
        BlobIndex found;
        return part().GetBlobs().FindByName(name, found, kind) ? part().GetBlobs().GetAt(found) : nullptr;
    }
    int Points(const char* name)
    {
        auto* group = static_cast<Container*>(Find(name, RUNTIME_CLASS(Container)));
        return group ? int(group->GetTargets().GetSize()) : -1;
    }
    static std::string Summary(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnString>(plan, step, argument).m_value.GetString();
    }
    MPStep& EdgeStep(MPWrapper& plan, std::vector<const char*> clouds, const char* prefix, const char* tolerance,
                     const char* minimumRate, const char* maximumBad, std::vector<const char*> curves = {"Part::Edge60"})
    {
        MPStep& step = AddCommandStep(plan, 2850);
        for (const char* name : clouds)
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, name);
        SetText(step, 1, "Part::Sheet");
        for (const char* name : curves)
            AddListEntry<MPCollectionObjectNameArguement>(step, 2, name);
        SetText(step, 3, prefix);
        SetText(step, 4, tolerance);
        SetText(step, 5, minimumRate);
        SetText(step, 6, maximumBad);
        return step;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
    // "New Raster Scan Edge Inspection" of one cloud, proximity 0.5, no bias, one hit enough.
    MPStep& NewEdgeStep(MPWrapper& plan, const char* cloud, const char* surface, const char* curve, const char* prefix,
                        const char* increment, const char* tolerance, const char* cosine)
    {
        MPStep& step = AddCommandStep(plan, 2853);
        AddListEntry<MPCollectionObjectNameArguement>(step, 0, cloud);
        SetText(step, 1, surface);
        SetText(step, 2, curve);
        SetText(step, 3, prefix);
        SetText(step, 4, increment);
        SetText(step, 5, "0.5");
        SetText(step, 7, tolerance);
        SetText(step, 8, cosine);
        SetText(step, 9, "1");
        return step;
    }
};

// Inner band at 0.5 from the edge, outer band at 1.5 above (bad) and below (good) the sheet, far
// points at 3; tolerance 1. Rate = floor(good / 60), bad share = 100 bad / (good + bad).
TEST_F(RasterScanEdgeCommands, RateAndBadShareDecideTheSummary)
{
    const struct {
        const char* cloud;
        int inner, below, above;
        const char* minimumRate;
        const char* maximumBad;
        LONG status;
        std::string summary;
    } cases[] = {
        {"S1", 100, 20, 0, "3", "50", kFailure,
         Formatted("Failure - Insufficient Edge Points per unit length -  %d", 120 / 60)},
        {"S2", 80, 10, 10, "1", "10", kSuccess,
         Formatted("Success - Points Sampled per unit length = 1  - %% Bad = %f", 100.0 * 10 / 100)},
        {"S3", 80, 10, 10, "1", "9.99", kFailure,
         Formatted("Failure - Percentage of bad points exceeds acceptance limit -  %f", 10.0)},
        {"S4", 0, 0, 0, "0", "100", kSuccess, "Success - Points Sampled per unit length = 0  - % Bad = 100.000000"},
        {"S5", 0, 0, 0, "1", "100", kFailure, "Failure - Insufficient Edge Points per unit length -  0"},
        {"S6", 200, 0, 50, "2", "25", kPartial, // a missing curve only makes the success partial
         Formatted("Success - Points Sampled per unit length = %d  - %% Bad = ", 200 / 60) + Formatted("%f", 20.0)},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const auto& c : cases) {
        Cloud& cloud = NewCloud(c.cloud);
        Row(cloud, c.inner, -30, 30, 0, 0.5);
        Row(cloud, c.below, -30, 30, 0, -1.5);
        Row(cloud, c.above, -30, 30, 0, 1.5);
        Row(cloud, 7, -30, 30, 0, 3.0);
        const std::string name = std::string("Part::") + c.cloud;
        const std::string prefix = std::string("Part::R") + c.cloud;
        std::vector<const char*> curves = {"Part::Edge60"};
        if (c.status == kPartial)
            curves.push_back("Part::Gone");
        EdgeStep(plan, {name.c_str()}, prefix.c_str(), "1", c.minimumRate, c.maximumBad, curves);
    }
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_TRUE(Errors().empty()); // failed inspections show no message
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(Status(plan, int(i)), c.status) << i;
        EXPECT_EQ(Summary(plan, int(i), 7), c.summary) << i;
        const std::string prefix = std::string("R") + c.cloud;
        EXPECT_EQ(Points((prefix + " inner").c_str()), c.inner) << i;
        EXPECT_EQ(Points((prefix + " outer").c_str()), c.below + c.above) << i;
        EXPECT_EQ(Points((prefix + " outerHighPts").c_str()), c.above ? c.above : -1) << i;
        EXPECT_EQ(Points((prefix + " outerLowPts").c_str()), c.below ? c.below : -1) << i;
    }
    // The bad points carry their deviation vectors from the sheet.
    auto* vectors = static_cast<VectorContainer*>(Find("RS2 outerHighPtsVC", RUNTIME_CLASS(VectorContainer)));
    ASSERT_NE(vectors, nullptr);
    ASSERT_EQ(vectors->GetVectors().GetSize(), 10u);
    const GVector& first = *vectors->GetVectors().GetAt(0);
    EXPECT_EQ(std::string(first.m_name.GetString()), "P0");
    EXPECT_NEAR(first.m_vector.z, 1.5, 1e-6);
    EXPECT_NEAR(first.m_base.z, 0.0, 1e-6);
}

// A second run with the same prefix makes new bands and splits the new outer band.
TEST_F(RasterScanEdgeCommands, RepeatedRunsMakeNewGroups)
{
    Cloud& cloud = NewCloud("Scan");
    Row(cloud, 130, -30, 30, 0, 0.5);
    Row(cloud, 6, -30, 30, 0, 1.5);
    MPWrapper& plan = NewCurrentPlan();
    EdgeStep(plan, {"Part::Scan", "Part::Gone"}, "Part::E", "1", "2", "5");
    EdgeStep(plan, {"Part::Scan"}, "Part::E", "1", "2", "5");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_EQ(Summary(plan, 1, 7), Formatted("Success - Points Sampled per unit length = 2  - %% Bad = %f",
                                             100.0 * 6 / 136));
    for (const char* name : {"E inner", "E inner*", "E outer", "E outer*", "E outerHighPts", "E outer*HighPts"})
        EXPECT_GT(Points(name), 0) << name;
    EXPECT_EQ(Points("E outerHighPts*"), -1);
}

// The split goes to the active collection whatever the prefix's collection: a run into another
// collection under the same prefix counts only its own good points (90 in 60: rate 1).
TEST_F(RasterScanEdgeCommands, RunsIntoOtherCollectionsCountTheirOwnPoints)
{
    Cloud& cloud = NewCloud("Scan");
    Row(cloud, 60, -30, 30, 0, 0.5);
    Row(cloud, 30, -30, 30, 0, -1.5);
    MPWrapper& plan = NewCurrentPlan();
    EdgeStep(plan, {"Part::Scan"}, "Run1::E", "1", "2", "5");
    EdgeStep(plan, {"Part::Scan"}, "Run2::E", "1", "2", "5");
    ASSERT_TRUE(RunPlan(plan));
    for (int run : {0, 1}) {
        EXPECT_EQ(Status(plan, run), kFailure) << run;
        EXPECT_EQ(Summary(plan, run, 7), "Failure - Insufficient Edge Points per unit length -  1") << run;
    }
    EXPECT_EQ(Points("E outerLowPts"), 30);
    EXPECT_EQ(Points("E outerLowPts*"), 30);
    BlobIndex found;
    EXPECT_TRUE(part().GetBlobs().FindVectorGroup("E outerLowPts*VC", found));
}

TEST_F(RasterScanEdgeCommands, RefusalsNameWhatIsMissing)
{
    NewCloud("Scan").AddPoint(Vector(0, 0, 0.5));
    MPWrapper& plan = NewCurrentPlan();
    EdgeStep(plan, {"Part::Gone"}, "Part::E", "1", "0", "100");
    EdgeStep(plan, {"Part::Scan"}, "Part::E", "1", "0", "100", {"Part::Gone"});
    SetText(EdgeStep(plan, {"Part::Scan"}, "Part::E", "1", "0", "100"), 1, "Part::Nope");
    MPStep& noCurve = AddCommandStep(plan, 2853);
    AddListEntry<MPCollectionObjectNameArguement>(noCurve, 0, "Part::Scan");
    SetText(noCurve, 1, "Part::Sheet");
    SetText(noCurve, 2, "Part::Nope");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No Cloud objects found", "No BSplines found",
                                                  "Unable to locate Surface Nope", "Unable to locate Curve Nope"}));
}

// The prefix's collection is made once every figure has been read: a step that cannot read one
// (a reference to a value of another kind) leaves the job without it.
TEST_F(RasterScanEdgeCommands, AStepThatCannotReadItsFiguresMakesNoCollection)
{
    NewCloud("Scan").AddPoint(Vector(0, 0, 0.5));
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 1002), 0, "7"); // an integer
    MPStep& old = EdgeStep(plan, {"Part::Scan"}, "Fresh1::E", "1", "0", "100");
    ASSERT_TRUE(old.GetArgumentAt(6)->SetReference(0, 1)); // the integer, where a real belongs
    MPStep& step = AddCommandStep(plan, 2853);
    AddListEntry<MPCollectionObjectNameArguement>(step, 0, "Part::Scan");
    SetText(step, 1, "Part::Sheet");
    SetText(step, 2, "Part::Edge10");
    SetText(step, 3, "Fresh2::E");
    for (int i = 4; i < 8; ++i)
        SetText(step, i, "1");
    ASSERT_TRUE(step.GetArgumentAt(9)->SetReference(1, 4)); // a real, where an integer belongs
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), kFailure);
    CollectionRef found;
    EXPECT_FALSE(document.GetDatabase().FindCollection("Fresh1", found));
    EXPECT_FALSE(document.GetDatabase().FindCollection("Fresh2", found));
}

// "New Raster Scan Edge Inspection" on Edge10 (parameter 0..1, x = 10 t) with the increment 0.25:
// bins [0, .25], [.25, .5], [.5, .75], [.75, 1]. Scan A: 4 points at z = 0.02 in bin 0, 12 at
// -0.03 in bin 1, 5 at 0.2 in bin 2, 5 at 0.01 in bin 3; scan B: 30 at +0.03 in bin 1, which
// decides bin 1 (same spread, more hits); far points at z = 3 are no hits.
class NewRasterScanEdge : public RasterScanEdgeCommands
{
protected:
    NewRasterScanEdge()
    {
        Cloud& a = NewCloud("A");
        Row(a, 4, 0, 2.5, 0, 0.02);
        Row(a, 12, 2.5, 5, 0, -0.03);
        Row(a, 5, 5, 7.5, 0, 0.2);
        Row(a, 5, 7.5, 10, 0, 0.01);
        Row(a, 9, 0, 10, 0, 3.0);
        Row(NewCloud("B"), 30, 2.5, 5, 0, 0.03);
    }
    MPStep& Step(MPWrapper& plan, const char* prefix, double bias, double tolerance, bool cosine, int minimumHits,
                 const std::string& file)
    {
        MPStep& step = AddCommandStep(plan, 2853);
        AddListEntry<MPCollectionObjectNameArguement>(step, 0, "Part::A");
        AddListEntry<MPCollectionObjectNameArguement>(step, 0, "Part::B");
        SetText(step, 1, "Part::Sheet");
        SetText(step, 2, "Part::Edge10");
        SetText(step, 3, prefix);
        SetText(step, 4, "0.25");
        SetText(step, 5, "0.5");
        SetText(step, 6, std::to_string(bias).c_str());
        SetText(step, 7, std::to_string(tolerance).c_str());
        SetText(step, 8, cosine ? "1" : "0");
        SetText(step, 9, std::to_string(minimumHits).c_str());
        if (file.rfind("new::", 0) == 0) {
            step.GetArgumentAt(10)->SetMode(0, 0, "New Embedded File", nullptr);
            SetText(step, 10, file.substr(3).c_str());
        } else {
            SetText(step, 10, file.c_str());
        }
        return step;
    }
    ScratchFolder folder;
};

TEST_F(NewRasterScanEdge, BinMeansOfTheChosenScansDecide)
{
    const struct {
        double bias, tolerance;
        int minimumHits;
        LONG status;
        std::vector<double> means; // per bin, NAN when no scan has enough hits
    } cases[] = {
        {0.0, 0.05, 5, kFailure, {NAN, 0.03, 0.2, 0.01}},
        {0.0, 0.25, 4, kSuccess, {0.02, 0.03, 0.2, 0.01}},
        {0.1, 0.25, 4, kFailure, {0.12, 0.13, 0.3, 0.11}},
        {0.0, 0.25, 31, kFailure, {NAN, NAN, NAN, NAN}},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (size_t i = 0; i < std::size(cases); ++i)
        Step(plan, ("Part::N" + std::to_string(i)).c_str(), cases[i].bias, cases[i].tolerance, true,
             cases[i].minimumHits, "");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_TRUE(Errors().empty());
    const int hits[4][2] = {{4, 0}, {12, 30}, {5, 0}, {5, 0}}; // per bin, scans A and B
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(Status(plan, int(i)), c.status) << i;
        double sum = 0.0;
        int qualified = 0, passed = 0, good = 0, bad = 0;
        for (int b = 0; b < 4; ++b) {
            if (std::isnan(c.means[b]))
                continue;
            sum += c.means[b];
            ++qualified;
            const int count = b == 1 ? hits[b][1] : hits[b][0];
            if (std::fabs(c.means[b]) <= c.tolerance) {
                ++passed;
                good += count;
            } else {
                bad += count;
            }
        }
        char summary[100];
        std::snprintf(summary, sizeof summary, "%.4f: %d of 4 bins passed", qualified ? sum / qualified : 0.0, passed);
        EXPECT_EQ(Summary(plan, int(i), 11), summary) << i;
        const std::string prefix = "N" + std::to_string(i);
        EXPECT_EQ(Points((prefix + "Good").c_str()), good) << i;
        EXPECT_EQ(Points((prefix + "Bad").c_str()), bad) << i;
        // Every hit of both scans, then one point per bin with a mean; hidden.
        EXPECT_EQ(Points((prefix + "Results").c_str()), 56 + qualified) << i;
        auto* vectors = static_cast<VectorContainer*>(Find((prefix + "Results").c_str(), RUNTIME_CLASS(VectorContainer)));
        ASSERT_NE(vectors, nullptr) << i;
        ASSERT_EQ(int(vectors->GetVectors().GetSize()), qualified) << i;
        for (unsigned long v = 0; v < vectors->GetVectors().GetSize(); ++v) {
            const GVector& vector = *vectors->GetVectors().GetAt(v);
            const int bin = std::atoi(vector.m_name.GetString() + 3);
            EXPECT_NEAR(vector.m_base.x, 10 * (0.25 * bin + 0.125), 1e-6) << i;
            EXPECT_NEAR(vector.m_vector.z, c.means[bin], 1e-6) << i;
        }
    }
    auto* results = static_cast<Container*>(Find("N0Results", RUNTIME_CLASS(Container)));
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->IsVisible());
    EXPECT_EQ(static_cast<Container*>(Find("N0Good", RUNTIME_CLASS(Container)))->GetColor().GetColorRef(), 0x0000FFu);
    EXPECT_EQ(static_cast<Container*>(Find("N0Bad", RUNTIME_CLASS(Container)))->GetColor().GetColorRef(), 0x00FF00u);
}

// The report goes to a plain path as given, into the job for an embedded value, nowhere when empty.
// An inspection that passes fails its step when its report was not written, naming the file and why.
TEST_F(NewRasterScanEdge, ReportFileOnDiskOrEmbedded)
{
    const std::string path = folder / "edge.txt";
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, "Part::D", 0.0, 0.05, false, 5, path);
    Step(plan, "Part::M", 0.0, 0.05, false, 5, "new::edge.txt");
    Step(plan, "Part::Z", 0.0, 0.05, false, 5, "");
    Step(plan, "Part::P", 0.0, 0.25, true, 4, folder / "passed.txt");
    Step(plan, "Part::W", 0.0, 0.25, true, 4, folder / "no/such/edge.txt");
    Step(plan, "Part::F", 0.0, 0.25, true, 4, "/dev/full");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kFailure);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), kFailure);
    EXPECT_EQ(Status(plan, 3), kSuccess);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "passed.txt"));
    EXPECT_EQ(Status(plan, 4), kFailure);
    EXPECT_EQ(Status(plan, 5), kFailure);
    EXPECT_EQ(Summary(plan, 0, 11), "0.0800: 2 of 4 bins passed");
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Two scans of four bins, each followed by two blank lines, then the deciding scan per bin.
    ASSERT_EQ(lines.size(), 2 * (4 + 2) + 4u);
    char expected[200];
    std::snprintf(expected, sizeof expected, "Scan = %3d  Bin = %3d   Hits = %5d    Mean = %12.5f    StdDev = %12.5f ", 0,
                  1, 12, -0.03, 0.0);
    EXPECT_EQ(lines[1], expected);
    EXPECT_EQ(lines[12], "Bin =   0   Insufficient hits ");
    std::snprintf(expected, sizeof expected, "Bin = %3d   Scan = %3d  Hits = %5d    Mean = %12.5f    StdDev = %12.5f ", 1,
                  1, 30, 0.03, 0.0);
    EXPECT_EQ(lines[13], expected);
    EmbeddedFileIndex found;
    CollectionEmbeddedFiles& embedded = document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
    ASSERT_TRUE(embedded.FindByName("edge.txt", found));
    const std::vector<BYTE> bytes = embedded.GetAt(found)->GetContent();
    std::ifstream again(path, std::ios::binary);
    const std::string disk((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), disk);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Unable to open file: \n" + folder / "no/such/edge.txt" + ": No such file or directory",
                            "Unable to open file: \n/dev/full: No space left on device"}));
}

} // namespace RasterScanEdgeCommandsTest

namespace RasterScanEdgeCommandsTest
{

// Past the edge x = 10 of a 20-wide sheet, five points 0.2 from the edge curve whose line to the
// sheet's edge makes 60 degrees with the normal: a signed distance of 0.2, scaled by cos 60 = 0.5
// with the cosine method. Their curve parameters are 0.05, 0.25, 0.45, 0.65 and 0.85.
TEST_F(RasterScanEdgeCommands, CosineMethodAndBinWidths)
{
    auto* small = new Plane;
    small->SetName("Small");
    small->MakeSquareOutline(20.0);
    part().GetBlobs().Add(small);
    ASSERT_TRUE(small->CreateSurface("Tile", &part()));
    Curve("Rim", Vector(10, -5, 0), Vector(10, 5, 0));
    const double r = 0.2, pi = std::acos(-1.0);
    Cloud& cloud = NewCloud("Past");
    for (double y : {-4.5, -2.5, -0.5, 1.5, 3.5})
        cloud.AddPoint(Vector(10 + r * std::sin(pi / 3), y, r * std::cos(pi / 3)));
    const struct {
        const char* increment;
        bool cosine;
        LONG status;
        const char* summary;
    } cases[] = {
        {"1", true, kSuccess, "0.1000: 1 of 1 bins passed"},
        {"1", false, kFailure, "0.2000: 0 of 1 bins passed"},
        {"0.4", true, kSuccess, "0.1000: 3 of 3 bins passed"}, // [0, .4], [.4, .8], [.8, 1]
        {"0", true, kFailure, "Error Evaluating Edge"},
        {"-1", true, kFailure, "Error Evaluating Edge"},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const auto& c : cases)
        NewEdgeStep(plan, "Part::Past", "Part::Tile", "Part::Rim", "Part::C", c.increment, "0.15",
                    c.cosine ? "1" : "0");
    ASSERT_TRUE(RunPlan(plan));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Status(plan, int(i)), cases[i].status) << i;
        EXPECT_EQ(Summary(plan, int(i), 11), cases[i].summary) << i;
    }
}

// The curve Edge10 placed 50 along y and turned about z: the clouds' points lie in the job, so the
// hits are those near the curve where the placement puts it, and each bin's result starts there.
// Measured against the unplaced curve, no point is a hit and no bin passes.
TEST_F(RasterScanEdgeCommands, ThePlacedCurveFindsItsHitsWhereItLies)
{
    Curve("Moved", Vector(0, 0, 0), Vector(10, 0, 0));
    auto* curve = static_cast<BSCurve*>(Find("Moved", RUNTIME_CLASS(BSCurve)));
    ASSERT_NE(curve, nullptr);
    Transform placement;
    ASSERT_TRUE(placement.Set(Vector(0, 50, 0), Vector(1, 51, 0), Vector(-1, 51, 0)));
    curve->SetTransform(placement);
    curve->UpdateGeometry();
    Cloud& cloud = NewCloud("Along");
    for (int i = 0; i < 20; ++i)
        cloud.AddPoint(placement.Multiply(Vector(10 * (i + 0.5) / 20, 0, 0)) + Vector(0, 0, 0.02));
    MPWrapper& plan = NewCurrentPlan();
    NewEdgeStep(plan, "Part::Along", "Part::Sheet", "Part::Moved", "Part::L", "0.5", "0.05", "0");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Summary(plan, 0, 11), "0.0200: 2 of 2 bins passed");
    EXPECT_EQ(Points("LGood"), 20);
    auto* vectors = static_cast<VectorContainer*>(Find("LResults", RUNTIME_CLASS(VectorContainer)));
    ASSERT_NE(vectors, nullptr);
    ASSERT_EQ(vectors->GetVectors().GetSize(), 2u);
    for (unsigned long v = 0; v < 2; ++v) {
        const GVector& vector = *vectors->GetVectors().GetAt(v);
        const Vector base = placement.Multiply(Vector(10 * (0.25 + 0.5 * v), 0, 0));
        EXPECT_NEAR((vector.m_base - base).Length(), 0.0, 1e-6) << v;
        EXPECT_NEAR(vector.m_vector.z, 0.02, 1e-6) << v;
    }
}


// Edge10 in bins of 0.1 with a scan that runs 0.3 past the curve's end: every hit, binned or not,
// is a point of the results group, named in the order the hits were found.
TEST_F(RasterScanEdgeCommands, EveryHitIsAResultsPoint)
{
    Cloud& cloud = NewCloud("Over");
    for (int i = 0; i < 20; ++i)
        cloud.AddPoint(Vector(10 * (i + 0.5) / 20, 0, 0.02));
    cloud.AddPoint(Vector(10.2, 0, 0.02));
    cloud.AddPoint(Vector(10.3, 0, 0.02));
    MPWrapper& plan = NewCurrentPlan();
    NewEdgeStep(plan, "Part::Over", "Part::Sheet", "Part::Edge10", "Part::H", "0.1", "0.05", "1");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    auto* results = static_cast<Container*>(Find("HResults", RUNTIME_CLASS(Container)));
    ASSERT_NE(results, nullptr);
    std::vector<Vector> hits;
    for (int h = 0;; ++h) {
        TargetIndex found;
        if (!results->GetTargets().FindTarget(Formatted("p%d", h).c_str(), found))
            break;
        hits.push_back(*results->GetTargets().GetTarget(found)->GetPosition());
    }
    ASSERT_EQ(hits.size(), 22u);
    EXPECT_NEAR((hits[20] - Vector(10.2, 0, 0.02)).Length(), 0.0, 1e-6);
    EXPECT_NEAR((hits[21] - Vector(10.3, 0, 0.02)).Length(), 0.0, 1e-6);
}

// A surface whose model holds no faces (as a job stores a surface without its model) gives no
// deviation: each hit keeps its distance from the curve, 0.05, with the cosine method or without.
TEST_F(RasterScanEdgeCommands, WithoutASurfaceAnswerTheCurveDistanceIsTheDeviation)
{
    auto* blank = new TrimmedSurf;
    blank->SetName("Blank");
    blank->SetBrep(new IwBrep);
    part().GetBlobs().Add(blank);
    blank->UpdateGeometry();
    Cloud& cloud = NewCloud("Beside");
    for (int i = 0; i < 20; ++i)
        cloud.AddPoint(Vector(10 * (i + 0.5) / 20, 0.03, 0.04));
    MPWrapper& plan = NewCurrentPlan();
    for (const char* cosine : {"1", "0"})
        NewEdgeStep(plan, "Part::Beside", "Part::Blank", "Part::Edge10", "Part::B", "0.5", "0.1", cosine);
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
        EXPECT_EQ(Summary(plan, i, 11), "0.0500: 2 of 2 bins passed") << i;
    }
}

} // namespace RasterScanEdgeCommandsTest
