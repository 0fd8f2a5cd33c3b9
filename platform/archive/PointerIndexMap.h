#pragma once
// Addresses to archive indices for a storing archive: open addressing with linear probing in one
// flat table, since every object written is looked up once and most are new.
#include "platform/core/WinTypes.h"

#include <cstddef>
#include <cstdint>

class PointerIndexMap {
public:
    PointerIndexMap() = default;
    ~PointerIndexMap() { Release(m_slots, Capacity()); }
    PointerIndexMap(const PointerIndexMap&) = delete;
    PointerIndexMap& operator=(const PointerIndexMap&) = delete;

    // The index stored for key, or 0 when it has none (0 is never an object's index).
    DWORD Find(const void* key) const
    {
        if (!m_slots)
            return 0;
        for (std::size_t i = SlotOf(key);; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.key == key)
                return slot.index;
            if (!slot.key)
                return 0;
        }
    }

    // Starts loading the slot where key's search begins. Always inlined: gcc deletes a call whose
    // only effect is a prefetch.
    [[gnu::always_inline]] void Prefetch(const void* key) const
    {
        if (m_slots)
            __builtin_prefetch(m_slots + SlotOf(key));
    }

    // Makes room for count keys in all, so that the table does not grow while they are entered.
    void Reserve(std::size_t count);

    // Stores index for key unless key has one already, in one probe; returns the index key had, or 0
    // when it was added.
    DWORD FindOrInsert(const void* key, DWORD index)
    {
        if ((m_count + 1) * 2 > Capacity())
            Grow();
        for (std::size_t i = SlotOf(key);; i = (i + 1) & m_mask) {
            Slot& slot = m_slots[i];
            if (slot.key == key)
                return slot.index;
            if (!slot.key) {
                slot = {key, index};
                ++m_count;
                return 0;
            }
        }
    }
    // Stores index for key unless key has one already; returns whether it was added.
    bool Insert(const void* key, DWORD index) { return FindOrInsert(key, index) == 0; }

private:
    struct Slot {
        const void* key;
        DWORD index;
    };

    std::size_t Capacity() const { return m_slots ? m_mask + 1 : 0; }
    [[gnu::always_inline]] std::size_t SlotOf(const void* key) const
    {
        // The page of the address picks a block of 256 slots by Fibonacci hashing, the address within
        // the page its slot there: objects made one after another share a block of the table.
        const auto address = std::uint64_t(reinterpret_cast<std::uintptr_t>(key));
        const auto block = std::size_t(((address >> 12) * 0x9E3779B97F4A7C15ull) >> m_shift);
        return ((block << 8) | std::size_t((address >> 4) & 0xFF)) & m_mask;
    }

    // Doubles the table.
    void Grow() { Rehash(m_slots ? Capacity() * 2 : kFirstCapacity); }
    // A table of the given capacity (a power of two) with the keys entered again.
    void Rehash(std::size_t capacity);
    // An empty table: all-zero slots. Large ones are fresh pages, which the system gives zeroed, and ask
    // for huge pages, as touching many fresh small pages costs more than the table's own work.
    static Slot* Allocate(std::size_t capacity);
    static void Release(Slot* slots, std::size_t capacity);

    static constexpr std::size_t kFirstCapacity = 64;

    Slot* m_slots = nullptr;
    std::size_t m_mask = 0;
    unsigned m_shift = 64;
    std::size_t m_count = 0;
};
