#pragma once
// "Auxiliary Data Measurement": an auxiliary record's readings and detail lines (shown only) and its
// use flag.
#include "instruments/AuxiliaryShotData.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DAuxShot : public CDialog
{
public:
    static constexpr UINT IDD = IDD_AUX_SHOT;

    explicit DAuxShot(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    BOOL OnInitDialog() override;

    BKWObArray<AuxiliaryShotData> m_readings;
    CStringArray m_detailLines;
    int m_active = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
