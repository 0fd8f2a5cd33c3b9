// Construct > Feature Checks: feature checks made from the CAD annotations of the job, all that
// qualify at once or the ones the operator picks.
#include "document/CTDoc.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

#include <iterator>

namespace
{
constexpr ModeCommand kFeatureCheckModeCommands[] = {
    {ID_FEATURE_CHECKS_FROM_SELECTED_ANNOTATIONS, SelectionMode::MakeFeatureChecksFromAnnotations},
};
} // namespace

void CTView::MapFeatureCheckCommands()
{
    MapModeCommands(kFeatureCheckModeCommands, std::size(kFeatureCheckModeCommands));
    // Not recorded for Repeat Command; the document refreshes the tree when checks were made.
    MapCommand(ID_FEATURE_CHECKS_FROM_ALL_ANNOTATIONS, [] {
        if (CTDoc* document = GetCurrentDoc())
            document->MakeFeatureChecksFromAllAnnotations();
    });
}
