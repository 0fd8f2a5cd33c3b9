#pragma once
// "GD&T Datum Alignment": confirms the automatically chosen datums and the two options of the move.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DatumBucket;

class DDAConfirmAuto : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DA_CONFIRM_AUTO;

    explicit DDAConfirmAuto(DatumBucket& datums, CWnd* parent = nullptr);

    // Read after OK: "Generate Quick Report with Results" and "Prompt for Additional Objects to Move".
    int m_quickReport = 0;
    int m_promptForObjects = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DatumBucket& m_datums;
};
