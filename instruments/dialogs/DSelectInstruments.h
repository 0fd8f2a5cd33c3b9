#pragma once
// "Select Instruments": every instrument of the job in job order; the operator chooses several, or
// exactly one in single-choice mode. The caller's list holds the preselection and receives the answer.
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class CTDoc;

class DSelectInstruments : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SELECT_INSTRUMENTS;

    explicit DSelectInstruments(CWnd* parent = nullptr);

    CTDoc* m_pDoc = nullptr;
    int m_singleChoice = 0;
    BKWObArray<InstrumentRef>* m_pResult = nullptr;
    BKWObArray<InstrumentRef> m_allInstruments;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void OnSelectionChanged();
    void OnAll();

    CListBox m_list;
};
