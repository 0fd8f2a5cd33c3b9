#pragma once
// The points of several clouds read as one sequence (list order, each cloud in block order),
// sub-sampled: every i-th point (positions 0, i, 2i, ...) or at most n points evenly spread
// (positions trunc(k x step)). Each point comes with its cloud's targeting offsets. The clouds must
// not change while the iteration runs.
#include "fitting/SubSampler.h"
#include "olmarek/BKWObArray.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/CloudPoint.h"

#include <vector>

class BlobRef;
class Cloud;
class CTDoc;

class CloudIterator
{
public:
    CloudIterator();
    virtual ~CloudIterator();
    CloudIterator(const CloudIterator&) = delete;
    CloudIterator& operator=(const CloudIterator&) = delete;

    // Takes the clouds the references designate and the caller's sub-sampling settings, to which it
    // reports the total and the expected count; then rewinds.
    void Setup(const BKWObArray<BlobRef>& clouds, SubSampler& settings, CTDoc& document);
    // The number of points the iteration returns while the clouds keep their point counts.
    unsigned GetExpectedCount() const;
    void Reset();
    // The next point with its cloud's planar and radial offsets; false at the end.
    bool Next(CloudPoint*& point, double& planarOffset, double& radialOffset);

private:
    std::vector<Cloud*> m_clouds;
    SubSampler m_subSampler;
    int m_position = 0;
    Cloud* m_current = nullptr;
    CloudIndex m_cursor;
    double m_step = 1.0;
    unsigned m_total = 0;
    int m_consumed = 0;
    unsigned m_returned = 0;
};
