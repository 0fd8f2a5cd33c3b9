#pragma once
// A cursor into one cloud: a block and a point within it, stepped by a stride. The first read
// returns the point under the cursor; later reads step first. Thinned reading keeps its state here.
#include "platform/core/CObject.h"

class CloudIndex : public CObject
{
public:
    CloudIndex() = default;
    // A stride below 1 (a damaged setting) is taken as 1.
    explicit CloudIndex(int stride) { SetStride(stride); }

    // Block 0, point 0, at start; the stride stays.
    void Reset()
    {
        m_block = 0;
        m_point = 0;
        m_atStart = 1;
    }
    void SetStride(int stride) { m_stride = stride < 1 ? 1 : stride; }
    int GetStride() const { return m_stride; }
    void SetBlock(int block) { m_block = block; }
    void SetPoint(int point) { m_point = point; }
    int GetBlock() const { return m_block; }
    int GetPoint() const { return m_point; }
    bool IsAtStart() const { return m_atStart != 0; }
    void ClearAtStart() { m_atStart = 0; }

    // Thinning state of Cloud::GetNextPointThinned.
    int m_thinMode = 0;
    int m_thinTotal = 0;
    int m_picksLeft = 0;

private:
    int m_stride = 1;
    int m_block = 0;
    int m_point = 0;
    BYTE m_atStart = 1;
};
