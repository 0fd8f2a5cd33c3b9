// The Instruments menu's locate, measuring, pointing, observer and interface-program commands and
// the watch-window commands: those that need picks start their selection mode, the others act at once.
#include "app/CMainFrame.h"
#include "document/CTDoc.h"
#include "instruments/dialogs/DCollimationOptions.h"
#include "instruments/dialogs/DSyncMeas.h"
#include "instruments/WatchItem.h"
#include "instruments/dialogs/DVIConnectStatus.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

#include <utility>

namespace
{
constexpr ModeCommand kLocateCommands[] = {
    {ID_INSTRUMENT_LOCATE_NOMINALS, SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints},
    {ID_INSTRUMENT_LOCATE_BEST_FIT, SelectionMode::InstrumentLocateTransformToPartBestFit},
    {ID_INSTRUMENT_LOCATE_FRAME_TO_FRAME, SelectionMode::InstrumentLocateTransformToPartFrameToFrame},
    {ID_INSTRUMENT_LOCATE_PLANE_LINE_POINT, SelectionMode::InstrumentLocateTransformToPartPlaneLinePoint321},
    {ID_INSTRUMENT_LOCATE_3_PLANES, SelectionMode::InstrumentLocateTransformToPart3Planes},
    // Quick Align to CAD: the guide keeps the view it starts from.
    {ID_INSTRUMENT_LOCATE_QUICK_ALIGN, SelectionMode::GuideStartSixPointAlign},
    // Quick Align by measured points and the locations picked for them on the surfaces.
    {ID_ANALYSIS_QUICK_ALIGN_SURFACE_PICKS, SelectionMode::QuickAlignFromSurfacePicks},
    // Construct > Frame: the same plane, line and point picks, or the same three planes, make a frame.
    {ID_FRAME_PLANE_LINE_POINT, SelectionMode::ConstructFramePlaneLinePoint321},
    {ID_FRAME_3_PLANES, SelectionMode::ConstructFrame3Planes},
    {ID_FRAME_SHEET_METAL_CORNER, SelectionMode::ConstructFramePlaneLineLineSheetMetalCorner},
    {ID_INSTRUMENT_DRIFT_CHECK, SelectionMode::InstrumentDriftCheck},
};
constexpr ModeCommand kMeasureCommands[] = {
    {ID_INSTRUMENT_AUTO_MEASURE, SelectionMode::InstrumentAutomaticMeasurementAutoMeasure},
    {ID_INSTRUMENT_AUTO_MEASURE_VECTOR_GROUP, SelectionMode::InstrumentAutomaticMeasurementAutoMeasureAVectorGroup},
    {ID_INSTRUMENT_MEASURE_BATCH_OF_POINTS, SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfPoints},
    {ID_INSTRUMENT_AUTO_CORRESPOND_CLOSEST, SelectionMode::InstrumentAutomaticMeasurementAutoCorrespondMeasured},
    {ID_INSTRUMENT_PROXIMITY_POINTS, SelectionMode::InstrumentAutomaticMeasurementAutoCorrespondWithPointGroup},
    {ID_INSTRUMENT_PROXIMITY_VECTORS, SelectionMode::InstrumentAutomaticMeasurementAutoCorrespondWithVectorGroup},
    {ID_LASER_PROJECTOR_PROJECT_OBJECTS, SelectionMode::InstrumentLaserProjectorProjectObjects},
    {ID_LASER_PROJECTOR_ALIGNMENT, SelectionMode::InstrumentLaserProjectorAlignment},
    {ID_LASER_PROJECTOR_PAINT_MEASUREMENTS, SelectionMode::InstrumentLaserProjectorPaintMeasurementsDynamically},
    {ID_INSTRUMENT_MEASURE_BATCH_OF_VECTORS, SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfVectors},
    {ID_INSTRUMENT_COMPOSITE_CORE, SelectionMode::InstrumentAutomaticMeasurementAutoMeasureCompositeCore},
    {ID_INSTRUMENT_POINT_AT_POINT, SelectionMode::InstrumentPointInstrumentAtAPoint},
    {ID_INSTRUMENT_RUN_INTERFACE, SelectionMode::InstrumentRunInterfaceModuleAndConnect},
    {ID_INSTRUMENT_DRAG_POSITION, SelectionMode::DragInstrument, SecurityRight::InstrumentProperties},
    {ID_INSTRUMENT_REMOVE, SelectionMode::InstrumentRemove},
    {ID_INSTRUMENT_PROPERTIES, SelectionMode::ShowInstrumentProperties},
    {ID_INSTRUMENT_COMBINE_GROUPS, SelectionMode::InstrumentMeasurementGroupingCombineGroupsForBundling},
    {ID_INSTRUMENT_DISSECT_GROUPS, SelectionMode::InstrumentMeasurementGroupingDissectGroupsForBestFit},
    {ID_INSTRUMENT_ASSOCIATE_OBJECTS, SelectionMode::InstrumentObjectAssociationsAssociateObjectsWith},
    {ID_INSTRUMENT_DISASSOCIATE_OBJECTS, SelectionMode::InstrumentObjectAssociationsDisassociateObjectsFrom},
    {ID_INSTRUMENT_HIGHLIGHT_ASSOCIATED, SelectionMode::InstrumentObjectAssociationsHighlightAssociatedObjects},
    {ID_INSTRUMENT_STRAIGHTEN, SelectionMode::InstrumentStraightenMakeZAxisAlignWithWorkingFrame},
    {ID_INSTRUMENT_AUTO_MEASURE_STREAMLINED, SelectionMode::InstrumentAutomaticMeasurementAutoMeasureStreamlined},
    // Measure: each wizard starts once its instrument (and, for deviations, its objects) is picked.
    {ID_INSTRUMENT_MEASURE_3_PLANE_POINT, SelectionMode::IMeasWrapInstrumentMeasure3PlanePoint},
    {ID_INSTRUMENT_MEASURE_PIN, SelectionMode::IMeasWrapInstrumentMeasurePin},
    {ID_INSTRUMENT_MEASURE_HOLE, SelectionMode::IMeasWrapInstrumentMeasurePin219},
    {ID_INSTRUMENT_MEASURE_SQUARE_SLOT, SelectionMode::IMeasWrapInstrumentMeasureSquareSlot},
    {ID_INSTRUMENT_MEASURE_ROUNDED_SLOT, SelectionMode::IMeasWrapInstrumentMeasureRoundedSlot},
    {ID_INSTRUMENT_MEASURE_2PT_PIN_HOLE, SelectionMode::IMeasWrapInstrumentMeasure2PtPinHoleCenter},
    {ID_INSTRUMENT_MEASURE_OBJECT_DEVIATIONS, SelectionMode::IMeasWrapInstrumentMeasureObjectDeviations},
    {ID_WATCH_ADD_POINT, SelectionMode::ViewWatchWindowAddPointToPoint},
    {ID_WATCH_ADD_OBJECTS, SelectionMode::ViewWatchWindowAddPointToObjects},
    {ID_WATCH_ADD_INSTRUMENT_POINT, SelectionMode::ViewWatchWindowAddInstrumentSPoint},
    {ID_WATCH_ADD_CLOSEST_POINT, SelectionMode::ViewWatchWindowAddClosestPoint},
    {ID_WATCH_ADD_OBSERVER_POINT_TO, SelectionMode::ViewWatchWindowAddTheodoliteObserverPointToPoint},
    {ID_WATCH_ADD_POINT_VIEW_ZOOMING, SelectionMode::InstrumentWatchPointToSurfacePick},
    {ID_WATCH_ADD_THREE_POINT_FRAME, SelectionMode::ViewWatchWindowAddThreePointFrame},
    {ID_WATCH_TWO_POINT_AXIS, SelectionMode::ViewWatchWindowWatchTwoPointAxisAlignment},
};
} // namespace

void CTView::MapInstrumentCommands()
{
    MapModeCommands(kLocateCommands, std::size(kLocateCommands));
    MapModeCommands(kMeasureCommands, std::size(kMeasureCommands));
    // Commands that act at once on the document.
    const std::pair<UINT, void (CTDoc::*)()> immediate[] = {
        {ID_WATCH_CLEAR_ALL, &CTDoc::ClearAllWatchWindows},
        {ID_WATCH_ADD_OBSERVER_POINT, &CTDoc::AddTheodoliteObserverPointWatch},
        {ID_WATCH_ADD_OBSERVER_DATA, &CTDoc::AddTheodoliteObserverDataWatch},
    };
    for (const auto& [command, operation] : immediate)
        MapCommand(command, [this, operation = operation] {
            if (CTDoc* document = GetDocument()) {
                RecordLastCommand(TRUE);
                (document->*operation)();
            }
        });
    // Every watch of the job opens its window and shows its values again.
    MapCommand(ID_WATCH_DISPLAY_ALL, [this] {
        CTDoc* document = GetDocument();
        if (!document)
            return;
        RecordLastCommand(TRUE);
        BKWObArray<WatchItem> watches;
        if (document->GetAllWatchItems(watches))
            for (unsigned long i = 0; i < watches.GetSize(); ++i) {
                watches.GetAt(i)->OpenWindow();
                watches.GetAt(i)->Refresh();
            }
        watches.RemoveAll(); // the instruments own their watches
    });
    MapCommand(ID_INSTRUMENT_THEODOLITE_OBSERVER, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->ShowTheodoliteMonitor();
        }
    });
    // Bundle Adjust is recorded before its right is tested, so a refused one is recorded too.
    MapCommand(ID_INSTRUMENT_BUNDLE_ADJUST, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->OnBundleAdjust();
        }
    });
    // Add...: recorded; the next redraw fits the job, the new instrument included, into the view.
    MapCommand(ID_INSTRUMENT_ADD, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            SetZoomToFitPending(1);
            document->AddInstrumentInteractive();
        }
    });
    MapCommand(ID_INSTRUMENT_RUN_INTERFACE_MENU, &CTView::OnRunInterfaceMenu);
    // Connection Status: whether each instrument's interface program is linked, shown modally.
    MapCommand(ID_INSTRUMENT_CONNECTION_STATUS, [this] {
        RecordLastCommand(TRUE);
        DVIConnectStatus status;
        if (DlgFontCode::PreModalWithFont(&status, DVIConnectStatus::IDD))
            status.DoModal();
    });
    // Collimation: the options choose one of six modes; the view keeps d and the azimuth flag for them.
    MapCommand(ID_INSTRUMENT_COLLIMATION, [this] {
        CTDoc* document = GetDocument();
        if (!document)
            return;
        DCollimationOptions options(document->GetUnitsLabel(), document->InchesToUnitsFactor());
        options.m_zeroAzimuth = m_collimationZeroAzimuth;
        options.m_distance = m_collimationDistance;
        DlgFontCode::PreModalWithFont(&options, DCollimationOptions::IDD);
        if (options.DoModal() != IDOK)
            return;
        m_collimationZeroAzimuth = options.m_zeroAzimuth;
        m_collimationDistance = options.m_distance;
        static constexpr SelectionMode kModes[2][3] = {
            {SelectionMode::InstrumentCollimation, SelectionMode::InstrumentCollimationScaleBar,
             SelectionMode::InstrumentCollimationKnownPoints},
            {SelectionMode::InstrumentCollimation317, SelectionMode::InstrumentCollimationScaleBar347,
             SelectionMode::InstrumentCollimationKnownPoints348}};
        const int type = options.m_type == 1 ? 1 : 0;
        const int baseline = options.m_baseline >= 0 && options.m_baseline <= 2 ? options.m_baseline : 0;
        BeginSelection(kModes[type][baseline], nullptr, TRUE);
    });
    MapCommand(ID_INSTRUMENT_COLLIMATION_NO_TILT,
               [this] { BeginSelection(SelectionMode::InstrumentCollimation317, nullptr, TRUE); });
    // Master - Slave: the open window comes forward, else its instruments are picked.
    MapCommand(ID_INSTRUMENT_SYNC_MASTER_SLAVE, [this] {
        CTDoc* document = GetDocument();
        if (!document)
            return;
        if (DSyncMeas* open = document->GetSyncMeas()) {
            open->SetActiveWindow();
            return;
        }
        BeginSelection(SelectionMode::InstrumentSynchronizedMeasurementMasterSlave, nullptr, FALSE);
    });
    MapCommand(ID_INSTRUMENT_SYNC_POLLING, [this] {
        if (CTDoc* document = GetDocument())
            document->OpenSyncMeasPolling();
    });
    MapCommand(ID_VIEW_BIG_DATA_WINDOW, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->ShowBigTextWindow();
        }
    });
}

void CTView::OnRunInterfaceMenu()
{
    if (!GetDocument())
        return;
    RecordLastCommand(TRUE);
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        frame->ShowRunInterfaceMenu();
}
