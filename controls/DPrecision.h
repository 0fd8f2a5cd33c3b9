#pragma once
// "Precision": the decimals of a report sheet's angles and lengths, each accepted only from 0 to 12.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DPrecision : public CDialog
{
public:
    enum { IDD = IDD_PRECISION };
    explicit DPrecision(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    int m_nAngularPrecision = 0;
    int m_nLinearPrecision = 0;
};
