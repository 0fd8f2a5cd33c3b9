#pragma once
// "Shot Selection": an instrument's shots of a point, one row each, to choose those a construction
// uses. On OK the caller's list holds the chosen shots in row order (none when no row is selected).
#include "instruments/MeasurementRef.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"

class CTDoc;

class DShotSelDlg : public CDialog
{
public:
    static constexpr UINT IDD = 5027;
    static constexpr int IDC_SHOTS = 5028;

    explicit DShotSelDlg(CWnd* parent = nullptr);

    // Set by the caller before the run: the shots offered (the chosen ones after OK) and the job.
    BKWObArray<MeasurementRef>* m_pShots = nullptr;
    CTDoc* m_pDoc = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CListBox m_list;
};
