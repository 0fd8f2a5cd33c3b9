// The Instruments menu's locate, measuring and pointing commands and the watch-window commands: each
// starts the selection mode of its method.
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
constexpr ModeCommand kMeasureCommands[] = {
    {ID_INSTRUMENT_AUTO_MEASURE_VECTOR_GROUP, SelectionMode::InstrumentAutomaticMeasurementAutoMeasureAVectorGroup},
    {ID_INSTRUMENT_POINT_AT_POINT, SelectionMode::InstrumentPointInstrumentAtAPoint},
    {ID_WATCH_ADD_POINT, SelectionMode::ViewWatchWindowAddPointToPoint},
    {ID_WATCH_ADD_INSTRUMENT_POINT, SelectionMode::ViewWatchWindowAddInstrumentSPoint},
    {ID_WATCH_ADD_CLOSEST_POINT, SelectionMode::ViewWatchWindowAddClosestPoint},
};
} // namespace

void CTView::MapInstrumentCommands()
{
    MapModeCommands(kLocateCommands, std::size(kLocateCommands));
    MapModeCommands(kMeasureCommands, std::size(kMeasureCommands));
    MapCommand(ID_WATCH_CLEAR_ALL, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->ClearAllWatchWindows();
        }
    });
}
