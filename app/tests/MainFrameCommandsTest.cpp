// The commands the main frame handles itself, on a new job with its view.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionReports.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/FitReportItem.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/GReportTable.h"
#include "reports/ReportOptions.h"
#include "reports/ReportOutput.h"
#include "reports/VXReportDoc.h"
#include "reports/grid/DFancyGridReport.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace
{

TEST_F(MainFrameCommands, TheInterfaceDropDownListsEveryInterfaceProgramOnce)
{
    CExtToolControlBar& bar = frame->GetMainToolBar();
    const int button = bar.CommandToIndex(ID_INSTRUMENT_RUN_INTERFACE);
    for (int opened = 0; opened < 2; ++opened) {
        CMenu* popup = bar.OpenButtonMenuByOperator(button);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->GetMenuItemCount(), 22);
        CString first, last;
        popup->GetMenuString(0, first, MF_BYPOSITION);
        popup->GetMenuString(21, last, MF_BYPOSITION);
        EXPECT_EQ(first, "AICON ProCam 3D Probe");
        EXPECT_EQ(last, "LPT Laser Projector");
        EXPECT_EQ(popup->GetMenuItemID(0), ID_INTERFACE_FIRST);
        EXPECT_EQ(popup->GetMenuItemID(21), ID_INTERFACE_FIRST + 21);
        EXPECT_FALSE(popup->GetMenuState(21, MF_BYPOSITION) & MF_GRAYED);
    }
    // An entry runs the interface program of its position: one past the list is refused as unknown.
    host.AnswerMessageBox(IDOK, "Unknown Instrument Interface Index.");
    frame->SendMessage(WM_COMMAND, ID_INTERFACE_FIRST + 22, 0);
}

TEST_F(MainFrameCommands, RestoringDefaultSettingsAsksAndKeepsTheLengthUnit)
{
    Job().m_nUnits = 3;
    Job().m_presetViews.RemoveAll();
    host.AnswerMessageBox(IDNO, "Restore default settings");
    frame->SendMessage(WM_COMMAND, ID_FILE_RESTORE_DEFAULT_SETTINGS, 0);
    EXPECT_EQ(Job().m_presetViews.GetSize(), 0);

    host.AnswerMessageBox(IDYES, "Restore default settings");
    frame->SendMessage(WM_COMMAND, ID_FILE_RESTORE_DEFAULT_SETTINGS, 0);
    EXPECT_EQ(Job().m_presetViews.GetSize(), 4);
    EXPECT_EQ(Job().m_nUnits, 3);
}

TEST_F(MainFrameCommands, RenamingByUniqueNamesStartsItsSelection)
{
    ASSERT_NE(GetCurrentView(), nullptr);
    frame->SendMessage(WM_COMMAND, ID_EDIT_RENAME_UNIQUE_NAMES, 0);
    EXPECT_EQ(Job().m_pSelection->mode, SelectionMode::SelectObjectsToRename);
    // Remembered for Repeat Command under its menu chain.
    EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), ID_EDIT_RENAME_UNIQUE_NAMES);
    EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommandText(), "Edit->Rename->Objects by Assigning Unique Names");
}

TEST_F(MainFrameCommands, ConstructionAndRenameCommandsStartTheirSelections)
{
    ASSERT_NE(GetCurrentView(), nullptr);
    const std::pair<UINT, SelectionMode> commands[] = {
        {ID_EDIT_RENAME_SINGLE_POINT, SelectionMode::EditRenameSinglePoint},
        {ID_FRAME_Z_NORMAL_TO_PLANE, SelectionMode::ConstructFrameZAxisNormalToPlane},
        {ID_FRAME_ON_INSTRUMENT_HEAD, SelectionMode::ConstructFrameOnInstrumentBase39},
        {ID_POINT_INTERSECTION_3_PLANES, SelectionMode::ConstructPointsIntersection3Planes},
        {ID_PLANE_NORMAL_TO_LINE_END, SelectionMode::ConstructPlanesNormalToLineThroughEnd},
        {ID_SURFACE_FROM_CONE, SelectionMode::ConstructSurfaceFromCone},
        {ID_SURFACE_FROM_SPHERE, SelectionMode::ConstructSurfaceFromSphere},
        {ID_SURFACE_FROM_PLANE_AND_CURVE, SelectionMode::ConstructSurfaceFromPlaneAndClosedBSpline},
        {ID_SURFACE_SELECT_FACES_BY_PROJECTING_POINTS, SelectionMode::ConstructSurfaceSelectFacesByProjectingPoints},
        {ID_POINTS_SHIFT_CYLINDRIC, SelectionMode::ConstructPointsShiftPointsInCylindricCoordinates},
        {ID_POINTS_AUTO_CORRESPOND_DISTANCES, SelectionMode::ConstructPointsAutoCorrespond2GroupsInterPointDistance},
        {ID_POINTS_AUTO_CORRESPOND_PROXIMITY, SelectionMode::ConstructPointsAutoCorrespond2GroupsProximity},
        {ID_VECTOR_GROUP_FROM_VECTOR_GROUPS, SelectionMode::ConstructVectorGroupFromExistingVectorGroups},
        {ID_QUERY_POINTS_TO_CIRCLE, SelectionMode::QueryPointsToCircleRadialAndPlanar},
        {ID_KEY_CTRL_D, SelectionMode::QueryPointToPoint},
        {ID_QUERY_POINT_TO_OBJECT, SelectionMode::QueryPointToObject},
        {ID_QUERY_POINT_TO_OBJECT_IGNORE_OFFSETS, SelectionMode::QueryPointToObjectIgnoreOffsets},
        {ID_QUERY_FRAME_TO_FRAME, SelectionMode::QueryFrameToFrame},
        {ID_QUERY_OBJECT_TO_OBJECT_DIRECTION, SelectionMode::QueryObjectToObjectDirection},
        {ID_QUERY_LINE_LENGTH, SelectionMode::QueryLineLengthOfLine},
        {ID_QUERY_LINE_TO_LINE_ANGLE, SelectionMode::QueryLineToLineAngle},
        {ID_QUERY_LINE_TO_PLANE_ANGLE, SelectionMode::QueryLineToPlaneAngle},
        {ID_QUERY_PLANE_TO_PLANE_ANGLE, SelectionMode::QueryPlaneToPlaneAngleBetweenNormals},
        {ID_QUERY_POINT_TO_CIRCLE_IGNORE_OFFSETS, SelectionMode::QueryPointToCircleIgnoreOffsets},
        {ID_QUERY_POINTS_TO_SINGLE_POINT, SelectionMode::QueryPointsToSinglePoint},
        {ID_QUERY_SENSITIVITY_CLOUDS, SelectionMode::QuerySensitivityCloudToSensitivityCloud},
        {ID_QUERY_GROUP_TO_POINT, SelectionMode::QueryGroupToPoint},
        {ID_QUERY_GROUP_TO_GROUP_WHISKERS, SelectionMode::QueryGroupToGroupMakeVectorGroupWhiskers},
        {ID_LINE_BETWEEN_POINT_AND_LINE, SelectionMode::ConstructLinesBetweenAPointAndALine},
        {ID_PLANES_BOUNDING_FOR_POINTS, SelectionMode::ConstructPlanesEstablishBoundingPlanesForPoints},
        {ID_QUERY_POINTS_TO_OBJECTS, SelectionMode::QueryPointsToObjects},
        {ID_QUERY_POINTS_TO_CURVES, SelectionMode::QueryPointsToCurves},
        {ID_QUERY_CLOUDS_TO_OBJECTS, SelectionMode::QueryPointCloudsToObjects},
        {ID_CIRCLE_MMC_FROM_SCAN_PATCH, SelectionMode::ConstructCirclesMaximumMaterialConditionFromScanPatch},
        {ID_POLYGONIZED_MESH_FROM_CLOUDS, SelectionMode::ConstructPolygonizedMeshFromPointClouds},
        {ID_POLYGONIZED_MESH_FROM_CLOUD_POINTS, SelectionMode::ConstructPolygonizedMeshFromSelectedCloudPoints},
        {ID_POLYGONIZED_MESH_FROM_SURFACES, SelectionMode::ConstructPolygonizedMeshFromSurfaces},
        {ID_FILE_EXPORT_VECTOR_GROUP, SelectionMode::ExportVectorGroup},
        {ID_WATCH_TWO_POINT_AXIS, SelectionMode::ViewWatchWindowWatchTwoPointAxisAlignment},
    };
    for (const auto& [command, mode] : commands) {
        frame->SendMessage(WM_COMMAND, command, 0);
        EXPECT_EQ(Job().m_pSelection->mode, mode) << command;
        Job().EndSelectionMode();
    }
}

TEST_F(MainFrameCommands, EnteringAPlanePutsItAtTheWorkingFrame)
{
    CollectionBlobs& objects = Job().GetDatabase().GetActiveCollection()->GetBlobs();
    const unsigned long before = objects.GetSize();
    frame->SendMessage(WM_COMMAND, ID_PLANE_ENTER, 0);
    ASSERT_EQ(objects.GetSize(), before + 1);
    Blob* plane = objects.GetAt(BlobIndex(int(before)));
    EXPECT_STREQ(plane->GetRuntimeClass()->m_lpszClassName, "Plane");
    EXPECT_EQ(plane->GetTransform(), Job().GetWorkingFrameObject()->GetTransform());
}

TEST_F(MainFrameCommands, CompositeReportCommandsActOnEveryItemOfTheJob)
{
    auto* second = new Collection;
    second->SetName("B");
    Job().GetDatabase().AddCollection(second);
    std::vector<Container*> groups;
    for (Collection* owner : {Job().GetDatabase().GetAt(0), second}) {
        groups.push_back(new Container);
        groups.back()->SetName("G");
        owner->GetBlobs().Add(groups.back());
    }
    frame->SendMessage(WM_COMMAND, ID_COMPOSITE_REPORT_EXCLUDE_ALL, 0);
    for (Container* group : groups)
        EXPECT_FALSE(group->IsInCompositeReport());
    host.AnswerMessageBox(IDOK, "No items to report");
    frame->SendMessage(WM_COMMAND, ID_COMPOSITE_REPORT_GENERATE, 0);

    frame->SendMessage(WM_COMMAND, ID_COMPOSITE_REPORT_INCLUDE_ALL, 0);
    for (Container* group : groups)
        EXPECT_TRUE(group->IsInCompositeReport());
}

TEST_F(MainFrameCommands, AnalysisMenuStartsTheBestFitOfPointGroups)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    CMenu* analysis = nullptr;
    for (int i = 0; i < menu.GetMenuItemCount() && !analysis; ++i) {
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        if (text == "&Analysis")
            analysis = menu.GetSubMenu(i);
    }
    ASSERT_NE(analysis, nullptr);
    CString text;
    EXPECT_TRUE(analysis->GetSubMenu(0)->GetMenuString(ID_KEY_CTRL_B, text, MF_BYCOMMAND));
    EXPECT_EQ(text, "Points to Points\tCtrl+B");
    EXPECT_TRUE(analysis->GetMenuString(ID_ANALYSIS_UNDO_LAST_BEST_FIT, text, MF_BYCOMMAND));
    frame->SendMessage(WM_COMMAND, ID_KEY_CTRL_B, 0);
    EXPECT_EQ(Job().m_pSelection->mode, SelectionMode::AnalysisBestFitTransformationPointsToPoints);
}

TEST_F(MainFrameCommands, TheRelationshipsMenuMakesAPointToPointRelationshipInTheView)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    CMenu* relationships = nullptr;
    for (int i = 0; i < menu.GetMenuItemCount() && !relationships; ++i) {
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        if (text == "&Relationships")
            relationships = menu.GetSubMenu(i);
    }
    ASSERT_NE(relationships, nullptr);
    CString text;
    EXPECT_TRUE(relationships->GetMenuString(ID_RELATIONSHIP_POINT_TO_POINT, text, MF_BYCOMMAND));
    EXPECT_EQ(text, "Point to Point");
    host.AnswerModal<DAskUser>([](DAskUser& box) { platform::UserActions::Click(box, IDOK); });
    frame->SendMessage(WM_COMMAND, ID_RELATIONSHIP_POINT_TO_POINT, 0);
    RelationshipWrapper& list = Job().GetDatabase().GetActiveCollection()->GetRelationships();
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->GetName(), "Point to Point");
    EXPECT_EQ(Job().m_pSelection->mode, SelectionMode::RelationshipPointToPoint);
}

TEST_F(MainFrameCommands, TheConstructMenuMakesFeatureChecksFromAnnotationsThroughTheView)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    CMenu* construct = nullptr;
    for (int i = 0; i < menu.GetMenuItemCount() && !construct; ++i) {
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        if (text == "&Construct")
            construct = menu.GetSubMenu(i);
    }
    ASSERT_NE(construct, nullptr);
    CString text;
    EXPECT_TRUE(construct->GetMenuString(ID_FEATURE_CHECKS_FROM_ALL_ANNOTATIONS, text, MF_BYCOMMAND));
    EXPECT_EQ(text, "From ALL CAD Annotations");
    EXPECT_TRUE(construct->GetMenuString(ID_FEATURE_CHECKS_FROM_SELECTED_ANNOTATIONS, text, MF_BYCOMMAND));
    EXPECT_EQ(text, "From Selected CAD Annotations");
    frame->SendMessage(WM_COMMAND, ID_FEATURE_CHECKS_FROM_SELECTED_ANNOTATIONS, 0);
    EXPECT_EQ(Job().m_pSelection->mode, SelectionMode::MakeFeatureChecksFromAnnotations);
}

TEST_F(MainFrameCommands, FitQueryResultsOpenOneGridWindowWhenReportsGoToDocuments)
{
    ASSERT_NE(ReportOptions::Get(), nullptr);
    ReportOptions::Get()->m_outputMethod = ReportOutput::ReportDocument;
    auto* item = new FitReportItem;
    item->m_strName = "Plane fit";
    item->m_lines.Add("RMS 0.01");
    Job().m_fitReportItems.Add(item);
    frame->SendMessage(WM_COMMAND, ID_REPORT_FIT_QUERY_RESULTS, 0);
    auto* window = dynamic_cast<DFancyGridReport*>(Job().m_fitQueryReportTracker.GetDlg());
    ASSERT_NE(window, nullptr);
    bool shown = false;
    CGridControl& grid = window->GetGrid();
    for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row)
        shown = shown || grid.GetValueRowCol(row, 2) == "Plane fit";
    EXPECT_TRUE(shown);
    frame->SendMessage(WM_COMMAND, ID_REPORT_FIT_QUERY_RESULTS, 0);
    EXPECT_EQ(Job().m_fitQueryReportTracker.GetDlg(), window);
    Job().m_fitQueryReportTracker.CloseDialog();
}

// The first report document with an open window, null when none is open.
VXReportDoc* OpenReportDocument(CTDoc& job)
{
    CollectionArray& database = job.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionReports& reports = database.GetAt(c)->GetReports();
        for (unsigned long r = 0; r < reports.GetSize(); ++r)
            if (dynamic_cast<DFancyGridReport*>(reports.GetAt(r)->GetWindowTracker().GetDlg()))
                return reports.GetAt(r);
    }
    return nullptr;
}

bool GridHoldsText(const CGridControl& grid, const CString& text)
{
    for (ROWCOL row = 0; row <= grid.GetRowCount(); ++row)
        for (ROWCOL col = 0; col <= grid.GetColCount(); ++col)
            if (grid.GetValueRowCol(row, col).Find(text) >= 0)
                return true;
    return false;
}

TEST_F(MainFrameCommands, InstrumentTransformsReportTheTransformsAloneAndLeaveTheObservationsOffered)
{
    ASSERT_NE(ReportOptions::Get(), nullptr);
    ReportOptions::Get()->m_outputMethod = ReportOutput::ReportDocument;
    frame->SendMessage(WM_COMMAND, ID_REPORT_INSTRUMENT_TRANSFORMS, 0);
    EXPECT_EQ(OpenReportDocument(Job()), nullptr); // no instrument, no report

    auto* instrument = new Instrument;
    Job().GetDatabase().GetActiveCollection()->GetInstruments().Add(instrument);
    instrument->GetMeasurements().Add(new Measurement); // the live reading
    for (const char* point : {"P1", "P2"}) {
        auto* record = new Measurement;
        record->SetNames("A", "Measured", point);
        instrument->GetMeasurements().Add(record);
    }
    GReportTable observations;
    ASSERT_TRUE(instrument->GetReportTable(observations)); // what a report of the instrument would show

    frame->SendMessage(WM_COMMAND, ID_REPORT_INSTRUMENT_TRANSFORMS, 0);
    VXReportDoc* report = OpenReportDocument(Job());
    ASSERT_NE(report, nullptr);
    const CGridControl& grid = static_cast<DFancyGridReport*>(report->GetWindowTracker().GetDlg())->GetGrid();
    EXPECT_TRUE(GridHoldsText(grid, "Transform - " + instrument->GetFullName()));
    EXPECT_FALSE(GridHoldsText(grid, "Observations - "));
    EXPECT_FALSE(GridHoldsText(grid, "P2"));
    report->GetWindowTracker().CloseDialog();
    // The mark lasts only while the report is made.
    EXPECT_FALSE(instrument->IsTransformOnly());
    EXPECT_TRUE(instrument->HasReportTable());
}

} // namespace
