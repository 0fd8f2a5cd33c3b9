#pragma once

#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/model/Transform.h"
#include "gdtengine/model/Vector.h"

namespace GDTAnalysis
{

// A feature's support for the coordinate tolerance (3022): the coordinate of the feature's
// location along `direction` in `frame`, of the nominal or of the measured geometry. False, with
// an offset of 0, when that geometry is missing.
class ISupportGDTCorTol : public ISupportGDT<GDTIds::CorTolType>
{
public:
    virtual bool GetNominalOffset(const CVector& direction, const CTransform& frame, double& offset) = 0;
    virtual bool GetActualOffset(const CVector& direction, const CTransform& frame, double& offset) = 0;
};

// The coordinate-tolerance support a feature answers, or null.
inline ISupportGDTCorTol* CorTolSupportOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(ISupportGDTCorTol::Id, &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTCorTol*>(static_cast<ISupportGDTBase*>(out));
}
} // namespace GDTAnalysis
