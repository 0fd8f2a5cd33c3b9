#include "platform/archive/PointerIndexMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

const void* AddressAt(std::uintptr_t address) { return reinterpret_cast<const void*>(address); }

// Keys laid out as objects are: runs of neighbours in one block, pages far apart, and addresses
// that share a slot of their page. Enough of them to grow the table into huge-page sizes.
std::vector<const void*> ObjectLikeKeys()
{
    std::vector<const void*> keys;
    for (std::uintptr_t page = 0; page < 1000; ++page)
        for (std::uintptr_t offset = 0; offset < 4096; offset += 32)
            keys.push_back(AddressAt(0x7f0000000000 + page * 4096 * 3 + offset));
    for (std::uintptr_t i = 0; i < 50'000; ++i)
        keys.push_back(AddressAt(0x560000000000 + i * 368)); // neighbours of one size
    for (std::uintptr_t i = 0; i < 1000; ++i)
        keys.push_back(AddressAt(0x550000000008 + i * 4096)); // one slot of 1000 pages, off the 16-byte grid
    return keys;
}

TEST(PointerIndexMap, FindsEveryKeyWithItsIndexAcrossGrowth)
{
    const std::vector<const void*> keys = ObjectLikeKeys();
    PointerIndexMap map;
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(map.Insert(keys[i], DWORD(i + 1))) << i;
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(map.Find(keys[i]), DWORD(i + 1)) << i;
}

// Room made before the first key, between keys (the table is laid out again) and smaller than what is
// held (nothing changes): every key keeps its index.
TEST(PointerIndexMap, ReservingKeepsEveryKeyWithItsIndex)
{
    const std::vector<const void*> keys = ObjectLikeKeys();
    const std::size_t half = keys.size() / 2;
    PointerIndexMap map;
    map.Reserve(10);
    for (std::size_t i = 0; i < half; ++i)
        ASSERT_TRUE(map.Insert(keys[i], DWORD(i + 1))) << i;
    map.Reserve(keys.size());
    for (std::size_t i = half; i < keys.size(); ++i)
        ASSERT_TRUE(map.Insert(keys[i], DWORD(i + 1))) << i;
    map.Reserve(half);
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(map.Find(keys[i]), DWORD(i + 1)) << i;
    EXPECT_FALSE(map.Insert(keys[half], 1));
}

TEST(PointerIndexMap, KeepsTheFirstIndexOfAKeyAndAnswersZeroForUnknownKeys)
{
    PointerIndexMap map;
    EXPECT_EQ(map.Find(AddressAt(0x1000)), 0u);
    auto objects = std::make_unique<std::uint64_t[]>(1000);
    for (int i = 0; i < 1000; ++i)
        map.Insert(&objects[i], DWORD(i + 1));
    EXPECT_FALSE(map.Insert(&objects[7], 99));
    EXPECT_EQ(map.Find(&objects[7]), 8u);
    int unknown = 0;
    EXPECT_EQ(map.Find(&unknown), 0u);
    EXPECT_EQ(map.Find(&objects[0] + 1000), 0u);
}

} // namespace
