#pragma once
// "Layer Extents Override": a layer's calculated largest X and Y extents (inches), each of which the
// operator may replace. The caller sets the flags and values before DoModal and reads them after IDOK.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DSKLayerExtentsOverride : public CDialog
{
public:
    static constexpr UINT IDD = IDD_STRAKEL_LAYER_EXTENTS;

    DSKLayerExtentsOverride(double calculatedX, double calculatedY, CWnd* parent = nullptr);

    double m_dCalculatedX;
    double m_dCalculatedY;
    int m_nOverrideX = 0;
    int m_nOverrideY = 0;
    double m_dOverrideX = 0.0;
    double m_dOverrideY = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void ApplyEnabling();
};
