#pragma once
// "Automation": the job's user interaction level and whether plan dialogs block the program. The
// user-options command fills the values and takes them back after OK.
#include "platform/ui/CPropertyPage.h"
#include "res/resource.h"

class DPropAutomation : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_AUTOMATION_PAGE;

    DPropAutomation();

    // 0 normal (manual), 1 automatic, 2 silent.
    int m_nInteractionLevel = 0;
    int m_bDialogsDoNotBlock = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
