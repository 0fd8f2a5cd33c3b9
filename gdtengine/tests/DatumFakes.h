#pragma once
// Datum features with given nominal and actual geometry, for building datum reference frames.

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/tolerances/WithDatums.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace DatumFakes
{
using namespace GDTAnalysis;

constexpr double Degree = 3.14159265358979323846 / 180.0;

class FakeDatum : public IGDTFeature,
                  public ISupportDatumPlane,
                  public ISupportDatumLine,
                  public ISupportDatumPoint,
                  public IGDTFeatureOfSize
{
public:
    // FaceAndAxis answers both the plane and the line interface.
    enum Kind { Face, Axis, Spot, Unknown, FaceAndAxis };

    FakeDatum(Kind kind, const char* name) : kind(kind) { SetName(name); }

    static std::unique_ptr<FakeDatum> Plane(const char* name, const CPlane& nominal, const CPlane& actual)
    {
        auto d = std::make_unique<FakeDatum>(Face, name);
        d->nominalPlane = nominal;
        d->actualPlane = actual;
        return d;
    }
    static std::unique_ptr<FakeDatum> Plane(const char* name, const CPlane& both) { return Plane(name, both, both); }
    static std::unique_ptr<FakeDatum> Line(const char* name, const CLine& nominal, const CLine& actual)
    {
        auto d = std::make_unique<FakeDatum>(Axis, name);
        d->nominalLine = nominal;
        d->actualLine = actual;
        return d;
    }
    static std::unique_ptr<FakeDatum> Line(const char* name, const CLine& both) { return Line(name, both, both); }
    static std::unique_ptr<FakeDatum> Point(const char* name, const CPoint& nominal, const CPoint& actual)
    {
        auto d = std::make_unique<FakeDatum>(Spot, name);
        d->nominalPoint = nominal;
        d->actualPoint = actual;
        return d;
    }
    static std::unique_ptr<FakeDatum> Point(const char* name, const CPoint& both) { return Point(name, both, both); }

    bool QueryInterface(int id, void** out) override
    {
        if (id == GDTIds::Object || id == GDTIds::Feature)
            *out = static_cast<IGDTObject*>(this);
        else if (id == GDTIds::DatumPlane && (kind == Face || kind == FaceAndAxis))
            *out = static_cast<ISupportDatumPlane*>(this);
        else if (id == GDTIds::DatumLine && (kind == Axis || kind == FaceAndAxis))
            *out = static_cast<ISupportDatumLine*>(this);
        else if (id == GDTIds::DatumPoint && kind == Spot)
            *out = static_cast<ISupportDatumPoint*>(this);
        else if (id == GDTIds::FeatureOfSize && sized)
            *out = static_cast<IGDTFeatureOfSize*>(this);
        else
            return false;
        return true;
    }
    int GetTypeId() override { return 0; }
    bool Reset() override { return true; }
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override { return true; }
    bool GetNominalSize(double* size, int, double) override
    {
        *size = 10.0;
        return true;
    }
    bool GetDatumShift(IGDTWithDatums*, bool sameDatumsOnly, int, double* shift) override
    {
        sameDatumsAsked.push_back(sameDatumsOnly);
        *shift = allowance;
        return true;
    }
    // Knows no size tolerance.
    bool GetMMCSize(double*, int, double) override { return false; }
    bool GetLMCSize(double*, int, double) override { return false; }
    bool GetBonusTolerance(int, double* bonus, bool, double) override
    {
        *bonus = 0.0;
        return false;
    }

    CPlane GetNominalPlane() override { return nominalPlane; }
    CPlane GetActualPlane() override { return actualPlane; }
    bool GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4) override
    {
        if (corners.size() != 4)
            return false;
        c1 = corners[0], c2 = corners[1], c3 = corners[2], c4 = corners[3];
        return true;
    }
    CLine GetNominalAxis() override { return nominalLine; }
    CLine GetActualAxis() override { return actualLine; }
    // Along u through the actual axis point, the nominal one without an actual axis.
    CLine SimulateAxis(const CVector& u) override
    {
        return CLine((actualLine.IsValid() ? actualLine : nominalLine).GetPoint(), u);
    }
    bool GetAxisEndPoints(CPoint& first, CPoint& second) override
    {
        if (ends.size() != 2)
            return false;
        first = ends[0], second = ends[1];
        return true;
    }
    CPoint GetNominalDatumPoint() override { return nominalPoint; }
    CPoint GetActualDatumPoint() override { return actualPoint; }
    bool HasNominalDatumPoint() override { return nominalValid; }
    bool HasActualDatumPoint() override { return actualValid; }

    Kind kind;
    CPlane nominalPlane, actualPlane;
    CLine nominalLine, actualLine;
    CPoint nominalPoint, actualPoint;
    bool nominalValid = true, actualValid = true;
    // A feature of size, with its datum-shift allowance and measured extent.
    bool sized = false;
    double allowance = 0.0;
    std::vector<CPoint> corners, ends;
    // The datum-matching rule each datum-shift question asked for.
    std::vector<bool> sameDatumsAsked;
};

// A pattern standing as whatever it is told, with the geometry given.
class FakePattern : public IGDTObject, public ISupportDatumPattern
{
public:
    explicit FakePattern(const char* name) { SetName(name); }
    bool QueryInterface(int id, void** out) override
    {
        if (id == GDTIds::Object)
            *out = static_cast<IGDTObject*>(this);
        else if (id == GDTIds::DatumPattern)
            *out = static_cast<ISupportDatumPattern*>(this);
        else
            return false;
        return true;
    }
    int GetTypeId() override { return GDTIds::PatternType; }
    bool Reset() override { return true; }
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}

    bool IsNominalValid() override { return true; }
    bool IsActualValid() override { return true; }
    bool IsPointPattern() override { return point; }
    bool IsLinePattern() override { return line; }
    bool IsPlanePattern() override { return plane; }
    CPoint GetNominalDatumPoint() override { return centre; }
    CPoint GetActualDatumPoint() override { return centre; }
    CLine GetNominalDatumAxis() override { return axis; }
    CLine GetActualDatumAxis() override { return axis; }
    CPlane GetTertiaryDatumPlane(const CPlane&, const CPlane&, const CVector&, const CVector&) override { return face; }
    CPlane GetSecondaryDatumPlane(const CPlane&, const CVector&) override { return face; }
    CLine SimulateAxis(const CVector&) override { return axis; }
    void ClassifyAxes(bool* a, bool* p, bool* c) override
    {
        *a = allAxes;
        *p = allParallel;
        *c = allCoaxial;
    }
    CPlane GetNominalDatumPlane() override { return face; }
    CPlane GetActualDatumPlane() override { return face; }

    bool point = false, line = false, plane = false;
    bool allAxes = false, allParallel = false, allCoaxial = false;
    CPoint centre;
    CLine axis;
    CPlane face;
};

// A tolerance with datums and nothing of its own to evaluate.
class DatumTolerance : public IGDTWithDatums
{
public:
    DatumTolerance() { SetName("T1"); }
    bool QueryInterface(int id, void** out) override
    {
        if (id != GDTIds::Object && id != GDTIds::WithDatums)
            return false;
        *out = this;
        return true;
    }
    int GetTypeId() override { return GDTIds::PositionType; }
    bool Reset() override { return true; }
    bool Evaluate() override { return true; }
    bool Validate() override { return true; }
    bool Prepare(int, int) override { return true; }
};

// A datum label on a feature.
inline std::unique_ptr<CGDTDatum> Label(IGDTFeature* feature, const char* name)
{
    auto label = std::make_unique<CGDTDatum>();
    label->SetLabel(name);
    label->SetFeature(feature);
    return label;
}

// The datum side of one evaluation: the tolerance names its datum features, the evaluator builds
// both frames and then takes the datum shift and limits from the tolerance.
struct DatumEvaluation {
    // Names the features as one datum level, each at the material condition.
    void Name(int level, const std::vector<IGDTFeature*>& features, int condition)
    {
        std::vector<IGDTDatum*> named;
        for (IGDTFeature* feature : features) {
            labels.push_back(Label(feature, "L"));
            named.push_back(labels.back().get());
        }
        const std::vector<int> conditions(named.size(), condition);
        level == 0   ? tolerance.SetPrimaryDatums(named, conditions)
        : level == 1 ? tolerance.SetSecondaryDatums(named, conditions)
                     : tolerance.SetTertiaryDatums(named, conditions);
    }
    bool Run()
    {
        return tolerance.SetUpDatumEvaluator(evaluator) && evaluator.EvaluateBothPasses() &&
               evaluator.EvaluateTolerance(tolerance);
    }

    DatumTolerance tolerance;
    std::vector<std::unique_ptr<CGDTDatum>> labels;
    CDatumEvaluator evaluator;
};

// Limits on every motion, Tx within [-0.5, 0.5] and Rz at most 0.2.
inline void LimitTxAndRz(IGDTWithDatums& tolerance)
{
    tolerance.SetDegreesOfFreedom(true, true, true, true, true, true, true);
    tolerance.SetLimitValues(-0.5, 0.5, -HugeValue, HugeValue, -1.0, 0.0, -HugeValue, HugeValue, -HugeValue, HugeValue,
                             -HugeValue, 0.2);
}

inline CPlane PlaneAt(double x, double y, double z, double nx, double ny, double nz)
{
    return CPlane(CPoint(x, y, z), CVector(nx, ny, nz));
}

inline CLine LineAt(double x, double y, double z, double dx, double dy, double dz)
{
    return CLine(CPoint(x, y, z), CVector(dx, dy, dz));
}
} // namespace DatumFakes
