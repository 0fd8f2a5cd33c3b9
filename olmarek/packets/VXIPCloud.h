#pragma once
// Points an interface program scanned, for a cloud of the named collection: planar and radial offsets
// (inches) and blocks of points, each point x, y, z (inches, instrument frame) and a flag byte.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

#include <vector>

class VXIPCloud : public VXPacket
{
    DECLARE_SERIAL(VXIPCloud)
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        BYTE flag = 0;
    };
    using Block = std::vector<Point>;

    VXIPCloud() = default;

    // Version BYTE 0, the two names, the offsets, the block count, then per block its point count and
    // 13 bytes per point. Counts are checked against what the record can hold.
    void Serialize(CArchive& ar) override;

    CString m_collection;
    CString m_name;
    double m_planarOffset = 0.0;
    double m_radialOffset = 0.0;
    std::vector<Block> m_blocks;
};
