#pragma once
// "Scale-Bar": one bar's two end points (collection, group, point), length and uncertainty; OK
// writes them back unless both ends name the same point. The length and uncertainty can be taken
// from a scale-bar type.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class ScaleBar;

class DScaleBarEditor : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SCALE_BAR_EDITOR;

    DScaleBarEditor(ScaleBar& bar, CTDoc& document, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void OnPickType();

    ScaleBar& m_bar;
    CTDoc& m_document;
    CString m_strBeginCollection, m_strBeginGroup, m_strBeginPoint;
    CString m_strEndCollection, m_strEndGroup, m_strEndPoint;
    double m_dLength = 0.0;
    double m_dUncertainty = 0.0;
};
