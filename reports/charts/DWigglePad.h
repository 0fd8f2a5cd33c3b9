#pragma once
// The chart window of a control chart: the SPC chart control under a row of buttons, titled with
// the chart's display name; a picked subgroup shows its label. The chart prints, saves as a JPG
// file and copies to the clipboard from its buttons; the window keeps its place between openings.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "reports/charts/CQAChart.h"
#include "res/resource.h"

class ModelessDialogTracker;
class Wiggle;

class DWigglePad : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_WIGGLE_PAD;

    DWigglePad(ModelessDialogTracker* tracker, Wiggle* item);

    // Draws the chart from the item's data and options and retitles the window.
    void Refresh();
    // Width or height 0 exports at the chart control's size; quality 0 means 99. False when not
    // exported, with why the file could not be written when asked.
    bool ExportJPG(const CString& path, int quality, int width, int height, CString* error = nullptr);
    CQAChart& GetChart() { return m_chart; }
    // The chart control's event 2: a subgroup was picked.
    void OnChartEvent(int first, int subgroup);

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnOptions();
    void OnPrint();
    void OnJPG();
    void OnCopy();

    int m_margin = 3;
    Wiggle* m_item;
    CQAChart m_chart;
    CStatic m_pointLabel;
};
