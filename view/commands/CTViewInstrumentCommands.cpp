// The Instruments menu's locate commands: each starts the selection mode of its method.
#include "document/CTDoc.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

namespace
{
constexpr ModeCommand kLocateCommands[] = {
    {ID_INSTRUMENT_LOCATE_NOMINALS, SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints},
    {ID_INSTRUMENT_LOCATE_BEST_FIT, SelectionMode::InstrumentLocateTransformToPartBestFit},
    {ID_INSTRUMENT_LOCATE_FRAME_TO_FRAME, SelectionMode::InstrumentLocateTransformToPartFrameToFrame},
};
} // namespace

void CTView::MapInstrumentCommands()
{
    MapModeCommands(kLocateCommands, std::size(kLocateCommands));
}
