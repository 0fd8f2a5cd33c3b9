#pragma once
// Addresses to archive indices for a storing archive: open addressing with linear probing in one
// flat table, since every object written is looked up once and most are new.
#include "platform/core/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class PointerIndexMap {
public:
    // The index stored for key, or 0 when it has none (0 is never an object's index).
    DWORD Find(const void* key) const
    {
        if (m_slots.empty())
            return 0;
        for (std::size_t i = SlotOf(key);; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.key == key)
                return slot.index;
            if (!slot.key)
                return 0;
        }
    }

    // Stores index for key unless key has one already; returns whether it was added.
    bool Insert(const void* key, DWORD index)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            Grow();
        for (std::size_t i = SlotOf(key);; i = (i + 1) & m_mask) {
            Slot& slot = m_slots[i];
            if (slot.key == key)
                return false;
            if (!slot.key) {
                slot = {key, index};
                ++m_count;
                return true;
            }
        }
    }

private:
    struct Slot {
        const void* key = nullptr;
        DWORD index = 0;
    };

    std::size_t SlotOf(const void* key) const
    {
        // Fibonacci hashing: the multiply spreads the address's middle bits into the top ones.
        auto bits = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return std::size_t(bits >> m_shift) & m_mask;
    }

    void Grow()
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        std::size_t capacity = old.empty() ? 64 : old.size() * 2;
        m_slots.resize(capacity);
        m_mask = capacity - 1;
        m_shift = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1)
            --m_shift;
        m_count = 0;
        for (const Slot& slot : old)
            if (slot.key)
                Insert(slot.key, slot.index);
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    unsigned m_shift = 64;
    std::size_t m_count = 0;
};
