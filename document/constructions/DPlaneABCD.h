#pragma once
// "Plane Parameters": the four coefficients of A x + B y + C z + D = 0, read-only until "Allow
// changes" is checked; clearing it again puts back the values the dialog opened with.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DPlaneABCD : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PLANE_ABCD;

    explicit DPlaneABCD(CWnd* parent = nullptr);

    double m_a = 0.0, m_b = 0.0, m_c = 0.0, m_d = 0.0;
    int m_allowChanges = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // With "Allow changes" cleared the values given are returned, whatever the fields hold.
    void OnOK() override;

private:
    void OnAllowChanges();
    void EnableFields();
    void RestoreSaved();

    double m_saved[4] = {};
};
