// A scanner's "X Y Z" file named by VELTRANE_SCAN_FILE (skipped without one), as an operator takes it:
// imported as a cloud by the plan command "Import ASCII: Predefined Formats", its first closest point,
// the job saved beside the file and opened again, each timed once. The peak resident size after each
// step is reported; run it alone (under /usr/bin/time -v for the process's own figure).
#include "bench/SilentPlanJob.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "surfacing/Cloud.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace scan_file_bench
{
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The peak resident size so far, in megabytes.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// The cloud "Scan" of the job's first collection.
Cloud* ScanCloud(CTDoc& document)
{
    Collection* collection = document.GetDatabase().GetActiveCollection();
    BlobIndex found;
    if (!collection || !collection->GetBlobs().FindCloud("Scan", found))
        return nullptr;
    return static_cast<Cloud*>(collection->GetBlobs().GetAt(found));
}

void ScanFileImportAnswerSaveOpen(benchmark::State& state)
{
    const char* file = std::getenv("VELTRANE_SCAN_FILE");
    if (!file || !std::filesystem::exists(file)) {
        state.SkipWithError("VELTRANE_SCAN_FILE names no file");
        return;
    }
    const std::string job = std::string(file) + ".dov";
    for (auto _ : state) {
        state.PauseTiming();
        SilentPlanJob session;
        session.document.GetDatabase().CreateDefaultCollection();
        auto* plan = new MPWrapper;
        int command = -1;
        plan->FindCommandById(2102, command);
        auto* step = new MPStep(plan);
        step->CreateArguments(command);
        const bool set = step->GetArgumentAt(0)->SetValueText(file) && step->GetArgumentAt(1)->SetChoice("X Y Z") &&
                         step->GetArgumentAt(2)->SetChoice("mm") && step->GetArgumentAt(3)->SetValueText("Scan") &&
                         step->GetArgumentAt(4)->SetValueText("TRUE");
        plan->AddStep(step);
        if (!set) {
            delete plan;
            state.SkipWithError("the step's arguments could not be set");
            break;
        }
        const Clock::time_point imported = Clock::now();
        session.RunTimed(plan, state);
        state.counters["import_s"] = SecondsSince(imported);
        state.counters["import_peak_mb"] = PeakMegabytes();
        Cloud* cloud = ScanCloud(session.document);
        if (!cloud) {
            state.SkipWithError("the import made no cloud");
            break;
        }
        state.counters["points"] = double(cloud->GetPointCount());
        state.counters["cloud_mb"] = double(cloud->GetBlockCount()) * double(sizeof(CloudBlock)) / (1024.0 * 1024.0);

        Vector found;
        const Clock::time_point asked = Clock::now();
        const bool answered = cloud->FindClosestPoint(Vector(1, 2, 3), found);
        state.counters["first_answer_s"] = SecondsSince(asked);
        benchmark::DoNotOptimize(found);

        const Clock::time_point saving = Clock::now();
        const bool saved = session.document.OnSaveDocument(job.c_str());
        state.counters["save_s"] = SecondsSince(saving);
        state.counters["save_peak_mb"] = PeakMegabytes();
        state.counters["job_mb"] = saved ? double(std::filesystem::file_size(job)) / (1024.0 * 1024.0) : 0.0;

        auto opened = std::make_unique<CTDoc>();
        const Clock::time_point opening = Clock::now();
        const bool open = opened->OnOpenDocument(job.c_str());
        state.counters["open_s"] = SecondsSince(opening);
        state.counters["open_peak_mb"] = PeakMegabytes();
        Cloud* reopened = open ? ScanCloud(*opened) : nullptr;
        state.counters["points_opened"] = reopened ? double(reopened->GetPointCount()) : 0.0;
        opened.reset();
        std::filesystem::remove(job);
        if (!answered || !saved || !open)
            state.SkipWithError("an answer, the save or the open failed");
    }
}
BENCHMARK(ScanFileImportAnswerSaveOpen)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace scan_file_bench
