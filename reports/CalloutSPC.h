#pragma once
// A callout with a histogram or a run chart of a list of values, pointing at a point.
#include "olmarek/GenVec.h"
#include "reports/CalloutPoint.h"

class CalloutSPC : public CalloutPoint
{
    DECLARE_SERIAL(CalloutSPC)
public:
    CalloutSPC() { m_anchorValid = 1; }
    CalloutSPC(const CalloutSPC& other) : CalloutSPC() { CalloutSPC::CopyFrom(other); }
    ~CalloutSPC() override = default;

    // The point callout's part, then version byte 0 (ignored), chart kind, title, box size and the
    // values.
    void Serialize(CArchive& ar) override;
    void CopyFrom(const Callout& other) override;
    // A box of boxSize pixels (at scale 1) kept inside the drawing area.
    CRect ComputeBoxRect(CDC* dc, const RenderContext2D* context) override;
    // The leader line to the point and a run chart or histogram of the values in the box.
    void Draw(CDC* dc, const RenderContext2D* context) override;
    // "SPC Chart Callout Properties"; its value sources fill the values at once.
    void EditProperties() override;

    int m_chartKind = 0; // 0 histogram, else run chart
    GenVec m_values;
    SIZE m_boxSize{200, 125};
    CString m_title;
};
