#include "gdtengine/model/Annotation.h"

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/GDTPart.h"
#include "gdtengine/model/SupportInterfaces.h"

namespace GDTAnalysis
{

IGDTAnnotation::IGDTAnnotation()
{
    OfferToPart(*this, false);
}

IGDTAnnotation::IGDTAnnotation(const IGDTAnnotation& other)
    : IGDTObject(other), m_measuredValue(other.m_measuredValue), m_status(other.m_status), m_flag1(other.m_flag1),
      m_flag2(other.m_flag2), m_flag3(other.m_flag3)
{
    SetFeature(other.m_feature);
    OfferToPart(*this, false);
}

IGDTAnnotation::~IGDTAnnotation()
{
    SetFeature(nullptr);
}

void IGDTAnnotation::SetFeature(IGDTFeature* feature)
{
    if (feature == m_feature)
        return;
    if (m_feature)
        m_feature->RemoveLink(this);
    m_feature = feature;
    if (m_feature)
        m_feature->AddLink(this);
}

void IGDTAnnotation::ReleaseObject(IGDTObject* dying)
{
    if (dying == m_feature)
        m_feature = nullptr;
}

void IGDTAnnotation::CollectReferences(std::vector<IGDTObject*>& out)
{
    if (m_feature)
        out.push_back(m_feature);
}

void IGDTAnnotation::ResetResult()
{
    m_measuredValue = -1.0;
    m_status = 0;
}

template <class Call>
bool IGDTAnnotation::CallSupport(int supportId, Call call)
{
    void* support = nullptr;
    if (!m_feature || !m_feature->QueryInterface(supportId, &support) || !support)
        return false;
    call(static_cast<ISupportGDTBase*>(support));
    return true;
}

bool IGDTAnnotation::ValidateWith(int supportId, int invalidFeatureError, bool nameMissingFeature)
{
    GetErrorList()->clear();
    if (!m_feature || m_feature->IsExcluded())
    {
        if (nameMissingFeature)
            GetErrorList()->emplace_back(ErrorCodes::NoToleranceFeature, GetName());
        return false;
    }
    bool checked = false;
    if (CallSupport(supportId, [&](ISupportGDTBase* support) { checked = support->Check(this); }))
        return checked;
    GetErrorList()->emplace_back(invalidFeatureError, m_feature->GetName());
    return false;
}

bool IGDTAnnotation::EvaluateWith(int supportId)
{
    GetErrorList()->clear();
    if (!Validate() || !m_feature)
        return false;
    if (!m_feature->IsSolved())
        m_feature->Solve();
    bool evaluated = false;
    return CallSupport(supportId, [&](ISupportGDTBase* support) { evaluated = support->Evaluate(this); }) && evaluated;
}

bool IGDTAnnotation::PrepareWith(int supportId, int a, int b)
{
    if (!Validate())
        return false;
    bool prepared = true;
    CallSupport(supportId, [&](ISupportGDTBase* support) { prepared = support->Prepare(this, a, b); });
    return prepared;
}
} // namespace GDTAnalysis
