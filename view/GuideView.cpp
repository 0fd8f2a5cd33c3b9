// The guide's use of the 3-D view: its stored views and the pick of an existing measurement.
#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/guide/Guide.h"
#include "document/selection/SelectionMode.h"
#include "view/CTView.h"

void Guide::SaveStartView()
{
    m_startView->m_bRestoreZoom = TRUE;
    if (CTView* view = GetCurrentView())
        view->CapturePresetView(*m_startView);
}

void Guide::ApplyView(const PresetView& view)
{
    if (CTView* current = GetCurrentView())
        current->ApplyPresetView(view, TRUE, TRUE);
}

bool Guide::CaptureView(PresetView& view)
{
    CTView* current = GetCurrentView();
    if (!current)
        return false;
    current->CapturePresetView(view);
    return true;
}

void Guide::StartMeasurementPick()
{
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::GuideAddPickedPoint, nullptr, TRUE);
}
