#include "gdtengine/evaluation/CollectionEnd.h"

#include "gdtengine/model/Annotation.h"
#include "gdtengine/model/EngineContext.h"

namespace GDTAnalysis
{

std::optional<bool> EndOfCollection(IGDTAnnotation& tolerance, bool collected, bool enough, int tooFewCode)
{
    if (collected && enough)
        return std::nullopt;
    if (!enough)
        GetErrorList()->emplace_back(tooFewCode, tolerance.GetName());
    tolerance.SetStatus(3);
    return false;
}
} // namespace GDTAnalysis
