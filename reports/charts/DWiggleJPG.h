#pragma once
// "JPG Chart Export Options": the size in pixels and the quality of a chart saved as a JPG file.
#include "platform/ui/CDialog.h"
#include "platform/ui/CSliderCtrl.h"
#include "res/resource.h"

class DWiggleJPG : public CDialog
{
public:
    static constexpr UINT IDD = IDD_WIGGLE_JPG;

    explicit DWiggleJPG(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    long m_width = 0;
    long m_height = 0;
    int m_quality = 99;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CSliderCtrl m_qualitySlider;
};
