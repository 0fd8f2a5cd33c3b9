#pragma once

#include "gdtengine/model/Feature.h"
#include "gdtengine/model/Slots.h"

namespace GDTAnalysis
{

// The nominal and actual slot of a closed slot or compound closed slot; answered by 612.
class IGDTSimpleClosedSlot : public IGDTFeature
{
public:
    virtual CClosedSlot GetNominalSlot() { return m_nominal; }
    virtual CClosedSlot GetActualSlot() { return m_actual; }
    virtual void SetNominalSlot(const CClosedSlot& slot) { m_nominal = slot; }
    // The feature is solved exactly when the stored slot is valid.
    virtual void SetActualSlot(const CClosedSlot& slot)
    {
        m_actual = slot;
        SetSolved(slot.IsValid());
    }

    // The slots under the names the supports shared with the notches read.
    CClosedSlot GetNominalGeometry() { return GetNominalSlot(); }
    CClosedSlot GetFittedGeometry() { return GetActualSlot(); }

private:
    CClosedSlot m_nominal;
    CClosedSlot m_actual;
};
} // namespace GDTAnalysis
