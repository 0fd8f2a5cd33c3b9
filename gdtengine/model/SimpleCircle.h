#pragma once

#include "gdtengine/model/Feature.h"
#include "gdtengine/model/Shapes.h"

namespace GDTAnalysis
{

// The circle data of a circular feature: nominal and actual (fitted or given) circle; answered by 610.
class IGDTSimpleCircle : public IGDTFeature
{
public:
    virtual CCircle GetNominalCircle() { return m_nominal; }
    virtual CCircle GetActualCircle() { return m_actual; }
    virtual void SetNominalCircle(const CCircle& circle) { m_nominal = circle; }
    // A valid circle makes the feature solved; returns its validity.
    virtual bool SetActualCircle(const CCircle& circle)
    {
        m_actual = circle;
        SetSolved(circle.IsValid());
        return circle.IsValid();
    }

private:
    CCircle m_nominal;
    CCircle m_actual;
};
} // namespace GDTAnalysis
