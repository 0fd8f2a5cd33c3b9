#pragma once
// "Polar Measurement": edits one measurement record of an XYZ or polar instrument. The caller fills
// the members, runs it, and reads them back after OK.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DEDMTheoShot : public CDialog
{
public:
    static constexpr UINT IDD = IDD_EDM_THEO_SHOT;

    explicit DEDMTheoShot(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    CStringArray m_detailLines;
    int m_drawMe = 1;
    int m_active = 1;
    double m_value1 = 0.0;
    double m_value2 = 0.0;
    double m_value3 = 0.0;
    double m_planarOffset = 0.0;
    double m_radialOffset = 0.0;
    bool m_showValue3 = true;
    CString m_label1;
    CString m_label2;
    CString m_label3;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
