#include "surfacing/CloudRecordThinning.h"

#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "surfacing/CloudPoint.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{

// The kept records by grid cell: an open-addressed table of cells, each heading a list of the kept
// records in it, linked through `next`. A cell is a little wider than the spacing, so a record
// closer than the spacing to a kept one, float rounding included, lies in a neighbouring cell.
class KeptCells
{
public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    struct Cell {
        std::int32_t x, y, z;
    };

    KeptCells(double spacing, std::size_t records)
        : m_width(std::fabs(spacing) * (1.0 + 1.0 / (1 << 20))), m_next(records, kNone)
    {
        Resize(64);
    }

    Cell CellOf(const CloudPoint& p) const { return {Coordinate(p.x), Coordinate(p.y), Coordinate(p.z)}; }
    // The first kept record of the cell, or kNone.
    std::uint32_t First(const Cell& cell) const
    {
        const Slot& slot = m_slots[Find(cell)];
        return slot.head;
    }
    std::uint32_t Next(std::uint32_t record) const { return m_next[record]; }
    void Keep(const Cell& cell, std::uint32_t record)
    {
        if (2 * (m_used + 1) > m_slots.size())
            Resize(2 * m_slots.size());
        Slot& slot = m_slots[Find(cell)];
        if (slot.head == kNone) {
            slot.cell = cell;
            ++m_used;
        }
        m_next[record] = slot.head;
        slot.head = record;
    }

private:
    struct Slot {
        Cell cell{};
        std::uint32_t head = kNone;
    };

    // Clamped so that far or non-finite coordinates still land in a cell; clamping never parts
    // neighbours.
    std::int32_t Coordinate(float value) const
    {
        constexpr double kLimit = double(1 << 30);
        double cell = std::floor(double(value) / m_width);
        if (!(cell >= -kLimit))
            cell = -kLimit;
        if (cell > kLimit)
            cell = kLimit;
        return std::int32_t(cell);
    }
    static std::size_t Hash(const Cell& cell)
    {
        std::uint64_t h = std::uint64_t(std::uint32_t(cell.x)) * 0x9E3779B97F4A7C15ull;
        h ^= std::uint64_t(std::uint32_t(cell.y)) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
        h ^= std::uint64_t(std::uint32_t(cell.z)) * 0x165667B19E3779F9ull + (h >> 31);
        return std::size_t(h ^ (h >> 32));
    }
    // The slot of the cell, or the empty slot where it would go.
    std::size_t Find(const Cell& cell) const
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(cell) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.head == kNone || (slot.cell.x == cell.x && slot.cell.y == cell.y && slot.cell.z == cell.z))
                return i;
        }
    }
    void Resize(std::size_t slots)
    {
        std::vector<Slot> old(slots);
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.head != kNone)
                m_slots[Find(slot.cell)] = slot;
    }

    double m_width;
    std::vector<std::uint32_t> m_next;
    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
};

// Whether a kept record of the cell or its neighbours lies closer than the spacing to the record.
bool NearKept(const KeptCells& kept, const KeptCells::Cell& cell, const CloudPoint& record,
              const std::vector<const CloudPoint*>& records, double limit)
{
    for (std::int32_t dx = -1; dx <= 1; ++dx)
        for (std::int32_t dy = -1; dy <= 1; ++dy)
            for (std::int32_t dz = -1; dz <= 1; ++dz)
                for (std::uint32_t k = kept.First({cell.x + dx, cell.y + dy, cell.z + dz}); k != KeptCells::kNone;
                     k = kept.Next(k)) {
                    const CloudPoint& other = *records[k];
                    const float ex = record.x - other.x, ey = record.y - other.y, ez = record.z - other.z;
                    if (limit > double(ex) * ex + double(ey) * ey + double(ez) * ez)
                        return true;
                }
    return false;
}

} // namespace

void ThinCloudRecords(std::vector<const CloudPoint*>& records, double spacing, BKWProgress* progress)
{
    const double limit = spacing * spacing;
    // Nothing lies closer than a spacing of 0 (or not a number).
    if (!(limit > 0))
        return;
    KeptCells kept(spacing, records.size());
    const std::size_t n = records.size();
    constexpr std::size_t kProgressEvery = 1 << 14;
    // By record i every pair among the records before it has been compared.
    const double pairs = double(n) * double(n > 0 ? n - 1 : 0) / 2;
    std::size_t i = 0;
    for (; i < n && !StopNow; ++i) {
        if (progress && i % kProgressEvery == 0)
            progress->Update(long(100 * (double(i) * double(i > 0 ? i - 1 : 0) / 2) / pairs), 100);
        const CloudPoint* record = records[i];
        if (!record)
            continue;
        const KeptCells::Cell cell = kept.CellOf(*record);
        if (NearKept(kept, cell, *record, records, limit))
            records[i] = nullptr;
        else
            kept.Keep(cell, std::uint32_t(i));
    }
    // Stopped early: the records kept so far have still dropped every later record near them, as
    // comparing each kept record with all later ones would have.
    for (; i < n; ++i)
        if (const CloudPoint* record = records[i]; record && NearKept(kept, kept.CellOf(*record), *record, records, limit))
            records[i] = nullptr;
}
