#pragma once
// "Make a Grid of Points": the X and Y ranges and counts of a grid in the working frame's XY plane,
// its group and its point prefix.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DGridOfPoints : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GRID_OF_POINTS;

    explicit DGridOfPoints(CWnd* parent = nullptr);

    // The Construct menu's "Grid": the dialog with a unique group name, then the grid in the
    // working frame.
    static void RunCommand(CTDoc& doc);

    double m_dXMin = 0.0;
    double m_dXMax = 100.0;
    int m_nXCount = 10;
    double m_dYMin = 0.0;
    double m_dYMax = 50.0;
    int m_nYCount = 10;
    CString m_strGroup = "PointGrid";
    CString m_strPrefix = "p";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
