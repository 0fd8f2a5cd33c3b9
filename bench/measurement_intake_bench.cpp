// Measurement intake: batches of measurement packets decoded and taken by an instrument (records
// stored, bound to their points, points recomputed and every receiver told), next to decoding the
// same batches alone.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int kIntakeReadings = 100'000;
// Must divide kIntakeReadings evenly, because the encoder writes whole batches: 100,000 readings
// give 100 frames, but 100,500 would encode 101,000 while the item counters still reported
// 100,500.
constexpr int kIntakePacketsPerBatch = 1'000;
// Readings go to this many points in turn: most of them add to a point already measured.
constexpr int kIntakePoints = 1'000;

std::vector<std::vector<BYTE>> EncodeIntakeReadings()
{
    std::vector<std::vector<BYTE>> frames;
    for (int first = 0; first < kIntakeReadings; first += kIntakePacketsPerBatch) {
        CObArray packets;
        for (int i = first; i < first + kIntakePacketsPerBatch; ++i) {
            auto* packet = new VXIPMeasurement;
            packet->m_group = "Intake";
            // A batch of 1,000 touches each point once, so every point ends with 100 readings, one
            // per frame.
            packet->m_target.Format("P%d", i % kIntakePoints);
            auto* data = new VXIPMeasDataUncertXYZ;
            // The three remainders repeat together only after 7 * 11 * 13 = 1,001 readings, so
            // readings of one point differ: P0 gets (0, 0, 0) from reading 0 and (6, 10, 12) from
            // reading 1,000.
            data->m_point.Set(i % 7, i % 11, i % 13);
            data->m_uncertainty.Set(0.001, 0.001, 0.001);
            data->m_valid = 1;
            packet->m_data.Add(data);
            packets.Add(packet);
        }
        frames.push_back(olmarek::net::EncodeBatch(nullptr, packets));
        // The array holds plain pointers and doesn't delete what they point to. The packets can go
        // once the frame's bytes exist.
        for (INT_PTR i = 0; i < packets.GetSize(); ++i)
            delete packets.GetAt(i);
    }
    return frames;
}

// Encoded on the first call and kept for the whole run, so both benchmarks decode identical bytes.
const std::vector<std::vector<BYTE>>& IntakeFrames()
{
    static const std::vector<std::vector<BYTE>> frames = EncodeIntakeReadings();
    return frames;
}

std::unique_ptr<CObArray> DecodeIntakeFrame(const std::vector<BYTE>& frame)
{
    // A new reader for each frame means no buffered bytes carry over from the previous one.
    olmarek::net::BatchFrameReader reader;
    reader.Feed(frame.data(), frame.size());
    return reader.Decode();
}

void DecodeReadings(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::vector<BYTE>& frame : IntakeFrames()) {
            std::unique_ptr<CObArray> batch = DecodeIntakeFrame(frame);
            // The unique_ptr frees only the array, so the packets are deleted one by one, within
            // the measured time.
            for (INT_PTR i = 0; i < batch->GetSize(); ++i)
                delete batch->GetAt(i);
            benchmark::DoNotOptimize(batch.get());
        }
    state.SetItemsProcessed(state.iterations() * kIntakeReadings);
}

void TakeReadings(benchmark::State& state)
{
    for (auto _ : state) {
        // Each round gets a new document, so points from an earlier round can't turn first
        // readings into repeats. Building and destroying it stay outside the timing, while
        // decoding stays inside, as in DecodeReadings.
        state.PauseTiming();
        auto document = std::make_unique<CTDoc>();
        document->SetInstrumentLinksPermitted(false);
        document->GetDatabase().CreateDefaultCollection();
        auto* tracker = new XYZDevice;
        document->GetDatabase().GetActiveCollection()->GetInstruments().Add(tracker);
        tracker->GetMeasurements().EnsureLiveRecord();
        state.ResumeTiming();
        for (const std::vector<BYTE>& frame : IntakeFrames()) {
            std::unique_ptr<CObArray> batch = DecodeIntakeFrame(frame);
            tracker->GetQuickSock().OnPacketsReceived(batch.get());
        }
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kIntakeReadings);
}

} // namespace

BENCHMARK(DecodeReadings)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeReadings)->Unit(benchmark::kMillisecond)->Iterations(1);
