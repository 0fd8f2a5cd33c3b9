/*
 * Carries a face pick from a property row's button to the row's new text, across the time the user
 * spends selecting. The prompt remembers its row weakly, registers the picker with the document
 * and starts the selection mode. Completion hands the picks to the owner first, then writes the
 * returned summary into the row's active cell.
 */
#include "gdt/FacePromptPicker.h"

#include "controls/properties/CBKWPropertyStore.h"
#include "controls/properties/CExtGridCellStringCustomPrompt.h"
#include "document/CTDoc.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "view/CTView.h"

namespace
{
// The prompt row of the picker in the items below; null when there is none.
CBKWPropertyValueStringCustomPrompt* FindRow(const CExtPropertyItem& item,
                                             const CBKWPropertyValueStringCustomPromptCB* picker)
{
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        CExtPropertyItem* child = item.ItemGetAt(i);
        if (auto* row = dynamic_cast<CBKWPropertyValueStringCustomPrompt*>(child); row && row->GetCallback() == picker)
            return row;
        if (CBKWPropertyValueStringCustomPrompt* found = FindRow(*child, picker))
            return found;
    }
    return nullptr;
}
} // namespace

void FacePromptPicker::OnCustomPrompt(CExtGridCellStringCustomPrompt& cell)
{
    CTDoc* document = OwnerDocument();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return;
    m_waiting = true;
    m_pendingRow = cell.GetOwningValueRef();
    Register(*document);
    view->BeginSelection(SelectionMode::SelectFacesInTheDesiredFeature, nullptr, FALSE);
    document->m_pSelection->recordFaceValues = MeasuresValue();
}

void FacePromptPicker::OnSelectionDone()
{
    // A completion that no prompt of this picker is waiting for must not touch the owner's faces.
    if (!m_waiting)
        return;
    m_waiting = false;
    const CString shown = ApplyPicks();
    // The lock keeps the row alive until its cell has the text.
    const std::shared_ptr<CBKWPropertyValueStringCustomPrompt> asked = m_pendingRow.lock();
    m_pendingRow.reset();
    CBKWPropertyValueStringCustomPrompt* row = asked.get();
    // If the row has gone, its replacement is recognised by having this picker as callback.
    if (const CBKWPropertyStore* store = RowStore(); !row && store)
        row = FindRow(*store, this);
    if (row)
        if (auto* cell = dynamic_cast<CExtGridCellStringCustomPrompt*>(row->ValueActiveGet()))
            cell->SetPromptResult(&shown);
    OnApplied();
}
