/*
 * Runs a modeless control window that stores no strokes itself: its commands end in calls on the
 * painter it was given by reference. The constructor ties control ids to handlers, and
 * DoDataExchange moves the box and the rate between the controls and m_brushOn and m_cycleRate.
 * The painter reads m_brushOn directly through IsBrushOn, so that member, not the box, decides
 * whether points are taken.
 */
#include "instruments/devices/projector/DPaintMeasurementsWithProjector.h"

#include "document/TextExchange.h"
#include "instruments/devices/projector/PaintMeasurementsWithLaserProjectorWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/KeyCodes.h"

namespace
{
// Done carries IDCANCEL, so it ends in OnCancel and needs no MapCommand.
const platform::DialogRegistration paintMeasurementsDialog([] {
    return platform::DialogTemplate(DPaintMeasurementsWithProjector::IDD, "Paint Measurements", CRect(0, 0, 200, 110))
        .Check(IDC_PAINT_BRUSH_ON, "ON (F9)")
        .Button(IDC_PAINT_CLEAR_LAST, "Clear Last (F5)")
        .Button(IDC_PAINT_CLEAR_ALL, "Clear All (F6)")
        .Static(-1, "Cycle Rate (seconds):")
        .Edit(IDC_PAINT_CYCLE_RATE)
        .Button(IDC_PAINT_APPLY, "Apply")
        .DefButton(IDCANCEL, "Done");
});
} // namespace

DPaintMeasurementsWithProjector::DPaintMeasurementsWithProjector(ModelessDialogTracker* tracker,
                                                                 PaintMeasurementsWithLaserProjectorWrapper& painter)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_painter(painter)
{
    MapCommand(IDC_PAINT_BRUSH_ON, &DPaintMeasurementsWithProjector::OnBrush);
    MapCommand(IDC_PAINT_CLEAR_LAST, &DPaintMeasurementsWithProjector::OnClearLast);
    MapCommand(IDC_PAINT_CLEAR_ALL, &DPaintMeasurementsWithProjector::OnClearAll);
    MapCommand(IDC_PAINT_APPLY, &DPaintMeasurementsWithProjector::OnApply);
}

void DPaintMeasurementsWithProjector::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_PAINT_BRUSH_ON, m_brushOn);
    DDX_TextDouble(dx, IDC_PAINT_CYCLE_RATE, m_cycleRate);
}

BOOL DPaintMeasurementsWithProjector::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// Keys are taken here, ahead of the focused control, so they also work while the cycle rate is
// being typed. F9 changes the member first and then has to push it to the box.
BOOL DPaintMeasurementsWithProjector::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
        case VK_F9:
            ToggleBrush();
            UpdateData(FALSE);
            return TRUE;
        case VK_F5: OnClearLast(); return TRUE;
        case VK_F6: OnClearAll(); return TRUE;
        default: break;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

void DPaintMeasurementsWithProjector::ToggleBrush()
{
    m_brushOn = !m_brushOn;
    if (!m_brushOn)
        m_painter.StartNewPolyline();
}

void DPaintMeasurementsWithProjector::OnBrush()
{
    // The box has changed already: its state is the new brush.
    const BOOL before = m_brushOn;
    UpdateData(TRUE);
    const BOOL after = m_brushOn;
    // The old state is put back because ToggleBrush flips the member itself. Unticking: before is
    // TRUE, after is FALSE, the member returns to TRUE, and ToggleBrush makes it FALSE and starts
    // the new polyline.
    m_brushOn = before;
    if (after != before)
        ToggleBrush();
}

void DPaintMeasurementsWithProjector::OnClearLast()
{
    m_painter.ClearLast();
}

void DPaintMeasurementsWithProjector::OnClearAll()
{
    m_painter.ClearAll();
}

void DPaintMeasurementsWithProjector::OnApply()
{
    if (UpdateData(TRUE))
        m_painter.SetCycleRate(m_cycleRate);
}

void DPaintMeasurementsWithProjector::OnCancel()
{
    // A modeless dialog has to be destroyed, not ended as a modal one.
    DestroyWindow();
}

void DPaintMeasurementsWithProjector::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // The window owns itself, so it must be created with new, and nothing may touch it after this.
    delete this;
}
