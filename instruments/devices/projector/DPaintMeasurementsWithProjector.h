#pragma once
// "Paint Measurements": the control window of an instrument's measurement painting. "ON (F9)" turns
// the brush on and off (off starts a new stroke), "Clear Last (F5)" and "Clear All (F6)" forget strokes,
// "Apply" takes the cycle rate, "Done" closes the window and with it the painting.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class PaintMeasurementsWithLaserProjectorWrapper;

class DPaintMeasurementsWithProjector : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_PAINT_MEASUREMENTS;

    DPaintMeasurementsWithProjector(ModelessDialogTracker* tracker, PaintMeasurementsWithLaserProjectorWrapper& painter);

    // The brush goes on or off; going off starts a new stroke.
    void ToggleBrush();

    BOOL m_brushOn = TRUE;
    double m_cycleRate = 0.5;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnBrush();
    void OnClearLast();
    void OnClearAll();
    void OnApply();

    PaintMeasurementsWithLaserProjectorWrapper& m_painter;
};
