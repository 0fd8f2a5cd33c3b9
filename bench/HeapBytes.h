#pragma once
// The bytes the heap holds for the program now: what a structure keeps is the difference across its
// building. Blocks from 64 KiB up are mapped, whichever thread asks for them, so that they count
// wherever they were made; smaller ones count in the main thread's arena.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <thread>

inline double HeapBytes()
{
    [[maybe_unused]] static const int mapped = mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The most bytes the heap held above its count before the work, while the work ran: a thread reads the
// count over and over meanwhile (a block held for less than one reading may pass unseen).
template <class Work> double PeakHeapBytes(const Work& work)
{
    const double before = HeapBytes();
    std::atomic<bool> done{false};
    double peak = before;
    std::thread watcher([&] {
        while (!done.load(std::memory_order_relaxed))
            peak = std::max(peak, HeapBytes());
    });
    work();
    peak = std::max(peak, HeapBytes());
    done = true;
    watcher.join();
    return std::max(peak, HeapBytes()) - before;
}
