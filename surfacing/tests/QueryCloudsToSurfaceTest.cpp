// Clouds measured against a surface: which points become vectors (stride, proximity, edge hits), their
// names, flags and directions, the group's name and its log, and the refused options.
// Cloud records hold single precision, so positions compare to 1e-6.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/LogEntry.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "surfacing/Cloud.h"
#include "surfacing/SurfProjOpts.h"
#include "testsupport/kernel/SampleModels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace QueryCloudsToSurfaceTest
{

// A 10 x 10 sheet on z = 0 from the origin, facing +z.
class QueryCloudsToSurface : public ::testing::Test
{
protected:
    // The document is initialised before it becomes the current one, and the sheet's reference is
    // read last, once the sheet has joined the collection it is looked up in.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        auto* sheet = new TrimmedSurf;
        sheet->SetName("Sheet");
        sheet->SetBrep(sample::FaceGrid(1, 1).release());
        Objects().Add(sheet);
        sheet->UpdateGeometry();
        surface = sheet->GetRef();
    }
    // The fixture's document is destroyed after this, so the current-document pointer is cleared
    // first and cannot outlive it.
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Looks the sheet up again by its reference on each call. The unchecked cast holds because
    // SetUp sets the reference from a TrimmedSurf and nothing else changes it.
    TrimmedSurf& Sheet() { return *static_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(surface)); }

    // Points keep the order given, which the tests need when they match vector i to a cloud point.
    BlobRef AddCloud(const char* name, std::initializer_list<Vector> points)
    {
        auto* cloud = new Cloud;
        cloud->SetName(name);
        for (const Vector& p : points)
            cloud->AddPoint(p);
        Objects().Add(cloud);
        return cloud->GetRef();
    }

    // Measures with the fixture's options and returns the group found under the results prefix, or
    // null if no group has that name. The number of vectors goes to made.
    VectorContainer* Run(std::initializer_list<BlobRef> clouds, double proximity, int skip, int& made)
    {
        BKWObArray<BlobRef> list;
        for (const BlobRef& cloud : clouds)
            list.Add(new BlobRef(cloud));
        made = doc.QueryCloudsToSurface(list, Sheet(), proximity, options, skip, nullptr);
        BlobIndex found;
        // The prefix is read after the query, which may have replaced it with a free name: a run
        // asked for "Dev" while that name is taken is found under "Dev*".
        return Objects().FindVectorGroup(options.m_strResultsPrefix, found)
                   ? static_cast<VectorContainer*>(Objects().GetAt(found))
                   : nullptr;
    }

    // The entries the runs wrote into the group's log (its creation is not one).
    static std::vector<std::vector<std::string>> Runs(VectorContainer& group)
    {
        std::vector<std::vector<std::string>> runs;
        const LogWrapper& log = group.GetHistory();
        for (int i = 0; i < log.GetCount(); ++i) {
            const LogEntry& entry = log.GetEntry(i);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // starts-with test that passes over entries of other kinds.
            if (std::string(entry.GetTitle()).rfind("Constructed Using Clouds to Surface", 0) != 0)
                continue;
            // The whole title is fixed here, so this helper suits only groups made with a skip of
            // 0 and a proximity of 0.5.
            EXPECT_EQ(std::string(entry.GetTitle()), "Constructed Using Clouds to Surface [ Skip Factor = 0, "
                                                     "Proximity = 0.500000 ]");
            std::vector<std::string> lines;
            for (INT_PTR k = 0; k < entry.GetLines().GetSize(); ++k)
                lines.emplace_back(entry.GetLines().GetAt(k));
            runs.push_back(lines);
        }
        return runs;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    BlobRef surface;
    SurfProjOpts options;
};

TEST_F(QueryCloudsToSurface, PointsNearTheFaceBecomeVectorsAndEdgeHitsDoNot)
{
    // The proximity is 0.5 and counts as near. The fourth point is only about 0.22 from the
    // boundary (0.2 across, 0.1 up), so it is left out for its edge hit and not for its distance.
    // The two points at exactly 0.5 survive single precision because 0.5 is held exactly.
    const BlobRef scan = AddCloud("Scan", {
                                              {2, 2, 0.1},    // above the face
                                              {5, 5, -0.2},   // below it
                                              {8, 8, 0.5},    // exactly at the proximity
                                              {10.2, 5, 0.1}, // beyond the boundary: its closest point is on the edge
                                              {5, 5, 3},      // too far
                                              {3, 7, -0.5},   // at the proximity below
                                          });
    options.m_strResultsPrefix = "Dev";
    int made = 0;
    VectorContainer* group = Run({scan}, 0.5, 0, made);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(made, 4);
    const VectorContainerGVectorArray& vectors = group->GetVectors();
    ASSERT_EQ(vectors.GetSize(), 4u);
    // Names count the vectors made, not the cloud points: the sixth point becomes "p3" because the
    // fourth and fifth gave nothing. The flag is 1 above the face and 0 below it.
    const struct {
        const char* name;
        Vector point;
        int flag;
    } expected[] = {{"p0", {2, 2, 0.1}, 1}, {"p1", {5, 5, -0.2}, 0}, {"p2", {8, 8, 0.5}, 1}, {"p3", {3, 7, -0.5}, 0}};
    for (unsigned long i = 0; i < 4; ++i) {
        const GVector& v = *vectors.GetAt(i);
        const auto& e = expected[i];
        EXPECT_EQ(v.m_name, CString(e.name)) << i;
        EXPECT_EQ(v.m_direction, e.flag) << i;
        // The default indicator style 1: from the surface to the cloud point.
        EXPECT_NEAR(v.m_base.Distance(Vector(e.point.x, e.point.y, 0)), 0.0, 1e-6) << i;
        EXPECT_NEAR((v.m_base + v.m_vector).Distance(e.point), 0.0, 1e-6) << i;
    }
}

TEST_F(QueryCloudsToSurface, TheSkipFactorSetsTheStrideAndTheStyleTheDirection)
{
    const BlobRef row = AddCloud("Row", {{0.5, 5, 0.1},
                                         {1.5, 5, 0.1},
                                         {2.5, 5, 0.1},
                                         {3.5, 5, 0.1},
                                         {4.5, 5, 0.1},
                                         {5.5, 5, 0.1},
                                         {6.5, 5, 0.1},
                                         {7.5, 5, 0.1},
                                         {8.5, 5, 0.1}});
    // The stride is the skip factor plus one, starting at the first point. A skip of 3 takes
    // points 0, 4 and 8, so x is 0.5, 4.5 and 8.5; a skip of 8 passes over the remaining eight
    // points.
    const struct {
        int skip, style;
        std::vector<double> xs;
        bool fromSurface;
    } cases[] = {
        {0, 0, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5}, false},
        {3, 1, {0.5, 4.5, 8.5}, true},
        {1, 2, {0.5, 2.5, 4.5, 6.5, 8.5}, false},
        {8, 3, {0.5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skip);
        // Options carry over between cases, so all four styles are rewritten and exactly one is
        // left on.
        for (int s = 0; s < 4; ++s)
            options.m_bOutput[s] = s == c.style;
        // From the second case on a group "Row" already exists and the query changes the prefix,
        // so each case asks for the same name afresh.
        options.m_strResultsPrefix = "Row";
        int made = 0;
        // Each point lies 0.1 above the sheet and inside its boundary, so with a proximity of 1.0
        // the stride alone decides which ones are used.
        VectorContainer* group = Run({row}, 1.0, c.skip, made);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(made, int(c.xs.size()));
        for (size_t i = 0; i < c.xs.size(); ++i) {
            const GVector& v = *group->GetVectors().GetAt(i);
            const Vector cloudPoint(c.xs[i], 5, 0.1), onSurface(c.xs[i], 5, 0);
            EXPECT_NEAR(v.m_base.Distance(c.fromSurface ? onSurface : cloudPoint), 0.0, 1e-6) << i;
            EXPECT_NEAR((v.m_base + v.m_vector).Distance(c.fromSurface ? cloudPoint : onSurface), 0.0, 1e-6) << i;
        }
    }
}

TEST_F(QueryCloudsToSurface, TheGroupTakesAFreeNameAndLogsEachCloudWithHits)
{
    // At a proximity of 0.5 these clouds give one, no and two vectors, which makes the three
    // expected below.
    const BlobRef first = AddCloud("First", {{1, 1, 0.1}});
    const BlobRef missing = AddCloud("Missing", {{1, 1, 4}});
    const BlobRef second = AddCloud("Second", {{2, 2, 0.2}, {3, 3, 0.3}});
    // Occupies the name "Dev" so that the query has to choose another.
    CString taken = "Dev";
    Objects().CreateVectorGroup(taken);
    options.m_strResultsPrefix = "Dev";
    int made = 0;
    VectorContainer* group = Run({first, missing, second}, 0.5, 0, made);
    EXPECT_EQ(options.m_strResultsPrefix, CString("Dev*"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(made, 3);
    // The cloud without hits adds no line but repeats the lines so far.
    const std::string in = std::string(doc.GetDatabase().GetActiveCollection()->GetName()) + "::";
    // A log line joins cloud and surface, each written as collection::object. Second has two hits
    // but one line, so lines stand for clouds and not for points.
    const std::string firstLine = in + "First - " + in + "Sheet", secondLine = in + "Second - " + in + "Sheet";
    const std::vector<std::vector<std::string>> expected = {{firstLine}, {firstLine}, {firstLine, secondLine}};
    EXPECT_EQ(Runs(*group), expected);

    // No hit at all: the group is still made, with no entry.
    options.m_strResultsPrefix = "Empty";
    // made still holds 3 from the run above, so the 0 checked next must come from this run.
    VectorContainer* empty = Run({missing}, 0.5, 0, made);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(Runs(*empty).empty());
}

TEST_F(QueryCloudsToSurface, PointKindsAreRefusedAndNothingIsMade)
{
    const BlobRef scan = AddCloud("Scan", {{1, 1, 0.1}});
    for (int kind = 4; kind < 7; ++kind) {
        SCOPED_TRACE(kind);
        // Fresh options for each kind keep an earlier refused kind from staying set. Run is not
        // used because it passes the fixture's options.
        SurfProjOpts refused;
        refused.m_bOutput[kind] = 1;
        refused.m_strResultsPrefix = "Refused";
        // The answer is queued before the query, which shows the message while it runs.
        host.AnswerMessageBox(IDOK, "Invalid Projection option");
        BKWObArray<BlobRef> list;
        list.Add(new BlobRef(scan));
        // The point is 0.1 from the sheet and within the proximity of 1.0, so the 0 comes from the
        // refused kind.
        EXPECT_EQ(doc.QueryCloudsToSurface(list, Sheet(), 1.0, refused, 0, nullptr), 0);
        BlobIndex found;
        EXPECT_FALSE(Objects().FindVectorGroup("Refused", found));
    }
}

} // namespace QueryCloudsToSurfaceTest
