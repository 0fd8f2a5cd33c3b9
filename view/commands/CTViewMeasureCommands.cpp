// The Analysis menu's commands on the job's points, measurements, hidden points and uncertainty, and
// the construction of a hidden point from two picks.
// Each does nothing while the view has no document.
#include "document/CTDoc.h"
#include "document/selection/SelectionMode.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "relationships/GenFitModuleWrapper.h"
#include "res/resource.h"
#include "view/CTView.h"

void CTView::MapMeasureCommands()
{
    MapCommand(ID_ANALYSIS_RECOMPUTE_TARGETS, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->RecomputeAllTargets();
            document->UpdateTreeAndView();
        }
    });
    MapCommand(ID_ANALYSIS_RECOMPUTE_HIDDEN_POINTS, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            if (document->RecomputeHiddenPoints())
                document->UpdateTreeAndView();
        }
    });
    MapCommand(ID_POINTS_HIDDEN_POINT_BAR, [this] {
        if (GetDocument())
            BeginSelection(SelectionMode::ConstructPointsHiddenPointBar, nullptr, TRUE);
    });
    MapCommand(ID_ANALYSIS_FABRICATE_MEASUREMENTS, [this] {
        if (GetDocument())
            BeginSelection(SelectionMode::AnalysisMeasurementSimulationFabricateMeasurements, nullptr, TRUE);
    });
    MapCommand(ID_ANALYSIS_DELETE_UNCERTAINTY_FIELDS, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->DeleteAllUncertaintyFields();
            document->UpdateView();
        }
    });
    MapCommand(ID_ANALYSIS_ROBOT_CALIBRATION, [this] {
        if (CTDoc* document = GetDocument())
            document->GetRobotWrapper().ShowDialog();
    });
    MapCommand(ID_ANALYSIS_PIPE_RELATIONSHIPS_MODULE, [this] {
        if (CTDoc* document = GetDocument())
            document->GetGenFitModule().ShowMenu();
    });
    MapCommand(ID_ANALYSIS_SCALE_BAR_MEASUREMENTS, [this] {
        if (CTDoc* document = GetDocument())
            document->m_pScaleBars->ShowMeasuredScaleBars();
    });
    MapCommand(ID_ANALYSIS_ACTIVATE_ALL_MEASUREMENTS, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->ActivateAllMeasurements();
        }
    });
}
