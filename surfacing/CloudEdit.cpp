// Cloud: moving, scaling, copying and removing points.
#include "surfacing/Cloud.h"

#include "olmarek/Transform.h"

#include <memory>

void Cloud::RemoveAllPoints()
{
    PointsChanged();
    m_blocks.DeleteAll();
    Blob::EndMove();
}

// Relies on all blocks but the last being full, the layout RepackBlocks checks for: at most one
// record is written per record read, so the write position never overtakes the reading one.
void Cloud::RemoveUnflaggedPoints()
{
    // Compacted in place: the records kept move forward over the blocks, emptied blocks go.
    PointsChanged();
    const unsigned long blocks = m_blocks.GetSize();
    unsigned long toBlock = 0;
    int toIndex = 0;
    for (unsigned long b = 0; b < blocks; ++b) {
        const CloudBlock& block = *m_blocks.GetAt(b);
        for (int i = 0; i < block.GetCount(); ++i) {
            const CloudPoint& p = block.GetAt(i);
            if (!(p.flags & CloudPoint::kPresent))
                continue;
            m_blocks.GetAt(toBlock)->GetAt(toIndex) = CloudPoint{p.x, p.y, p.z, CloudPoint::kPresent};
            if (++toIndex == CloudBlock::kCapacity)
                ++toBlock, toIndex = 0;
        }
    }
    // toBlock becomes the number of blocks to keep. With kCapacity + 3 points kept it is 1 and
    // toIndex is 3, so block 1 is cut to 3 and toBlock ends at 2; with none kept it stays 0 and
    // all blocks go.
    if (toIndex != 0)
        m_blocks.GetAt(toBlock++)->Truncate(toIndex);
    while (m_blocks.GetSize() > toBlock)
        m_blocks.DeleteAt(m_blocks.GetSize() - 1);
}

void Cloud::TransferBlocksTo(Cloud& other)
{
    if (&other == this)
        return;
    PointsChanged();
    other.PointsChanged();
    const unsigned long theirs = other.m_blocks.GetSize();
    // Whole blocks are handed over only if no partly filled block would end up in the middle;
    // otherwise the records are appended one by one.
    if (theirs == 0 || other.m_blocks.GetAt(theirs - 1)->IsFull()) {
        m_blocks.MoveAllTo(other.m_blocks);
        return;
    }
    // Each block is freed once copied, so the points are never held twice.
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b) {
        // The unique_ptr takes the block over and its slot is nulled, so the block has one owner;
        // RemoveAll then drops the empty slots.
        std::unique_ptr<CloudBlock> block(m_blocks.GetAt(b));
        m_blocks.SetAt(b, nullptr);
        for (int i = 0; i < block->GetCount(); ++i)
            other.AppendRecord(block->GetAt(i));
    }
    m_blocks.RemoveAll();
}

// Packed means no null block, each block full except the last, and the last not empty. If that
// holds, or there are no blocks, nothing is rebuilt; otherwise the records are appended anew in
// their old order.
void Cloud::RepackBlocks()
{
    bool packed = true;
    const unsigned long blocks = m_blocks.GetSize();
    for (unsigned long b = 0; b < blocks && packed; ++b) {
        const CloudBlock* block = m_blocks.GetAt(b);
        packed = block && (b + 1 == blocks ? block->GetCount() > 0 : block->IsFull());
    }
    if (packed)
        return;
    BKWObArray<CloudBlock> old;
    m_blocks.MoveAllTo(old);
    for (unsigned long b = 0; b < old.GetSize(); ++b)
        if (const CloudBlock* block = old.GetAt(b))
            for (int i = 0; i < block->GetCount(); ++i)
                AppendRecord(block->GetAt(i));
}

void Cloud::TransformPoints(const Transform& t, double s, const Vector& c)
{
    PointsChanged();
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b)
        m_blocks.GetAt(b)->TransformInto(t, s, c, nullptr);
}

void Cloud::BeginMove()
{
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b)
        m_blocks.GetAt(b)->BeginMove();
}

void Cloud::MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre)
{
    PointsChanged();
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b)
        m_blocks.GetAt(b)->MoveScaledFromOriginal(motion, scale, centre);
    NotifyChanged();
}

void Cloud::EndMove()
{
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b)
        m_blocks.GetAt(b)->EndMove();
}

void Cloud::CancelMove()
{
    PointsChanged();
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b)
        m_blocks.GetAt(b)->CancelMove();
    NotifyChanged();
}

void Cloud::MoveBlocks(const Transform& motion, double scale, const Vector& centre)
{
    PointsChanged();
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b)
        m_blocks.GetAt(b)->TransformInto(motion, scale, centre, nullptr);
}

// The blocks are cloned one by one. UpdateGeometry runs last, once points, offsets and base data
// are in place; the caller takes over the returned copy.
Blob* Cloud::Clone()
{
    auto copy = std::make_unique<Cloud>();
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b)
        copy->m_blocks.Add(m_blocks.GetAt(b)->Clone());
    copy->m_planarOffset = m_planarOffset;
    copy->m_radialOffset = m_radialOffset;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

// The offsets are lengths like the coordinates and must grow with them: a factor of 2 turns a
// planar offset of 0.5 into 1.0.
void Cloud::Scale(double factor)
{
    TransformPoints(Transform(), factor, Vector());
    m_planarOffset *= factor;
    m_radialOffset *= factor;
    Blob::Scale(factor);
}
