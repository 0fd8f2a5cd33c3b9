/*
 * Runs a row's own picker from the cell's button and takes the answer in a separate call. The
 * press notes the grid's window handle and hands the cell to the callback; SetPromptResult later
 * stores the text, passes it to the owning value and redraws that window.
 */
#include "controls/properties/CExtGridCellStringCustomPrompt.h"

#include "controls/properties/CBKWPropertyValue.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

IMPLEMENT_SERIAL(CExtGridCellStringCustomPrompt, CExtGridCellFile, 0)

void CExtGridCellStringCustomPrompt::OnButtonPressed(CExtPropertyGridWnd& grid)
{
    m_gridWindow = grid.GetSafeHwnd();
    if (m_callback)
        m_callback->OnCustomPrompt(*this);
}

void CExtGridCellStringCustomPrompt::SetPromptResult(const CString* text)
{
    if (!text)
        return;
    TextSet(*text);
    // Once the row is gone this is null: the text stays in the cell alone.
    if (CBKWPropertyValueStringCustomPrompt* value = GetOwningValue()) {
        value->Apply(this);
        if (CExtPropertyGridCtrl* control = value->GetOwner())
            if (CExtPropertyGridWnd* grid = control->GetActiveGrid())
                control->OnPgcInputComplete(*grid, value);
    }
    if (CWnd* grid = CWnd::FromHandle(m_gridWindow))
        grid->Invalidate(TRUE);
}

void CExtGridCellStringCustomPrompt::Serialize(CArchive& ar)
{
    CExtGridCellFile::Serialize(ar);
    BYTE reserved = 0;
    if (ar.IsStoring())
        ar << reserved;
    else
        ar >> reserved;
}

void CExtGridCellStringCustomPrompt::Assign(const CExtGridCell& other)
{
    CExtGridCellFile::Assign(other);
    // Another kind of cell leaves owner and callback as they were.
    if (const auto* prompt = dynamic_cast<const CExtGridCellStringCustomPrompt*>(&other)) {
        m_owningValue = prompt->m_owningValue;
        m_callback = prompt->m_callback;
    }
}
