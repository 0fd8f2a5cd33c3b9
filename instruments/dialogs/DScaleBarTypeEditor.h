#pragma once
// "Scale-Bar Type": one type's name, length and uncertainty; OK writes them back.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class ScaleBarType;

class DScaleBarTypeEditor : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SCALE_BAR_TYPE_EDITOR;

    explicit DScaleBarTypeEditor(ScaleBarType& type, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    ScaleBarType& m_type;
    CString m_strName;
    double m_dLength = 0.0;
    double m_dUncertainty = 0.0;
};
