/*
 * Hands circular and total runout to the shared evaluate, validate and prepare routines, each kind
 * with its own support id and error number. ClearEvaluation returns a tolerance to its state
 * before evaluation, leaving the tolerance value in place.
 */
#include "gdtengine/tolerances/RunoutTolerances.h"

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/Feature.h"

namespace GDTAnalysis
{

namespace
{
constexpr int CircularRunoutSupport = GDTIds::SupportFor(GDTIds::CircularRunoutType);
constexpr int TotalRunoutSupport = GDTIds::SupportFor(GDTIds::TotalRunoutType);
constexpr int InvalidCircularRunoutFeature = 67;
constexpr int InvalidTotalRunoutFeature = 68;
} // namespace

bool IGDTCircularRunout::Evaluate()
{
    return EvaluateWith(CircularRunoutSupport);
}

bool IGDTCircularRunout::Validate()
{
    return ValidateWith(CircularRunoutSupport, InvalidCircularRunoutFeature);
}

bool IGDTCircularRunout::Prepare(int a, int b)
{
    return PrepareWith(CircularRunoutSupport, a, b);
}

// The section width and the radial-measurement choice are inputs and survive. The sparse-section
// flag describes the last evaluation, so it must go with the results.
void IGDTCircularRunout::ClearEvaluation()
{
    m_results.clear();
    ResetResult();
    m_datumFrame = CTransform();
    m_actualFrame = CTransform();
    m_fit = CTransform();
    m_tooFewPoints = false;
    SetDatumShiftFlag(false);
}

bool IGDTTotalRunout::Evaluate()
{
    return EvaluateWith(TotalRunoutSupport);
}

// Unlike the circular runout, a total runout without a feature to judge names nothing.
bool IGDTTotalRunout::Validate()
{
    return ValidateWith(TotalRunoutSupport, InvalidTotalRunoutFeature, false);
}

bool IGDTTotalRunout::Prepare(int a, int b)
{
    return PrepareWith(TotalRunoutSupport, a, b);
}

// Any new field that an evaluation writes has to be cleared here as well, or it outlives the
// results it belongs to.
void IGDTTotalRunout::ClearEvaluation()
{
    m_results.clear();
    ResetResult();
    m_datumFrame = CTransform();
    m_actualFrame = CTransform();
    m_fit = CTransform();
    SetDatumShiftFlag(false);
}
} // namespace GDTAnalysis
