#pragma once
// The quick plan slots that are bound, at most one holder per slot number.
#include "olmarek/BKWObArray.h"
#include "plans/QuickMPHolder.h"

class QuickMPAssignments : public CObject
{
    DECLARE_SERIAL(QuickMPAssignments)
public:
    QuickMPAssignments() = default;
    ~QuickMPAssignments() override = default;

    // Version as an int32 (0), then the holders as an object list.
    void Serialize(CArchive& ar) override;

    BKWObArray<QuickMPHolder> m_holders;
};
