#pragma once
// The supports through which a feature gives the dimension kinds their nominal values.

#include "gdtengine/model/SupportInterfaces.h"

namespace GDTAnalysis
{

class ISupportGDTConeAngle : public ISupportGDT<GDTIds::ConeAngleType>
{
public:
    // The nominal included angle (radians) and the length along which it is dimensioned.
    virtual bool GetNominalConeAngle(double& angle, double& legLength) = 0;
};

class ISupportGDTChamferDimension : public ISupportGDT<GDTIds::ChamferDimensionType>
{
public:
    // `kind` 1 asks for the chamfer angle, any other value for a chamfer length.
    virtual bool GetNominalChamfer(int kind, double& value, double& legLength) = 0;
};

class ISupportGDTLength : public ISupportGDT<GDTIds::LengthType>
{
public:
    // `kind` 0 asks for the overall nominal length, 1 for the length to the end arcs' centres.
    virtual bool GetNominalLength(int kind, double& value) = 0;
};

// The feature's support `Support`, or null.
template <class Support> Support* SupportOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(Support::Id, &out) || !out)
        return nullptr;
    return static_cast<Support*>(static_cast<ISupportGDTBase*>(out));
}
} // namespace GDTAnalysis
