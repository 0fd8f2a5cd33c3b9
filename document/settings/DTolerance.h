#pragma once
// The dialog of a tolerance's two limits, each with its switch. Subclasses reuse the rows under their own
// template.
#include "document/settings/LimitValues.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DTolerance : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TOLERANCE;

    explicit DTolerance(CWnd* parent = nullptr, UINT templateId = IDD);

    LimitValues m_limits;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Refuses limits that are both used with the high one below the low one; the dialog stays open.
    void OnOK() override;
};
