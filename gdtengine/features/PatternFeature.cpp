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
    case GDTIds::SupportFor(GDTIds::PositionType):
        *out = static_cast<ISupportGDTBase*>(&m_position);
        return true;
    case GDTIds::SupportFor(GDTIds::SurfaceProfileType):
        *out = static_cast<ISupportGDTBase*>(&m_surfaceProfile);
        return true;
    case CPatternCompositePositionSupport::Id:
        *out = m_compositePosition.AsAnswer();
        return true;
    case CPatternAngularitySupport::Id:
        *out = m_angularity.AsAnswer();
        return true;
    case CPatternPerpendicularitySupport::Id:
        *out = m_perpendicularity.AsAnswer();
        return true;
    case CPatternParallelismSupport::Id:
        *out = m_parallelism.AsAnswer();
        return true;
    case CPatternConcentricitySupport::Id:
        *out = m_concentricity.AsAnswer();
        return true;
    case CPatternCorTolSupport::Id:
        *out = m_corTol.AsAnswer();
        return true;
    case CPatternDepthSupport::Id:
        *out = m_depth.AsAnswer();
        return true;
    case CPatternSurfaceFinishSupport::Id:
        *out = m_surfaceFinish.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::FlatnessType):
        *out = m_flatness.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CylindricityType):
        *out = m_cylindricity.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CircularityType):
        *out = m_circularity.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::StraightnessType):
        *out = m_straightness.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::DiameterType):
        *out = m_diameter.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::RadiusType):
        *out = m_radius.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::DistanceBetweenType):
        *out = m_distanceBetween.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::AngleBetweenType):
        *out = m_angleBetween.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositeDistanceBetweenType):
        *out = m_compositeDistance.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositeSurfaceProfileType):
        *out = m_compositeSurfaceProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CircularRunoutType):
        *out = m_circularRunout.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::TotalRunoutType):
        *out = m_totalRunout.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::SymmetryType):
        *out = m_symmetry.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::LineProfileType):
        *out = m_lineProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositeLineProfileType):
        *out = m_compositeLineProfile.AsAnswer();
        return true;
    case CPatternConeAngleSupport::Id:
        *out = m_coneAngle.AsAnswer();
        return true;
    case CPatternChamferDimensionSupport::Id:
        *out = m_chamferDimension.AsAnswer();
        return true;
    case CPatternCounterBoreSupport::Id:
        *out = m_counterBore.AsAnswer();
        return true;
    case CPatternCounterSinkAngleSupport::Id:
        *out = m_counterSinkAngle.AsAnswer();
        return true;
    case CPatternCounterSinkDiameterSupport::Id:
        *out = m_counterSinkDiameter.AsAnswer();
        return true;
    case CPatternLengthSupport::Id:
        *out = m_length.AsAnswer();
        return true;
    case CPatternWidthSupport::Id:
        *out = m_width.AsAnswer();
        return true;
    case CPatternNeighbourAngleSupport::Id:
        *out = m_neighbourAngle.AsAnswer();
        return true;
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
    ClassifyMemberAxes(&allAxes, &parallel, &coaxial);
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
    CCircle fitted;
    if (!fit.FitCircle(points, fitted, false, false) || fit.GetRange() > LengthTolerance)
        return false;
    circle = fitted;
    CLine first;
    bool hasFirst = false;
    if (!axes.empty()) {
        first = NominalAxis(axes.front());
        hasFirst = true;
    } else if (!compounds.empty()) {
        auto* reducible = Answer<ISupportLineReducible>(compounds.front(), GDTIds::LineReducible);
        hasFirst = reducible && reducible->GetNominalLine(first);
    }
    if (hasFirst && fitted.GetNormal().Dot(first.GetDirection()) < 0.0)
        circle = CCircle(fitted.GetCenter(), fitted.GetNormal() * -1.0, fitted.GetRadius());
    return true;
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
