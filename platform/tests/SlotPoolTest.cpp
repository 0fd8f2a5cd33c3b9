#include "platform/core/SlotPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace
{

// Blocks over several chunks are distinct, aligned and each wholly writable; a block given back is the
// next one handed out; once every block is back, the pool hands out blocks again.
TEST(SlotPool, BlocksAreDistinctAlignedAndReused)
{
    platform::SlotPool pool(20, 3);
    ASSERT_GE(pool.GetBlockSize(), 20u);
    EXPECT_EQ(pool.GetBlockSize() % alignof(std::max_align_t), 0u);
    for (int round = 0; round < 2; ++round) {
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 10; ++i) {
            auto* block = static_cast<unsigned char*>(pool.Allocate());
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            std::memset(block, i, pool.GetBlockSize());
            blocks.push_back(block);
        }
        EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size()) << round;
        for (int i = 0; i < 10; ++i)
            for (size_t b = 0; b < pool.GetBlockSize(); ++b)
                ASSERT_EQ(blocks[size_t(i)][b], i) << round;
        pool.Free(blocks[4]);
        EXPECT_EQ(pool.Allocate(), blocks[4]) << round;
        for (unsigned char* block : blocks)
            pool.Free(block);
    }
}

// Threads taking and giving back blocks at once never share a live block.
TEST(SlotPool, ThreadsNeverShareALiveBlock)
{
    platform::SlotPool pool(sizeof(std::uint64_t), 64);
    std::vector<std::thread> threads;
    std::vector<int> faults(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&pool, &faults, t] {
            std::vector<std::uint64_t*> held;
            for (int round = 0; round < 200; ++round) {
                for (int i = 0; i < 50; ++i) {
                    auto* block = static_cast<std::uint64_t*>(pool.Allocate());
                    *block = std::uint64_t(t) << 32 | std::uint64_t(i);
                    held.push_back(block);
                }
                for (int i = 0; i < 50; ++i)
                    faults[size_t(t)] += *held[size_t(i)] != (std::uint64_t(t) << 32 | std::uint64_t(i));
                for (std::uint64_t* block : held)
                    pool.Free(block);
                held.clear();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(faults, std::vector<int>(4, 0));
}

} // namespace
