// The Edit menu's commands that the 3-D view handles: each starts its selection mode, or asks the
// backup service for a restore point, or opens its dialog. None runs while the view has no document.
#include <string>
#include <utility>

#include "cad/BKWCADExporter.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwTypes.h"
#include "objects/ObjectColor.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/process/Process.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UiHost.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"
#include "view/picking/AdvancedPointSelection.h"

namespace
{
// The point-to-point copy is tested for "Move Objects" as the menu's moves are.
constexpr ModeCommand kModeCommands[] = {
    {ID_EDIT_COPY_POINT_TO_POINT_DELTA, SelectionMode::EditCopyObjectsTranslateByPointToPointDelta,
     SecurityRight::MoveObjects},
    {ID_EDIT_MIRROR_MOVE, SelectionMode::EditMirrorObjectsMove, SecurityRight::MoveObjects},
    {ID_EDIT_MIRROR_COPY, SelectionMode::EditMirrorObjectsCopy},
    {ID_EDIT_OBJECT_PROPERTIES, SelectionMode::ShowObjectProperties},
    {ID_EDIT_DELETE_OBJECTS, SelectionMode::EditDeleteObjects},
    {ID_EDIT_DELETE_POINTS, SelectionMode::EditDeletePoints},
    {ID_EDIT_COPY_THEN_TRANSFORM, SelectionMode::CopyObjects, SecurityRight::CopyObjects},
    {ID_EDIT_MOVE_ENTER_TRANSFORMATION, SelectionMode::MoveObjects, SecurityRight::MoveObjects},
    {ID_EDIT_MOVE_DRAG, SelectionMode::DragObjects, SecurityRight::MoveObjects},
    {ID_EDIT_MOVE_POINT_TO_POINT_DELTA, SelectionMode::EditMoveObjectsTranslateByPointToPointDelta,
     SecurityRight::MoveObjects},
    {ID_EDIT_MOVE_INSTRUMENT_UPDATES, SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates,
     SecurityRight::MoveObjects},
    {ID_EDIT_MOVE_6D_INSTRUMENT_UPDATES, SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates177,
     SecurityRight::MoveObjects},
    {ID_EDIT_MOVE_6D_MULTIPLE_INSTRUMENT_UPDATES, SelectionMode::EditMoveObjectsTransformIn6DUsingMultipleInstrument,
     SecurityRight::MoveObjects},
    {ID_EDIT_MOVE_FRAME_TO_FRAME, SelectionMode::EditMoveObjectsFrameToFrameTransform, SecurityRight::MoveObjects},
    {ID_EDIT_MOVE_GUIDE_6D, SelectionMode::EditMoveObjectsGuideObjectsIn6DUsingPointMeasurements,
     SecurityRight::MoveObjects},
    {ID_EDIT_SCALE_OBJECTS, SelectionMode::EditScaleObjects},
    {ID_EDIT_RELOCATE_OBJECTS, SelectionMode::EditRelocateObjectsToAnotherCollection},
    {ID_EDIT_RELOCATE_INSTRUMENTS, SelectionMode::EditRelocateInstrumentsToAnotherCollection},
    {ID_EDIT_DELETE_VECTORS, SelectionMode::EditDeleteVectors},
    {ID_EDIT_RENAME_GROUP_OF_POINTS, SelectionMode::EditRenameGroupOfPoints},
    {ID_EDIT_RENAME_SINGLE_POINT, SelectionMode::EditRenameSinglePoint},
    {ID_EDIT_RENAME_BY_PROXIMITY, SelectionMode::EditRenamePointsByAutoCorresponding2GroupsProximity},
    {ID_EDIT_RENAME_BY_DISTANCES, SelectionMode::EditRenamePointsByAutoCorresponding2GroupsInterPoint},
    {ID_EDIT_RENAME_BY_PATTERN, SelectionMode::EditRenamePointsUsingANamePattern},
    {ID_EDIT_MULTIPLE_POINT_PROPERTIES, SelectionMode::EditSetPropertiesForMultiplePoints},
    {ID_EDIT_NORMALS_BY_POINT, SelectionMode::EditSurfaceNormalConditioningIndicatePointOnPositiveOr},
    {ID_EDIT_NORMALS_REVERSE, SelectionMode::EditSurfaceNormalConditioningReverseSurfaceNormals},
    {ID_EDIT_NORMALS_FROM_VIEWPOINT, SelectionMode::EditSurfaceNormalConditioningAutoReverseSurfaceNormals},
    {ID_EDIT_REMOVE_DUPLICATE_FACES, SelectionMode::EditRemoveDuplicateSurfaceFaces},
    {ID_KEY_ALT_W, SelectionMode::EditPickWorkingFrame},
    {ID_COLOR_OBJECTS, SelectionMode::EditSetObjectsToWorkingColor},
    // "Points to Points" of the best-fit transformation.
    {ID_KEY_CTRL_B, SelectionMode::AnalysisBestFitTransformationPointsToPoints},
    // File > Export > "Point Clouds".
    {ID_FILE_EXPORT_POINT_CLOUDS, SelectionMode::ExportCloudsToTextFile},
    // File > Export of picked points, clouds and polygonised surfaces.
    {ID_FILE_EXPORT_POINTS_ASCII, SelectionMode::ExportPointsToTextFile},
    {ID_FILE_EXPORT_IW_CLOUD, SelectionMode::ExportPointsToCloudFile},
    {ID_FILE_EXPORT_COMPENSATION_DATA, SelectionMode::ExportMVICompensationData},
    {ID_FILE_EXPORT_DXF, SelectionMode::ExportPointsToDXF},
    {ID_FILE_EXPORT_STL, SelectionMode::ExportSTL},
    {ID_FILE_EXPORT_POLYWORKS, SelectionMode::ExportPolyworksPOL},
    {ID_FILE_EXPORT_VECTOR_GROUP, SelectionMode::ExportVectorGroup},
    // File > Export > "Selected Objects" of "Step File", "IGES File" and "VDA File".
    {ID_FILE_EXPORT_STEP_SELECTED, SelectionMode::ExportSelectedObjectsCAD},
    {ID_FILE_EXPORT_IGES_SELECTED, SelectionMode::FileExportIGESFileSelectedObjects},
    {ID_FILE_EXPORT_VDA_SELECTED, SelectionMode::FileExportVDAFileSelectedObjects},
    // File > Export > "AIMS TDF": the collections whose measured datums and checks go into the TDF.
    {ID_FILE_EXPORT_AIMS_TDF, SelectionMode::ExportAIMSTDF},
};

// File > Export: the whole model in each CAD format.
const std::pair<UINT, int> kEntireModelExports[] = {
    {ID_FILE_EXPORT_STEP_ENTIRE, BKWCADExporter::kStep},
    {ID_FILE_EXPORT_IGES_ENTIRE, BKWCADExporter::kIges},
    {ID_FILE_EXPORT_VDA_ENTIRE, BKWCADExporter::kVdafs},
    {ID_FILE_EXPORT_SAT, BKWCADExporter::kSat},
};
} // namespace

// Takes a pointer and a count so that tables of different lengths can share it; the count must not
// exceed the table's length.
void CTView::MapModeCommands(const ModeCommand* commands, size_t count)
{
    // Each handler captures a copy of its row, so it does not depend on the loop index or on the
    // caller's table once mapping is done.
    for (size_t i = 0; i < count; ++i)
        MapCommand(commands[i].command, [this, entry = commands[i]] {
            // The tests run left to right: without a document the right is not checked, and a row
            // that names no right skips CheckRight. So ID_EDIT_MIRROR_COPY starts its mode
            // directly, while ID_EDIT_MIRROR_MOVE first has to pass the check for MoveObjects.
            if (GetDocument() && (!entry.right || CheckRight(*entry.right)))
                BeginSelection(entry.mode, nullptr, TRUE);
        });
}

void CTView::MapEditMenuCommands()
{
    MapModeCommands(kModeCommands, std::size(kModeCommands));
    MapCommand(IDC_WORKING_COLOR, &CTView::OnChangeWorkingColor);
    // The capture copies the format into a variable of its own, because a structured binding
    // cannot be captured by its plain name before C++20. Each handler thus keeps the format of its
    // own row.
    for (const auto& [command, format] : kEntireModelExports)
        MapCommand(command, [this, format = format] {
            if (!GetDocument())
                return;
            RecordLastCommand(TRUE);
            // Tested before the file name is asked for, so the user does not choose a file for a
            // format that cannot be written. The command has already been recorded by then, even
            // if the export ends here.
            if (!BKWCADExporter::CanWrite(format)) {
                AfxMessageBox(BKWCADExporter::NotAvailableText(format), MB_OK | MB_ICONERROR);
                return;
            }
            BKWCADExporter exporter;
            exporter.SetEntireModel(true);
            exporter.SetFormat(format);
            // Any answer other than 1 skips Export and ends without a message. The failure text is
            // read from the same exporter that ran the export, so that object has to live until
            // the message is shown.
            if (exporter.AskFileName() == 1 && exporter.Export() != IW_SUCCESS)
                AfxMessageBox(exporter.GetFailureText(), MB_OK | MB_ICONERROR);
        });
    MapCommand(ID_EDIT_CALCULATOR, &CTView::OnCalculator);
    MapCommand(ID_EDIT_ADD_USER_NOTE, &CTView::OnAddUserNote);
    MapCommand(ID_EDIT_GROUP_MANAGER, [this] {
        if (CTDoc* document = GetDocument()) {
            // Recorded before the call, so the command counts as the last one whatever happens in
            // the group manager.
            RecordLastCommand(TRUE);
            document->OpenGroupManager();
        }
    });
    MapCommand(ID_EDIT_DELETE_CAD_BY_SOURCE, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->DeleteCADObjectsBySource();
        }
    });
    // The cloud points are picked one by one; the next selection clears the flag.
    MapCommand(ID_EDIT_DELETE_CLOUD_POINTS, [this] {
        if (GetDocument()) {
            BeginSelection(SelectionMode::EditDeleteCloudPoints, nullptr, TRUE);
            // Set after BeginSelection, since starting a selection clears the flag; with the two
            // calls swapped the setting would be lost before the first pick.
            m_pPointSelection->SetUseAllCloudPoints();
        }
    });
}

void CTView::OnChangeWorkingColor()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    RecordLastCommand(TRUE);
    // The dialog edits this local copy, so the document keeps its working colour until SetColor is
    // called below. When ChooseColor returns false the copy is dropped and neither the colour nor
    // the caption is touched.
    ObjectColor color = document->m_pWorkingColor->GetWorkingColor();
    if (!color.ChooseColor())
        return;
    document->m_pWorkingColor->SetColor(color);
    // Has to follow SetColor, so that the caption is refreshed with the new colour already in
    // place.
    document->RefreshMainFrameCaption(true);
}

namespace
{
// The calculator started last; a second use while it runs starts no other.
platform::Process& Calculator()
{
    // Created on the first call and kept until the program ends, so a later command can still ask
    // whether the process runs. All views share this one object.
    static platform::Process calculator;
    return calculator;
}
} // namespace

// Works in three stages, each ending the method if it succeeds: bring an open calculator window to
// the front, leave a calculator started earlier alone, or start the first program that can be
// started.
void CTView::OnCalculator()
{
    if (!GetDocument())
        return;
    RecordLastCommand(TRUE);
    // Looks for the window by name, so it can also find a calculator that was not started from
    // here.
    if (platform::UiHost::Get().ActivateTopLevelWindow("Calculator"))
        return;
    platform::Process& calculator = Calculator();
    // Covers a calculator started from here whose window was not found by the name above.
    // IsStarted is asked first, so IsRunning is only asked about a process that was started.
    if (calculator.IsStarted() && calculator.IsRunning())
        return;
    // The order is the order of preference. If only galculator and xcalc are installed, the first
    // name gives an empty path and is passed over, galculator is started, and xcalc is not tried.
    for (const char* name : {"gnome-calculator", "galculator", "kcalc", "qalculate-gtk", "xcalc"}) {
        const std::string program = platform::Process::FindProgram(name);
        // The empty path is ruled out before Start is called, and a program that is found but
        // fails to start lets the loop go on to the next name.
        if (!program.empty() && calculator.Start(program, {program}))
            return;
    }
    // Reached only when the loop ends without a successful start.
    AfxMessageBox(BKWLang.Get("No calculator program is installed."));
}

void CTView::OnAddUserNote()
{
    if (CTDoc* document = GetDocument()) {
        RecordLastCommand(TRUE);
        document->AddUserNote();
    }
}
