#pragma once
// "Points to Surface Fit Options": how each fit point is driven onto the surfaces (a goal distance,
// low and high tolerances with penalties, an edge penalty), how many points are fitted and how they
// are thinned, whether the scale is fitted, and the optional output file. Opens in the standard
// layout; "Advanced >>" shows the toleranced fitting options beside it.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DPts2SurfFitOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PTS2SURF_FIT_OPTIONS;

    explicit DPts2SurfFitOptions(CWnd* parent = nullptr);

    int m_nominalOn = 1;
    double m_goal = 0.0;
    double m_nominalWeight = 1.0;
    int m_lowOn = 0;
    double m_lowTolerance = 0.0;
    double m_lowPenalty = 0.1;
    double m_lowWeight = 100.0;
    int m_highOn = 0;
    double m_highTolerance = 0.0;
    double m_highPenalty = 0.1;
    double m_highWeight = 100.0;
    double m_edgePenalty = 0.0;
    int m_pointCount = 0;
    int m_thinRandomly = 0;
    int m_fitScale = 0;
    int m_writeFile = 0;
    CString m_outputPath;
    CString m_countText;
    // Set by the button that closed the dialog: the fit runs as a direct (pattern) search.
    int m_directSearch = 0;
    int m_advanced = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void Close(int directSearch);
    void ChooseOutputFile();
    void ApplyLayout();

    int m_standardWidth = 0;
    int m_fullWidth = 0;
};
