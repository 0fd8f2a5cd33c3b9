#include "gdtengine/evaluation/CollectionEnd.h"

#include "gdtengine/model/Annotation.h"
#include "gdtengine/model/EngineContext.h"

namespace GDTAnalysis
{

std::optional<bool> EndOfCollection(IGDTAnnotation& tolerance, bool collected, bool enough, int tooFewCode)
{
    if (!enough)
        GetErrorList()->emplace_back(tooFewCode, tolerance.GetName());
    if (!collected)
        tolerance.SetStatus(3);
    if (!enough || !collected)
        return collected && !enough;
    return std::nullopt;
}
} // namespace GDTAnalysis
