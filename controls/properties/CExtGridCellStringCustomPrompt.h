#pragma once
// The cell of a custom prompt row: its browse button calls the row's picker instead of a file
// chooser, and the picker's answer is stored as if the operator had typed it.
#include "platform/loop/Msg.h"
#include "platform/ui/propertygrid/ExtGridCells.h"

#include <memory>

class CBKWPropertyValueStringCustomPrompt;
class CBKWPropertyValueStringCustomPromptCB;

class CExtGridCellStringCustomPrompt : public CExtGridCellFile
{
    DECLARE_SERIAL(CExtGridCellStringCustomPrompt)
public:
    void OnButtonPressed(CExtPropertyGridWnd& grid) override;
    // The picker's answer: null does nothing; otherwise the cell shows the text, the owning value
    // stores it and its grid control hears of a completed input, and the grid is redrawn.
    void SetPromptResult(const CString* text);
    // The file cell's data, then one byte (0 written, ignored when read).
    void Serialize(CArchive& ar) override;
    void Assign(const CExtGridCell& other) override;

    // The row whose cell this is (or was copied from); null once that row is gone.
    CBKWPropertyValueStringCustomPrompt* GetOwningValue() const { return m_owningValue.lock().get(); }
    std::weak_ptr<CBKWPropertyValueStringCustomPrompt> GetOwningValueRef() const { return m_owningValue; }
    void SetOwningValue(std::weak_ptr<CBKWPropertyValueStringCustomPrompt> value) { m_owningValue = std::move(value); }

    CBKWPropertyValueStringCustomPromptCB* m_callback = nullptr;

private:
    // Held weakly: copies of the cell may outlive the row.
    std::weak_ptr<CBKWPropertyValueStringCustomPrompt> m_owningValue;
    // The grid window of the last button press, held by its handle: the grid may be gone when the
    // picker answers.
    HWND m_gridWindow = nullptr;
};
