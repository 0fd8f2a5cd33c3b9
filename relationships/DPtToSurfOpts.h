#pragma once
// "Query Point To Surface Options" of the document's projections: which of the seven outputs to
// make, the results prefix and how the probe offset is taken. In single-choice mode exactly one
// output is chosen and the prefix and information text are hidden.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class SurfProjOpts;

class DPtToSurfOpts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PT_TO_SURF_OPTS;

    DPtToSurfOpts(SurfProjOpts& options, bool singleChoice, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Clears all seven outputs and chooses the one.
    void SetChoice(int output);
    // Each output's box shows the picture of its state.
    void UpdateImages();

    SurfProjOpts& m_options;
    bool m_bSingleChoice;
    int m_nOverride = 0; // 0 the target's values, 1 override
};
