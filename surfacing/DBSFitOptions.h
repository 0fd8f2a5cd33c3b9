#pragma once
// "B-Spline Fit Options": edits a copy of the fit options and writes it back on OK. The curve radio
// shows "Open" first (0), the options hold 1 for an open curve. Lengths in the job's unit.
#include "platform/ui/CDialog.h"

class BSFitOptions;

class DBSFitOptions : public CDialog
{
public:
    static constexpr UINT IDD = 210;
    static constexpr UINT kInterpolate = 5414;
    static constexpr UINT kFitWith = 4876;
    static constexpr UINT kOpen = 5415;
    static constexpr UINT kClosed = 4887;
    static constexpr UINT kSelectionOrder = 5416;
    static constexpr UINT kClosestNeighbours = 4893;
    static constexpr UINT kClosestAhead = 4891;
    static constexpr UINT kProjectOntoFit = 4892;
    static constexpr UINT kSpanGaps = 5417;
    static constexpr UINT kTerminateAtGap = 4894;
    static constexpr UINT kGap = 5418;
    static constexpr UINT kGapUnit = 5413;
    static constexpr UINT kControlPoints = 5419;
    static constexpr UINT kIgnoreClosePoints = 5423;
    static constexpr UINT kIgnoreDistance = 5420;
    static constexpr UINT kIgnoreUnit = 5421;

    explicit DBSFitOptions(BSFitOptions& options, CWnd* parent = nullptr);

    int m_fitStyle = 0;
    int m_curveStyle = 0;
    int m_ordering = 0;
    int m_termination = 0;
    double m_gap = 0.0;
    int m_controlPoints = 8;
    int m_ignoreClosePoints = 0;
    double m_ignoreDistance = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    BSFitOptions& m_options;
};
