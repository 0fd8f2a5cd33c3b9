#pragma once
// "Outlier Rejection": the two rejection limits, with "Set Symmetric" for +t and -t. OK refuses a high
// limit below the low one while both are on.
#include "document/settings/LimitValues.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DRejector : public CDialog
{
public:
    static constexpr UINT IDD = IDD_OUTLIER_REJECTION;

    explicit DRejector(CWnd* parent = nullptr);

    LimitValues m_limits;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
};
