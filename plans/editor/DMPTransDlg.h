#pragma once
// "Transformation Properties": a rigid transform given as its translation and its rotation angles.
#include "olmarek/Transform.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPTransDlg : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_TRANSFORM;

    explicit DMPTransDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    // Takes the six numbers into the transform; stays open while a field holds no number.
    void OnOK() override;

    Transform m_transform;
    double m_x = 0, m_y = 0, m_z = 0;
    double m_rx = 0, m_ry = 0, m_rz = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
};
