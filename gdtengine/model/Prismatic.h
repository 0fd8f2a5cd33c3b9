#pragma once

#include "gdtengine/model/GDTObject.h"
#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// The fit statistics of a prismatic feature, answered as an engine interface.
class IGDTPrismatic : public CStatistics, public CGDTSupports
{
public:
    IGDTPrismatic() = default;
    IGDTPrismatic(const IGDTPrismatic&) = default;
};

} // namespace GDTAnalysis
