#pragma once
// The codes of the errors the engine has reported, in order.

#include "gdtengine/model/EngineContext.h"

#include <vector>

inline std::vector<int> Codes()
{
    std::vector<int> codes;
    for (const GDTAnalysis::CErrorMessage& e : *GDTAnalysis::GetErrorList())
        codes.push_back(e.GetCode());
    return codes;
}
