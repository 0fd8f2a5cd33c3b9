#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/RunoutSupport.h"

namespace GDTAnalysis
{

class CGDTCircle;
class IGDTWithDatums;

// With `checkAlignment`: the nominal circle lies on the tolerance's datum axis (normal within 1
// degree, centre within 0.001), else `misaligned` naming the tolerance; `incomplete` naming the
// circle without a nominal circle. True when the tolerance has no datum axis.
bool CircleOnDatumAxis(CGDTCircle& circle, IGDTWithDatums& tolerance, int checkAlignment, int incomplete,
                       int misaligned);

// Runout of a circle about a datum axis: its comparison points as one cross-section.
class CCircleCircularRunoutSupport
    : public CFeatureSupport<CGDTCircle, GDTIds::CircularRunoutType, ISupportGDTCircularRunout>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // A primary datum is required (22).
    bool Check(IGDTAnnotation* tolerance) override;
    // With `b`, a nominal circle (139) on the datum axis (137).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    // Error 4 without comparison points.
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetSections(std::vector<std::vector<CCompPt>>& lists, std::vector<bool>& planarFaces) override;
};

class CCircleTotalRunoutSupport : public CFeatureSupport<CGDTCircle, GDTIds::TotalRunoutType, ISupportGDTTotalRunout>
{
public:
    using CFeatureSupport::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetSections(std::vector<std::vector<CCompPt>>& lists) override;
};
} // namespace GDTAnalysis
