#pragma once
// "Query Points to Circle": the base name of the deviation vector groups, which of them to make,
// whether the points were measured inside or outside, and how to scale the vectors. The choices
// last for the program's run.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DQueryPointsToCircle : public CDialog
{
public:
    static constexpr UINT IDD = IDD_QUERY_POINTS_TO_CIRCLE;

    struct Settings {
        CString baseName = "Circle Query";
        int radial = 1;
        int planar = 1;
        int combined = 0;
        int measurementType = 0; // 0 inside, 1 outside
        int autoScale = 1;
        int scalePercentage = 40;
    };
    // The values the dialog opens with and keeps on OK.
    static Settings s_settings;

    explicit DQueryPointsToCircle(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
