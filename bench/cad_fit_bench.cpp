// "Group To Surface Fit" of 1,808 points of a STEP model of 526 faces (a plate drilled with through,
// counterbored and countersunk holes and pockets), moved by a known motion of about 1.5 degrees about
// an axis off the origin and a shift: the fit that the command runs, against one pass of the
// kernel's surface projection of the same points onto the faces they were taken from (the floor of
// any fit), in the same run. The counters give the fit's errors against the known motion, its time
// per point and its cost in passes of the floor: for the first fit after the import, which builds
// the model's placed copy and search, and for the same fit run again, which finds them kept. The
// threads are the machine's, as the application's parallel-processing setting allows.
#include "bench/BenchFiles.h"
#include "SampleModels.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwShape.h"
#include "kernel/IwSurfaces.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/Transform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace cad_fit_bench
{

constexpr int kPoints = 1808;
using Clock = std::chrono::steady_clock;

struct Probe {
    Vector onModel; // where the point lies on the model
    int face;       // the model's face it lies inside
};

// The model, its STEP file and the points of its faces: up to a 5 x 5 grid inside each face's
// parameter box, of the points whose closest point is themselves inside that face, dealt out face
// by face in turn.
struct Model {
    Model()
    {
        model = sample::DrilledPlate(10, 16);
        path = BenchTempPath("drilled_plate.stp").string();
        sample::Write({model.get()}, path, sample::Format::Step);
        const IwShape shape({model.get()});
        std::vector<std::vector<Probe>> perFace(size_t(model->GetFaceCount()));
        for (int f = 0; f < model->GetFaceCount(); ++f) {
            const std::vector<IwVector3d> grid = sample::SampleFace(*model, f, 7);
            for (int i = 1; i < 6; ++i)
                for (int j = 1; j < 6; ++j) {
                    const IwVector3d& p = grid[size_t(i * 7 + j)];
                    IwShapeSolution s;
                    if (shape.ClosestPoint(p, s) == IW_SUCCESS && s.face == f && !s.onEdge &&
                        (s.point - p).Length() < 1e-9)
                        perFace[size_t(f)].push_back({Vector(p.x, p.y, p.z), f});
                }
        }
        for (size_t round = 0; int(probes.size()) < kPoints; ++round) {
            bool any = false;
            for (const auto& face : perFace)
                if (round < face.size() && int(probes.size()) < kPoints) {
                    probes.push_back(face[round]);
                    any = true;
                }
            if (!any)
                break;
        }
        for (int f = 0; f < model->GetFaceCount(); ++f)
            surfaces.push_back(model->CopyFaceSurface(f));
    }

    std::unique_ptr<IwBrep> model;
    std::string path;
    std::vector<Probe> probes;
    std::vector<std::unique_ptr<IwSurface>> surfaces;
};

const Model& TheModel()
{
    static const Model model;
    return model;
}

// The known motion: a rotation about an axis through (40, -25, 30), then a shift.
Vector Moved(const Vector& p)
{
    static const Transform rotation = [] {
        Transform r;
        r.SetTranslationRotation(Vector(), Vector(1.0, 0.9, 0.6));
        return r;
    }();
    const Vector pivot(40, -25, 30);
    return rotation * (p - pivot) + pivot + Vector(0.5, -0.3, 0.2);
}

// The angle in degrees of the rotation of a motion, given by the mapping of a point: from its sine
// (the skew part of the rotation matrix) and cosine, exact for small angles too.
template <class Motion> double RotationDegrees(const Motion& motion)
{
    const Vector o = motion(Vector(0, 0, 0));
    const Vector x = motion(Vector(1, 0, 0)) - o, y = motion(Vector(0, 1, 0)) - o, z = motion(Vector(0, 0, 1)) - o;
    const Vector skew(y.z - z.y, z.x - x.z, x.y - y.x);
    return std::atan2(skew.Length() / 2.0, (x.x + y.y + z.z - 1.0) / 2.0) * 180.0 / std::numbers::pi;
}

void BM_GroupToSurfaceFit(benchmark::State& state)
{
    const Model& model = TheModel();
    CTApp app;
    app.GetParallelProcessing().ReadSettings();
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    doc.m_nUnits = 2;
    doc.ImportSTEPFile(model.path.c_str(), true, true);
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    BKWObArray<BlobRef> surfaces;
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b)))
            surfaces.Add(new BlobRef(surface->GetRef()));
    if (surfaces.GetSize() != 1 || int(model.probes.size()) != kPoints) {
        state.SkipWithError("the model was not made or imported");
        return;
    }
    auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Moved", true)));
    for (size_t i = 0; i < model.probes.size(); ++i)
        group->AddTarget(Moved(model.probes[i].onModel), CString("P") + std::to_string(i + 1).c_str(), 0.0);
    BKWObArray<TargetRef> points;
    group->GetTargets().GetTargetRefs(points);

    double floorSeconds = 0.0, fitSeconds = 0.0, refitSeconds = 0.0, errorMm = 0.0, errorDegrees = 0.0;
    for (auto _ : state) {
        // The floor: each moved point projected once onto the surface of its own face.
        auto start = Clock::now();
        double sum = 0.0;
        for (const Probe& probe : model.probes) {
            const Vector p = Moved(probe.onModel);
            double u, v;
            if (model.surfaces[size_t(probe.face)]->GlobalPointSolve(IwVector3d(p.x, p.y, p.z), 1e-9, u, v) ==
                IW_SUCCESS)
                sum += model.surfaces[size_t(probe.face)]->EvaluatePoint(u, v).x;
        }
        benchmark::DoNotOptimize(sum);
        floorSeconds = std::chrono::duration<double>(Clock::now() - start).count();

        Transform motion;
        double maximum = 0.0, rms = 0.0;
        for (double* seconds : {&fitSeconds, &refitSeconds}) {
            start = Clock::now();
            if (!doc.FitPointsToSurfaces(surfaces, points, 0, 0, &motion, &maximum, &rms)) {
                state.SkipWithError("the fit failed");
                return;
            }
            *seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        errorMm = 0.0;
        for (const Probe& probe : model.probes)
            errorMm = std::max(errorMm, (motion * Moved(probe.onModel)).Distance(probe.onModel));
        errorDegrees = RotationDegrees([&](const Vector& p) { return motion * Moved(p); });
    }
    state.counters["faces"] = double(model.model->GetFaceCount());
    state.counters["points"] = double(kPoints);
    state.counters["fit_ms_per_point"] = 1000.0 * fitSeconds / kPoints;
    state.counters["floor_ms"] = 1000.0 * floorSeconds;
    state.counters["fit_in_floor_passes"] = fitSeconds / floorSeconds;
    state.counters["refit_ms_per_point"] = 1000.0 * refitSeconds / kPoints;
    state.counters["refit_in_floor_passes"] = refitSeconds / floorSeconds;
    state.counters["error_mm"] = errorMm;
    state.counters["error_deg"] = errorDegrees;
    state.counters["threads"] = double(app.GetParallelProcessing().GetProcessLimit());
}
BENCHMARK(BM_GroupToSurfaceFit)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace cad_fit_bench
