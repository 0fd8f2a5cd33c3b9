/*
 * Stores and loads the cloud as counted blocks of counted points.
 */
#include "olmarek/packets/VXIPCloud.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPCloud, VXPacket, 0)

using namespace olmarek::packets;

namespace
{

// Three 4-byte floats and the flag byte: 3 * 4 + 1 = 13. Padding makes sizeof(Point) larger, so it
// cannot stand in here.
constexpr UINT kPointBytes = 13;
// A block holds at least its count.
constexpr UINT kMinBlockBytes = 2;

} // namespace

void VXIPCloud::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_name, m_planarOffset, m_radialOffset);
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_blocks.size()));
        for (const Block& block : m_blocks) {
            ar.WriteCount(DWORD(block.size()));
            for (const Point& point : block)
                ar << point.x << point.y << point.z << point.flag;
        }
        return;
    }
    std::vector<Block> blocks(ar.ReadCount(kMinBlockBytes));
    for (Block& block : blocks) {
        block.resize(ar.ReadCount(kPointBytes));
        for (Point& point : block)
            ar >> point.x >> point.y >> point.z >> point.flag;
    }
    // The blocks are built aside and moved in last, so a read that throws leaves the old blocks in
    // place.
    m_blocks = std::move(blocks);
}
