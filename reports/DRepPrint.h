#pragma once
// "Print Report": which sections of a grid report to print, one flag each.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DRepPrint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REP_PRINT;

    explicit DRepPrint(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    int m_bCoordinates = 0;
    int m_bGroupComparison = 0;
    int m_bFitResults = 0;
    int m_bGeometries = 0;
    int m_bInstruments = 0;
    int m_bObservations = 0;
    int m_bUserNotes = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
