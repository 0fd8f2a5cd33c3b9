// CAD models imported into trimmed surfaces answer closest-point and ray queries as Open CASCADE
// answers them on the files themselves, draw, and answer the same after the job is saved and reopened.
#include "OcctAnswers.h"
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/surfaces/ShapeManager.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/KernelValues.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Collects the trimmed surfaces of the document's first collection, in blob order, and passes over
// blobs of other types. The pointers are borrowed, so they are good only while the document keeps
// the objects.
std::vector<TrimmedSurf*> SurfacesOf(CTDoc& doc)
{
    std::vector<TrimmedSurf*> surfaces;
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b)))
            surfaces.push_back(surface);
    return surfaces;
}

// The closest point among the job's surfaces: the least distance, its foot.
bool JobClosest(const std::vector<TrimmedSurf*>& surfaces, const Vector& p, double& best, Vector& foot)
{
    // A sentinel beyond real distances: if it is still there after the loop, no surface answered,
    // the function returns false and foot is left as the caller had it.
    best = 1e300;
    for (TrimmedSurf* surface : surfaces) {
        double distance;
        Vector at, normal;
        // distance has no initial value, so it is read only after ClosestPoint succeeds. Its
        // magnitude is compared because a negative distance would otherwise beat nearer surfaces:
        // -5 would win over 2. On a tie the earlier surface stays.
        if (surface->ClosestPoint(p, distance, at, normal, 0.0, nullptr) && std::fabs(distance) < best) {
            best = std::fabs(distance);
            foot = at;
        }
    }
    return best < 1e300;
}

// The ray's hit among the job's surfaces nearest to its first point.
bool JobRayHit(const std::vector<TrimmedSurf*>& surfaces, const Vector& a, const Vector& b, Vector& hit)
{
    // Hits are ranked by their distance from a, so b only fixes the ray's course and has no part
    // in the choice. Without a hit the function returns false and does not touch hit.
    double best = 1e300;
    for (TrimmedSurf* surface : surfaces) {
        Vector at, normal;
        if (surface->IntersectRay(a, b, at, normal) && at.Distance(a) < best) {
            best = at.Distance(a);
            hit = at;
        }
    }
    return best < 1e300;
}

// Writes three sample models to one file in the format under test and draws the query points and
// rays. The test body imports that file, while the expected answers are read from the file itself.
class CadSurfaceQueries : public ::testing::TestWithParam<sample::Format>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2; // millimetres, as the files
        SetCurrentDoc(&doc);
        // The cylinder stands apart from the plate, the free-form face above both.
        path = folder / (GetParam() == sample::Format::Step ? "parts.stp" : "parts.igs");
        ASSERT_TRUE(sample::Write({plate.get(), cylinder.get(), face.get()}, path, GetParam()));
        // The fixed seed repeats the same queries from run to run of one build. The order in which
        // a call's arguments are evaluated is unspecified, so another compiler may give the draws
        // to other coordinates.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> x(-30, 130), y(-30, 90), z(-20, 60);
        for (int i = 0; i < 60; ++i)
            points.emplace_back(x(random), y(random), z(random));
        // Each ray is given by two points, not by a point and a direction. It starts at z = 80 and
        // heads down to z = -40, right through the z range of the query points.
        for (int i = 0; i < 30; ++i)
            rays.emplace_back(IwVector3d(x(random), y(random), 80.0), IwVector3d(x(random), y(random), -40.0));
    }
    // Runs before the fixture's members are destroyed, so the current document pointer is cleared
    // while doc still exists.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // The answers on the file's model, moved by the placement every surface has.
    void ExpectOpenCascadeAnswers(CTDoc& job, const Transform& placed = Transform())
    {
        // Moves both the questions and the expected points, since the file holds the model
        // unplaced. Distances are compared as they are, so the placement must keep lengths: a
        // scaling one would fail here.
        auto at = [&](const IwVector3d& p) { return placed.Multiply(FromIw(p)); };
        const std::vector<TrimmedSurf*> surfaces = SurfacesOf(job);
        // A failed ASSERT leaves only this helper. The calling test carries on with its next
        // statement.
        ASSERT_FALSE(surfaces.empty());
        const std::vector<sample::PointAnswer> closest = sample::ClosestPointsInFile(path, GetParam(), points);
        ASSERT_EQ(points.size(), closest.size());
        for (size_t i = 0; i < points.size(); ++i) {
            ASSERT_TRUE(closest[i].found);
            double distance;
            Vector foot;
            ASSERT_TRUE(JobClosest(surfaces, at(points[i]), distance, foot)) << i;
            // The foot gets a looser limit than the distance because it is less sharply
            // determined: 10 above a flat face, a foot that is off by 1e-4 changes the distance by
            // only about 5e-10.
            EXPECT_NEAR(closest[i].distance, distance, 1e-6) << i;
            EXPECT_LT(foot.Distance(at(closest[i].point)), 1e-4) << i;
            // The job's shape over all visible surfaces agrees.
            Vector hit, normal;
            std::vector<CadFace> faces;
            // This query hands back a point but no distance, so the distance is measured from the
            // returned hit.
            ASSERT_TRUE(job.m_pShapeManager->FindClosestPoint(at(points[i]), hit, normal, faces));
            EXPECT_NEAR(closest[i].distance, hit.Distance(at(points[i])), 1e-6) << i;
        }
        const std::vector<sample::PointAnswer> hits = sample::RayHitsInFile(path, GetParam(), rays);
        int met = 0;
        for (size_t i = 0; i < rays.size(); ++i) {
            Vector hit;
            const bool found = JobRayHit(surfaces, at(rays[i].first), at(rays[i].second), hit);
            // Misses must agree too: a hit found on one side only stops the comparison. Past this
            // line, found stands for both answers.
            ASSERT_EQ(hits[i].found, found) << i;
            if (found) {
                ++met;
                EXPECT_LT(hit.Distance(at(hits[i].point)), 1e-5) << i;
            }
        }
        EXPECT_GT(met, 5); // the rays test hits, not only misses
    }

    ScratchFolder folder{true};
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    std::unique_ptr<IwBrep> plate = sample::PlateWithHole();
    // The axes passed are the plain x and y directions, so the cylinder is only shifted, by (-25,
    // 30, 0), and not turned.
    std::unique_ptr<IwBrep> cylinder = [] {
        auto model = sample::Cylinder();
        model->Transform(IwAxis2Placement(IwVector3d(-25, 30, 0), IwVector3d(1, 0, 0), IwVector3d(0, 1, 0)));
        return model;
    }();
    std::unique_ptr<IwBrep> face = [] {
        auto model = sample::BSplineFace();
        model->Transform(IwAxis2Placement(IwVector3d(20, 0, 25), IwVector3d(1, 0, 0), IwVector3d(0, 1, 0)));
        return model;
    }();
    std::string path;
    std::vector<IwVector3d> points;
    std::vector<std::pair<IwVector3d, IwVector3d>> rays;
};

// The steps build on each other: the export and the saved job are both taken after the surfaces
// are placed, so both must carry the placement.
TEST_P(CadSurfaceQueries, ImportedSurfacesAnswerAsOpenCascadeWhenPlacedExportedAndReopened)
{
    const int imported = GetParam() == sample::Format::Step ? doc.ImportSTEPFile(path.c_str(), true, true)
                                                            : doc.ImportIGESFile(path.c_str(), true);
    ASSERT_EQ(1, imported);
    int faces = 0; // a STEP file gives a surface per model, an IGES file may give one per face
    for (TrimmedSurf* surface : SurfacesOf(doc))
        faces += surface->GetBrep()->GetFaceCount();
    // The terms follow the order in which the models were written: the plate with its hole, the
    // cylinder, the free-form face. The sum is the same however the import groups faces into
    // surfaces.
    ASSERT_EQ(7 + 3 + 1, faces);
    ExpectOpenCascadeAnswers(doc);

    // Each surface draws from a mesh of its faces that lies on the surface.
    for (TrimmedSurf* surface : SurfacesOf(doc)) {
        // The faces list has to be built before its validity and its mesh are asked for.
        surface->EnsureFacesList();
        ASSERT_TRUE(surface->IsFacesListValid());
        const IwMesh* mesh = surface->GetFacesMesh();
        ASSERT_TRUE(mesh);
        ASSERT_FALSE(mesh->triangles.empty());
        // The allowed gap grows with the surface: a box diagonal of 100 allows 0.2.
        const double chordal = surface->GetBoxDiagonal() / 500.0;
        for (size_t n = 0; n < mesh->nodes.size(); n += 7) {
            double distance;
            Vector foot, normal;
            // Mesh nodes are in the surface's own coordinates, whereas ClosestPoint takes job
            // coordinates, so the node is placed first.
            const Vector node = surface->GetTransform().Multiply(FromIw(mesh->nodes[n]));
            ASSERT_TRUE(surface->ClosestPoint(node, distance, foot, normal, 0.0, nullptr));
            EXPECT_LT(std::fabs(distance), chordal);
        }
        EXPECT_FALSE(surface->GetEdgePolylines().empty());
    }

    // Placed elsewhere, every surface answers for its placed model.
    Transform placed;
    // Expected answers are moved by this transform alone, so the comparison also relies on the
    // import having left no other placement on a surface. All surfaces get the same one because
    // the helper takes a single placement for the whole model.
    placed.Set(Vector(300, -40, 25), Vector(0.3, -0.4, 1.0));
    for (TrimmedSurf* surface : SurfacesOf(doc))
        surface->SetTransform(placed);
    ExpectOpenCascadeAnswers(doc, placed);

    // Exported, the placed surfaces are where the job has them: Open CASCADE finds on the written
    // file the closest points that the job finds.
    const std::string exported = folder / (GetParam() == sample::Format::Step ? "out.stp" : "out.igs");
    CString failure;
    ASSERT_TRUE(GetParam() == sample::Format::Step ? doc.ExportEntireSTEPFile(exported.c_str(), failure)
                                                   : doc.ExportEntireIGESFile(exported.c_str(), failure))
        << failure.GetString();
    std::vector<IwVector3d> placedPoints;
    for (const IwVector3d& p : points)
        placedPoints.push_back(ToIw(placed.Multiply(FromIw(p))));
    // Here the points are moved before the file is asked and the answers are used unmoved, because
    // the exported file already contains the placement. In ExpectOpenCascadeAnswers it is the
    // other way round.
    const std::vector<sample::PointAnswer> written = sample::ClosestPointsInFile(exported, GetParam(), placedPoints);
    ASSERT_EQ(points.size(), written.size());
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_TRUE(written[i].found) << i;
        double distance;
        Vector foot;
        ASSERT_TRUE(JobClosest(SurfacesOf(doc), FromIw(placedPoints[i]), distance, foot));
        EXPECT_NEAR(written[i].distance, distance, 1e-5) << i;
    }

    const std::string job = folder / "job.dov";
    ASSERT_TRUE(doc.OnSaveDocument(job.c_str()));
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(job.c_str()));
    SetCurrentDoc(&reopened);
    // Still compared with the first file, moved by placed, so a placement lost in saving or
    // opening would show as wrong distances.
    ExpectOpenCascadeAnswers(reopened, placed);
    // reopened is destroyed when the test body ends, before TearDown runs, so the current document
    // must be switched back here.
    SetCurrentDoc(&doc);
}

INSTANTIATE_TEST_SUITE_P(Formats, CadSurfaceQueries, ::testing::Values(sample::Format::Iges, sample::Format::Step),
                         [](const auto& info) { return info.param == sample::Format::Iges ? "Iges" : "Step"; });

// Models of real parts that Open CASCADE's sample data package ships, where it is installed.
class SampleCadFiles : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // The parameter is a path relative to the data folder. A missing file skips the test from
        // SetUp, so its body does not run, though TearDown does.
        path = std::string("/usr/share/opencascade/data/") + GetParam();
        if (!std::filesystem::exists(path))
            GTEST_SKIP() << path << " is not installed";
        // Any other ending is read as IGES, even ".stp", so a STEP part added to the list must end
        // in ".step".
        format = path.ends_with(".step") ? sample::Format::Step : sample::Format::Iges;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2; // millimetres, as Open CASCADE reads them
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Closest points among the job's surfaces at points spread over and around the model's box.
    void ExpectClosestPointsAsOpenCascade(CTDoc& job)
    {
        const std::vector<TrimmedSurf*> surfaces = SurfacesOf(job);
        // The box starts inside out and is passed from surface to surface, which relies on
        // GetBounds widening it. With no surfaces it stays inverted and the ASSERT below stops the
        // helper.
        Vector low(1e300, 1e300, 1e300), high(-1e300, -1e300, -1e300);
        for (TrimmedSurf* surface : surfaces)
            surface->GetBounds(Transform(), low, high);
        ASSERT_LT(low.x, high.x);
        const Vector size = high - low;
        std::mt19937 random(11);
        // Fractions of the box along each axis: a side from 0 to 100 gives coordinates from -20 to
        // 120. About a third of the points fall inside the box, as (1 / 1.4) cubed is 0.36.
        std::uniform_real_distribution<double> t(-0.2, 1.2);
        std::vector<IwVector3d> points;
        for (int i = 0; i < 25; ++i)
            points.emplace_back(low.x + t(random) * size.x, low.y + t(random) * size.y, low.z + t(random) * size.z);
        const std::vector<sample::PointAnswer> answers = sample::ClosestPointsInFile(path, format, points);
        const double scale = size.Length();
        for (size_t i = 0; i < points.size(); ++i) {
            ASSERT_TRUE(answers[i].found);
            double distance;
            Vector foot;
            ASSERT_TRUE(JobClosest(surfaces, FromIw(points[i]), distance, foot)) << i;
            // The tolerance follows the model's size: a box diagonal of 200 allows 2e-5. Feet are
            // not compared, since a point equally far from two places on the model has two right
            // answers.
            EXPECT_NEAR(answers[i].distance, distance, 1e-7 * scale) << i;
        }
    }

    std::string path;
    sample::Format format = sample::Format::Step;
    ScratchFolder folder{true};
    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

TEST_P(SampleCadFiles, ImportWithEveryFaceAndAnswerAsOpenCascadeBeforeAndAfterReopening)
{
    const int imported = format == sample::Format::Step ? doc.ImportSTEPFile(path.c_str(), true, true)
                                                        : doc.ImportIGESFile(path.c_str(), true);
    ASSERT_EQ(1, imported);
    int faces = 0;
    double area = 0.0;
    for (TrimmedSurf* surface : SurfacesOf(doc)) {
        faces += surface->GetBrep()->GetFaceCount();
        double a = 0.0;
        ASSERT_TRUE(surface->GetArea(a));
        area += a;
    }
    // Read straight from the file, not from the imported job, so a face lost or split by the
    // import shows in the count and a badly trimmed one in the area.
    const std::vector<sample::FaceFigures> direct = sample::ReadFaces(path, format);
    ASSERT_EQ(int(direct.size()), faces);
    double directArea = 0.0;
    for (const sample::FaceFigures& face : direct)
        directArea += face.area;
    // The surfaces' areas are computed to a tolerance relative to their size (diagonal / 10000).
    EXPECT_NEAR(directArea, area, 1e-4 * directArea);
    ExpectClosestPointsAsOpenCascade(doc);

    const std::string job = folder / "job.dov";
    ASSERT_TRUE(doc.OnSaveDocument(job.c_str()));
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(job.c_str()));
    SetCurrentDoc(&reopened);
    // The query points are drawn again with the same seed from the reopened job's own box, so they
    // match the earlier ones as closely as the two boxes do.
    ExpectClosestPointsAsOpenCascade(reopened);
    SetCurrentDoc(&doc);
}

INSTANTIATE_TEST_SUITE_P(Parts, SampleCadFiles,
                         ::testing::Values("step/screw.step", "step/linkrods.step", "iges/hammer.iges",
                                           "iges/bearing.iges"),
                         [](const auto& info) {
                             // GoogleTest wants unique test names made of letters, digits and
                             // underscores. Two parts with the same stem, or a stem with a dash,
                             // would need another naming.
                             std::string name = std::filesystem::path(info.param).stem().string();
                             return name;
                         });

} // namespace
