// The Instruments menu's locate commands: each starts the selection mode of its method.
#include "document/CTDoc.h"
#include "document/selection/SelectionMode.h"
#include "res/resource.h"
#include "view/CTView.h"

namespace
{
struct ModeCommand {
    UINT command;
    SelectionMode mode;
};
constexpr ModeCommand kLocateCommands[] = {
    {ID_INSTRUMENT_LOCATE_NOMINALS, SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints},
    {ID_INSTRUMENT_LOCATE_BEST_FIT, SelectionMode::InstrumentLocateTransformToPartBestFit},
    {ID_INSTRUMENT_LOCATE_FRAME_TO_FRAME, SelectionMode::InstrumentLocateTransformToPartFrameToFrame},
};
} // namespace

void CTView::MapInstrumentCommands()
{
    for (const ModeCommand& entry : kLocateCommands)
        MapCommand(entry.command, [this, mode = entry.mode] {
            if (GetDocument())
                BeginSelection(mode, nullptr, TRUE);
        });
}
