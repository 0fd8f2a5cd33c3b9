#pragma once
// "Preset View": the name of a stored view, whether it restores the zoom, and what it shows.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DPresetView : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PRESET_VIEW;

    explicit DPresetView(CWnd* parent = nullptr);

    CString m_strName;
    int m_bRestoreZoom = 0;
    CString m_strViewData;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
