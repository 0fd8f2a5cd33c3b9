// Construct > Feature Checks: feature checks made from the CAD annotations of the job, all that
// qualify at once or the ones the operator picks; the GD&T annotation editors and the commands of
// the GD&T annotation tool bar.
#include "app/CMainFrame.h"
#include "document/CTDoc.h"
#include "gdt/DGDT.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/GDTAnnotationToolButtons.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

#include <iterator>
#include <utility>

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
    // Annotation > "For GD&&T Datum", "For GD&&T Feature Check", "For BKW Feature Check": empty editors.
    MapCommand(ID_GDT_DATUM_ANNOTATION, [this] {
        RecordLastCommand(TRUE);
        if (CTDoc* document = GetDocument())
            document->m_pGDTEditorMgr->OpenDatumEditor(nullptr, nullptr, nullptr, 0);
    });
    for (const auto& command : {std::pair{ID_GDT_FEATURE_CHECK_ANNOTATION, 1}, std::pair{ID_GDT_BKW_FEATURE_CHECK_ANNOTATION, 2}})
        MapCommand(command.first, [this, kind = command.second] {
            RecordLastCommand(TRUE);
            if (CTDoc* document = GetDocument())
                document->m_pGDTEditorMgr->OpenCheckEditor(kind, nullptr, nullptr, nullptr, 0);
        });
    // The commands the GD&T annotation tool bar posts act only while its bar is shown.
    for (const gdt_tools::ToolButton& tool : gdt_tools::ToolButtons())
        MapCommand(tool.command, [this, command = tool.command] {
            CMainFrame* frame = GetMainFrame();
            if (!frame || !frame->IsGDTBarShown())
                return;
            RecordLastCommand(TRUE);
            frame->GetGDTTools().RunToolCommand(command);
        });
    // Query > "Create GD&&T Annotations": brings the bar up; never hides it, records nothing.
    MapCommand(ID_QUERY_CREATE_GDT_ANNOTATIONS, [] {
        if (CMainFrame* frame = GetMainFrame(); frame && !frame->IsGDTBarShown())
            frame->OnToggleGDTBar();
    });
    // Query > "Geometric Feature Comparison...": its buttons start the queries and fits.
    MapCommand(ID_QUERY_GDT_COMPARISON, [] {
        DGDT dialog;
        dialog.DoModal();
    });
}
