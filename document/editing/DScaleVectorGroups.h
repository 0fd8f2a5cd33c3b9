#pragma once
// "Scale Vector Groups": the suffix of the scaled copies, the frame whose origin and axes the
// scaling uses (shown), one factor per frame axis (each also computable from thermal expansion with
// its "CTE" button) and whether the vectors' directions are scaled, and normalised after, too.
#include "platform/ui/CDialog.h"

class CTDoc;

class DScaleVectorGroups : public CDialog
{
public:
    static constexpr UINT IDD = 559;
    static constexpr UINT kSuffix = 4308;
    static constexpr UINT kFrameName = 4461;
    static constexpr UINT kFactors[3] = {4309, 4335, 4336};
    static constexpr UINT kCteButtons[3] = {4069, 4085, 4087};
    static constexpr UINT kScaleDirections = 4109;
    static constexpr UINT kNormalize = 4136;

    explicit DScaleVectorGroups(CTDoc& document, CWnd* parent = nullptr);

    CString m_strSuffix = "(scaled)";
    CString m_strFrameName;
    double m_factors[3] = {1.0, 1.0, 1.0};
    int m_scaleDirections = 0;
    int m_normalize = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The factor of the axis (0 X, 1 Y, 2 Z) from thermal expansion; logged when confirmed.
    void ComputeFactor(int axis);

    CTDoc& m_document;
};
