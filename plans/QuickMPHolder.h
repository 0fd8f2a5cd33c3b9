#pragma once
// One quick plan slot (1 to 10) with its binding.
#include "plans/QuickMP.h"

class QuickMPHolder : public CObject
{
    DECLARE_SERIAL(QuickMPHolder)
public:
    QuickMPHolder() = default;
    QuickMPHolder(const QuickMPHolder& other) : CObject() { CopyFrom(other); }
    QuickMPHolder& operator=(const QuickMPHolder& other)
    {
        CopyFrom(other);
        return *this;
    }
    // The slot number and the binding's contents.
    void CopyFrom(const QuickMPHolder& other);
    ~QuickMPHolder() override = default;

    // Version as an int32 (0), slot number, then the binding's record in place.
    void Serialize(CArchive& ar) override;

    int m_nSlot = 1;
    QuickMP m_binding;
};
