#pragma once
// "Jump Instrument to New Location": asked after an instrument was jumped, how the new station is to be
// located and whether the previous instrument is hidden. Both answers are kept for the program's run.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DJumpInstrument : public CDialog
{
public:
    static constexpr UINT IDD = IDD_JUMP_INSTRUMENT;
    enum Locate { kNoThanks = 0, kMeasureNominals, kQuickAlign };

    explicit DJumpInstrument(CWnd* parent = nullptr);

    // "Hide the previous instrument" (initially set) and the locate choice (initially "No thanks").
    static int s_hidePrevious;
    static int s_locate;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnDestroy() override;
};
