#include "surfacing/CloudNearestPoint.h"

#include "surfacing/Cloud.h"
#include "surfacing/CloudDistance.h"
#include "surfacing/CloudWork.h"

#include <bit>
#include <vector>

namespace
{
// A build costs about this many scans per doubling of the points (measured by the clouds benchmark).
constexpr int kScansPerDoubling = 1;

struct ScanAnswer {
    double distance;
    std::size_t point = 0;
    bool found = false;
};

// The first of the nearest points of the blocks from first to last (excluded) nearer than the reach.
// Each block's least distance is found by a tight loop; only a block that beats the best so far is
// looked at again for the first point at that distance.
ScanAnswer ScanCloudBlocks(const Cloud& cloud, const double position[3], double reach, int first, int last)
{
    ScanAnswer nearest{reach};
    for (int b = first; b < last; ++b) {
        const CloudBlock& block = cloud.GetBlock(b);
        const CloudPoint* records = block.GetRecords();
        const int count = block.GetCount();
        double least = nearest.distance;
        for (int i = 0; i < count; ++i) {
            const double d = CloudSquaredDistance(records[i], position);
            least = d < least ? d : least;
        }
        if (!(least < nearest.distance))
            continue;
        int i = 0;
        while (i + 1 < count && CloudSquaredDistance(records[i], position) != least)
            ++i;
        nearest = {least, std::size_t(b) * CloudBlock::kCapacity + std::size_t(i), true};
    }
    return nearest;
}

// The scan of every point, its blocks shared over threads; the parts' answers are taken in order.
ScanAnswer ScanCloud(const Cloud& cloud, const double position[3], double reach)
{
    const int parts = CloudWorkerCount(std::size_t(cloud.GetPointCount()));
    const auto blocks = std::size_t(cloud.GetBlockCount());
    std::vector<ScanAnswer> answers(std::size_t(parts), ScanAnswer{reach});
    RunCloudParts(parts, [&](int part) {
        answers[std::size_t(part)] = ScanCloudBlocks(cloud, position, reach, int(CloudPartStart(blocks, parts, part)),
                                                int(CloudPartStart(blocks, parts, part + 1)));
    });
    ScanAnswer nearest{reach};
    for (const ScanAnswer& answer : answers)
        if (answer.found && answer.distance < nearest.distance)
            nearest = answer;
    return nearest;
}
} // namespace

int CloudNearestPoint::ScansBeforeTree(std::size_t points)
{
    return kScansPerDoubling * std::bit_width(points);
}

bool CloudNearestPoint::Find(const Cloud& cloud, const double position[3], double reach, std::size_t& point)
{
    if (m_tree)
        return m_tree->FindNearest(position, reach, point);
    const ScanAnswer nearest = ScanCloud(cloud, position, reach);
    if (++m_scans >= ScansBeforeTree(std::size_t(cloud.GetPointCount())))
        m_tree = std::make_unique<CloudPointTree>(cloud);
    if (nearest.found)
        point = nearest.point;
    return nearest.found;
}
