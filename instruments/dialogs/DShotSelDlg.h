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

    DShotSelDlg(CTDoc& doc, BKWObArray<MeasurementRef>& shots, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CListBox m_list;
    CTDoc& m_doc;
    BKWObArray<MeasurementRef>& m_shots;
};
