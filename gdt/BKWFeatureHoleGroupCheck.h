#pragma once
// The program's own check of a group of holes: the nominal and measured holes and one hole filter
// per hole, kept with the job. It evaluates nothing yet, so it stays incomplete.
#include "gdt/BKWFeatureCheckBase.h"
#include "gdt/HoleFeature.h"
#include "gdt/HoleFilter.h"
#include "gdt/PointBucket.h"
#include "olmarek/BKWObArray.h"

#include <memory>

class BKWFeatureHoleGroupCheck : public BKWFeatureCheckBase
{
    DECLARE_SERIAL(BKWFeatureHoleGroupCheck)
public:
    BKWFeatureHoleGroupCheck();
    ~BKWFeatureHoleGroupCheck() override;

    // The kind's common part, version byte 0, then the nominal holes, the measured holes and the
    // filters as object lists; any version byte is read.
    void Serialize(CArchive& ar) override;
    void ScaleLengths(double factor) override;
    // Nothing is evaluated: 0, and the check's former state stays.
    int Evaluate() override { return 0; }
    void AssociatePointsToFeatures() override {}

    BKWObArray<HoleFeature>& GetNominalHoles() { return m_nominalHoles; }
    BKWObArray<HoleFeature>& GetMeasuredHoles() { return m_measuredHoles; }
    BKWObArray<HoleFilter>& GetFilters() { return m_filters; }

private:
    BKWObArray<HoleFeature> m_nominalHoles;
    BKWObArray<HoleFeature> m_measuredHoles;
    std::unique_ptr<BKWObArray<PointBucket>> m_pointBuckets;
    std::unique_ptr<PointBucket> m_pointBucket;
    BKWObArray<HoleFilter> m_filters;
};
