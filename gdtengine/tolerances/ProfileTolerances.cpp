/*
 * Routes evaluation, validation and preparation of surface profiles to the shared EvaluateWith,
 * ValidateWith and PrepareWith, the plain and composite kinds differing only in the support id and
 * error number they pass. Reset drops what an evaluation left behind but keeps the inputs, such as
 * tolerance, boundary and modes. LargestProfileWidth reduces a tier's records to a single figure.
 */
#include "gdtengine/tolerances/ProfileTolerances.h"

#include "gdtengine/model/EngineContext.h"

namespace GDTAnalysis
{

namespace
{
constexpr int InvalidSurfaceProfileFeature = 77;
constexpr int InvalidCompositeSurfaceProfileFeature = 80;
constexpr int SurfaceProfileSupport = GDTIds::SupportFor(GDTIds::SurfaceProfileType);
constexpr int CompositeSurfaceProfileSupport = GDTIds::SupportFor(GDTIds::CompositeSurfaceProfileType);
} // namespace

bool LargestProfileWidth(const std::vector<CProfileResult>& results, double& value)
{
    value = -1.0;
    if (results.empty())
        return false;
    // The start lies below ordinary widths, so the first record replaces it: 0.02, 0.05 and 0.03
    // end at 0.05.
    double largest = -HugeValue;
    for (const CProfileResult& result : results)
        if (result.GetWidth() > largest)
            largest = result.GetWidth();
    value = largest;
    return true;
}

bool IGDTProfile::Reset()
{
    m_results.clear();
    ResetResult();
    m_nominalFrame = CTransform();
    m_actualFrame = CTransform();
    m_bestFit = CTransform();
    SetDatumShiftFlag(false);
    return true;
}

bool IGDTSurfaceProfile::Evaluate()
{
    return EvaluateWith(SurfaceProfileSupport);
}

bool IGDTSurfaceProfile::Validate()
{
    return ValidateWith(SurfaceProfileSupport, InvalidSurfaceProfileFeature);
}

bool IGDTSurfaceProfile::Prepare(int a, int b)
{
    return PrepareWith(SurfaceProfileSupport, a, b);
}

bool IGDTCompositeSurfaceProfile::Evaluate()
{
    // Without this override the inherited version would ask for the plain surface-profile support.
    return EvaluateWith(CompositeSurfaceProfileSupport);
}

bool IGDTCompositeSurfaceProfile::Validate()
{
    return ValidateWith(CompositeSurfaceProfileSupport, InvalidCompositeSurfaceProfileFeature);
}

bool IGDTCompositeSurfaceProfile::Prepare(int a, int b)
{
    return PrepareWith(CompositeSurfaceProfileSupport, a, b);
}

bool IGDTCompositeSurfaceProfile::Reset()
{
    IGDTProfile::Reset();
    m_lowerResults.clear();
    m_lowerBestFit = CTransform();
    return true;
}
} // namespace GDTAnalysis
