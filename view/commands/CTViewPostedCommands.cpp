// Commands that no menu item carries: other windows post them to the view, which starts their
// selection mode as for any menu command; and the message the view posts itself after a recorded
// command.
#include <iterator>
#include <utility>

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

namespace
{
constexpr ModeCommand kPostedCommands[] = {
    {ID_POSTED_COPY_OBJECT, SelectionMode::SelectObjectToCopy},
    {ID_POSTED_SURFACE_FROM_GROUPS, SelectionMode::ConstructSurfaceFromPointGroups},
    {ID_POSTED_COMPARE_SURFACES, SelectionMode::CompareSurfaces},
    {ID_POSTED_PICK_POINTS, SelectionMode::PickPoints},
    {ID_POSTED_FIRST_AND_SECOND_GROUP, SelectionMode::FirstGroup},
    {ID_POSTED_PICK_POINTS_277, SelectionMode::PickPoints277},
    {ID_POSTED_PICK_POINTS_278, SelectionMode::PickPoints278},
    {ID_POSTED_SELECT_SURFACES, SelectionMode::SelectSurfaces},
};
} // namespace

void CTView::MapPostedCommands()
{
    MapModeCommands(kPostedCommands, std::size(kPostedCommands));
    // STL files of either kind; not remembered for Repeat Command.
    for (const auto& [command, flag] : {std::pair{ID_FILE_IMPORT_STL_TEXT, 1}, std::pair{ID_FILE_IMPORT_STL, 0}})
        MapCommand(command, [this, flag = flag] {
            if (CTDoc* document = GetDocument())
                document->ImportSTLFile(flag);
        });
    // Posted after every recorded command.
    MapMessage(kMsgCommandRecorded, [this](WPARAM, LPARAM) -> LRESULT {
        ShowAutoSaveMessage();
        return 0;
    });
}

void CTView::ShowAutoSaveMessage()
{
    if (CTDoc* document = GetDocument(); document && document->AutoSaveBeforeAction())
        ShowStatusText(BKWLang.Get("Model Auto-Saved before action."));
}
