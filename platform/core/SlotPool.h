#pragma once
// Blocks of one size for objects made and destroyed by the hundred thousand: carved from large chunks
// and, when given back, kept for the next request, so that neither costs a call of the heap. The
// chunks go back to the heap once no block is in use. Safe to use from several threads.
#include <cstddef>
#include <mutex>
#include <vector>

namespace platform
{

class SlotPool
{
public:
    // Blocks of at least blockSize bytes, aligned for any object, blocksPerChunk to a chunk.
    explicit SlotPool(std::size_t blockSize, std::size_t blocksPerChunk = 4096);
    ~SlotPool();
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // A block of the pool's size; std::bad_alloc when no chunk can be had.
    void* Allocate();
    // Takes back a block that Allocate handed out.
    void Free(void* block) noexcept;
    std::size_t GetBlockSize() const { return m_blockSize; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    void ReleaseChunks() noexcept;

    const std::size_t m_blockSize;
    const std::size_t m_blocksPerChunk;
    std::mutex m_mutex;
    FreeBlock* m_free = nullptr;
    char* m_next = nullptr; // the unused rest of the newest chunk
    char* m_end = nullptr;
    std::size_t m_live = 0;
    std::vector<void*> m_chunks;
};

} // namespace platform
