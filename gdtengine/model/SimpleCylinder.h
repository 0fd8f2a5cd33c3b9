#pragma once

#include "gdtengine/model/Feature.h"
#include "gdtengine/model/Shapes.h"

namespace GDTAnalysis
{

// A feature with a nominal and an actual (fitted or given) cylinder; answered by 608.
class IGDTSimpleCylinder : public IGDTFeature
{
public:
    virtual CCylinder GetNominalCylinder() { return m_nominal; }
    virtual CCylinder GetActualCylinder() { return m_actual; }
    virtual void SetNominalCylinder(const CCylinder& cylinder) { m_nominal = cylinder; }
    // A valid cylinder makes the feature solved; returns its validity.
    virtual bool SetActualCylinder(const CCylinder& cylinder)
    {
        m_actual = cylinder;
        SetSolved(cylinder.IsValid());
        return cylinder.IsValid();
    }

    // Both the nominal and the actual cylinder are known.
    bool IsComplete() { return GetNominalCylinder().IsValid() && GetActualCylinder().IsValid(); }

private:
    CCylinder m_nominal;
    CCylinder m_actual;
};
} // namespace GDTAnalysis
