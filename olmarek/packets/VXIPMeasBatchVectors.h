#pragma once
// Vectors for the interface program to measure as one batch: for each, where the measurement goes
// (collection, group and point names), its point (instrument frame, inches) and its unit direction
// (instrument frame).
#include "olmarek/BKWObArray.h"
#include "olmarek/Vector.h"
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPMeasBatchVectorsItem : public CObject
{
    DECLARE_SERIAL(VXIPMeasBatchVectorsItem)
public:
    VXIPMeasBatchVectorsItem() = default;

    // Version BYTE 0, the three names, point, direction.
    void Serialize(CArchive& ar) override;

    CString m_collection;
    CString m_group;
    CString m_target;
    Vector m_point;
    Vector m_direction;
};

class VXIPMeasBatchVectors : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasBatchVectors)
public:
    VXIPMeasBatchVectors() = default;

    // Version BYTE 0, then the items as an object array.
    void Serialize(CArchive& ar) override;

    BKWObArray<VXIPMeasBatchVectorsItem> m_items;
};
