// Loading a settings file of 16,000 sections, each with a few values.
#include "platform/settings/SettingsData.h"

#include <benchmark/benchmark.h>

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
