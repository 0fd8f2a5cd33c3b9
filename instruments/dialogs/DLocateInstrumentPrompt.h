#pragma once
// "Locate Instrument": the choice of the method an instrument is located by. The choice is kept for the
// program's run.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DLocateInstrumentPrompt : public CDialog
{
public:
    static constexpr UINT IDD = IDD_LOCATE_INSTRUMENT_PROMPT;
    enum Method { kNominals = 0, kQuickAlign, kBestFit, kPlaneLinePoint, kFrameToFrame, kThreePlanes };

    explicit DLocateInstrumentPrompt(CWnd* parent = nullptr);

    // The method chosen last (initially "Best-Fit").
    static int s_method;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnDestroy() override;
};
