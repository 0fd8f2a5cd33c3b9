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
        return AnswerWith<CPatternFlatnessSupport>(*this, out);
    case CPatternCylindricitySupport::Id:
        return AnswerWith<CPatternCylindricitySupport>(*this, out);
    case CPatternDiameterSupport::Id:
        return AnswerWith<CPatternDiameterSupport>(*this, out);
    case CPatternRadiusSupport::Id:
        return AnswerWith<CPatternRadiusSupport>(*this, out);
    case CPatternPositionSupport::Id:
        return AnswerWith<CPatternPositionSupport>(*this, out);
    case CPatternCompositePositionSupport::Id:
        return AnswerWith<CPatternCompositePositionSupport>(*this, out);
    case CPatternAngularitySupport::Id:
        return AnswerWith<CPatternAngularitySupport>(*this, out);
    case CPatternPerpendicularitySupport::Id:
        return AnswerWith<CPatternPerpendicularitySupport>(*this, out);
    case CPatternParallelismSupport::Id:
        return AnswerWith<CPatternParallelismSupport>(*this, out);
    case CPatternStraightnessSupport::Id:
        return AnswerWith<CPatternStraightnessSupport>(*this, out);
    case CPatternCircularitySupport::Id:
        return AnswerWith<CPatternCircularitySupport>(*this, out);
    case CPatternCircularRunoutSupport::Id:
        return AnswerWith<CPatternCircularRunoutSupport>(*this, out);
    case CPatternTotalRunoutSupport::Id:
        return AnswerWith<CPatternTotalRunoutSupport>(*this, out);
    case CPatternConcentricitySupport::Id:
        return AnswerWith<CPatternConcentricitySupport>(*this, out);
    case CPatternSymmetrySupport::Id:
        return AnswerWith<CPatternSymmetrySupport>(*this, out);
    case CPatternLineProfileSupport::Id:
        return AnswerWith<CPatternLineProfileSupport>(*this, out);
    case CPatternSurfaceProfileSupport::Id:
        return AnswerWith<CPatternSurfaceProfileSupport>(*this, out);
    case CPatternCompositeLineProfileSupport::Id:
        return AnswerWith<CPatternCompositeLineProfileSupport>(*this, out);
    case CPatternCompositeSurfaceProfileSupport::Id:
        return AnswerWith<CPatternCompositeSurfaceProfileSupport>(*this, out);
    case CPatternCorTolSupport::Id:
        return AnswerWith<CPatternCorTolSupport>(*this, out);
    case CPatternDistanceBetweenSupport::Id:
        return AnswerWith<CPatternDistanceBetweenSupport>(*this, out);
    case CPatternAngleBetweenSupport::Id:
        return AnswerWith<CPatternAngleBetweenSupport>(*this, out);
    case CPatternConeAngleSupport::Id:
        return AnswerWith<CPatternConeAngleSupport>(*this, out);
    case CPatternCounterBoreSupport::Id:
        return AnswerWith<CPatternCounterBoreSupport>(*this, out);
    case CPatternCounterSinkAngleSupport::Id:
        return AnswerWith<CPatternCounterSinkAngleSupport>(*this, out);
    case CPatternCounterSinkDiameterSupport::Id:
        return AnswerWith<CPatternCounterSinkDiameterSupport>(*this, out);
    case CPatternDepthSupport::Id:
        return AnswerWith<CPatternDepthSupport>(*this, out);
    case CPatternChamferDimensionSupport::Id:
        return AnswerWith<CPatternChamferDimensionSupport>(*this, out);
    case CPatternLengthSupport::Id:
        return AnswerWith<CPatternLengthSupport>(*this, out);
    case CPatternWidthSupport::Id:
        return AnswerWith<CPatternWidthSupport>(*this, out);
    case CPatternCompositeDistanceSupport::Id:
        return AnswerWith<CPatternCompositeDistanceSupport>(*this, out);
    case CPatternSurfaceFinishSupport::Id:
        return AnswerWith<CPatternSurfaceFinishSupport>(*this, out);
    case CPatternNeighbourAngleSupport::Id:
        return AnswerWith<CPatternNeighbourAngleSupport>(*this, out);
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
