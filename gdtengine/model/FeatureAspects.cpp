#include "gdtengine/model/FeatureAspects.h"

#include "gdtengine/model/Feature.h"
#include "gdtengine/model/InterfaceIds.h"

#include <algorithm>

namespace GDTAnalysis
{

CPlane PlaneAgreeing(const CPoint& point, const CVector& normal, const CVector& reference)
{
    return CPlane(point, normal.Dot(reference) < 0.0 ? normal * -1.0 : normal);
}

CVector NormalAcross(const CVector& w, const CVector& normal)
{
    return w.Cross(normal).Cross(w);
}

namespace
{
// The actual plane, or the nominal one when the actual is not defined.
CPlane ActualOrNominal(ISupportDatumPlane& face)
{
    CPlane plane = face.GetActualPlane();
    if (!plane.IsValid())
        plane = face.GetNominalPlane();
    return plane;
}
} // namespace

CPlane ISupportDatumPlane::GetTertiaryDatumPlane(const CPlane&, const CPlane&, const CVector& a, const CVector& b)
{
    const CPlane base = ActualOrNominal(*this);
    return PlaneAgreeing(base.GetPoint(), CUnitVector(a.Cross(b)), base.GetNormal());
}

CPlane ISupportDatumPlane::GetSecondaryDatumPlane(const CPlane&, const CVector& w)
{
    const CPlane base = ActualOrNominal(*this);
    return PlaneAgreeing(base.GetPoint(), NormalAcross(w, base.GetNormal()), base.GetNormal());
}

bool IGDTSubFeatures::SetSubFeatures(const std::vector<IGDTObject*>& features, const std::vector<int>& values)
{
    if (features.size() != values.size() || std::find(features.begin(), features.end(), nullptr) != features.end())
        return false;
    if (features == m_subFeatures && values == m_memberValues)
        return true;
    void* whole = nullptr;
    if (!QueryInterface(GDTIds::Object, &whole) || !whole)
        return true;
    auto* owner = static_cast<IGDTObject*>(whole);
    void* asFeature = nullptr;
    if (owner->QueryInterface(GDTIds::Feature, &asFeature) && ContainsFeature(owner, features))
        return false;
    for (IGDTObject* old : m_subFeatures)
        old->RemoveLink(owner);
    m_subFeatures = features;
    m_memberValues = values;
    for (IGDTObject* added : m_subFeatures)
        added->AddLink(owner);
    return true;
}

bool IGDTSubFeatures::SetSubFeatures(const std::vector<IGDTObject*>& features)
{
    return SetSubFeatures(features, std::vector<int>(features.size(), 1));
}

void IGDTSubFeatures::RemoveSubFeature(IGDTObject* obj)
{
    for (size_t i = m_subFeatures.size(); i-- > 0;)
        if (m_subFeatures[i] == obj)
        {
            m_subFeatures.erase(m_subFeatures.begin() + static_cast<std::ptrdiff_t>(i));
            m_memberValues.erase(m_memberValues.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

bool IGDTSubFeatures::ContainsFeature(IGDTObject* feature, const std::vector<IGDTObject*>& features)
{
    for (IGDTObject* entry : features)
    {
        if (entry == feature)
            return true;
        void* members = nullptr;
        if (entry && entry->QueryInterface(GDTIds::SubFeatures, &members) && members &&
            ContainsFeature(feature, static_cast<IGDTSubFeatures*>(members)->GetSubFeatures()))
            return true;
    }
    return false;
}

bool SolveUnsolvedMembers(const std::vector<IGDTObject*>& members)
{
    bool solved = true;
    for (IGDTObject* member : members)
        if (IGDTFeature* feature = AsFeature(member); feature && !feature->IsSolved() && !feature->Solve())
            solved = false;
    return solved;
}

void IMeasurePoints::SetProbePoints(const std::vector<CProbePoint>& points)
{
    m_probePoints = points;
    void* whole = nullptr;
    if (QueryInterface(GDTIds::Object, &whole) && whole)
        static_cast<IGDTObject*>(whole)->Reset();
}
} // namespace GDTAnalysis
