#include "platform/core/SlotPool.h"

#include <new>

namespace platform
{

namespace
{
std::size_t RoundedUp(std::size_t size)
{
    constexpr std::size_t align = alignof(std::max_align_t);
    const std::size_t atLeast = size < sizeof(void*) ? sizeof(void*) : size;
    return (atLeast + align - 1) / align * align;
}
} // namespace

SlotPool::SlotPool(std::size_t blockSize, std::size_t blocksPerChunk)
    : m_blockSize(RoundedUp(blockSize)), m_blocksPerChunk(blocksPerChunk ? blocksPerChunk : 1)
{
}

SlotPool::~SlotPool()
{
    ReleaseChunks();
}

void* SlotPool::Allocate()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    void* block;
    if (m_free) {
        block = m_free;
        m_free = m_free->next;
    } else {
        if (m_next == m_end) {
            m_chunks.reserve(m_chunks.size() + 1); // so that a new chunk is never lost
            char* chunk = static_cast<char*>(::operator new(m_blockSize * m_blocksPerChunk));
            m_chunks.push_back(chunk);
            m_next = chunk;
            m_end = chunk + m_blockSize * m_blocksPerChunk;
        }
        block = m_next;
        m_next += m_blockSize;
    }
    ++m_live;
    return block;
}

void SlotPool::Free(void* block) noexcept
{
    if (!block)
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = m_free;
    m_free = freed;
    if (--m_live != 0 || m_chunks.size() < 2)
        return;
    // Nothing is in use: the first chunk is kept for the next blocks, so that one block made and
    // given back again and again does not take a chunk from the heap each time.
    void* first = m_chunks.front();
    m_chunks.erase(m_chunks.begin());
    ReleaseChunks();
    m_chunks.push_back(first);
    m_next = static_cast<char*>(first);
    m_end = m_next + m_blockSize * m_blocksPerChunk;
}

void SlotPool::ReleaseChunks() noexcept
{
    for (void* chunk : m_chunks)
        ::operator delete(chunk);
    m_chunks.clear();
    m_free = nullptr;
    m_next = m_end = nullptr;
}

} // namespace platform
