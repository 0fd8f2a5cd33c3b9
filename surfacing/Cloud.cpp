// Cloud: appending points, reading them through a cursor, counts and nearest-point queries.
#include "surfacing/Cloud.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/Transform.h"
#include "surfacing/CloudDisplayProps.h"
#include "surfacing/CloudNearestPoint.h"

#include <cstdlib>

IMPLEMENT_SERIAL(Cloud, Blob, 0)

namespace
{
// Only points nearer than this (squared length units of the job) are answered.
constexpr double kClosestPointReach = 1e9;
} // namespace

Cloud::Cloud()
{
    SetFacesShown(false);
}

// Defined here because m_nearest owns a CloudNearestPoint, which the header only forward-declares;
// unique_ptr needs the full type to delete it.
Cloud::~Cloud()
{
    RemoveAllPoints();
}

void Cloud::PointsChanged()
{
    m_nearest.reset();
}

CloudBlock& Cloud::AppendBlock()
{
    auto* block = new CloudBlock;
    m_blocks.Add(block);
    return *block;
}

void Cloud::AddPoint(float x, float y, float z, int flag)
{
    PointsChanged();
    // An empty cloud gets its first block here; otherwise only the last block is tried. When it
    // answers -1 the point opens a new block, so point 2000 becomes record 0 of block 1.
    CloudBlock* last = m_blocks.GetSize() ? m_blocks.GetAt(m_blocks.GetSize() - 1) : &AppendBlock();
    if (last->AddPoint(x, y, z, flag) < 0)
        AppendBlock().AddPoint(x, y, z, flag);
}

void Cloud::AddPoint(const Vector& point)
{
    AddPoint(float(point.x), float(point.y), float(point.z), 1);
}

// Keeps the record's flags as they stand, where AddPoint reduces them to 0 or 1. The nearest-point
// tree is not dropped here, so the caller has to call PointsChanged itself.
void Cloud::AppendRecord(const CloudPoint& record)
{
    CloudBlock* last = m_blocks.GetSize() ? m_blocks.GetAt(m_blocks.GetSize() - 1) : &AppendBlock();
    if (!last->AppendRecord(record))
        AppendBlock().AppendRecord(record);
}

CloudPoint* Cloud::GetNextPoint(CloudIndex& cursor, int* counter)
{
    if (counter)
        *counter = 0;
    const unsigned long blocks = m_blocks.GetSize();
    // The unsigned cast turns a negative block into a huge number, so one test covers both sides.
    // A cursor that ran off the last block stays there and gets null again.
    if (blocks == 0 || unsigned(cursor.GetBlock()) > blocks - 1)
        return nullptr;
    int block = cursor.GetBlock();
    CloudBlock* current = m_blocks.GetAt(static_cast<unsigned long>(block));
    const int entry = cursor.GetPoint();
    int point = entry;
    if (cursor.IsAtStart())
        cursor.ClearAtStart();
    else
        point += cursor.GetStride();
    // Carries the position across block ends. With stride 3 and full blocks, entry 1999 gives
    // 2002, which becomes record 2 of the next block, and the counter gets 2000 - 1999 = 1. A
    // stride longer than a block passes several, and each later one adds its whole count.
    while (point >= current->GetCount()) {
        point -= current->GetCount();
        if (counter)
            *counter = *counter == 0 ? current->GetCount() - entry : *counter + current->GetCount();
        ++block;
        cursor.SetBlock(block);
        cursor.SetPoint(point);
        if (static_cast<unsigned long>(block) >= blocks)
            return nullptr;
        current = m_blocks.GetAt(static_cast<unsigned long>(block));
    }
    cursor.SetBlock(block);
    cursor.SetPoint(point);
    return &current->GetAt(point);
}

int Cloud::GetPointCount() const
{
    const unsigned long blocks = m_blocks.GetSize();
    if (blocks == 0)
        return 0;
    // Three blocks with 150 points in the last give 2000 * 2 + 150 = 4150; a partly filled block
    // before the last would make this too high.
    return CloudBlock::kCapacity * int(blocks - 1) + m_blocks.GetAt(blocks - 1)->GetCount();
}

int Cloud::CountPoints() const
{
    int count = 0;
    for (unsigned long i = 0; i < m_blocks.GetSize(); ++i)
        count += m_blocks.GetAt(i)->GetCount();
    return count;
}

int Cloud::GetDisplayStride() const
{
    const CTDoc* document = GetDoc();
    if (!document || !document->m_pCloudDisplayProps)
        return 1;
    const DWORD stride = document->m_pCloudDisplayProps->GetStride();
    // A stride of 0 would keep GetNextPoint on the same record for ever and make
    // GetDisplayedPointCount divide by zero.
    return stride == 0 ? 1 : int(stride);
}

int Cloud::StrideForTarget(int n) const
{
    if (n < 10)
        n = 10;
    const int count = GetPointCount();
    // The division rounds down, so at least n points are read: 25000 points with n = 4000 give
    // stride 6, which reads 4167.
    return count > n ? count / n : 1;
}

// Point 4321 is record 321 of block 2. The index is not checked, so the caller keeps it in range.
const CloudPoint& Cloud::GetPoint(std::size_t i) const
{
    return m_blocks.GetAt(static_cast<unsigned long>(i / CloudBlock::kCapacity))
        ->GetAt(int(i % CloudBlock::kCapacity));
}

void Cloud::SetTargetingOffsets(double planar, double radial)
{
    m_planarOffset = planar;
    m_radialOffset = radial;
}

void Cloud::ComputeCentroid()
{
    Vector sum;
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b) {
        const CloudBlock& block = *m_blocks.GetAt(b);
        for (int i = 0; i < block.GetCount(); ++i)
            sum += Vector(block.GetAt(i).x, block.GetAt(i).y, block.GetAt(i).z);
    }
    const int count = GetPointCount();
    m_centroid = sum / double(count == 0 ? 1 : count);
}

bool Cloud::FindClosestPoint(const Vector& position, Vector& result)
{
    if (GetPointCount() == 0)
        return false;
    const double at[3] = {position.x, position.y, position.z};
    std::size_t nearest = 0;
    if (!m_nearest)
        m_nearest = std::make_unique<CloudNearestPoint>();
    // The reach is a squared distance, so the search extends about 31623 length units from the
    // position.
    if (!m_nearest->Find(*this, at, kClosestPointReach, nearest)) {
        result = Vector();
        return true;
    }
    const CloudPoint& p = GetPoint(nearest);
    result = Vector(p.x, p.y, p.z);
    return true;
}

void Cloud::GenerateRandomPoints(int n, const Vector& low, const Vector& high)
{
    BKWProgress progress(BKWLang.Get("Generating cloud points..."));
    const CTDoc* document = GetDoc();
    const Vector range = high - low;
    // Factors from 0 to 1 in the C library generator's 15-bit steps, one per axis in the order x, y, z.
    auto fraction = [] { return (std::rand() % 32768) / 32767.0; };
    for (int i = 0; i < n; ++i) {
        // Three separate statements fix the order of the draws; as arguments of one call they
        // could be evaluated in any order.
        const double fx = fraction();
        const double fy = fraction();
        const double fz = fraction();
        const Vector working(low.x + range.x * fx, low.y + range.y * fy, low.z + range.z * fz);
        Vector world = working;
        if (document)
            document->FromWorking(working, world);
        AddPoint(world);
        progress.Update(i, n);
    }
    NotifyChanged();
}

// Widens the corners it is given, so the caller must set them beforehand. Points skipped by the
// draw stride do not count and may lie outside the box.
void Cloud::GetBounds(const Transform& transform, Vector& minimum, Vector& maximum)
{
    CloudIndex cursor(GetDisplayStride());
    while (const CloudPoint* p = GetNextPoint(cursor)) {
        const Vector q = transform.Multiply(Vector(p->x, p->y, p->z));
        maximum.SetMax(q);
        minimum.SetMin(q);
    }
}
