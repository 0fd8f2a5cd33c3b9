#pragma once
// "GD&T Datum Selection": the level of one datum in the manual datum choice.
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DDAManualSelect : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DA_MANUAL_SELECT;

    DDAManualSelect();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    // "None", "Primary", "Secondary", "Tertiary".
    CButton m_levelButtons[4];

public:
    // 0 none, 1 primary, 2 secondary, 3 tertiary: set before the run, read after OK.
    int m_level = 0;
};
