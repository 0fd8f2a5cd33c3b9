#pragma once
// "Add Instrument Options": the stand, the automatic placement and the interface start of an
// instrument to be added, with the interface program this computer starts for the model's program file.
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class InstrumentListWrapper;

class DAddInstrumentFancyOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ADD_INSTRUMENT_OPTIONS;
    static constexpr int kDefaultStand = 39;

    explicit DAddInstrumentFancyOptions(const InstrumentListWrapper& models, CWnd* parent = nullptr);

    int m_standCode = kDefaultStand;
    int m_relativeToWorking = 0;
    int m_axis = 0;
    double m_increment = 50.0;
    int m_runInterface = 0;
    // The program file of the model (empty when it has none) and the program named for it.
    CString m_programFile;
    CString m_interfaceProgram;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnBrowseProgram();

private:
    const InstrumentListWrapper& m_models;
    CListBox m_stands;
};
