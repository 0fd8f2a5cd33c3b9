// The Analysis menu's commands on the job's points, measurements, hidden points and uncertainty, and
// the construction of a hidden point from two picks.
// Each does nothing while the view has no document.
#include "document/CTDoc.h"
#include "document/selection/SelectionMode.h"
#include "fitting/BestFitOperationWrapper.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/LogEntry.h"
#include "platform/ui/CWinApp.h"
#include "relationships/GenFitModuleWrapper.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

#include <iterator>

namespace
{
constexpr ModeCommand kAnalysisModes[] = {
    {ID_ANALYSIS_BEST_FIT_MIRROR_CUBES, SelectionMode::AnalysisBestFitTransformationMirrorCubeFramesAndLocators},
    {ID_ANALYSIS_BEST_FIT_CLOUDS_TO_OBJECTS, SelectionMode::AnalysisBestFitTransformationPointCloudsToObjects},
    {ID_ANALYSIS_BEST_FIT_N_POINTS_TO_OBJECTS, SelectionMode::AnalysisBestFitTransformationPointsToSurfacesObjectsN},
    {ID_ANALYSIS_TEMPERATURE_COMPENSATION, SelectionMode::AnalysisTemperatureCompensation},
};
} // namespace

void CTView::MapMeasureCommands()
{
    MapModeCommands(kAnalysisModes, std::size(kAnalysisModes));
    // Asks before undoing; nothing is recorded.
    MapCommand(ID_ANALYSIS_UNDO_LAST_BEST_FIT, [this] {
        CTDoc* document = GetDocument();
        if (!document)
            return;
        if (!document->GetBestFitOperation().HasMoves()) {
            AfxMessageBox(BKWLang.Get("There is no Best-Fit Transform on record!"), MB_OK);
            return;
        }
        if (AfxMessageBox(BKWLang.Get("Do you really want to undo the last Best-Fit Transform?"), MB_YESNO) == IDYES)
            document->UndoLastBestFit();
    });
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
    // Recorded before the question: a No leaves it recorded all the same.
    MapCommand(ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS, [this] {
        CTDoc* document = GetDocument();
        if (!document)
            return;
        RecordLastCommand(TRUE);
        if (AfxMessageBox(BKWLang.Get("Remove All Measurements?"), MB_YESNO) != IDYES)
            return;
        document->RemoveAllMeasurements();
        document->UpdateTreeAndView();
    });
    // Not recorded. The backup after the log line keeps the job as it was before the removal.
    MapCommand(ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS_AND_POINTS, [this] {
        CTDoc* document = GetDocument();
        if (!document ||
            AfxMessageBox(BKWLang.Get("Remove All Measurements AND the points that were measured?"), MB_YESNO) !=
                IDYES)
            return;
        document->AddLogEntry(BKWLang.Get("Removing all measurements in file and associated points."),
                              LogEntry::eFileEvent);
        document->BackupNow();
        {
            BKWProgress progress(BKWLang.Get("Removing measurements and reindexing references....").GetString(), 0);
            document->RemoveAllMeasurementsAndPoints();
        }
        document->UpdateTreeAndView();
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
    // Recorded after the measurements are active again.
    MapCommand(ID_ANALYSIS_ACTIVATE_ALL_MEASUREMENTS, [this] {
        if (CTDoc* document = GetDocument()) {
            document->ActivateAllMeasurements();
            RecordLastCommand(TRUE);
        }
    });
}
