// The selection protocol: begin a mode, show its prompt, advance over the picks, complete the mode
// by running its body, cancel with ESC, remember the command for Repeat Command.
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "reports/CalloutWrapper.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/selection/PickKind.h"
#include "view/selection/SelectionModeTable.h"
#include "view/selection/SelectionPrompts.h"

namespace
{

constexpr int kModeDragInstrument = 65;
constexpr int kModeDragObjects = 245;

bool IsStep(const SelectionWrapper& selection, int mode, int step)
{
    return selection.mode == mode && selection.step == step;
}

} // namespace

SelectionWrapper* CTView::Selection() const
{
    CTDoc* document = GetDocument();
    return document ? document->m_pSelection : nullptr;
}

BOOL CTView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT outer = m_currentCommand;
    m_currentCommand = LOWORD(DWORD(wParam));
    BOOL handled = FALSE;
    try {
        handled = CWnd::OnCommand(wParam, lParam);
    } catch (...) {
        m_currentCommand = outer;
        throw;
    }
    m_currentCommand = outer;
    return handled;
}

void CTView::BeginSelection(int mode, const CollectionRef* preselected, BOOL remember)
{
    SelectionWrapper* selection = Selection();
    if (!selection)
        return;
    // A drag still running would leave its items half-moved: put them back first.
    EndDragMode(true);
    selection->mode = mode;
    selection->step = 0;
    selection->Clear();
    selection->SetInstrumentRef(preselected);
    if (remember)
        RecordLastCommand(TRUE);
    SetFocus();
    if (AutoSelectInstrument()) {
        SetFocus();
        AdvanceSelection(1);
        return;
    }
    ShowSelectionPrompt();
}

BOOL CTView::AutoSelectInstrument()
{
    SelectionWrapper* selection = Selection();
    if (!selection || selection->mode < 0 || GetExpectedPickKind() != PickKind::Instrument)
        return FALSE;
    CollectionArray& database = GetDocument()->GetDatabase();
    if (database.CountInstruments() != 1)
        return FALSE;
    BKWObArray<InstrumentRef> instruments;
    database.GetAllInstrumentRefs(instruments);
    selection->SetSelectedRefAt(selection->step, *instruments.GetAt(0));
    return TRUE;
}

void CTView::ShowSelectionPrompt()
{
    SelectionWrapper* selection = Selection();
    if (selection && selection->mode >= 0)
        PresentFrame();
}

void CTView::DrawSelectionPrompt()
{
    ShowSelectionPrompt();
}

int CTView::GetExpectedPickKind() const
{
    SelectionWrapper* selection = Selection();
    if (!selection || selection->mode < 0 || selection->step < 0 || selection->mode >= kSelectionModeCount)
        return -1;
    const BKWObArray<Item>& steps = SelectionPrompts[selection->mode];
    if (!steps.IsValidIndex(static_cast<unsigned long>(selection->step)))
        return -1;
    return steps[selection->step].m_kind;
}

void CTView::AdvanceSelection(int steps)
{
    SelectionWrapper* selection = Selection();
    CTDoc* document = GetDocument();
    if (!selection)
        return;
    for (;;) {
        selection->step += steps;
        if (selection->mode < 0 || selection->step < 0) {
            document->EndSelectionMode();
            return;
        }
        const BKWObArray<Item>& prompts = SelectionPrompts[selection->mode];
        if (static_cast<unsigned long>(selection->step) >= prompts.GetSize())
            break;
        if (!OnSelectionStep()) {
            document->EndSelectionMode();
            return;
        }
        if (selection->mode == 315 && selection->step > 0 &&
            prompts[selection->step - 1].m_kind == PickKind::SurfaceLocation) {
            SelectionBodyCall call{*document, *this, selection->mode};
            SelectionBodies::Run("CTDoc::QuickAlignFromSurfacePicks", call);
        }
        if (AutoSelectInstrument())
            continue;
        DrawSelectionPrompt();
        return;
    }
    int mode = selection->mode;
    document->EndSelectionMode();
    CompleteMode(mode);
}

BOOL CTView::OnSelectionStep()
{
    SelectionWrapper& selection = *Selection();
    if (IsStep(selection, kModeDragInstrument, 1)) {
        CollectionArray& database = GetDocument()->GetDatabase();
        InstrumentRef* instrument = dynamic_cast<InstrumentRef*>(selection.GetSelectedRef(0));
        if (instrument && database.IsValidInstrumentRef(*instrument))
            database.GetInstrument(*instrument)->BeginMove();
    } else if (IsStep(selection, 115, 2) || IsStep(selection, 178, 3) || IsStep(selection, 231, 1)) {
        selection.firstStagePicks.DeleteAll();
        selection.picks.MoveAllTo(selection.firstStagePicks);
    }
    return TRUE;
}

void CTView::RunBody(int mode)
{
    const selection::ModeDefinition* definition = selection::FindModeDefinition(mode);
    if (!definition || !definition->Body())
        return;
    SelectionBodyCall call{*GetDocument(), *this, mode};
    SelectionBodies::Run(definition->Body(), call);
}

void CTView::CompleteMode(int mode)
{
    CTDoc& document = *GetDocument();
    SelectionWrapper& selection = *Selection();
    SelectionBodyCall call{document, *this, mode};
    auto run = [&](const char* operation, std::vector<double> values) {
        call.values = std::move(values);
        return SelectionBodies::Run(operation, call);
    };
    const selection::ModeDefinition* definition = selection::FindModeDefinition(mode);
    const char* body = definition ? definition->Body() : nullptr;

    switch (mode) {
    case 1:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
        run(body, {1}); // an empty name and the flag 1
        return;
    case 9:
    case 27: {
        DatabaseItem* item = document.GetDatabase().GetItem(selection.GetSelectedRef(0));
        if (item)
            item->ShowProperties();
        return;
    }
    case 38:
    case 39:
        run(body, {double(mode)});
        return;
    case 52:
        if (run(body, {0}))
            document.UpdateTreeAndView();
        return;
    case 99:
        run(body, {1});
        return;
    case 179:
        run(body, {0});
        return;
    case 161:
        document.EndSelectionMode();
        PresentFrame();
        PickRotationCentre(m_lastPickPosition);
        return;
    case 165:
    case 166:
    case 376:
        run(body, {mode == 166 ? 0.0 : 1.0});
        if (!call.accepted && SelectionBodies::IsRegistered(body)) {
            AfxMessageBox(BKWLang.Get("Invalid Selection!"), MB_OK);
            BeginSelection(mode, nullptr, TRUE);
        }
        return;
    case 173:
    case 175:
    case 205:
    case 377:
        if (selection.IsInstrumentRefValid())
            run(body, {});
        return;
    case 21:
    case 22:
    case 176:
    case 200:
    case 374:
        // The two picks go to the relationship one at a time, first and second member.
        if (selection.IsRelationshipRefValid() && selection.GetSelectedCount() >= 2) {
            call.references = {selection.GetSelectedRef(0)};
            run("Relationship::SetFromSelection", {ID_REPICK_FIRST});
            call.references = {selection.GetSelectedRef(1)};
            run("Relationship::SetFromSelection", {ID_REPICK_SECOND});
        }
        return;
    case 367:
    case 368:
    case 370:
    case 373:
        if (selection.IsRelationshipRefValid()) {
            for (int i = 0; i < selection.GetSelectedCount(); ++i)
                call.references.push_back(selection.GetSelectedRef(i));
            run("Relationship::SetFromSelection", {-1});
        }
        return;
    case 217:
        run(body, {0});
        return;
    case 219:
        run(body, {1});
        return;
    case 287:
    case 317:
    case 345:
    case 346:
    case 347:
    case 348: {
        double type = (mode == 287 || mode == 345 || mode == 346) ? 1 : 0;
        double baseline = (mode == 345 || mode == 347) ? 1 : (mode == 346 || mode == 348) ? 2 : 0;
        run(body, {type, baseline, double(m_collimationZeroAzimuth), m_collimationDistance});
        return;
    }
    case 129:
    case 130:
    case 131:
    case 167:
    case 304:
    case 329:
    case 382:
        // The callout manager's operations act on the callout page shown over the view.
        if (document.GetCalloutManager().IsCalloutViewActive())
            run(body, {});
        return;
    case 326:
        if (run(body, {})) {
            document.UpdateTree();
            PresentFrame();
        }
        return;
    case 388:
        run("GeometryRelationship::CheckPickedObjectTypes", {});
        if (!call.accepted) {
            if (SelectionBodies::IsRegistered("GeometryRelationship::CheckPickedObjectTypes")) {
                CString message;
                message.Format("%s\n%s", BKWLang.Get("Invalid object type selected.  Valid types:").GetString(),
                               call.text.GetString());
                AfxMessageBox(message, MB_OK);
            }
            return;
        }
        run("CTDoc::OnRelationshipsGeometryComparisonCompareOnly", {});
        return;
    default:
        if (definition && definition->CompletesAfterLastStep() && body)
            run(body, {});
        return;
    }
}

bool CTView::EndDragMode(bool cancel)
{
    SelectionWrapper* selection = Selection();
    if (!selection || selection->step != 1)
        return false;
    CollectionArray& database = GetDocument()->GetDatabase();
    if (selection->mode == kModeDragObjects) {
        if (cancel) {
            for (int i = 0; i < selection->GetSelectedCount(); ++i) {
                BlobRef* object = dynamic_cast<BlobRef*>(selection->GetSelectedRef(i));
                if (object && database.IsValidBlobRef(*object))
                    database.GetBlob(*object)->CancelMove();
            }
        }
    } else if (selection->mode == kModeDragInstrument) {
        InstrumentRef* instrument = dynamic_cast<InstrumentRef*>(selection->GetSelectedRef(0));
        if (cancel && instrument && database.IsValidInstrumentRef(*instrument))
            database.GetInstrument(*instrument)->CancelMove();
    } else {
        return false;
    }
    GetDocument()->EndSelectionMode();
    return true;
}

void CTView::CancelSelection()
{
    SelectionWrapper* selection = Selection();
    CTDoc* document = GetDocument();
    if (!selection)
        return;
    EndDragMode(true);
    if (document->m_pPendingPlanStep) {
        document->m_nPendingPlanSelection = 0;
        SelectionBodyCall call{*document, *this, selection->mode};
        SelectionBodies::Run("CTDoc::FinishPlanSelection", call);
    }
    document->EndSelectionMode();
    document->UpdateTree();
}

void CTView::RecordLastCommand(BOOL log)
{
    CString text;
    if (m_currentCommand) {
        m_lastCommand = m_currentCommand;
        text = BKWLang.Get("Unknown Command");
        m_lastCommandText = text;
    }
    if (log)
        GetDocument()->AddLogEntry(BKWLang.Get("Command: ") + text, CStringArray(), 50);
    PostMessage(kMsgCommandRecorded);
}
