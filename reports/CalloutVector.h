#pragma once
// A callout showing one vector of a vector group: its components and magnitude.
#include "objects/VectorRef.h"
#include "reports/Callout.h"

class CalloutVector : public Callout
{
    DECLARE_SERIAL(CalloutVector)
public:
    CalloutVector() = default;
    ~CalloutVector() override = default;

    // The callout's part, version byte 0 (ignored), the seven flags, the vector reference.
    void Serialize(CArchive& ar) override;
    void CopyFrom(const Callout& other) override;

    BOOL m_bShowCollection = 0;
    BOOL m_bShowGroup = 0;
    BOOL m_bShowName = 1;
    BOOL m_bShowDX = 1;
    BOOL m_bShowDY = 1;
    BOOL m_bShowDZ = 1;
    BOOL m_bShowMag = 1;
    VectorRef m_vector;
};
