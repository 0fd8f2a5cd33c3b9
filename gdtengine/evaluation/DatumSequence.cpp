#include "gdtengine/evaluation/DatumSequence.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/WithDatums.h"

namespace GDTAnalysis
{

bool EstablishDatumFrames(IGDTWithDatums& tolerance, CDatumEvaluator& evaluator)
{
    if (!tolerance.SetUpDatumEvaluator(evaluator)) {
        tolerance.SetStatus(3);
        return false;
    }
    for (int pass : {0, 1}) {
        if (!evaluator.EvaluatePass(pass)) {
            tolerance.SetStatus(3);
            return false;
        }
        if (!(pass == 0 ? evaluator.IsPass0Done() : evaluator.IsPass1Done())) {
            // No frame to measure in: an error, never the last evaluation's result kept as this one's.
            GetErrorList()->emplace_back(ErrorCodes::NoSolution, tolerance.GetName());
            tolerance.SetStatus(3);
            return false;
        }
    }
    if (!evaluator.EvaluateTolerance(tolerance)) {
        tolerance.SetStatus(3);
        return false;
    }
    return true;
}
} // namespace GDTAnalysis
