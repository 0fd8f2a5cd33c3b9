// The inspection auto-filter's commands: "Feature Inspection Auto Filter" filters onto the faces of
// the job's datums and feature checks; "Auto Filter to Faces" (under "Point(s)" and "Point Cloud")
// onto all faces, or the faces of picked surfaces, or picked faces. Each records itself, sets the
// job's auto-filter source, empties its face list and starts the picking.
#include "document/CTDoc.h"
#include "document/selection/SelectionMode.h"
#include "gdt/InspAutoFilterSettings.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <iterator>

namespace
{
struct AutoFilterCommand {
    UINT command;
    int source;
    SelectionMode mode;
};

constexpr AutoFilterCommand kAutoFilterCommands[] = {
    {ID_ANALYSIS_FEATURE_INSPECTION_AUTO_FILTER, InspAutoFilter::Settings::featureInspection,
     SelectionMode::InspectionAutoFilter},
    {ID_POINTS_AUTO_FILTER_ALL_FACES, InspAutoFilter::Settings::faces, SelectionMode::InspectionAutoFilter},
    {ID_POINTS_AUTO_FILTER_SELECT_SURFACES, InspAutoFilter::Settings::faces, SelectionMode::PickSurfaces},
    {ID_POINTS_AUTO_FILTER_SELECT_FACES, InspAutoFilter::Settings::faces, SelectionMode::PickFaces},
    {ID_CLOUDS_AUTO_FILTER_ALL_FACES, InspAutoFilter::Settings::faces, SelectionMode::InspectionAutoFilter},
    {ID_CLOUDS_AUTO_FILTER_SELECT_SURFACES, InspAutoFilter::Settings::faces, SelectionMode::PickSurfaces},
    {ID_CLOUDS_AUTO_FILTER_SELECT_FACES, InspAutoFilter::Settings::faces, SelectionMode::PickFaces},
};
} // namespace

void CTView::MapAutoFilterCommands()
{
    for (const AutoFilterCommand& entry : kAutoFilterCommands) {
        MapCommand(entry.command, [this, entry] {
            CTDoc* document = GetDocument();
            if (!document)
                return;
            RecordLastCommand(TRUE);
            document->m_nInspAutoFilterSource = entry.source;
            document->m_selectedFaces.RemoveAll();
            BeginSelection(entry.mode, nullptr, TRUE);
        });
    }
}
