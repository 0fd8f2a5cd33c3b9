#pragma once
// "Pipe Cut Properties" of one tube: applies the proposed cut, removes the cut, writes the cut out
// as a frame or forces it onto a frame. Every action takes effect at once; "Done" closes.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class PipeSegment;

class DPipeCutProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PIPE_CUT_PROPERTIES;

    explicit DPipeCutProperties(PipeSegment& segment, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateTexts();
    void MakeProposedCut();
    void ToggleCutActive();
    void CreateFrameOnCut();
    void ForceCutToFrame();
    void RefreshJob();

    PipeSegment& m_segment;
};
