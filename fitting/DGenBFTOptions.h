#pragma once
// "Best Fit Options": what a best-fit transformation moves (the fitted group, further objects,
// instruments, their scale factors) and which frames it creates to represent the motion.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DGenBFTOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_BEST_FIT_OPTIONS;

    explicit DGenBFTOptions(CWnd* parent = nullptr);

    int m_moveGroup = 1;
    int m_moveObjects = 0;
    int m_moveInstruments = 0;
    int m_adjustInstrumentScale = 0;
    int m_copyWorkingFrame = 0;
    int m_alternateFrame = 0;
    // Set by the caller: the "Adjust Instrument Scale Factor" box is enabled only then.
    bool m_scaleAdjustmentAllowed = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
