// The Coordinate Uncertainty menu: each command starts the selection mode whose completion runs the
// document's body; restoring the instruments' defaults runs at once.
#include "document/CTDoc.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

namespace
{
constexpr ModeCommand kUncertaintyCommands[] = {
    {ID_UNCERTAINTY_NETWORK, SelectionMode::AnalysisCoordinateUncertaintyTarvoInstruments},
    {ID_UNCERTAINTY_NETWORK_WITH_GROUPS, SelectionMode::AnalysisCoordinateUncertaintyTarvo},
    {ID_UNCERTAINTY_CREATE_FIELDS, SelectionMode::AnalysisCoordinateUncertaintyCreatePointUncertainty},
    {ID_UNCERTAINTY_DELETE_SELECTED_FIELDS, SelectionMode::AnalysisCoordinateUncertaintyDeleteSelectedPoint},
    {ID_UNCERTAINTY_THIN_FIELDS, SelectionMode::AnalysisCoordinateUncertaintyThinPointUncertaintyFields},
    {ID_UNCERTAINTY_COPY_SETTINGS, SelectionMode::AnalysisCoordinateUncertaintyInstrumentUncertainty},
    {ID_UNCERTAINTY_FIT_GEOMETRIES, SelectionMode::AnalysisCoordinateUncertaintyFitGeometriesUsing},
    {ID_UNCERTAINTY_FIELD_POINT_GROUPS, SelectionMode::AnalysisCoordinateUncertaintyCreatePointGroupsFrom},
};
} // namespace

void CTView::MapUncertaintyCommands()
{
    MapModeCommands(kUncertaintyCommands, std::size(kUncertaintyCommands));
    MapCommand(ID_UNCERTAINTY_RESTORE_DEFAULTS, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->RestoreInstrumentUncertaintyDefaults();
        }
    });
}

double CTDoc::PixelsPerUnitOfCurrentView() const
{
    const CTView* view = GetCurrentView();
    return view ? view->GetScale() : -1.0;
}
