#pragma once
// "Apex Angles": the angle between every pair of rays that reach a point from its active measurements,
// and the point's worst apex angle.
#include "objects/TargetRef.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class CStringArray;

class DApexAngles : public CDialog
{
public:
    static constexpr UINT IDD = IDD_APEX_ANGLES;
    DApexAngles(CTDoc& document, const TargetRef& point, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    // One line per pair (j, k), j < k, of the rays in the order of the point's measurements.
    void BuildLines(CStringArray& lines) const;

    CTDoc& m_document;
    TargetRef m_target;
};
