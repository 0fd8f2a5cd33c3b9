/*
 * Walks the points of several clouds as one sequence, thinned either to every i-th point or to at
 * most N points spread over the total. Setup gathers the clouds, counts their points and derives
 * the stride or step; Next then advances one cursor through the current cloud and carries leftover
 * steps into the following ones. The clouds are held by plain pointer and the total is taken once,
 * so Setup must run again after clouds are removed or their points change in number.
 */
#include "surfacing/CloudIterator.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "surfacing/Cloud.h"

CloudIterator::CloudIterator()
{
    Reset();
}

CloudIterator::~CloudIterator() = default;

void CloudIterator::Setup(const BKWObArray<BlobRef>& clouds, SubSampler& settings, CTDoc& document)
{
    m_subSampler.CopyFrom(settings);
    m_clouds.clear();
    m_total = 0;
    CollectionArray& database = document.GetDatabase();
    for (unsigned long i = 0; i < clouds.GetSize(); ++i) {
        Cloud* cloud = DYNAMIC_DOWNCAST(Cloud, database.GetBlob(*clouds.GetAt(i)));
        if (!cloud)
            continue;
        m_clouds.push_back(cloud);
        m_total += unsigned(cloud->GetPointCount());
    }
    m_step = 1.0;
    if (m_subSampler.IsEveryIth())
        m_cursor.SetStride(m_subSampler.GetI());
    else
        m_step = m_subSampler.GetStep(m_total);
    settings.SetCounts(int(m_total), int(GetExpectedCount()));
    Reset();
}

unsigned CloudIterator::GetExpectedCount() const
{
    if (m_subSampler.IsEveryIth()) {
        const unsigned i = unsigned(m_subSampler.GetI() < 1 ? 1 : m_subSampler.GetI());
        // Rounds up because point 0 is returned too: 10 points with i = 3 give 4, namely points 0,
        // 3, 6 and 9.
        return (m_total + i - 1) / i;
    }
    return m_total < m_subSampler.GetN() ? m_total : m_subSampler.GetN();
}

void CloudIterator::Reset()
{
    m_returned = 0;
    m_position = 0;
    m_cursor.Reset();
    m_current = nullptr;
    m_consumed = 0;
    if (!m_clouds.empty())
        m_current = m_clouds.front();
}

bool CloudIterator::Next(CloudPoint*& point, double& planarOffset, double& radialOffset)
{
    if (size_t(m_position) >= m_clouds.size())
        return false;
    int advance;
    if (m_subSampler.IsAtMostN()) {
        if (m_returned >= m_subSampler.GetN())
            return false;
        // Each target is computed from the start, so rounding does not add up: a step of 2.5 gives
        // targets 0, 2, 5, 7 and advances 0, 2, 3, 2.
        const int target = int(double(m_returned) * m_step);
        ++m_returned;
        advance = target - m_consumed;
        m_cursor.SetStride(advance);
    } else {
        advance = m_cursor.IsAtStart() ? 0 : m_cursor.GetStride();
    }
    int counter = 0;
    point = m_current->GetNextPoint(m_cursor, &counter);
    if (!point) {
        int remaining = advance - counter;
        auto moveOn = [this] {
            ++m_position;
            m_current = size_t(m_position) < m_clouds.size() ? m_clouds[size_t(m_position)] : nullptr;
            return m_current != nullptr;
        };
        if (!moveOn())
            return false;
        m_cursor.Reset();
        // Clouds too short for the steps left, empty ones included, are passed over whole: 7 left
        // with clouds of 3 and 10 points ends at point 4 of the second.
        while (remaining >= m_current->CountPoints()) {
            remaining -= m_current->CountPoints();
            if (!moveOn())
                return false;
        }
        m_cursor.SetPoint(remaining);
        point = m_current->GetNextPoint(m_cursor);
        if (!point)
            return false;
    }
    planarOffset = m_current->GetPlanarOffset();
    radialOffset = m_current->GetRadialOffset();
    m_consumed += advance;
    return true;
}
