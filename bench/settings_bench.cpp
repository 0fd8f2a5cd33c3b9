// Loading a settings file of 16,000 sections, each with a few values; a start on a 13 MB file.
#include "bench/BenchFiles.h"
#include "platform/settings/SettingsData.h"
#include "platform/settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

std::string ManySections()
{
    std::string text;
    for (int s = 0; s < 16'000; ++s) {
        text += "[Section " + std::to_string(s) + "]\n";
        for (int v = 0; v < 4; ++v)
            text += "\"Value" + std::to_string(v) + "\"=dword:0000002a\n";
    }
    return text;
}

void SettingsLoad16000Sections(benchmark::State& state)
{
    const std::string text = ManySections();
    for (auto _ : state) {
        platform::SettingsData data;
        std::string problems;
        benchmark::DoNotOptimize(data.FromText(text, problems));
    }
    state.SetBytesProcessed(int64_t(text.size()) * state.iterations());
}
BENCHMARK(SettingsLoad16000Sections)->Unit(benchmark::kMillisecond);

} // namespace

namespace
{

// A settings file of about 13 MB: many sections the program does not read, beside its own.
std::string LargeSettingsFile()
{
    std::string text = "[Log]\n\"Executions\"=dword:00000001\n";
    for (int s = 0; text.size() < 13'000'000; ++s) {
        text += "[Saved\\Layout " + std::to_string(s) + "]\n";
        for (int v = 0; v < 4; ++v)
            text += "\"Value" + std::to_string(v) + "\"=\"remembered text of value " + std::to_string(v) + "\"\n";
    }
    return text;
}

// What a start does with the settings: it reads them, writes back dozens of values that mostly
// hold what they held, and counts its run. Each write used to read the whole file again.
void SettingsStartOn13MBFile(benchmark::State& state)
{
    const std::filesystem::path folder = BenchTempPath("settings");
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Veltrane.ini").string();
    const std::string text = LargeSettingsFile();
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary) << text;
        state.ResumeTiming();
        platform::SettingsStore store(path.c_str());
        const UINT runs = store.GetProfileInt("Log", "Executions", 0);
        for (int i = 0; i < 40; ++i)
            store.WriteProfileInt("Log", ("Unchanged " + std::to_string(i % 4)).c_str(), 0);
        store.WriteProfileInt("Log", "Executions", int(runs + 1));
    }
    std::filesystem::remove_all(folder);
    state.SetBytesProcessed(int64_t(text.size()) * state.iterations());
}
BENCHMARK(SettingsStartOn13MBFile)->Unit(benchmark::kMillisecond);

} // namespace
