// The cloud filters, thinning to a spacing, deleting the points picked in a box and the polygonised
// mesh on a cloud of a million points, each beside a reference that gives the same answer, written
// with nanoflann's kd-tree (leaf 16) or, where a tree does not help, one plain pass, both over a
// packed copy of the coordinates: a run whose counts disagree with its reference is reported as an
// error.
#include <benchmark/benchmark.h>

#include <nanoflann.hpp>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/PackedCloud.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwPolyBrep.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "surfacing/BackwardsEngineering.h"
#include "surfacing/Cloud.h"

namespace cloud_filters_bench
{

constexpr int kPoints = 1'000'000;
constexpr int kFilterPoints = 50;
constexpr double kProximity = 4.0;

using CloudTree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PackedCloud>, PackedCloud, 3>;

// A million points uniform in a 1000 x 1000 x 100 box, a plane z = 50 and filter points named F0 ...
struct FilterJob {
    FilterJob()
    {
        auto* collection = new Collection;
        collection->SetName("A");
        document.GetDatabase().SetActiveCollection(document.GetDatabase().AddCollection(collection));
        cloud = new ::Cloud;
        cloud->SetName("Scan");
        Blobs().Add(cloud);
        std::mt19937 engine(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int i = 0; i < kPoints; ++i)
            cloud->AddPoint(1000.0f * unit(engine), 1000.0f * unit(engine), 100.0f * unit(engine), 1);
        clouds.Add(new BlobRef(cloud->GetRef()));

        plane = new Plane;
        plane->SetName("Middle");
        Transform placement;
        placement.Set(Vector(0, 0, 50), Vector(0, 0, 1));
        plane->SetTransform(placement);
        Blobs().Add(plane);

        CString name = "Filters";
        BlobIndex index = Blobs().FindOrCreateGroup(name, true);
        Container& group = *static_cast<Container*>(Blobs().GetAt(index));
        for (int i = 0; i < kFilterPoints; ++i) {
            CString point;
            point.Format("F%d", i);
            group.AddTarget(Vector(20.0 * i + 5.0, 1000.0 - 19.0 * i, 10.0 + i), point, 0.0);
        }
        group.GetTargets().GetTargetRefs(filterPoints);
        for (unsigned long i = 0; i < filterPoints.GetSize(); ++i)
            centres.push_back(*document.GetDatabase().GetTarget(filterPoints[i])->GetPosition());

        packed = std::make_unique<PackedCloud>(*cloud);
    }
    CollectionBlobs& Blobs() { return document.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Drops the result groups of the last run so that every run starts alike.
    void DropResults(const CString& name)
    {
        BlobIndex found;
        if (Blobs().FindGroup(name, found))
            document.GetDatabase().RemoveBlob(Blobs().GetAt(found)->GetRef());
    }

    CTDoc document;
    ::Cloud* cloud = nullptr;
    Plane* plane = nullptr;
    BKWObArray<BlobRef> clouds;
    BKWObArray<TargetRef> filterPoints;
    std::vector<Vector> centres;
    std::unique_ptr<PackedCloud> packed;
};

FilterJob& Job()
{
    static FilterJob job;
    return job;
}

// Cloud points within the proximity of the filter points, counted with the kd-tree.
long TreeRadiusCount(const CloudTree& tree)
{
    long found = 0;
    std::vector<std::pair<uint32_t, float>> matches;
    for (const Vector& c : Job().centres) {
        const float query[3] = {float(c.x), float(c.y), float(c.z)};
        found += long(tree.radiusSearch(query, float(kProximity * kProximity), matches, nanoflann::SearchParams()));
    }
    return found;
}

long GroupSize(const CString& name)
{
    BlobIndex found;
    if (!Job().Blobs().FindGroup(name, found))
        return -1;
    return long(static_cast<Container*>(Job().Blobs().GetAt(found))->GetTargets().GetSize());
}

void BM_FilterCloudsToPoints(benchmark::State& state)
{
    FilterJob& job = Job();
    CloudTree tree(3, *job.packed, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    const long expected = TreeRadiusCount(tree);
    long made = 0;
    for (auto _ : state) {
        CString name = "Near";
        job.document.FilterCloudsToPoints(job.filterPoints, job.clouds, name, &kProximity, 0, nullptr);
        state.PauseTiming();
        made = GroupSize(name);
        job.DropResults(name);
        state.ResumeTiming();
    }
    if (made != expected)
        state.SkipWithError("the points filter and the kd-tree disagree");
    state.counters["points"] = double(made);
}
BENCHMARK(BM_FilterCloudsToPoints)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The reference: the tree built once, then one radius search per filter point.
void BM_FilterCloudsToPointsTreeReference(benchmark::State& state)
{
    FilterJob& job = Job();
    for (auto _ : state) {
        CloudTree tree(3, *job.packed, nanoflann::KDTreeSingleIndexAdaptorParams(16));
        benchmark::DoNotOptimize(TreeRadiusCount(tree));
    }
}
BENCHMARK(BM_FilterCloudsToPointsTreeReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Without a proximity the filter takes the closest cloud point per filter point.
void BM_FilterCloudsToClosestPoints(benchmark::State& state)
{
    FilterJob& job = Job();
    CloudTree tree(3, *job.packed, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    std::vector<Vector> expected;
    for (const Vector& c : job.centres) {
        const float query[3] = {float(c.x), float(c.y), float(c.z)};
        uint32_t index = 0;
        float squared = 0.0f;
        tree.knnSearch(query, 1, &index, &squared);
        const float* p = job.packed->at(index);
        expected.push_back(Vector(double(p[0]), double(p[1]), double(p[2])));
    }
    bool agree = true;
    for (auto _ : state) {
        CString name = "Closest";
        job.document.FilterCloudsToPoints(job.filterPoints, job.clouds, name, nullptr, 0, nullptr);
        state.PauseTiming();
        BlobIndex found;
        agree = job.Blobs().FindGroup(name, found);
        if (agree) {
            const Container& group = *static_cast<Container*>(job.Blobs().GetAt(found));
            agree = group.GetTargets().GetSize() == expected.size();
            for (size_t i = 0; agree && i < expected.size(); ++i)
                agree = group.GetTargets().GetTarget(TargetIndex(int(i)))->GetPosition()->Distance(expected[i]) < 1e-4;
        }
        job.DropResults(name);
        state.ResumeTiming();
    }
    if (!agree)
        state.SkipWithError("the closest points differ from the kd-tree's nearest neighbours");
}
BENCHMARK(BM_FilterCloudsToClosestPoints)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The plane and line filters test each point on its own: their reference is a plain scan.
void BM_FilterCloudsToPlane(benchmark::State& state)
{
    FilterJob& job = Job();
    constexpr double band = 2.0;
    long expected = 0;
    for (size_t i = 0; i < job.packed->size(); ++i)
        expected += std::fabs(double(job.packed->at(i)[2]) - 50.0) <= band ? 1 : 0;
    long made = 0;
    for (auto _ : state) {
        CString name = "Band";
        made = job.document.FilterCloudsToPlane(*job.plane, job.clouds, name, 1, 1, &band, nullptr);
        state.PauseTiming();
        job.DropResults(name);
        state.ResumeTiming();
    }
    if (made != expected)
        state.SkipWithError("the plane filter and the scan disagree");
    state.counters["points"] = double(made);
}
BENCHMARK(BM_FilterCloudsToPlane)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_FilterCloudsToLineSegment(benchmark::State& state)
{
    FilterJob& job = Job();
    const Vector a(0, 500, 50), b(1000, 500, 50);
    long expected = 0;
    for (size_t i = 0; i < job.packed->size(); ++i) {
        const float* p = job.packed->at(i);
        const double dy = p[1] - 500.0, dz = p[2] - 50.0;
        const double across = std::sqrt(dy * dy + dz * dz);
        expected += across >= 1.0 && across <= 3.0 && p[0] >= 0.0 && p[0] < 1000.0 ? 1 : 0;
    }
    long made = 0;
    for (auto _ : state) {
        CString name = "Tube";
        made = job.document.FilterCloudsToLineSegment(a, b, job.clouds, name, 1.0, 3.0, nullptr);
        state.PauseTiming();
        job.DropResults(name);
        state.ResumeTiming();
    }
    if (made != expected)
        state.SkipWithError("the line segment filter and the scan disagree");
    state.counters["points"] = double(made);
}
BENCHMARK(BM_FilterCloudsToLineSegment)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// "Construct Point Group from Point Cloud" thinned to a spacing: every record of the cloud, the later
// ones closer than the spacing to a kept one dropped.
constexpr double kThinSpacing = 20.0;

// The reference: the tree built, then a radius search from each record still kept, in order, drops
// the later ones it finds; the count kept.
long TreeThinnedCount()
{
    FilterJob& job = Job();
    CloudTree tree(3, *job.packed, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    std::vector<bool> dropped(size_t(kPoints), false);
    std::vector<std::pair<uint32_t, float>> matches;
    long kept = 0;
    for (int i = 0; i < kPoints; ++i) {
        if (dropped[size_t(i)])
            continue;
        ++kept;
        tree.radiusSearch(job.packed->at(size_t(i)), float(kThinSpacing * kThinSpacing), matches, nanoflann::SearchParams(32, 0, false));
        for (const auto& match : matches)
            if (int(match.first) > i)
                dropped[match.first] = true;
    }
    return kept;
}

void BM_ThinCloudToSpacing(benchmark::State& state)
{
    FilterJob& job = Job();
    long made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<const CloudPoint*> records;
        records.reserve(size_t(kPoints));
        for (int i = 0; i < kPoints; ++i)
            records.push_back(&job.cloud->GetPoint(size_t(i)));
        CString name = "Thinned";
        Container& group = *static_cast<Container*>(job.Blobs().GetAt(job.Blobs().FindOrCreateGroup(name, true)));
        int number = 0;
        state.ResumeTiming();
        job.document.MakePointsFromCloudPoints(records, group, "T", number, 0.0, true, kThinSpacing, false, false);
        state.PauseTiming();
        made = GroupSize(name);
        job.DropResults(name);
        state.ResumeTiming();
    }
    // Distances at the spacing may round apart in the tree's squared floats: a few may differ.
    if (std::abs(made - TreeThinnedCount()) > 10)
        state.SkipWithError("the thinning and the kd-tree disagree");
    state.counters["points"] = double(made);
}
BENCHMARK(BM_ThinCloudToSpacing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ThinCloudToSpacingTreeReference(benchmark::State& state)
{
    long kept = 0;
    for (auto _ : state)
        kept = TreeThinnedCount();
    state.counters["points"] = double(kept);
}
BENCHMARK(BM_ThinCloudToSpacingTreeReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Edit > Delete Cloud Points on the points picked in a box holding half the cloud, beside one plain
// pass that copies the packed points outside the box into a packed array.
struct BoxDeletion {
    static bool InBox(float x, float y) { return x < 500.0f && y < 1000.0f; }
    BoxDeletion()
    {
        cloud = new ::Cloud;
        cloud->SetName("Deleted");
        Job().Blobs().Add(cloud);
    }
    // The cloud refilled with the points of the scan, the ones in the box picked.
    void Refill()
    {
        cloud->RemoveAllPoints();
        const ::Cloud& scan = *Job().cloud;
        for (int i = 0; i < kPoints; ++i) {
            const CloudPoint& p = scan.GetPoint(size_t(i));
            cloud->AddPoint(p.x, p.y, p.z, 1);
        }
        CPtrArray& picks = Job().document.m_pSelection->cloudPointPicks;
        for (int i = 0; i < kPoints; ++i)
            if (const CloudPoint& p = cloud->GetPoint(size_t(i)); InBox(p.x, p.y))
                picks.Add(const_cast<CloudPoint*>(&cloud->GetPoint(size_t(i))));
    }
    ::Cloud* cloud = nullptr;
};

void BM_DeleteCloudPointsInBox(benchmark::State& state)
{
    static BoxDeletion deletion;
    long left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        deletion.Refill();
        state.ResumeTiming();
        Job().document.DeleteSelectedCloudPoints();
        state.PauseTiming();
        left = deletion.cloud->GetPointCount();
        state.ResumeTiming();
    }
    long expected = 0;
    const PackedCloud& packed = *Job().packed;
    for (size_t i = 0; i < packed.size(); ++i)
        expected += BoxDeletion::InBox(packed.at(i)[0], packed.at(i)[1]) ? 0 : 1;
    if (left != expected)
        state.SkipWithError("the deletion and the scan disagree");
    deletion.cloud->RemoveAllPoints();
    state.counters["points"] = double(left);
}
BENCHMARK(BM_DeleteCloudPointsInBox)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_DeleteCloudPointsInBoxCopyReference(benchmark::State& state)
{
    const PackedCloud& packed = *Job().packed;
    size_t left = 0;
    for (auto _ : state) {
        std::vector<float> kept(packed.xyz.size());
        float* out = kept.data();
        for (const float *p = packed.xyz.data(), *end = p + packed.xyz.size(); p != end; p += 3)
            if (!BoxDeletion::InBox(p[0], p[1])) {
                out[0] = p[0];
                out[1] = p[1];
                out[2] = p[2];
                out += 3;
            }
        left = size_t(out - kept.data()) / 3;
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["points"] = double(left);
}
BENCHMARK(BM_DeleteCloudPointsInBoxCopyReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A million points of a gently waving sheet 1000 x 1000 below a point of view 2000 above it.
std::vector<Vector> SheetPoints()
{
    std::mt19937 engine(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Vector> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double x = 1000.0 * unit(engine) - 500.0, y = 1000.0 * unit(engine) - 500.0;
        points.emplace_back(x, y, 5.0 * std::sin(x / 80.0) * std::cos(y / 60.0));
    }
    return points;
}

Transform PointOfView()
{
    Transform view;
    view.SetTranslation(0, 0, 2000);
    return view;
}

// The whole reconstruction: records, grid, depth binning and the faceted object.
void BM_MeshFromMillionPoints(benchmark::State& state)
{
    FilterJob& job = Job();
    const std::vector<Vector> points = SheetPoints();
    long faces = 0;
    for (auto _ : state) {
        BackwardsEngineering builder;
        builder.m_resolutionA = builder.m_resolutionB = 4.0;
        builder.SetFrame(PointOfView());
        for (const Vector& p : points)
            builder.AddPoint(float(p.x), float(p.y), float(p.z));
        if (!builder.Define()) {
            state.SkipWithError("the grid could not be defined");
            return;
        }
        builder.BuildGrid();
        builder.BuildMesh();
        builder.MakeFacetedObject(job.document);
        state.PauseTiming();
        CollectionBlobs& blobs = job.Blobs();
        auto* mesh = dynamic_cast<PolySurf*>(blobs.GetAt(BlobIndex(int(blobs.GetSize()) - 1)));
        faces = mesh ? long(mesh->GetMesh()->GetPolyFaces().size()) : 0;
        if (mesh)
            job.document.GetDatabase().RemoveBlob(mesh->GetRef());
        state.ResumeTiming();
    }
    state.counters["faces"] = double(faces);
}
BENCHMARK(BM_MeshFromMillionPoints)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The reference for the mesh: every vertex the reconstruction places looked up among the scanned
// points with the kd-tree; each must lie within a grid cell of the sheet.
void BM_MeshVerticesTreeReference(benchmark::State& state)
{
    FilterJob& job = Job();
    const std::vector<Vector> points = SheetPoints();
    ::Cloud sheet;
    for (const Vector& p : points)
        sheet.AddPoint(p);
    BackwardsEngineering builder;
    builder.m_resolutionA = builder.m_resolutionB = 4.0;
    builder.SetFrame(PointOfView());
    for (const Vector& p : points)
        builder.AddPoint(float(p.x), float(p.y), float(p.z));
    if (!builder.Define()) {
        state.SkipWithError("the grid could not be defined");
        return;
    }
    builder.BuildGrid();
    builder.BuildMesh();
    std::vector<Vector> vertices;
    for (int r = 0; r < builder.GetRowCount(); ++r)
        for (int c = 0; c < builder.GetColumnCount(); ++c)
            if (const auto* vertex = builder.GetValidGridPoint(r, c))
                vertices.push_back(vertex->point);
    const PackedCloud packed(sheet);
    double farthest = 0.0;
    for (auto _ : state) {
        CloudTree tree(3, packed, nanoflann::KDTreeSingleIndexAdaptorParams(16));
        farthest = 0.0;
        for (const Vector& v : vertices) {
            const float query[3] = {float(v.x), float(v.y), float(v.z)};
            uint32_t index = 0;
            float squared = 0.0f;
            tree.knnSearch(query, 1, &index, &squared);
            farthest = std::max(farthest, std::sqrt(double(squared)));
        }
        benchmark::DoNotOptimize(farthest);
    }
    (void)job;
    if (vertices.empty() || farthest > 8.0)
        state.SkipWithError("mesh vertices stray from the scanned sheet");
    state.counters["vertices"] = double(vertices.size());
    state.counters["farthest"] = farthest;
}
BENCHMARK(BM_MeshVerticesTreeReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace cloud_filters_bench
