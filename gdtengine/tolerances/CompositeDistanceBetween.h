#pragma once
// A distance between in two tiers on a pattern: the upper tier from the origin feature to a second
// feature, the lower tier between neighbouring members. Each tier is judged by a plain distance
// between filled from it.

#include "gdtengine/model/MyString.h"
#include "gdtengine/tolerances/BetweenTolerances.h"

#include <vector>

namespace GDTAnalysis
{

// The dimension and sides of the lower tier; each has the meaning of its upper-tier namesake.
struct CLowerTierDimension {
    int originSide = 0;
    int featureSide = 0;
    int dimensionType = 0;
    double nominal = 0.0;
    double plus = 0.0;
    double minus = 0.0;
    double lowerLimit = 0.0;
    double upperLimit = 0.0;
    CMyString text;
    int precision = 0;
};

class IGDTCompositeDistanceBetween : public IGDTDistanceBetween
{
public:
    static constexpr int InvalidCompositeFeature = 131;
    static constexpr int NotAlongOneDirection = 132;

    IGDTCompositeDistanceBetween() = default;
    // Links the copy to the same second feature.
    IGDTCompositeDistanceBetween(const IGDTCompositeDistanceBetween& other);
    IGDTCompositeDistanceBetween& operator=(const IGDTCompositeDistanceBetween&) = delete;
    ~IGDTCompositeDistanceBetween() override { SetSecondFeature(nullptr); }

    // The feature whose distance from the origin the upper tier tolerances; linked both ways.
    virtual void SetSecondFeature(IGDTFeature* feature);
    virtual IGDTFeature* GetSecondFeature() { return m_second; }
    virtual void SetLowerTier(const CLowerTierDimension& tier) { m_lower = tier; }
    virtual CLowerTierDimension GetLowerTier() { return m_lower; }

    // Fills a plain distance between with the upper tier: the shared settings, the upper-tier
    // dimension and sides, the origin and the second feature as its feature.
    void CopyUpperTierTo(IGDTDistanceBetween& target);
    // Fills it with the shared settings and the lower tier; its origin and feature stay.
    void CopyLowerTierTo(IGDTDistanceBetween& target);
    // The members chained along the measuring direction by their nominal origin points, measured
    // from the second feature's (the origin's without one): one link per neighbouring pair. False,
    // without links, when there is no start, no direction or a feature gives no origin point.
    bool ChainMembers(const std::vector<IGDTFeature*>& members, std::vector<IGDTFeature*>& origins,
                      std::vector<IGDTFeature*>& targets);

    // The upper tier's nominal: stated, or measured from the origin to the second feature.
    bool ComputeNominal(double* nominal) override;
    // Forgets `dying` in each role it fills, without calling into it.
    void ReleaseObject(IGDTObject* dying) override;
    // The feature, the origin, then the second feature.
    void CollectReferences(std::vector<IGDTObject*>& out) override;

    bool Evaluate() override;
    bool Validate() override;
    bool Prepare(int a, int b) override;

private:
    IGDTFeature* m_second = nullptr;
    CLowerTierDimension m_lower;
};
} // namespace GDTAnalysis
