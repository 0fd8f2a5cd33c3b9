// The keys the 3-D view handles itself: F2 chooses the step's picks from a list (or opens the
// point selection tree); Shift held draws a polygon for the point selection tool, which picks in
// it when Shift is released; while a selection runs Backspace steps back (or, with the quick-align
// window open, takes its last pair back), Enter and Space finish,
// Delete (of the editing block) starts "Delete Objects", Esc cancels, F3 opens the tool's
// settings. Every other key, and every key while no selection runs, takes the framework's way
// (accelerators, menus).
#include "app/LastCommandWrapper.h"
#include "document/CTDoc.h"
#include "document/inspection/DQuickAlign.h"
#include "document/selection/SelectionWrapper.h"
#include "platform/ui/KeyCodes.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/picking/AdvancedPointSelection.h"

namespace
{
// The key flags of the Delete key of the editing block: scan code 0x53 with the extended-key bit.
constexpr UINT kEditingDeleteFlags = 339;
// F2 and F3 pressed once: their scan codes alone.
constexpr UINT kF2Flags = 60;
constexpr UINT kF3Flags = 61;
} // namespace

void CTView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    SelectionWrapper* selection = Selection();
    if (key == VK_SHIFT)
        m_pPointSelection->SetDrawing(true);
    else if (key == VK_F2 && flags == kF2Flags) {
        if (!selection || !selection->IsActive() || !ChooseStepItemsFromList()) {
            SendMessage(WM_COMMAND, ID_VIEW_POINT_SELECTION_TREE);
            SetFocus();
        }
        return;
    }
    if (!selection || !selection->IsActive()) {
        CView::OnKeyDown(key, repeat, flags);
        return;
    }
    switch (key) {
    case VK_BACK:
        // The quick-align window takes the last pair back; otherwise one step back.
        if (DQuickAlign* quickAlign = GetDocument() ? GetDocument()->GetQuickAlign() : nullptr)
            quickAlign->RemoveLastPair();
        else
            AdvanceSelection(-1);
        return;
    case VK_RETURN:
    case VK_SPACE: FinishSelection(); return;
    case VK_ESCAPE: CancelSelection(); return;
    case VK_F3:
        if (flags == kF3Flags) {
            m_pPointSelection->ShowOptions();
            return;
        }
        break;
    case VK_DELETE:
        if (flags == kEditingDeleteFlags) {
            m_pLastCommand->SetLastCommand(ID_EDIT_DELETE_OBJECTS);
            m_pLastCommand->SetLastCommandText(LastCommandWrapper::GetCommandText(ID_EDIT_DELETE_OBJECTS));
            SendMessage(WM_COMMAND, ID_EDIT_DELETE_OBJECTS);
            return;
        }
        break;
    default: break;
    }
    CView::OnKeyDown(key, repeat, flags);
}

void CTView::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    if (key != VK_SHIFT) {
        CView::OnKeyUp(key, repeat, flags);
        return;
    }
    m_pPointSelection->SetDrawing(false);
    if (!m_pPointSelection->IsPolygonShape()) {
        CView::OnKeyUp(key, repeat, flags);
        return;
    }
    m_pPointSelection->m_bDragRectShown = false;
    PickInRegion();
}

// The tool bar's "ENTER - end multiple selection".
void CTView::OnEndMultipleSelection() { OnKeyDown(VK_RETURN, 0, 0); }
