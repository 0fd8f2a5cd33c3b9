#pragma once
// "IJK Interpretation": whether lines with a direction become vectors or planes.
#include "platform/ui/CDialog.h"

class DAskijkInterp : public CDialog
{
public:
    static constexpr UINT IDD = 182;
    static constexpr int IDC_MAKE_VECTORS = 4113;
    static constexpr int IDC_MAKE_PLANES = 4114;
    static constexpr int IDC_PLANE_SIZE_LABEL = 4115;
    static constexpr int IDC_PLANE_SIZE = 4116;

    explicit DAskijkInterp(CWnd* parent = nullptr);

    // 0 vectors, 1 planes.
    int m_nInterpretation = 0;
    double m_dPlaneSize = 4.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
