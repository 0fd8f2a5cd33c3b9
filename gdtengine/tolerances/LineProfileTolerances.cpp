#include "gdtengine/tolerances/LineProfileTolerances.h"

namespace GDTAnalysis
{

namespace
{
constexpr int InvalidLineProfileFeature = 78;
constexpr int InvalidCompositeLineProfileFeature = 81;
constexpr int LineProfileSupport = GDTIds::SupportFor(GDTIds::LineProfileType);
constexpr int CompositeLineProfileSupport = GDTIds::SupportFor(GDTIds::CompositeLineProfileType);
} // namespace

bool IGDTLineProfile::Evaluate()
{
    return EvaluateWith(LineProfileSupport);
}

bool IGDTLineProfile::Validate()
{
    return ValidateWith(LineProfileSupport, InvalidLineProfileFeature);
}

bool IGDTLineProfile::Prepare(int a, int b)
{
    return PrepareWith(LineProfileSupport, a, b);
}

bool IGDTLineProfile::Reset()
{
    IGDTProfile::Reset();
    m_evaluationFlag = false;
    return true;
}

bool IGDTCompositeLineProfile::Evaluate()
{
    return EvaluateWith(CompositeLineProfileSupport);
}

bool IGDTCompositeLineProfile::Validate()
{
    return ValidateWith(CompositeLineProfileSupport, InvalidCompositeLineProfileFeature);
}

bool IGDTCompositeLineProfile::Prepare(int a, int b)
{
    return PrepareWith(CompositeLineProfileSupport, a, b);
}

bool IGDTCompositeLineProfile::Reset()
{
    IGDTProfile::Reset();
    m_lowerResults.clear();
    m_lowerFit = CTransform();
    return true;
}
} // namespace GDTAnalysis
