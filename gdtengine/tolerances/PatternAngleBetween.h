#pragma once
// The angles about the centre of a circular pattern between neighbouring members, judged against
// one dimension; the pattern measures them pair by pair. The program creates none.

#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/model/Shapes.h"
#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <optional>
#include <vector>

namespace GDTAnalysis
{

// What a feature offers a pattern angle between (3033): the nominal circle through its members.
class ISupportGDTPatternAngleBetween : public ISupportGDT<GDTIds::PatternAngleBetweenType>
{
public:
    virtual bool GetMemberCircle(CCircle& circle) = 0;
};

// The point a feature measures distances between at, nominal (side 0) or actual (side 1); nothing
// when it offers none.
std::optional<CPoint> DistanceMeasuringPoint(IGDTObject* feature, int side);
// The same point dropped onto `plane`.
std::optional<CPoint> DistanceMeasuringPoint(IGDTObject* feature, int side, const CPlane& plane);

class IGDTPatternAngleBetween : public IGDTDimensionTolerance
{
public:
    static constexpr int InvalidFeatureError = 135;

    IGDTPatternAngleBetween() = default;
    // A copy starts without results.
    IGDTPatternAngleBetween(const IGDTPatternAngleBetween& other) : IGDTDimensionTolerance(other) {}

    virtual void SetResults(const std::vector<CAngleBetweenResult>& results) { m_results = results; }
    virtual std::vector<CAngleBetweenResult> GetResults() { return m_results; }
    // The limits by the dimension type; with `useGivenNominal` the types that take the nominal
    // from the geometry take `givenNominal`, the nominal angle of one pair.
    virtual bool GetLimitsAbout(double& lower, double& upper, bool useGivenNominal, double givenNominal);

    // Chains `features` about the nominal circle of the tolerance's feature: from the one farthest
    // along the circle's y direction, each to the next by increasing angle, the last back to the
    // first. False when a feature has no nominal measuring point or cannot be put on the circle;
    // error 121 without a feature, 135 naming it when it gives no circle.
    bool OrderMembers(const std::vector<IGDTFeature*>& features, std::vector<IGDTFeature*>& from,
                      std::vector<IGDTFeature*>& to);
    // The stated nominal (types 1, 6, 8), else the members' common angular spacing: error 135
    // naming the feature when the spacing is not common to every pair.
    bool GetNominalAngle(double& angle);
    // The radius of the nominal circle through the members of the tolerance's feature.
    bool GetReferenceRadius(double& radius);

    bool ComputeLimits(double* lower, double* upper) override { return GetLimitsAbout(*lower, *upper, false, 0.0); }
    // The pair's nominal angle while the limits are formed about one, else the nominal angle.
    bool ComputeNominal(double* nominal) override;

    bool Evaluate() override
    {
        return EvaluateWith(GDTIds::SupportFor(GDTIds::PatternAngleBetweenType));
    }
    bool Validate() override
    {
        return ValidateWith(GDTIds::SupportFor(GDTIds::PatternAngleBetweenType), InvalidFeatureError);
    }
    bool Prepare(int a, int b) override
    {
        return PrepareWith(GDTIds::SupportFor(GDTIds::PatternAngleBetweenType), a, b);
    }

protected:
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }

private:
    bool NominalCircle(CCircle& circle);
    // The drawing's angular tolerance for the pitch radius; 0 without the drawing's block.
    double AngularGeneralTolerance();

    std::vector<CAngleBetweenResult> m_results;
    std::optional<double> m_givenNominal;
};
} // namespace GDTAnalysis
