#pragma once
// "CMM Instrument Uncertainty": the joint uncertainties of an arm, one sigma, one line per joint.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CMM;

class DCMMUncertainty : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CMM_UNCERTAINTY;
    enum : UINT { kList = 4587, kEdit = 4069 };

    explicit DCMMUncertainty(CMM& arm, CWnd* parent = nullptr) : CDialog(IDD, parent), m_arm(arm) {}

    BOOL OnInitDialog() override;
    // "%s %d, U=%f %s" per joint: "Link", the joint number from 1, the uncertainty, "deg" or the length unit.
    void FillList();
    // Asks for the selected joint's uncertainty; nothing without a selection.
    void EditSelected();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CMM& m_arm;
};
