/*
 * Pairs points with references greedily. Run checks the inputs and hands over to the Match of the
 * derived class, which lists candidate pairs with a key and lets TakeBestFirst choose among them.
 * Proximity uses the distance itself as the key; the inter-point matcher uses the number of
 * agreeing distances and also tests each candidate against the pairs already in m_pairs. The
 * choice is never revised, so an early pair can block later ones.
 */
#include "olmarek/AutoCorrespondVectors.h"

#include <algorithm>
#include <cmath>

namespace
{

bool AllFinite(const std::vector<Vector>& positions)
{
    return std::all_of(positions.begin(), positions.end(),
                       [](const Vector& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); });
}

struct Candidate {
    double key; // smaller is better
    int point;
    int reference;
};

// Takes the candidates best first, each point and each reference once, while the test accepts the
// pair against those already taken.
template <class Accept>
void TakeBestFirst(std::vector<Candidate>& candidates, size_t points, size_t references, std::vector<uint32_t>& pairs,
                   Accept accept)
{
    // Stable, so candidates with equal keys keep the order they were listed in, by point and then
    // by reference, and equal input gives equal pairs.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    std::vector<bool> pointTaken(points), referenceTaken(references);
    for (const Candidate& c : candidates) {
        if (pointTaken[size_t(c.point)] || referenceTaken[size_t(c.reference)] || !accept(c))
            continue;
        pointTaken[size_t(c.point)] = referenceTaken[size_t(c.reference)] = true;
        // Added only after accept has run, so a test that reads the pairs sees just the earlier
        // ones.
        pairs.push_back(AutoCorrespondVectors::Pair(c.point, c.reference));
    }
}

// The distances from each position to every other one, ascending.
std::vector<std::vector<double>> SortedDistances(const std::vector<Vector>& positions)
{
    std::vector<std::vector<double>> distances(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        for (size_t j = 0; j < positions.size(); ++j)
            if (i != j)
                distances[i].push_back(positions[i].Distance(positions[j]));
        std::sort(distances[i].begin(), distances[i].end());
    }
    return distances;
}

// How many distances of the two ascending lists match within the threshold, each used once.
int MatchingDistances(const std::vector<double>& a, const std::vector<double>& b, double threshold)
{
    int matches = 0;
    // Both lists must ascend: the smaller of two unmatched distances can find no partner further
    // on and is skipped. With {1, 2, 5}, {1.05, 4, 5.02} and threshold 0.1, 1 matches, 2 and 4 are
    // skipped, 5 matches, and the result is 2.
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (std::fabs(a[i] - b[j]) <= threshold) {
            ++matches;
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return matches;
}

} // namespace

bool AutoCorrespondVectors::Run()
{
    // Cleared before the checks, so a refused run leaves no pairs from the previous one.
    m_pairs.clear();
    // The negated comparison also refuses a threshold that is not a number. Positions must be
    // finite because distances that are not numbers would break the ordering the sorts rely on.
    if (!(m_threshold > 0.0) || !std::isfinite(m_threshold) || m_points.size() > MaxPositions() ||
        m_references.size() > MaxPositions() || !AllFinite(m_points) || !AllFinite(m_references))
        return false;
    Match();
    return true;
}

void ProximityAutoCorrespondVectors::Match()
{
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < m_points.size(); ++i)
        for (size_t j = 0; j < m_references.size(); ++j) {
            const double distance = m_points[i].Distance(m_references[j]);
            if (distance <= m_threshold)
                candidates.push_back({distance, int(i), int(j)});
        }
    TakeBestFirst(candidates, m_points.size(), m_references.size(), m_pairs, [](const Candidate&) { return true; });
}

void InterPointDistanceAutoCorrespondVectors::Match()
{
    // A pair needs two distances that agree: three points fix a shape, fewer do not.
    constexpr int kMinimumSupport = 2;
    const auto pointDistances = SortedDistances(m_points);
    const auto referenceDistances = SortedDistances(m_references);
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < m_points.size(); ++i)
        for (size_t j = 0; j < m_references.size(); ++j) {
            const int support = MatchingDistances(pointDistances[i], referenceDistances[j], m_threshold);
            if (support >= kMinimumSupport)
                candidates.push_back({-double(support), int(i), int(j)});
        }
    // Support alone is not enough, since the agreeing distances may lead to different neighbours.
    // Each candidate must therefore lie as far from every pair taken so far as its reference does;
    // the first candidate has nothing to agree with and is accepted.
    TakeBestFirst(candidates, m_points.size(), m_references.size(), m_pairs, [this](const Candidate& c) {
        for (uint32_t taken : m_pairs) {
            const double between = m_points[size_t(c.point)].Distance(m_points[size_t(PointOf(taken))]);
            const double referenceBetween =
                m_references[size_t(c.reference)].Distance(m_references[size_t(ReferenceOf(taken))]);
            if (std::fabs(between - referenceBetween) > m_threshold)
                return false;
        }
        return true;
    });
}
