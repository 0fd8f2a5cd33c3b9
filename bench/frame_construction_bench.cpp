// "Construct Frame, 3 Planes" as 10,000 plan steps through the run engine on the event loop: time per
// step. Each step names its own frame, so that making the name unique stays one look-up.
#include "bench/SilentPlanJob.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Plane.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArguement.h"

#include <benchmark/benchmark.h>

#include <string>

namespace frame_construction_bench
{

constexpr int kSteps = 10'000;

void AddPlane(Collection& collection, const char* name, const Vector& normal, const Vector& origin)
{
    auto* plane = new Plane;
    plane->SetName(name);
    Transform placement;
    // Set takes the origin first, the reverse of this function's own parameter order.
    placement.Set(origin, normal);
    plane->SetTransform(placement);
    collection.GetBlobs().Add(plane);
}

void FrameFromThreePlanes(benchmark::State& state)
{
    SilentPlanJob job;
    CTDoc& document = job.document;
    document.GetDatabase().CreateDefaultCollection();
    Collection& part = *document.GetDatabase().GetActiveCollection();
    part.SetName("Part");
    // The three normals are not quite perpendicular: PX and PY have a dot product of -0.1, so the
    // planes do not already form a square frame.
    AddPlane(part, "PX", Vector(1, 0.1, 0), Vector(2, 0, 0));
    AddPlane(part, "PY", Vector(-0.2, 1, 0.1), Vector(0, 3, 0));
    AddPlane(part, "PZ", Vector(0.1, -0.1, 1), Vector(0, 0, -4));
    int command = -1;
    for (auto _ : state) {
        // The clock stops while the plan is built and is not started again in this function;
        // RunTimed receives the state still paused.
        state.PauseTiming();
        auto* plan = new MPWrapper;
        plan->FindCommandById(2497, command);
        // Arguments 0 to 5 are three pairs of a plane's name and a number, the same in every step.
        // Argument 6, set below, is the only one that differs.
        const char* texts[6] = {"Part::PX", "1", "Part::PY", "2", "Part::PZ", "3"};
        for (int i = 0; i < kSteps; ++i) {
            auto* step = new MPStep(plan);
            // The arguments have to be created before GetArgumentAt can reach them.
            step->CreateArguments(command);
            for (int k = 0; k < 6; ++k)
                step->GetArgumentAt(k)->SetValueText(texts[k]);
            step->GetArgumentAt(6)->SetValueText(("Frames::F" + std::to_string(i)).c_str());
            plan->AddStep(step);
        }
        job.RunTimed(plan, state);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.counters["time_per_step"] = TimePerStep(state, kSteps);
}

// A second iteration would use the same document and ask for F0 to F9999 again, so the names would
// no longer be new.
BENCHMARK(FrameFromThreePlanes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace frame_construction_bench
