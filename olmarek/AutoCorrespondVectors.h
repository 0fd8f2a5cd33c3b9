#pragma once
// Matchers that pair a set of points with a set of reference points (two lists of positions), each
// point with at most one reference and each reference with at most one point. A pair is a 32-bit
// value: the point's index in the upper 16 bits, its reference's index in the lower 16 bits.
//   Proximity: a point and a reference pair when they lie within the threshold of each other, the
//   closest candidates first; both sets are in the same frame.
//   Inter-point distance: the sets may be in any two frames; a point and a reference pair when the
//   distances from the point to the other points match the distances from the reference to the
//   other references within the threshold, and every pair agrees with all pairs taken before it.
#include "olmarek/Vector.h"

#include <cstdint>
#include <vector>

class AutoCorrespondVectors
{
public:
    virtual ~AutoCorrespondVectors() = default;

    void SetThreshold(double threshold) { m_threshold = threshold; }
    void SetReferences(std::vector<Vector> references) { m_references = std::move(references); }
    void SetPoints(std::vector<Vector> points) { m_points = std::move(points); }
    // False, no pairs, for a threshold that is not positive and finite, a set larger than the
    // matcher takes, or a position that is not finite.
    bool Run();
    const std::vector<uint32_t>& GetPairs() const { return m_pairs; }

    static uint32_t Pair(int point, int reference) { return uint32_t(point) << 16 | uint32_t(reference); }
    static int PointOf(uint32_t pair) { return int(pair >> 16); }
    static int ReferenceOf(uint32_t pair) { return int(pair & 0xFFFF); }

protected:
    // The most positions of either set: at most 65536, what the pair form holds.
    virtual size_t MaxPositions() const = 0;
    // Fills m_pairs from valid inputs.
    virtual void Match() = 0;

    double m_threshold = 0.0;
    std::vector<Vector> m_references;
    std::vector<Vector> m_points;
    std::vector<uint32_t> m_pairs;
};

class ProximityAutoCorrespondVectors : public AutoCorrespondVectors
{
public:
    // The tolerance a job offers first, inches.
    static constexpr double kDefaultTolerance = 0.25;

protected:
    size_t MaxPositions() const override { return size_t(1) << 16; }
    void Match() override;
};

// Compares every point's distances with every reference's: its work grows with the cube of the set
// sizes, so it takes sets of up to 1000 positions.
class InterPointDistanceAutoCorrespondVectors : public AutoCorrespondVectors
{
public:
    // The tolerance a job offers first, inches.
    static constexpr double kDefaultTolerance = 0.1;

protected:
    size_t MaxPositions() const override { return 1000; }
    void Match() override;
};
