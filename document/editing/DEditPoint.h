#pragma once
// "Edit Point Coordinates": one point's working-frame coordinates under its full name. It ends with OK
// only when a field was edited (typing the same value again counts), otherwise as cancelled.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DEditPoint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_EDIT_POINT;
    explicit DEditPoint(CWnd* parent = nullptr);

    CString m_strCaption;
    double m_x = 0.0, m_y = 0.0, m_z = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    bool m_changed = false;
};
