#pragma once
// "Target Offset Values": a note on the picked points' offsets, and whether the fit takes each point's
// own offset or one value for all of them.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DSurfTargetOffset : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SURF_TARGET_OFFSET;
    static constexpr UINT kText = 5094;
    static constexpr UINT kUseTargets = 4876;
    static constexpr UINT kOverride = 4877;
    static constexpr UINT kValue = 4308;

    explicit DSurfTargetOffset(CWnd* parent = nullptr);

    CString m_text;
    // 0 "Use the target's values", 1 "Override with" the value.
    int m_override = 0;
    double m_value = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
