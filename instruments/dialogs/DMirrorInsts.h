#pragma once
// "Select 2 Instruments for Mirror Cube Setup": the operator chooses the two instruments, out of
// those that measured the cube's point, whose shots give the cube's orientation.
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class CTDoc;

class DMirrorInsts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MIRROR_INSTS;

    explicit DMirrorInsts(CWnd* parent = nullptr);

    CTDoc* m_pDoc = nullptr;
    // The candidates (set by the caller) and, after OK, the two chosen in list order.
    BKWObArray<InstrumentRef> m_instruments;
    InstrumentRef m_first;
    InstrumentRef m_second;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    CListBox m_list;
};
