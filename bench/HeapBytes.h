#pragma once
// The bytes the heap holds for the program now: what a structure keeps is the difference across its
// building. Blocks from 64 KiB up are mapped, whichever thread asks for them, so that they count
// wherever they were made; smaller ones count in the main thread's arena.
#include <malloc.h>

inline double HeapBytes()
{
    [[maybe_unused]] static const int mapped = mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}
