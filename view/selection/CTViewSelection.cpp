// The selection protocol: begin a mode, show its prompt, advance over the picks, complete the mode
// by running its body, cancel with ESC, remember the command for Repeat Command.
#include "app/LastCommandWrapper.h"
#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "document/ViewHint.h"
#include "document/database/CollectionArray.h"
#include "document/guide/Guide.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/TTS_Client.h"
#include "olmarek/packets/MPResult.h"
#include "platform/ui/CWinApp.h"
#include "reports/CalloutWrapper.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/picking/AdvancedPointSelection.h"
#include "view/selection/PickKind.h"
#include "view/selection/SelectionModeTable.h"
#include "view/selection/SelectionPrompts.h"

namespace
{

// Steps count from 0, so step 1 is the one reached after the first pick has been made.
bool IsStep(const SelectionWrapper& selection, SelectionMode mode, int step)
{
    return selection.mode == mode && selection.step == step;
}

// A Quick Align to CAD is reviewed in the view it started from.
void BeginQuickAlignToCad(CTDoc& document)
{
    document.GetGuide().SaveStartView();
}

} // namespace

// The document owns the selection; the pointer is only borrowed and must not be deleted or kept.
// It is null while the view has no document, which is why callers test it.
SelectionWrapper* CTView::Selection() const
{
    CTDoc* document = GetDocument();
    return document ? document->m_pSelection.get() : nullptr;
}

BOOL CTView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Menus, accelerators and posted ids carry no sender; a control's command comes from one of
    // the program's own windows. Anything else is not obeyed.
    if (lParam && !IsWindow(reinterpret_cast<HWND>(lParam)))
        return TRUE;
    return CView::OnCommand(wParam, lParam);
}

// Keeps m_currentCommand equal to the command being carried out, so that RecordLastCommand, called
// deep inside a handler, knows what to remember.
BOOL CTView::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo)
{
    // A non-null handlerInfo means the framework only asks whether a handler exists, and other
    // codes are such things as menu state updates. These run no command, so they pass even during
    // an import and leave m_currentCommand alone.
    if (code != CN_COMMAND || handlerInfo)
        return CView::OnCmdMsg(id, code, extra, handlerInfo);
    // An import working on the job takes no other command until it has ended.
    if (GetDocument() && GetDocument()->IsImportRunning())
        return TRUE;
    // Commands can nest, since a handler may send another one. If A sends B, the inner call stores
    // B and puts A back on return, so A can still be recorded correctly afterwards.
    UINT outer = m_currentCommand;
    m_currentCommand = id & 0xFFFF;
    BOOL handled = FALSE;
    try {
        handled = CView::OnCmdMsg(id, code, extra, handlerInfo);
    } catch (...) {
        // An exception must restore the outer command as well, or later recordings would name a
        // command that has already ended.
        m_currentCommand = outer;
        throw;
    }
    m_currentCommand = outer;
    return handled;
}

namespace
{
// The operator hears each step's prompt (when the voice is on).
void SpeakStepPrompt(const SelectionWrapper& selection)
{
    ProgramServices* program = ProgramServices::Get();
    if (!program || !selection.IsActive() || ModeNumber(selection.mode) >= kSelectionModeCount)
        return;
    // The mode number is checked against the table size above before it is used as an index. A
    // step without a prompt stays silent.
    const BKWObArray<Item>& steps = SelectionPrompts[ModeNumber(selection.mode)];
    if (selection.step >= 0 && steps.IsValidIndex(static_cast<unsigned long>(selection.step)))
        program->GetSpeech().TextToSpeech(steps[selection.step].m_text);
}
} // namespace

// Starts a mode at step 0. When remember is set the command is recorded for repeating. The
// operator then sees and hears either the first prompt or, if the first step could be filled in
// automatically, whatever AdvanceSelection reaches next.
void CTView::BeginSelection(int mode, const CollectionRef* preselected, BOOL remember)
{
    SelectionWrapper* selection = Selection();
    if (!selection)
        return;
    // A drag still running would leave its items half-moved: put them back first.
    EndDragMode(true);
    // EndDragMode above reads the old mode and step, so these may be overwritten only after it has
    // run.
    selection->mode = static_cast<SelectionMode>(mode);
    selection->step = 0;
    selection->Clear();
    // Set after Clear, so that clearing the old selection cannot take the preselected reference
    // with it.
    selection->SetInstrumentRef(preselected);
    GetDocument()->m_pGDTEditorMgr->ClearHighlights();
    m_pPointSelection->ClearAllCloudPoints();
    if (remember)
        RecordLastCommand(TRUE);
    if (selection->mode == SelectionMode::GuideStartSixPointAlign)
        BeginQuickAlignToCad(*GetDocument());
    SetFocus();
    // AdvanceSelection shows and speaks the next prompt itself, hence the return: going on would
    // present the prompt a second time.
    if (AutoSelectInstrument()) {
        SetFocus();
        AdvanceSelection(1);
        return;
    }
    ShowSelectionPrompt();
    SpeakStepPrompt(*selection);
}

// Starts a locate with the instrument already known. False means nothing was started, either
// because the reference is not a valid instrument or because the mode is not one of those listed,
// and the caller can begin the mode in another way.
bool CTView::BeginLocateWithInstrument(const ViewHint::SelectionStart& start)
{
    // The cast gives null both for a missing preselection and for a reference to something other
    // than an instrument.
    const auto* reference = dynamic_cast<const InstrumentRef*>(start.m_preselected);
    CTDoc* document = GetDocument();
    if (!reference || !document || !document->GetDatabase().IsValidInstrumentRef(*reference))
        return false;
    switch (start.m_mode) {
    case SelectionMode::GuideStartSixPointAlign:
    case SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints:
    case SelectionMode::InstrumentLocateTransformToPartBestFit:
    case SelectionMode::InstrumentLocateTransformToPartPlaneLinePoint321:
    case SelectionMode::InstrumentLocateTransformToPartFrameToFrame:
    case SelectionMode::InstrumentLocateTransformToPart3Planes:
        // This is the overload that takes the instrument itself. Dereferencing is allowed here
        // because the reference was checked against the database above.
        BeginLocateWithInstrument(start.m_mode, *document->GetDatabase().GetInstrument(*reference));
        return true;
    default: return false;
    }
}

// Makes the pick for the operator when the step wants one instrument and the job has exactly one.
// It fills the current step but does not move on; after TRUE the caller has to advance. Steps of
// kind Instruments are left to the operator.
BOOL CTView::AutoSelectInstrument()
{
    SelectionWrapper* selection = Selection();
    if (!selection || !selection->IsActive() || GetExpectedPickKind() != int(PickKind::Instrument))
        return FALSE;
    CollectionArray& database = GetDocument()->GetDatabase();
    if (database.CountInstruments() != 1)
        return FALSE;
    InstrumentRef only;
    if (!database.GetFirstInstrument(only))
        return FALSE;
    selection->SetSelectedRefAt(selection->step, only);
    return TRUE;
}

// Presents a new frame rather than handling the prompt text here, and does nothing while no
// selection runs.
void CTView::ShowSelectionPrompt()
{
    SelectionWrapper* selection = Selection();
    if (selection && selection->IsActive())
        PresentFrame();
}

void CTView::DrawSelectionPrompt()
{
    ShowSelectionPrompt();
}

// Looks up the kind in the mode's prompt list with the step as index. The result is -1 when no
// pick is expected: no running selection, a negative step, a mode outside the table, or a step
// past the last prompt, such as step 2 of a mode with two prompts.
int CTView::GetExpectedPickKind() const
{
    SelectionWrapper* selection = Selection();
    if (!selection || !selection->IsActive() || selection->step < 0 ||
        ModeNumber(selection->mode) >= kSelectionModeCount)
        return -1;
    const BKWObArray<Item>& steps = SelectionPrompts[ModeNumber(selection->mode)];
    if (!steps.IsValidIndex(static_cast<unsigned long>(selection->step)))
        return -1;
    return int(steps[selection->step].m_kind);
}

// Moves the running mode by the given number of steps, +1 after a pick and -1 for Backspace. It
// stops at a step that needs the operator, ends the mode when it falls below step 0, and completes
// it when it passes the last prompt.
void CTView::AdvanceSelection(int steps)
{
    SelectionWrapper* selection = Selection();
    CTDoc* document = GetDocument();
    if (!selection)
        return;
    for (;;) {
        selection->step += steps;
        if (!selection->IsActive() || selection->step < 0) {
            document->EndSelectionMode();
            return;
        }
        const BKWObArray<Item>& prompts = SelectionPrompts[ModeNumber(selection->mode)];
        // With two prompts the valid steps are 0 and 1. Advancing from 1 gives 2, which is not
        // below the size, so the loop ends and the mode is completed.
        if (static_cast<unsigned long>(selection->step) >= prompts.GetSize())
            break;
        if (!OnSelectionStep()) {
            document->EndSelectionMode();
            return;
        }
        // The alignment from the picks so far, once its body exists; a missing one must not
        // interrupt the picking with a message.
        if (selection->mode == SelectionMode::QuickAlignFromSurfacePicks && selection->step > 0 &&
            prompts[selection->step - 1].m_kind == PickKind::SurfaceLocation &&
            SelectionBodies::IsRegistered("CTDoc::QuickAlignFromSurfacePicks")) {
            // Runs whenever the step just before the current one is a surface pick, so stepping
            // back recomputes the alignment too. The step > 0 test keeps the look at the previous
            // prompt inside the list.
            SelectionBodyCall call{*document, *this, selection->mode};
            SelectionBodies::Run("CTDoc::QuickAlignFromSurfacePicks", call);
        }
        // An automatically filled step is passed in the direction of travel. Going back from step
        // 1 onto such a step 0 therefore continues to -1 and ends the selection instead of
        // stopping there.
        if (AutoSelectInstrument())
            continue;
        DrawSelectionPrompt();
        SpeakStepPrompt(*selection);
        return;
    }
    // The mode is copied because it is still needed after the selection has ended. CompleteMode
    // also reads the picks then, so EndSelectionMode has to leave them in place.
    SelectionMode mode = selection->mode;
    document->EndSelectionMode();
    CompleteMode(mode);
}

// Work due on arriving at a step, before its prompt is shown. FALSE would make AdvanceSelection
// end the mode. The selection must exist; AdvanceSelection has checked that.
BOOL CTView::OnSelectionStep()
{
    SelectionWrapper& selection = *Selection();
    // The instrument was picked in step 0 and follows the drag from step 1. BeginMove here is the
    // counterpart of the CancelMove in EndDragMode.
    if (IsStep(selection, SelectionMode::DragInstrument, 1)) {
        CollectionArray& database = GetDocument()->GetDatabase();
        InstrumentRef* instrument = dynamic_cast<InstrumentRef*>(selection.GetSelectedRef(0));
        if (instrument && database.IsValidInstrumentRef(*instrument))
            database.GetInstrument(*instrument)->BeginMove();
    } else if (IsStep(selection, SelectionMode::EditMoveObjectsFrameToFrameTransform, 2) ||
               IsStep(selection, SelectionMode::EditMoveObjectsGuideObjectsIn6DUsingPointMeasurements, 3) ||
               IsStep(selection, SelectionMode::AnalysisCoordinateUncertaintyInstrumentUncertainty, 1)) {
        // These modes gather two groups of picks one after the other. The finished first group
        // moves to firstStagePicks, leaving picks free for the second; DeleteAll comes first so
        // that nothing from an earlier group is mixed in.
        selection.firstStagePicks.DeleteAll();
        selection.picks.MoveAllTo(selection.firstStagePicks);
    }
    return TRUE;
}

// Runs a mode's body without any values and does nothing for a mode that has none. Modes whose
// body needs flags or numbers get them in CompleteMode.
void CTView::RunBody(SelectionMode mode)
{
    const selection::ModeDefinition* definition = selection::FindModeDefinition(mode);
    if (!definition || !definition->Body())
        return;
    SelectionBodyCall call{*GetDocument(), *this, mode};
    SelectionBodies::Run(definition->Body(), call);
}

// Called by AdvanceSelection once the last pick is made and the selection has ended. Most of the
// cases differ only in the values they hand to the mode's registered body; modes without a case of
// their own are handled by the default.
void CTView::CompleteMode(SelectionMode mode)
{
    CTDoc& document = *GetDocument();
    SelectionWrapper& selection = *Selection();
    SelectionBodyCall call{document, *this, mode};
    // Each run replaces the values but keeps the same call object. References set beforehand
    // therefore reach the body, and what it leaves in accepted and text can be read afterwards.
    auto run = [&](const char* operation, std::vector<double> values) {
        call.values = std::move(values);
        return SelectionBodies::Run(operation, call);
    };
    const selection::ModeDefinition* definition = selection::FindModeDefinition(mode);
    const char* body = definition ? definition->Body() : nullptr;

    switch (mode) {
    case SelectionMode::ConstructFrame3PointsOriginXAxisPointOnXYPlane:
    case SelectionMode::ConstructFrame3PointsOriginXAxisPointOnXZPlane:
    case SelectionMode::ConstructFrame3PointsOriginYAxisPointOnYXPlane:
    case SelectionMode::ConstructFrame3PointsOriginYAxisPointOnYZPlane:
    case SelectionMode::ConstructFrame3PointsOriginZAxisPointOnZXPlane:
    case SelectionMode::ConstructFrame3PointsOriginZAxisPointOnZYPlane:
        run(body, {1}); // an empty name and the flag 1
        return;
    case SelectionMode::ShowObjectProperties:
    case SelectionMode::ShowInstrumentProperties: {
        DatabaseItem* item = document.GetDatabase().GetItem(selection.GetSelectedRef(0));
        if (item)
            item->ShowProperties();
        return;
    }
    case SelectionMode::ConstructFrameOnInstrumentBase:
    case SelectionMode::ConstructFrameOnInstrumentBase39:
        // Both modes hand over their own mode number as the value, so the body can tell which of
        // them was run.
        run(body, {double(ModeNumber(mode))});
        return;
    case SelectionMode::InstrumentRemove:
        // The tree and view are refreshed only if the body reports success.
        if (run(body, {0}))
            document.UpdateTreeAndView();
        return;
    case SelectionMode::QueryPointToObjectIgnoreOffsets:
        run(body, {1});
        return;
    case SelectionMode::QueryPointToObject:
        run(body, {0});
        return;
    case SelectionMode::PickRotationCentre:
        document.EndSelectionMode();
        PresentFrame();
        // The centre comes from the position of the last pick, not from a picked reference.
        PickRotationCentre(m_lastPickPosition);
        return;
    case SelectionMode::FramesByPointsAndVectorsOrigin:
    case SelectionMode::FramesByPointsAndVectorsDirection:
    case SelectionMode::FramesByPointsAndVectorsPoint:
        // Only the direction mode passes 0; the origin and point modes pass 1.
        run(body, {mode == SelectionMode::FramesByPointsAndVectorsDirection ? 0.0 : 1.0});
        // A rejected pick is reported and the same mode starts again from its first step. The
        // IsRegistered test keeps the message from blaming the operator's pick when there was no
        // body to judge it.
        if (!call.accepted && SelectionBodies::IsRegistered(body)) {
            AfxMessageBox(BKWLang.Get("Invalid Selection!"), MB_OK);
            BeginSelection(mode, nullptr, TRUE);
        }
        return;
    case SelectionMode::InstQuickSockSelectPerimeter:
    case SelectionMode::InstQuickSockSelectPoint:
    case SelectionMode::InstQuickSockSelectFrame:
    case SelectionMode::InstQuickSockSelectPlane:
        if (selection.IsInstrumentRefValid())
            run(body, {});
        return;
    case SelectionMode::RelationshipPointToPoint:
    case SelectionMode::RelationshipPointToObject:
    case SelectionMode::RelationshipGroupToGroup:
    case SelectionMode::RelationshipFrameToFrame:
    case SelectionMode::RelationshipObjectToObject:
        // The two picks go to the relationship one at a time, first and second member.
        if (selection.IsRelationshipRefValid() && selection.GetSelectedCount() >= 2) {
            // Each run gets a list of just one reference, and the id passed with it says which
            // member it becomes. The count test above makes sure that index 1 exists.
            call.references = {selection.GetSelectedRef(0)};
            run("Relationship::SetFromSelection", {ID_REPICK_FIRST});
            call.references = {selection.GetSelectedRef(1)};
            run("Relationship::SetFromSelection", {ID_REPICK_SECOND});
        }
        return;
    case SelectionMode::RelationshipPoint:
    case SelectionMode::RelationshipObject:
    case SelectionMode::RelationshipPointGroup:
    case SelectionMode::RelationshipFrame:
        if (selection.IsRelationshipRefValid()) {
            // Here all picks go over in a single call, with -1 in place of a member id.
            for (int i = 0; i < selection.GetSelectedCount(); ++i)
                call.references.push_back(selection.GetSelectedRef(i));
            run("Relationship::SetFromSelection", {-1});
        }
        return;
    case SelectionMode::IMeasWrapInstrumentMeasurePin:
        run(body, {0});
        return;
    case SelectionMode::IMeasWrapInstrumentMeasurePin219:
        run(body, {1});
        return;
    case SelectionMode::InstrumentCollimation:
    case SelectionMode::InstrumentCollimation317:
    case SelectionMode::InstrumentCollimationScaleBar:
    case SelectionMode::InstrumentCollimationKnownPoints:
    case SelectionMode::InstrumentCollimationScaleBar347:
    case SelectionMode::InstrumentCollimationKnownPoints348: {
        // Two numbers tell the six modes apart. InstrumentCollimationScaleBar gives type 1 and
        // baseline 1, InstrumentCollimationKnownPoints348 gives 0 and 2, InstrumentCollimation317
        // gives 0 and 0.
        double type =
            (mode == SelectionMode::InstrumentCollimation || mode == SelectionMode::InstrumentCollimationScaleBar ||
             mode == SelectionMode::InstrumentCollimationKnownPoints)
                ? 1
                : 0;
        double baseline = (mode == SelectionMode::InstrumentCollimationScaleBar ||
                           mode == SelectionMode::InstrumentCollimationScaleBar347)
                              ? 1
                          : (mode == SelectionMode::InstrumentCollimationKnownPoints ||
                             mode == SelectionMode::InstrumentCollimationKnownPoints348)
                              ? 2
                              : 0;
        // The body receives these by position, so their order is part of the agreement with it.
        run(body, {type, baseline, double(m_collimationZeroAzimuth), m_collimationDistance});
        return;
    }
    case SelectionMode::CalloutSelectCalloutLocation:
    case SelectionMode::CalloutSelectPoint:
    case SelectionMode::CalloutSelectBeginPoint:
    case SelectionMode::CalloutPickPointForChartAnchor:
    case SelectionMode::CalloutSelectBeginGroup:
    case SelectionMode::CalloutSelectRelationship:
    case SelectionMode::CalloutSelectObject:
        // The callout manager's operations act on the callout page shown over the view.
        if (document.GetCalloutManager().IsCalloutViewActive())
            run(body, {});
        return;
    case SelectionMode::TrapMeasurementsInstrumentToMeasure:
        if (run(body, {})) {
            document.UpdateTree();
            PresentFrame();
        }
        return;
    case SelectionMode::RelationshipsGeometryComparisonCompareOnly:
        // The types are checked first and the comparison runs only if the check accepts them. On a
        // refusal the check's text, listing the valid types, is put into the message.
        run("GeometryRelationship::CheckPickedObjectTypes", {});
        if (!call.accepted) {
            if (SelectionBodies::IsRegistered("GeometryRelationship::CheckPickedObjectTypes")) {
                CString message;
                message.Format("%s\n%s", BKWLang.Get("Invalid object type selected.  Valid types:\n").GetString(),
                               call.text.GetString());
                AfxMessageBox(message, MB_OK);
            }
            return;
        }
        run("CTDoc::OnRelationshipsGeometryComparisonCompareOnly", {});
        return;
    default:
        // A mode without a definition or a body, or one not marked to complete after its last
        // step, ends here without doing anything.
        if (definition && definition->CompletesAfterLastStep() && body)
            run(body, {});
        return;
    }
}

// Ends a running drag and returns whether there was one. With cancel the items go back to where
// they started; without it they stay where they are and only the mode ends.
bool CTView::EndDragMode(bool cancel)
{
    SelectionWrapper* selection = Selection();
    // Both drag modes move their items in step 1. In step 0 the operator is still picking, so
    // nothing has to be put back.
    if (!selection || selection->step != 1)
        return false;
    CollectionArray& database = GetDocument()->GetDatabase();
    if (selection->mode == SelectionMode::DragObjects) {
        if (cancel) {
            // Objects may have been deleted or be of another kind by now, so every reference is
            // checked before its move is cancelled.
            for (int i = 0; i < selection->GetSelectedCount(); ++i) {
                BlobRef* object = dynamic_cast<BlobRef*>(selection->GetSelectedRef(i));
                if (object && database.IsValidBlobRef(*object))
                    database.GetBlob(*object)->CancelMove();
            }
        }
    } else if (selection->mode == SelectionMode::DragInstrument) {
        InstrumentRef* instrument = dynamic_cast<InstrumentRef*>(selection->GetSelectedRef(0));
        if (cancel && instrument && database.IsValidInstrumentRef(*instrument))
            database.GetInstrument(*instrument)->CancelMove();
    } else {
        // Other modes also pass through step 1; they must keep running, so they leave before
        // EndSelectionMode is reached.
        return false;
    }
    GetDocument()->EndSelectionMode();
    return true;
}

// Besides ending the mode, this releases whatever was waiting for its picks: the guide, a pending
// plan step and a face selection.
void CTView::CancelSelection()
{
    SelectionWrapper* selection = Selection();
    CTDoc* document = GetDocument();
    if (!selection)
        return;
    // Dragged items are put back first, while the selection still says what was being dragged.
    EndDragMode(true);
    if (selection->mode == SelectionMode::GuideStartSixPointAlign) {
        document->GetGuide().EndQuickAlignPicking();
        // A cancelled quick alignment still produces a result, a failure, rather than ending
        // without one.
        document->PostMPResultCode(MPResult::kFailure);
    }
    if (document->m_pPendingPlanStep) {
        // Set to 0 before the body runs, so that finishing the plan step sees the cancelled value
        // and not an earlier one.
        document->m_nPendingPlanSelection = 0;
        SelectionBodyCall call{*document, *this, selection->mode};
        SelectionBodies::Run("CTDoc::FinishPlanSelection", call);
    }
    document->GetGuide().CancelSelectionWait();
    document->CancelFaceSelection();
    document->EndSelectionMode();
    document->UpdateTree();
}

void CTView::RecordLastCommand(BOOL log)
{
    CString text;
    // When m_currentCommand is 0 no command is being carried out, and the command remembered
    // before stays available for repeating.
    if (m_currentCommand) {
        text = LastCommandWrapper::GetCommandText(m_currentCommand);
        m_pLastCommand->SetLastCommand(m_currentCommand);
        m_pLastCommand->SetLastCommandText(text);
    }
    if (log)
        GetDocument()->AddLogEntry(BKWLang.Get("Command: ") + text, LogEntry::eStep);
    // Posted rather than sent, so it is handled only after the present message has been dealt
    // with.
    PostMessage(kMsgCommandRecorded);
}
