#pragma once
// "Query Point To Surface Options" of one relationship or query: its indicator style (one of the
// four vector outputs) and how the probe offset is taken. Edits the options it is given.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class SurfProjOpts;

class DPtToSurfQueryOpts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PT_TO_SURF_QUERY_OPTS;

    explicit DPtToSurfQueryOpts(SurfProjOpts& options, CWnd* parent = nullptr);

    // The chosen indicator style (0 to 3, the first four outputs).
    int m_nStyle = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // Each style's radio shows its chosen picture when chosen, else its normal one.
    void UpdateImages();

    SurfProjOpts& m_options;
    int m_bIgnoreEdges = 0;
    double m_dOverrideValue = 0.0;
    int m_bOverride = 0;
    int m_bAddThickness = 0;
    double m_dThickness = 0.0;
    double m_dTolerance = 0.0;
    int m_bDrawArrow = 1;
};
