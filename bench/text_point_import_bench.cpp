// A file of "X Y Z" lines (10^7 for a cloud, 10^6 for a point group) or of "Group Name X Y Z" lines
// (10^7 for a cloud named by its lines): imported by the plan command
// "Import ASCII: Predefined Formats" through the run engine, against one read of the file and a parse
// of its numbers with from_chars, timed alternately in one run. The import's peak memory beyond what
// the process held before is set beside the cloud's own bytes; run it alone, for memory that earlier
// benchmarks freed and the allocator kept makes that figure smaller.
#include "bench/BenchFiles.h"
#include "bench/SilentPlanJob.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "surfacing/Cloud.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>


namespace text_point_import_bench
{

// The file of that many points, its lines led by the cloud's and the point's names when named is set,
// written once and removed at exit.
const std::string& PointFile(int points, bool named)
{
    struct File {
        std::string path;
        ~File() { std::filesystem::remove(path); }
    };
    static std::map<std::pair<int, bool>, File> files;
    File& file = files[{points, named}];
    if (file.path.empty()) {
        file.path = BenchTempPath("points_" + std::to_string(points) + (named ? "_named" : "") + ".txt").string();
        std::ofstream out(file.path);
        for (int i = 0; i < points; ++i) {
            if (named)
                out << "Pts P" << i << ' ';
            out << 0.001 * i << ' ' << 2.5 - 0.0003 * i << ' ' << 0.5 * (i % 1000) << '\n';
        }
    }
    return file.path;
}

// A field of /proc/self/status in megabytes.
double StatusMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::strlen(field))) / 1024.0;
    return 0.0;
}

// Starts the peak resident size afresh at the present size.
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The floor: the file read with one fread, its numbers parsed with from_chars and summed, other words
// passed over; the sum and the count of numbers come back.
double ReadAndParse(const std::string& path, long& numbers)
{
    std::vector<char> bytes(std::filesystem::file_size(path));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    const size_t read = file ? std::fread(bytes.data(), 1, bytes.size(), file) : 0;
    if (file)
        std::fclose(file);
    double sum = 0;
    numbers = 0;
    const char* at = bytes.data();
    const char* end = at + read;
    while (at < end) {
        if (*at == ' ' || *at == '\n') {
            ++at;
            continue;
        }
        double value = 0;
        const auto parsed = std::from_chars(at, end, value);
        if (parsed.ec != std::errc()) {
            while (at < end && *at != ' ' && *at != '\n')
                ++at;
            continue;
        }
        sum += value;
        ++numbers;
        at = parsed.ptr;
    }
    return sum;
}

// The points of the cloud or the group "Pts" of the first collection.
size_t ImportedPoints(CTDoc& document, bool cloud)
{
    Collection* collection = document.GetDatabase().GetActiveCollection();
    if (!collection)
        return 0;
    CollectionBlobs& objects = collection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = objects.GetAt(BlobIndex(int(i)));
        if (auto* points = dynamic_cast<Cloud*>(object); cloud && points && points->GetName() == "Pts")
            return size_t(points->GetPointCount());
        if (auto* group = dynamic_cast<Container*>(object); !cloud && group && group->GetName() == "Pts")
            return group->GetTargets().GetSize();
    }
    return 0;
}

// The bytes of the blocks of the cloud "Pts" of the first collection.
size_t CloudBytes(CTDoc& document)
{
    Collection* collection = document.GetDatabase().GetActiveCollection();
    CollectionBlobs& objects = collection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (auto* points = dynamic_cast<Cloud*>(objects.GetAt(BlobIndex(int(i)))); points && points->GetName() == "Pts")
            return size_t(points->GetBlockCount()) * sizeof(CloudBlock);
    return 0;
}

// Argument 1: into a cloud; 2: into the cloud the lines name; 0: into a point group; then the count of
// points.
void PlanImportAgainstReadAndParse(benchmark::State& state)
{
    const bool cloud = state.range(0) != 0;
    const bool named = state.range(0) == 2;
    const int points = int(state.range(1));
    const std::string& file = PointFile(points, named);
    using Clock = std::chrono::steady_clock;
    Clock::duration programTime{}, peerTime{};
    size_t imported = 0;
    long numbers = 0;
    double sum = 0;
    double peakBeyond = 0, cloudBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            SilentPlanJob job;
            job.document.GetDatabase().CreateDefaultCollection();
            auto* plan = new MPWrapper;
            int command = -1;
            plan->FindCommandById(2102, command);
            auto* step = new MPStep(plan);
            step->CreateArguments(command);
            // The format and the units are choices: a value text leaves them unset, and the step fails.
            const bool set = step->GetArgumentAt(0)->SetValueText(file.c_str()) &&
                             step->GetArgumentAt(1)->SetChoice(named ? "Group Name X Y Z" : "X Y Z") && step->GetArgumentAt(2)->SetChoice("mm") &&
                             step->GetArgumentAt(3)->SetValueText("Pts") &&
                             step->GetArgumentAt(4)->SetValueText(cloud ? "TRUE" : "FALSE");
            plan->AddStep(step);
            if (!set) {
                delete plan;
                state.SkipWithError("the step's arguments could not be set");
                break;
            }
            const double before = StatusMegabytes("VmRSS:");
            ResetPeakMemory();
            const Clock::time_point t0 = Clock::now();
            job.RunTimed(plan, state);
            const Clock::time_point t1 = Clock::now();
            peakBeyond = std::max(peakBeyond, StatusMegabytes("VmHWM:") - before);
            state.PauseTiming();
            cloudBytes = double(CloudBytes(job.document));
            state.ResumeTiming();
            const Clock::time_point t1b = Clock::now();
            sum = ReadAndParse(file, numbers);
            const Clock::time_point t2 = Clock::now();
            programTime += t1 - t0;
            peerTime += t2 - t1b;
            state.PauseTiming();
            imported = ImportedPoints(job.document, cloud);
        }
        state.ResumeTiming();
        if (imported != size_t(points) || numbers != 3L * points) {
            state.SkipWithError("the import did not make every point");
            break;
        }
    }
    const double program = std::chrono::duration<double, std::milli>(programTime).count() / double(state.iterations());
    const double peer = std::chrono::duration<double, std::milli>(peerTime).count() / double(state.iterations());
    state.counters["program_ms"] = program;
    state.counters["peer_ms"] = peer;
    state.counters["ratio"] = program / peer;
    state.counters["points"] = double(imported);
    state.counters["sum"] = sum;
    state.counters["peak_beyond_mb"] = peakBeyond;
    if (cloud) {
        state.counters["cloud_mb"] = cloudBytes / (1024.0 * 1024.0);
        state.counters["peak_per_cloud"] = peakBeyond * 1024.0 * 1024.0 / cloudBytes;
    }
}

BENCHMARK(PlanImportAgainstReadAndParse)
    ->Args({1, 10'000'000})
    ->Args({2, 10'000'000})
    ->Args({0, 1'000'000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace text_point_import_bench
