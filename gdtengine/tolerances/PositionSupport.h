#pragma once

#include "gdtengine/model/Point.h"
#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/model/Vector.h"

#include <vector>

namespace GDTAnalysis
{

class CDatumEvaluator;
class IGDTFeature;
class IGDTPosition;

// A feature's support for position (3007): besides checking and evaluating, it hands the
// position objective the zone data of its kind, appended to the caller's lists (a pattern one
// entry per member). Nominal data are expressed in the evaluator's frame 0, measured data in
// frame 1; each zone size is the tolerance with the feature's material-condition bonus.
class ISupportGDTPosition : public ISupportGDT<GDTIds::PositionType>
{
public:
    virtual bool GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                        std::vector<IGDTFeature*>& features, std::vector<CPoint>& axisPoints,
                                        std::vector<CVector>& directions, std::vector<CPoint>& firstEnds,
                                        std::vector<CPoint>& secondEnds, std::vector<double>& tolerances) = 0;
    virtual bool GetSphericalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                      std::vector<IGDTFeature*>& features, std::vector<CPoint>& nominalCentres,
                                      std::vector<CPoint>& measuredCentres, std::vector<double>& tolerances) = 0;
    virtual bool GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator, const CVector& direction,
                                   std::vector<IGDTFeature*>& features, std::vector<CPoint>& points,
                                   std::vector<CVector>& directions, std::vector<CPoint>& pointsA,
                                   std::vector<CPoint>& pointsB, std::vector<CPoint>& pointsC,
                                   std::vector<CPoint>& pointsD, std::vector<double>& tolerances) = 0;
};

// The position support a feature answers, or null.
ISupportGDTPosition* PositionSupportOf(IGDTObject* feature);
} // namespace GDTAnalysis
