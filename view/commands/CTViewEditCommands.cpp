// The Edit menu's commands that the 3-D view handles: each starts its selection mode, or asks the
// backup service for a restore point. None runs while the view has no document.
#include "document/CTDoc.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

namespace
{
// "Copy Then Transform" needs the right "Copy Objects", which is checked once users exist.
constexpr ModeCommand kModeCommands[] = {
    {ID_EDIT_OBJECT_PROPERTIES, SelectionMode::ShowObjectProperties},
    {ID_EDIT_DELETE_OBJECTS, SelectionMode::EditDeleteObjects},
    {ID_EDIT_COPY_THEN_TRANSFORM, SelectionMode::CopyObjects},
    {ID_KEY_ALT_W, SelectionMode::EditPickWorkingFrame},
    {ID_COLOR_OBJECTS, SelectionMode::EditSetObjectsToWorkingColor},
    // "Points to Points" of the best-fit transformation.
    {ID_KEY_CTRL_B, SelectionMode::AnalysisBestFitTransformationPointsToPoints},
    // File > Export > "Point Clouds".
    {ID_FILE_EXPORT_POINT_CLOUDS, SelectionMode::ExportCloudsToTextFile},
};
} // namespace

void CTView::MapModeCommands(const ModeCommand* commands, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        MapCommand(commands[i].command, [this, mode = commands[i].mode] {
            if (GetDocument())
                BeginSelection(mode, nullptr, TRUE);
        });
}

void CTView::MapEditMenuCommands()
{
    MapModeCommands(kModeCommands, std::size(kModeCommands));
}
