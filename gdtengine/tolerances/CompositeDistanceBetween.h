#pragma once
// The composite distance between on a pattern: the upper tier is the inherited distance from the
// origin feature to one member (the reference member); the lower tier tolerances the spacing, each
// member paired with its predecessor along the measuring direction. The program creates none.

#include "gdtengine/tolerances/BetweenTolerances.h"

#include <vector>

namespace GDTAnalysis
{

class IGDTCompositeDistanceBetween : public IGDTDistanceBetween
{
public:
    static constexpr int InvalidFeatureError = 131;
    static constexpr int NotAlongOneDirection = 132;

    IGDTCompositeDistanceBetween() = default;
    // Links the copy to the same reference member.
    IGDTCompositeDistanceBetween(const IGDTCompositeDistanceBetween& other);
    IGDTCompositeDistanceBetween& operator=(const IGDTCompositeDistanceBetween&) = delete;
    ~IGDTCompositeDistanceBetween() override;

    // Linked both ways like the origin.
    virtual void SetReferenceMember(IGDTFeature* member);
    // The lower tier's sides of the two features (as SetOriginSide and SetFeatureSide).
    virtual void SetLowerPointOption1(int option) { m_lowerOption1 = option; }
    virtual void SetLowerPointOption2(int option) { m_lowerOption2 = option; }
    virtual void SetLowerDimensionType(int type) { m_lowerType = type; }
    virtual void SetLowerToleranceOnly(double lowerDeviation, double upperDeviation);
    virtual void SetLowerPlusMinus(double nominal, double lowerDeviation, double upperDeviation);
    virtual void SetLowerLimits(double lower, double upper);
    virtual void SetLowerNominal(double value) { m_lowerNominal = value; }
    virtual void SetLowerLowerDeviation(double value) { m_lowerMinus = value; }
    virtual void SetLowerUpperDeviation(double value) { m_lowerPlus = value; }
    virtual void SetLowerLowerLimit(double value) { m_lowerLower = value; }
    virtual void SetLowerUpperLimit(double value) { m_lowerUpper = value; }
    virtual void SetLowerText(const CMyString& text) { m_lowerText = text; }
    virtual void SetLowerDecimalPlaces(int places) { m_lowerPlaces = places; }
    virtual IGDTFeature* GetReferenceMember() { return m_referenceMember; }
    virtual int GetLowerPointOption1() { return m_lowerOption1; }
    virtual int GetLowerPointOption2() { return m_lowerOption2; }
    virtual int GetLowerDimensionType() { return m_lowerType; }
    virtual double GetLowerNominal() { return m_lowerNominal; }
    virtual double GetLowerLowerDeviation() { return m_lowerMinus; }
    virtual double GetLowerUpperDeviation() { return m_lowerPlus; }
    virtual double GetLowerLowerLimit() { return m_lowerLower; }
    virtual double GetLowerUpperLimit() { return m_lowerUpper; }
    virtual CMyString GetLowerText() { return m_lowerText; }
    virtual int GetLowerDecimalPlaces() { return m_lowerPlaces; }
    // The lower tier's nominal spacing: the stated one (types 1, 6, 8) or the common nominal
    // distance of every member pair (131 when one cannot be measured or differs by more than
    // 0.00001). Untouched and true when no pairs can be formed.
    virtual bool GetLowerNominalValue(double& value);
    // The lower tier's limits by its dimension type.
    virtual bool GetLowerLimits(double& lower, double& upper);

    // The stated lower tier of each form; false for another lower type. The upper tier's own
    // forms (by pointer) stay those of the dimension tolerance.
    using IGDTDimensionTolerance::GetPlusMinus;
    using IGDTDimensionTolerance::GetToleranceOnly;
    bool GetPlusMinus(double& nominal, double& lowerDeviation, double& upperDeviation);
    bool GetLimitsPair(double& lower, double& upper);
    bool GetToleranceOnly(double& lowerDeviation, double& upperDeviation);

    // Pairs `members` along the measuring direction, each with its predecessor, from the reference
    // member (or the origin) outwards on both sides; pair n is (from[n], to[n]). Members within
    // 0.001 of each other share a predecessor and only the nearest continues the chain; a member
    // without an origin point sits at the start. False without a start point or a direction.
    bool GetFeaturePairs(const std::vector<IGDTFeature*>& members, std::vector<IGDTFeature*>& from,
                         std::vector<IGDTFeature*>& to);
    // The pairs of the attached pattern's members, one per predecessor and position: of pairs
    // within 0.001 of each other from the same predecessor the nearest member is kept.
    bool GetNearestFeaturePairs(std::vector<IGDTFeature*>& from, std::vector<IGDTFeature*>& to);

    // Fills a plain distance between with the upper tier: the shared settings, the upper-tier
    // dimension and sides, the origin, and the reference member as its feature. Values pass
    // unchanged.
    void CopyUpperTierTo(IGDTDistanceBetween& target);
    // Fills it with the shared settings and the lower tier; its origin and feature stay.
    void CopyLowerTierTo(IGDTDistanceBetween& target);

    // The upper tier's nominal: the nominal distance from the origin to the reference member
    // (121 without either, 131 when it cannot be measured).
    bool ComputeNominal(double* nominal) override;

    bool Evaluate() override;
    // 121 without a feature and then 122 without an origin; quietly false when either is excluded.
    bool Validate() override;
    bool Prepare(int a, int b) override;

    // Forgets `dying` in each role it fills, without calling into it.
    void ReleaseObject(IGDTObject* dying) override;
    // The feature, the origin, then the reference member.
    void CollectReferences(std::vector<IGDTObject*>& out) override;

private:
    // The members whose spacing is toleranced: the attached pattern's leaf members, or the
    // attached feature alone.
    std::vector<IGDTFeature*> PairedMembers();

    IGDTFeature* m_referenceMember = nullptr;
    int m_lowerOption1 = 0;
    int m_lowerOption2 = 0;
    int m_lowerType = 0;
    double m_lowerNominal = 0.0;
    double m_lowerPlus = 0.0;
    double m_lowerMinus = 0.0;
    double m_lowerLower = 0.0;
    double m_lowerUpper = 0.0;
    CMyString m_lowerText;
    int m_lowerPlaces = 0;
};
} // namespace GDTAnalysis
