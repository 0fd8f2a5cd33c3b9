#pragma once
// "No Config File Selected": whether to cut a single layer through the frame's XY plane, and the
// collection that takes its output. "Yes" is IDOK, "No" IDCANCEL.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DStrakelNoConfigSingleCutPlaneOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_STRAKEL_SINGLE_CUT;

    explicit DStrakelNoConfigSingleCutPlaneOptions(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    CString m_strCollectionName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
