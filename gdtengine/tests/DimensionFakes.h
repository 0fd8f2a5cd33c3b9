#pragma once
// Synthetic features for the dimension tolerances: cones, slots and compound features with
// planted nominal geometry, and a feature whose support of one dimension kind judges a planted
// actual value.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/model/BoundedFeatures.h"
#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/tolerances/DimensionSupports.h"

#include <cmath>
#include <optional>
#include <vector>

namespace DimensionFakes
{
using namespace GDTAnalysis;

// What every fake feature leaves alone.
template <class Base> class FakeFeature : public Base
{
public:
    bool Reset() override { return true; }
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override
    {
        this->SetSolved(true);
        return true;
    }
};

// A cone between two end planes.
class FakeCone : public FakeFeature<IGDTCone>
{
public:
    FakeCone(const CCone& cone, const CPlane& end1, const CPlane& end2) : m_cone(cone), m_end1(end1), m_end2(end2) {}
    bool QueryInterface(int id, void** out) override
    {
        if (id != GDTIds::Object && id != GDTIds::Feature && id != GDTIds::ConeType)
            return false;
        *out = static_cast<IGDTObject*>(this);
        return true;
    }
    int GetTypeId() override { return GDTIds::ConeType; }
    CCone GetNominalCone() override { return m_cone; }
    CPlane GetNominalEndPlane1() override { return m_end1; }
    CPlane GetNominalEndPlane2() override { return m_end2; }

private:
    CCone m_cone;
    CPlane m_end1, m_end2;
};

class FakeSlot : public FakeFeature<IGDTSlot>
{
public:
    FakeSlot(const CClosedSlot& slot, const CPlane& end1, const CPlane& end2) : m_slot(slot), m_end1(end1), m_end2(end2)
    {
    }
    bool QueryInterface(int id, void** out) override
    {
        if (id != GDTIds::Object && id != GDTIds::Feature && id != GDTIds::SlotType)
            return false;
        *out = static_cast<IGDTObject*>(this);
        return true;
    }
    int GetTypeId() override { return GDTIds::SlotType; }
    CClosedSlot GetNominalSlot() override { return m_slot; }
    CPlane GetNominalEndPlane1() override { return m_end1; }
    CPlane GetNominalEndPlane2() override { return m_end2; }

private:
    CClosedSlot m_slot;
    CPlane m_end1, m_end2;
};

// A compound feature: a base feature and components; without `hasList` it gives no component
// list.
class FakeCompound : public FakeFeature<IGDTCompoundFeature>, public IGDTSubFeatures
{
public:
    FakeCompound(IGDTFeature* base, const std::vector<IGDTObject*>& components, bool hasList = true)
        : m_base(base), m_hasList(hasList)
    {
        m_components = components;
    }
    bool QueryInterface(int id, void** out) override
    {
        if (id == GDTIds::SubFeatures && m_hasList) {
            *out = static_cast<IGDTSubFeatures*>(this);
            return true;
        }
        if (id != GDTIds::Object && id != GDTIds::Feature && id != GDTIds::CompoundType)
            return false;
        *out = static_cast<IGDTObject*>(this);
        return true;
    }
    int GetTypeId() override { return GDTIds::CompoundType; }
    IGDTFeature* GetBaseFeature() override { return m_base; }
    std::vector<IGDTObject*> GetSubFeatures() override { return m_components; }

private:
    IGDTFeature* m_base;
    std::vector<IGDTObject*> m_components;
    bool m_hasList;
};

// A feature with a planted nominal size (interface 5) of each kind, 0 a width and 1 a length.
class FakeSizedFeature : public FakeFeature<IGDTFeature>, public IGDTFeatureOfSize
{
public:
    FakeSizedFeature(double width, double length) : m_width(width), m_length(length) {}
    bool QueryInterface(int id, void** out) override
    {
        if (id == GDTIds::FeatureOfSize) {
            *out = static_cast<IGDTFeatureOfSize*>(this);
            return true;
        }
        if (id != GDTIds::Object && id != GDTIds::Feature)
            return false;
        *out = static_cast<IGDTObject*>(this);
        return true;
    }
    int GetTypeId() override { return 1099; }
    bool GetNominalSize(double* size, int kind, double) override
    {
        *size = kind == 1 ? m_length : m_width;
        return true;
    }
    // Knows no size tolerance and no datum shift.
    bool GetMMCSize(double*, int, double) override { return false; }
    bool GetLMCSize(double*, int, double) override { return false; }
    bool GetBonusTolerance(int, double* bonus, bool, double) override
    {
        *bonus = 0.0;
        return false;
    }
    bool GetDatumShift(IGDTWithDatums*, bool, int, double*) override { return false; }

private:
    double m_width, m_length;
};

// The support a measuring feature offers for one kind: it takes the tolerance's limits, judges
// the planted actual value, and stores one record of the kind's `Result`.
template <class Kind, class Result, int TypeId, class Interface = ISupportGDT<TypeId>>
class JudgingSupport : public Interface
{
public:
    JudgingSupport(IGDTObject& owner, double actual) : m_owner(owner), m_actual(actual) {}
    bool QueryInterface(int id, void** out) override { return m_owner.QueryInterface(id, out); }
    int GetTypeId() override { return m_owner.GetTypeId(); }
    bool Check(IGDTAnnotation* annotation) override
    {
        double lower = 0.0, upper = 0.0;
        auto* tolerance = ToleranceOfKind<Kind>(annotation, TypeId);
        return tolerance && tolerance->ComputeLimits(&lower, &upper);
    }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* annotation) override
    {
        auto* tolerance = ToleranceOfKind<Kind>(annotation, TypeId);
        double lower = 0.0, upper = 0.0;
        if (!tolerance || !tolerance->ComputeLimits(&lower, &upper)) {
            if (annotation)
                annotation->SetStatus(3);
            return false;
        }
        tolerance->SetMeasuredValue(m_actual);
        tolerance->SetStatus(m_actual < lower - 1e-12 || m_actual > upper + 1e-12 ? 2 : 1);
        const double excess = std::fabs((lower + upper) / 2.0 - m_actual) - (upper - lower) / 2.0;
        tolerance->SetResults({Result(tolerance->GetFeature(), m_actual, excess)});
        return true;
    }

protected:
    IGDTObject& m_owner;
    double m_actual;
};

// A feature measured for one kind: it answers that kind's support with a planted actual value.
template <class Support> class MeasuredFeature : public FakeFeature<IGDTFeature>
{
public:
    template <class... Args> explicit MeasuredFeature(Args... args) : m_support(*this, args...) {}
    bool QueryInterface(int id, void** out) override
    {
        if (id == Support::Id) {
            *out = m_support.AsAnswer();
            return true;
        }
        if (id != GDTIds::Object && id != GDTIds::Feature)
            return false;
        *out = static_cast<IGDTObject*>(this);
        return true;
    }
    int GetTypeId() override { return 1098; }

private:
    Support m_support;
};
} // namespace DimensionFakes
