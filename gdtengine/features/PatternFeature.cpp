#include "gdtengine/features/PatternFeature.h"

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/numerics/Statistics.h"

#include <cmath>

namespace GDTAnalysis
{

using namespace PatternMembers;

IGDTPattern* AsPattern(IGDTObject* feature)
{
    if (!feature || feature->GetTypeId() != GDTIds::PatternType)
        return nullptr;
    return Answer<CGDTPattern>(feature, GDTIds::PatternType);
}

bool IGDTPattern::GetLinksSupporting(int id, std::vector<IGDTObject*>& out)
{
    for (IGDTObject* link : GetLinks())
        if (!link->IsExcluded() && Answer<void>(link, id))
            out.push_back(link);
    return true;
}

bool CGDTPattern::QueryInterface(int id, void** out)
{
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::PatternType:
        *out = this;
        return true;
    case GDTIds::SubFeatures:
        *out = static_cast<IGDTSubFeatures*>(this);
        return true;
    case GDTIds::DatumPattern:
        *out = static_cast<ISupportDatumPattern*>(this);
        return true;
    case CPatternFlatnessSupport::Id:
        return AnswerWith<CPatternFlatnessSupport>(out);
    case CPatternCylindricitySupport::Id:
        return AnswerWith<CPatternCylindricitySupport>(out);
    case CPatternDiameterSupport::Id:
        return AnswerWith<CPatternDiameterSupport>(out);
    case CPatternRadiusSupport::Id:
        return AnswerWith<CPatternRadiusSupport>(out);
    case CPatternPositionSupport::Id:
        return AnswerWith<CPatternPositionSupport>(out);
    case CPatternCompositePositionSupport::Id:
        return AnswerWith<CPatternCompositePositionSupport>(out);
    case CPatternAngularitySupport::Id:
        return AnswerWith<CPatternAngularitySupport>(out);
    case CPatternPerpendicularitySupport::Id:
        return AnswerWith<CPatternPerpendicularitySupport>(out);
    case CPatternParallelismSupport::Id:
        return AnswerWith<CPatternParallelismSupport>(out);
    case CPatternStraightnessSupport::Id:
        return AnswerWith<CPatternStraightnessSupport>(out);
    case CPatternCircularitySupport::Id:
        return AnswerWith<CPatternCircularitySupport>(out);
    case CPatternCircularRunoutSupport::Id:
        return AnswerWith<CPatternCircularRunoutSupport>(out);
    case CPatternTotalRunoutSupport::Id:
        return AnswerWith<CPatternTotalRunoutSupport>(out);
    case CPatternConcentricitySupport::Id:
        return AnswerWith<CPatternConcentricitySupport>(out);
    case CPatternSymmetrySupport::Id:
        return AnswerWith<CPatternSymmetrySupport>(out);
    case CPatternLineProfileSupport::Id:
        return AnswerWith<CPatternLineProfileSupport>(out);
    case CPatternSurfaceProfileSupport::Id:
        return AnswerWith<CPatternSurfaceProfileSupport>(out);
    case CPatternCompositeLineProfileSupport::Id:
        return AnswerWith<CPatternCompositeLineProfileSupport>(out);
    case CPatternCompositeSurfaceProfileSupport::Id:
        return AnswerWith<CPatternCompositeSurfaceProfileSupport>(out);
    case CPatternCorTolSupport::Id:
        return AnswerWith<CPatternCorTolSupport>(out);
    case CPatternDistanceBetweenSupport::Id:
        return AnswerWith<CPatternDistanceBetweenSupport>(out);
    case CPatternAngleBetweenSupport::Id:
        return AnswerWith<CPatternAngleBetweenSupport>(out);
    case CPatternConeAngleSupport::Id:
        return AnswerWith<CPatternConeAngleSupport>(out);
    case CPatternCounterBoreSupport::Id:
        return AnswerWith<CPatternCounterBoreSupport>(out);
    case CPatternCounterSinkAngleSupport::Id:
        return AnswerWith<CPatternCounterSinkAngleSupport>(out);
    case CPatternCounterSinkDiameterSupport::Id:
        return AnswerWith<CPatternCounterSinkDiameterSupport>(out);
    case CPatternDepthSupport::Id:
        return AnswerWith<CPatternDepthSupport>(out);
    case CPatternChamferDimensionSupport::Id:
        return AnswerWith<CPatternChamferDimensionSupport>(out);
    case CPatternLengthSupport::Id:
        return AnswerWith<CPatternLengthSupport>(out);
    case CPatternWidthSupport::Id:
        return AnswerWith<CPatternWidthSupport>(out);
    case CPatternCompositeDistanceSupport::Id:
        return AnswerWith<CPatternCompositeDistanceSupport>(out);
    case CPatternSurfaceFinishSupport::Id:
        return AnswerWith<CPatternSurfaceFinishSupport>(out);
    case CPatternNeighbourAngleSupport::Id:
        return AnswerWith<CPatternNeighbourAngleSupport>(out);
    default:
        return false;
    }
}

int CGDTPattern::GetTypeId()
{
    return GDTIds::PatternType;
}

void CGDTPattern::CollectReferences(std::vector<IGDTObject*>& out)
{
    for (IGDTObject* member : GetSubFeatures())
        out.push_back(member);
}

bool CGDTPattern::Solve()
{
    GetErrorList()->clear();
    const bool ok = SolveUnsolvedMembers(GetSubFeatures());
    SetSolved(ok);
    return ok;
}

bool CGDTPattern::GetMembersSupporting(int id, std::vector<IGDTObject*>& out)
{
    for (IGDTObject* member : GetSubFeatures()) {
        if (member->IsExcluded())
            continue;
        if (id != GDTIds::PatternType && Answer<void>(member, id))
            out.push_back(Answer<IGDTObject>(member, GDTIds::Object));
        if (IGDTPattern* nested = AsPattern(member))
            nested->GetMembersSupporting(id, out);
    }
    return true;
}

bool CGDTPattern::GetLeafFeatures(std::vector<IGDTFeature*>& out)
{
    for (IGDTObject* member : GetSubFeatures()) {
        if (IGDTPattern* nested = AsPattern(member))
            nested->GetLeafFeatures(out);
        else if (IGDTFeature* feature = AsFeature(member))
            out.push_back(feature);
    }
    return true;
}

int CGDTPattern::GetMemberTypeId()
{
    // A nested pattern answers the pattern type itself.
    const std::vector<IGDTObject*> members = GetSubFeatures();
    if (members.empty())
        return GDTIds::PatternType;
    const int type = members.front()->GetTypeId();
    for (IGDTObject* member : members)
        if (member->GetTypeId() != type)
            return GDTIds::PatternType;
    return type;
}

bool CGDTPattern::GetMemberCircle(CCircle& circle)
{
    bool allAxes = false, parallel = false, coaxial = false;
    ClassifyAxes(&allAxes, &parallel, &coaxial);
    if (!allAxes || !parallel || coaxial)
        return false;
    std::vector<IGDTObject*> axes, compounds;
    GetMembersSupporting(GDTIds::DatumLine, axes);
    GetMembersSupporting(GDTIds::CompoundType, compounds);
    Points points;
    for (IGDTObject* member : axes)
        points.push_back(NominalAxis(member).GetPoint());
    for (IGDTObject* member : compounds) {
        CLine line;
        auto* reducible = Answer<ISupportLineReducible>(member, GDTIds::LineReducible);
        if (reducible && reducible->GetNominalLine(line))
            points.push_back(line.GetPoint());
    }
    CLeastSquares fit;
    const bool ok = fit.FitCircle(points, circle, false, false);
    if (ok && fit.GetRange() > LengthTolerance)
        return false;
    CLine first;
    bool hasFirst = false;
    if (!axes.empty()) {
        first = NominalAxis(axes.front());
        hasFirst = true;
    } else if (!compounds.empty()) {
        auto* reducible = Answer<ISupportLineReducible>(compounds.front(), GDTIds::LineReducible);
        hasFirst = reducible && reducible->GetNominalLine(first);
    }
    if (hasFirst && circle.GetNormal().Dot(first.GetDirection()) < 0.0)
        circle = CCircle(circle.GetCenter(), circle.GetNormal() * -1.0, circle.GetRadius());
    return ok;
}

bool CGDTPattern::FitActualMemberCircle(CCircle& circle)
{
    std::vector<IGDTObject*> lines, axes;
    GetMembersSupporting(GDTIds::LineReducible, lines);
    GetMembersSupporting(GDTIds::DatumLine, axes);
    Points points;
    for (IGDTObject* member : axes) {
        CLine axis = ActualAxis(member);
        if (!axis.IsValid() && AsFeature(member)) {
            AsFeature(member)->Solve();
            axis = ActualAxis(member);
        }
        if (!axis.IsValid())
            return false;
        points.push_back(axis.GetPoint());
    }
    for (IGDTObject* member : lines) {
        auto* reducible = Answer<ISupportLineReducible>(member, GDTIds::LineReducible);
        CLine line;
        if (!reducible->GetActualLine(line) && AsFeature(member)) {
            AsFeature(member)->Solve();
            reducible->GetActualLine(line);
        }
        if (!line.IsValid())
            return false;
        points.push_back(line.GetPoint());
    }
    CLeastSquares fit;
    return fit.FitCircle(points, circle, false, false);
}
} // namespace GDTAnalysis
