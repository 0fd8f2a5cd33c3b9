#pragma once
// "Go/No Go Result": the verdict of a range check with its message; the caller sets both before
// showing it and the operator closes it with OK.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPGoNoGo : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_GO_NO_GO;

    explicit DMPGoNoGo(CWnd* parent = nullptr);

    bool m_go = false; // shown as a green (go) or red lamp
    CString m_message;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
};
