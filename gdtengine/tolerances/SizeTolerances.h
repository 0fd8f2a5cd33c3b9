#pragma once

#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <optional>
#include <vector>

namespace GDTAnalysis
{

// The dimension shared by the diameter and the radius: its limits, always as diameters, and
// the nominal size, in the kind's own terms. Mode 0 judges the attached feature, mode 1 the
// circle through the members of the attached pattern.
class IGDTSizeDimension : public IGDTDimensionTolerance
{
public:
    bool ComputeLimits(double* lower, double* upper) override;
    bool ComputeNominal(double* nominal) override;
    // The limits as diameters; `size` stands in for the nominal size when `useSize` is set.
    bool GetSizeLimits(double& lower, double& upper, bool useSize, double size);

protected:
    int Mode() const { return m_mode; }
    void StoreMode(int mode) { m_mode = mode; }
    bool IsRadius() { return GetTypeId() == GDTIds::RadiusType; }
    // The kind's own invalid-feature code.
    int InvalidFeatureError() { return IsRadius() ? 60 : 23; }

private:
    // The attached pattern's pitch circle; errors 121, the kind's invalid-feature code or 134.
    bool PitchCircle(CCircle& circle);
    // A feature of size's nominal diameter, or the common one of a pattern's members.
    bool NominalDiameter(IGDTFeature& feature, double& diameter);
    // A feature of size's nominal diameter or, for a radius, twice a fillet's design radius; none
    // for anything else.
    std::optional<bool> OwnDiameter(IGDTObject& item, double& diameter);

    int m_mode = 0;
    // The size GetSizeLimits was given, while it forms the limits about it.
    std::optional<double> m_givenSize;
};

template <class Result, int TypeId, int InvalidFeatureCode> class IGDTSizeKind : public IGDTSizeDimension
{
public:
    virtual void SetResults(const std::vector<Result>& results) { m_results = results; }
    virtual void SetMode(int mode) { StoreMode(mode); }
    virtual std::vector<Result> GetResults() { return m_results; }
    virtual int GetMode() { return Mode(); }

    bool Evaluate() override { return EvaluateWith(GDTIds::SupportFor(TypeId)); }
    bool Validate() override { return ValidateWith(GDTIds::SupportFor(TypeId), InvalidFeatureCode); }
    bool Prepare(int a, int b) override { return PrepareWith(GDTIds::SupportFor(TypeId), a, b); }

protected:
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }

private:
    std::vector<Result> m_results;
};

class IGDTDiameter : public IGDTSizeKind<CDiameterResult, GDTIds::DiameterType, 23>
{
};

// Its nominal and results are radii; its limits, like the diameter's, diameters.
class IGDTRadius : public IGDTSizeKind<CRadiusResult, GDTIds::RadiusType, 60>
{
};

// A size kind with its size-tolerance sub-object (501).
template <class Kind, int TypeId>
class CGDTSizeKind : public CGDTToleranceKind<Kind, TypeId, GDTIds::DimensionTolerance>
{
public:
    CGDTSizeKind() : m_limits(*this) {}
    CGDTSizeKind(const CGDTSizeKind& other)
        : CGDTToleranceKind<Kind, TypeId, GDTIds::DimensionTolerance>(other), m_limits(*this)
    {
    }

    bool QueryInterface(int id, void** out) override
    {
        if (id != GDTIds::SizeTolerance)
            return CGDTToleranceKind<Kind, TypeId, GDTIds::DimensionTolerance>::QueryInterface(id, out);
        *out = static_cast<IGDTSizeTolerance*>(&m_limits);
        return true;
    }

private:
    class Limits : public IGDTSizeTolerance
    {
    public:
        explicit Limits(CGDTSizeKind& owner) : m_owner(owner) {}
        bool QueryInterface(int id, void** out) override { return m_owner.QueryInterface(id, out); }
        int GetTypeId() override { return m_owner.GetTypeId(); }
        bool GetSizeLimits(double& lower, double& upper, bool useSize, double size) override
        {
            return m_owner.GetSizeLimits(lower, upper, useSize, size);
        }

    private:
        CGDTSizeKind& m_owner;
    };
    Limits m_limits;
};

// A dimension kind that is a size tolerance itself (501): its second base.
template <class Kind, int TypeId>
class CGDTSizeBaseKind : public CGDTToleranceKind<Kind, TypeId, GDTIds::DimensionTolerance>, public IGDTSizeTolerance
{
public:
    CGDTSizeBaseKind() = default;
    CGDTSizeBaseKind(const CGDTSizeBaseKind&) = default;

    bool QueryInterface(int id, void** out) override
    {
        if (id != GDTIds::SizeTolerance)
            return CGDTToleranceKind<Kind, TypeId, GDTIds::DimensionTolerance>::QueryInterface(id, out);
        *out = static_cast<IGDTSizeTolerance*>(this);
        return true;
    }
    int GetTypeId() override { return TypeId; }
    bool GetSizeLimits(double& lower, double& upper, bool useSize, double size) override
    {
        return Kind::GetSizeLimits(lower, upper, useSize, size);
    }
};

class CGDTDiameter final : public CGDTSizeKind<IGDTDiameter, GDTIds::DiameterType>
{
};
class CGDTRadius final : public CGDTSizeKind<IGDTRadius, GDTIds::RadiusType>
{
};

// The size-tolerance interface of a tolerance, or null.
IGDTSizeTolerance* SizeToleranceOf(IGDTAnnotation* tolerance);
} // namespace GDTAnalysis
